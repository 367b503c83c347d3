// The net wage print-out for the browser's printing: the headline and the
// lines the terminal program prints, from the module, kept ready for every
// result and headline; while an input is refused, a sheet that says so. A
// part of the page (seite.js starts it).
'use strict';
var Kalvora = Kalvora || {};

Kalvora.ausdruck = function (seite) {
  var $ = seite.$, el = Kalvora.bauen.el;

  // The sheet of the result shown (in net-to-gross mode the wage field
  // holds the wanted net wage).
  function zeigen() {
    if (!seite.antwort()) return;
    var a = seite.M.ausdruck(seite.rechner, seite.werte(), seite.nettoZuBrutto(), $('ueberschrift').value);
    var pre = $('ausdruck');
    pre.textContent = '';
    $('meldung').textContent = a.meldung || '';
    if (a.meldung) return;
    var kopf = el('u', { 'class': 'ueberschrift-druck' }, null, a.kopf);
    pre.append('\n', kopf, '\n\n' + a.zeilen.join('\n'));
  }
  $('ueberschrift').addEventListener('input', zeigen);

  return {
    ergebnis: zeigen,
    vorDruck: zeigen,
    // While an input is refused the sheet holds no figures, only why.
    veraltet: function () {
      $('meldung').textContent = '';
      $('ausdruck').textContent = seite.T.druckUngueltig;
    },
  };
};
