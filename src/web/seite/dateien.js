// Files in and out of the page: bytes as the module takes and gives them,
// downloads, files read: Kalvora.dateien, for the page's parts.
'use strict';
var Kalvora = Kalvora || {};

Kalvora.dateien = (function () {

  // ---- files: bytes in and out ------------------------------------------
  function binaerText(bytes) {
    var t = '';
    for (var i = 0; i < bytes.length; i++) t += String.fromCharCode(bytes[i]);
    return t;
  }
  function anbieten(a, bytes, name, typ) {
    if (a.href) URL.revokeObjectURL(a.href);
    a.href = URL.createObjectURL(new Blob([bytes], { type: typ }));
    a.download = name;
    a.hidden = false;
  }
  function herunterladen(bytes, name, typ) {
    var a = document.createElement('a');
    anbieten(a, bytes, name, typ);
    document.body.appendChild(a);
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  }
  // Reads a file (or a part of one, a Blob); `fehler` hears why it cannot,
  // in the words of the module M.
  function dateiLesen(M, datei, weiter, fehler) {
    var r = new FileReader();
    r.onload = function () { weiter(new Uint8Array(r.result)); };
    r.onerror = function () { fehler(dateiFehlerText(M, r.error)); };
    r.readAsArrayBuffer(datei);
  }
  // Why a file could not be read, in the module's words.
  function dateiFehlerText(M, e) {
    if (e && e.name === 'NotFoundError') return M.seitentexte().dateiWeg;
    if (e && e.name === 'NotReadableError') return M.seitentexte().dateiUnlesbar;
    return M.seitensatz('dateiFehler', [(e && e.message) || String(e)]);
  }
  return { binaerText: binaerText, anbieten: anbieten, herunterladen: herunterladen,
           dateiLesen: dateiLesen, dateiFehlerText: dateiFehlerText };
})();
