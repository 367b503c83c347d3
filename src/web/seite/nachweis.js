// The record to file (Berechnungsnachweis) of the form's case, shown under
// the result on request and printed on its own: the module hands its
// sections and lines with their figures, this part lays them out as tables;
// the 1994 sheet stays the other print-out. A part of the page (seite.js starts it).
'use strict';

var Kalvora = Kalvora || {};
Kalvora.nachweis = function (seite) {
  var $ = function (id) { return document.getElementById(id); };
  var werte = null;
  var nettoZuBrutto = false;

  function zelle(tr, art, text, klasse) {
    var z = document.createElement(art);
    if (klasse) z.className = klasse;
    if (art === 'th') z.scope = 'row';
    z.textContent = text;
    tr.append(z);
  }
  function zeigen() {
    var ziel = $('nachweis');
    ziel.textContent = '';
    if (!werte) return false;
    var heute = new Date();
    var n = seite.M.nachweis(seite.rechner, werte, nettoZuBrutto, heute.getFullYear(),
                             heute.getMonth() + 1, heute.getDate(), $('nachweis-euro').checked);
    var h = document.createElement('h1');
    h.textContent = n.titel;
    ziel.append(h);
    n.kopf.forEach(function (k) {
      var p = document.createElement('p');
      p.className = 'nachweis-kopf';
      p.textContent = k;
      ziel.append(p);
    });
    n.abschnitte.forEach(function (a) {
      var t = document.createElement('table');
      t.className = 'nachweis-teil';
      var c = document.createElement('caption');
      c.textContent = a.titel;
      t.append(c);
      if (n.euro) {
        var kopf = document.createElement('tr');
        zelle(kopf, 'td', '');
        n.spalten.forEach(function (s) { zelle(kopf, 'td', s, 'betrag spalte'); });
        t.append(kopf);
      }
      a.zeilen.forEach(function (z) {
        var tr = document.createElement('tr');
        zelle(tr, 'th', z.text);
        zelle(tr, 'td', z.betrag, 'betrag');
        if (n.euro) zelle(tr, 'td', z.euro, 'betrag');
        t.append(tr);
      });
      ziel.append(t);
    });
    if (n.euroHinweis) {
      var p = document.createElement('p');
      p.className = 'nachweis-hinweis';
      p.textContent = n.euroHinweis;
      ziel.append(p);
    }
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
      werte = seite.werte();
      nettoZuBrutto = seite.nettoZuBrutto();
      $('nachweis-drucken').disabled = $('nachweis-zeigen').disabled = false;
      if (offen) zeigen();
    },
    // While an input is refused there is no record to show or print.
    veraltet: function () {
      werte = null;
      $('nachweis').textContent = '';
      $('nachweis-drucken').disabled = $('nachweis-zeigen').disabled = true;
    },
    zeigen: zeigen,
  };
};
