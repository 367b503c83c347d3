// The net wage print-out for the browser's printing: the headline and the
// lines the terminal program prints, from the module, kept ready for every
// result and headline; while an input is refused, a sheet that says so. A
// part of the page (seite.js starts it).
'use strict';

var Kalvora = Kalvora || {};
Kalvora.ausdruck = function (seite) {
  var $ = function (id) { return document.getElementById(id); };
  var werte = null;
  var nettoZuBrutto = false;

  function zeigen() {
    if (!werte) return;
    var a = seite.M.ausdruck(seite.rechner, werte, nettoZuBrutto, $('ueberschrift').value);
    var pre = $('ausdruck');
    pre.textContent = '';
    $('meldung').textContent = a.meldung || '';
    if (a.meldung) return;
    var kopf = document.createElement('u');
    kopf.className = 'ueberschrift-druck';
    kopf.textContent = a.kopf;
    pre.append('\n', kopf, '\n\n' + a.zeilen.join('\n'));
  }
  $('ueberschrift').addEventListener('input', zeigen);

  return {
    ergebnis: function () {
      werte = seite.werte();
      nettoZuBrutto = seite.nettoZuBrutto();
      // In net-to-gross mode the wage field holds the wanted net wage again.
      zeigen();
    },
    vorDruck: zeigen,
    // While an input is refused the sheet holds no figures, only why.
    veraltet: function () {
      werte = null;
      $('meldung').textContent = '';
      $('ausdruck').textContent = seite.M.seitentexte().druckUngueltig;
    },
  };
};
