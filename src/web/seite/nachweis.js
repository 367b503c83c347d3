// The record to file (Berechnungsnachweis) of the form's case, shown under
// the result on request and printed on its own: the module hands its
// sections and lines with their figures, this part lays them out as tables;
// the 1994 sheet stays the other print-out. A part of the page (seite.js
// starts it).
'use strict';
var Kalvora = Kalvora || {};

Kalvora.nachweis = function (seite) {
  var $ = seite.$, el = Kalvora.bauen.el;

  function zelle(tr, art, text, klasse) {
    var z = el(art, klasse ? { 'class': klasse } : {}, tr, text);
    if (art === 'th') z.scope = 'row';
  }
  // The record of the result shown; false while there is none.
  function zeigen() {
    var ziel = $('nachweis');
    ziel.textContent = '';
    if (!seite.antwort()) return false;
    var heute = new Date();
    var n = seite.M.nachweis(seite.rechner, seite.werte(), seite.nettoZuBrutto(), heute.getFullYear(),
                             heute.getMonth() + 1, heute.getDate(), $('nachweis-euro').checked);
    el('h1', {}, ziel, n.titel);
    n.kopf.forEach(function (k) { el('p', { 'class': 'nachweis-kopf' }, ziel, k); });
    n.abschnitte.forEach(function (a) {
      var t = el('table', { 'class': 'nachweis-teil' }, ziel);
      el('caption', {}, t, a.titel);
      if (n.euro) {
        var kopf = el('tr', {}, t);
        zelle(kopf, 'td', '');
        n.spalten.forEach(function (s) { zelle(kopf, 'td', s, 'betrag spalte'); });
      }
      a.zeilen.forEach(function (z) {
        var tr = el('tr', {}, t);
        zelle(tr, 'th', z.text);
        zelle(tr, 'td', z.betrag, 'betrag');
        if (n.euro) zelle(tr, 'td', z.euro, 'betrag');
      });
    });
    if (n.euroHinweis) el('p', { 'class': 'nachweis-hinweis' }, ziel, n.euroHinweis);
    return true;
  }
  var offen = false;
  function umschalten() {
    offen = !offen && zeigen();
    $('nachweis').hidden = !offen;
    $('nachweis-zeigen').setAttribute('aria-expanded', offen ? 'true' : 'false');
  }
  function drucken() {
    if (!zeigen()) return;
    document.body.classList.add('druck-nachweis');
    window.print();
    document.body.classList.remove('druck-nachweis');
  }
  $('nachweis-zeigen').addEventListener('click', umschalten);
  $('nachweis-drucken').addEventListener('click', drucken);
  $('nachweis-euro').addEventListener('change', function () { if (offen) zeigen(); });

  return {
    // A record shown follows the result.
    ergebnis: function () {
      $('nachweis-drucken').disabled = $('nachweis-zeigen').disabled = false;
      if (offen) zeigen();
    },
    // While an input is refused there is no record to show or print.
    veraltet: function () {
      $('nachweis').textContent = '';
      $('nachweis-drucken').disabled = $('nachweis-zeigen').disabled = true;
    },
    zeigen: zeigen,
  };
};
