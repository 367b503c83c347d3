// Files in and out of the page: bytes as the module takes and gives them,
// downloads, files read. Loaded before the page's script (seite.js).
'use strict';

// ---- files: bytes in and out ------------------------------------------
function binaerText(bytes) {
  var t = '';
  for (var i = 0; i < bytes.length; i++) t += String.fromCharCode(bytes[i]);
  return t;
}
function textBytes(t) {
  var b = new Uint8Array(t.length);
  for (var i = 0; i < t.length; i++) b[i] = t.charCodeAt(i) & 0xff;
  return b;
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
function dateiLesen(datei, weiter) {
  var r = new FileReader();
  r.onload = function () { weiter(new Uint8Array(r.result)); };
  r.readAsArrayBuffer(datei);
}
