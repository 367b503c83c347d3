// Cases side by side: results kept as columns (up to three), the present one
// beside them, its difference to the first after them; above, the inputs in
// which they differ, as the form shows them. A part of the page (seite.js starts it).
'use strict';

var Kalvora = Kalvora || {};
Kalvora.faelle = function (seite) {
  var $ = seite.$, M = seite.M, T = seite.T;
  var HOECHSTENS = M.faelleHoechstens();
  var gehalten = [];  // {antwort, eingaben} of each kept case

  // The form's visible inputs as shown, by control and label (the wage
  // field is another input under another label in net-to-gross mode).
  function eingaben() {
    var e = {};
    seite.eingabenGezeigt().forEach(function (x) { e[x.id + '|' + x.label] = x; });
    return e;
  }
  function zelle(tr, name, text, attr) {
    var c = document.createElement(name);
    c.textContent = text;
    for (var k in attr || {}) c.setAttribute(k, attr[k]);
    tr.appendChild(c);
    return c;
  }
  function kopf(t) {
    var tr = document.createElement('tr');
    M.faelleKopf(gehalten.length).forEach(function (s) { zelle(tr, 'th', s, { scope: 'col' }); });
    t.createTHead().appendChild(tr);
  }
  function zeigen(a) {
    var t = $('faelle-tafel');
    t.textContent = '';
    kopf(t);
    var body = t.createTBody();
    var jetzt = a ? eingaben() : {};
    var ids = [];
    gehalten.concat([{ eingaben: jetzt }]).forEach(function (g) {
      Object.keys(g.eingaben).forEach(function (id) { if (ids.indexOf(id) < 0) ids.push(id); });
    });
    ids.forEach(function (id) {
      var werte = gehalten.map(function (g) { return g.eingaben[id] ? g.eingaben[id].wert : T.ohneBetrag; });
      var neu = jetzt[id] ? jetzt[id].wert : T.ohneBetrag;
      if (!a || werte.every(function (w) { return w === neu; })) return;
      var tr = body.insertRow();
      tr.className = 'eingabe';
      zelle(tr, 'th', (jetzt[id] || gehalten.filter(function (g) { return g.eingaben[id]; })[0].eingaben[id]).label,
            { scope: 'row' });
      werte.forEach(function (w) { zelle(tr, 'td', w); });
      zelle(tr, 'td', neu);
      zelle(tr, 'td', '');
    });
    var erster = gehalten[0].antwort;
    erster.zeilen.forEach(function (z, i) {
      var tr = body.insertRow();
      tr.dataset.spalte = z.spalte;
      if (z.summe) tr.className = 'summe';
      zelle(tr, 'th', z.wort, { scope: 'row' });
      gehalten.forEach(function (g) { zelle(tr, 'td', g.antwort.zeilen[i].betrag, { 'class': 'betrag' }); });
      zelle(tr, 'td', a ? a.zeilen[i].betrag : T.ohneBetrag, { 'class': 'betrag' });
      zelle(tr, 'td', a ? M.faelleUnterschied(a.zeilen[i].wert, z.wert) : T.ohneBetrag,
            { 'class': 'betrag unterschied' });
    });
  }
  // "Fall festhalten" says why when it cannot keep the case shown.
  var ungueltig = false;
  function knoepfe() {
    $('faelle').hidden = !gehalten.length;
    $('loslassen').hidden = !gehalten.length;
    var grund = ungueltig ? T.festhaltenUngueltig : gehalten.length >= HOECHSTENS ? T.festhaltenVoll : '';
    $('festhalten').disabled = !!grund;
    $('festhalten-grund').textContent = grund;
    $('festhalten-grund').hidden = !grund;
  }
  $('festhalten').addEventListener('click', function () {
    if (!seite.antwort() || gehalten.length >= HOECHSTENS) return;
    gehalten.push({ antwort: seite.antwort(), eingaben: eingaben() });
    knoepfe();
    zeigen(seite.antwort());
  });
  $('loslassen').addEventListener('click', function () {
    gehalten = [];
    knoepfe();
    $('festhalten').focus();
  });
  return {
    ergebnis: function (a) { ungueltig = false; knoepfe(); if (gehalten.length) zeigen(a); },
    veraltet: function () { ungueltig = true; knoepfe(); if (gehalten.length) zeigen(null); },
  };
};
