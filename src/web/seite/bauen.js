// Building the page's elements: Kalvora.bauen, for the page and its parts.
'use strict';
var Kalvora = Kalvora || {};

Kalvora.bauen = {
  // An element `name` with the attributes `attr` and the text `text` (when
  // given), appended to `eltern` (when given).
  el: function (name, attr, eltern, text) {
    var e = document.createElement(name);
    for (var k in attr) e.setAttribute(k, attr[k]);
    if (text !== undefined) e.textContent = text;
    if (eltern) eltern.appendChild(e);
    return e;
  },
};
