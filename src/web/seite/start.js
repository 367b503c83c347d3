// The page's start: kalvora.js, loaded after the page's scripts, takes this
// object as its Module and calls Kalvora.seite once its engine is ready.
// The one script that adds nothing to Kalvora.
'use strict';
var Kalvora = Kalvora || {};

var Module = { onRuntimeInitialized: function () { Kalvora.seite(Module); } };
