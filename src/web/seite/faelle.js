// Cases side by side: the result kept as a column, the present one beside
// it, the differences after them; above, the inputs in which they differ, as
// the form shows them. A part of the page (see seite.js).
'use strict';

(Module['seitenTeile'] = Module['seitenTeile'] || []).push(function (seite) {
  var M = seite.M;
  var $ = function (id) { return document.getElementById(id); };
  var gehalten = null;  // {antwort, eingaben}

  // The form's visible inputs as shown, by control: label and value in words.
  function eingaben() {
    var e = {};
    $('formular').querySelectorAll('input, select').forEach(function (x) {
      if (x.offsetParent === null) return;
      var label = document.querySelector('label[for="' + x.id + '"]');
      var wert = x.type === 'checkbox' ? (x.checked ? 'ja' : 'nein')
        : x.tagName === 'SELECT' ? x.options[x.selectedIndex].text : x.value || x.placeholder;
      e[x.id] = { label: label ? label.textContent : x.id, wert: wert };
    });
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
    ['', 'Festgehalten', 'Aktuell', 'Unterschied'].forEach(function (s) { zelle(tr, 'th', s, { scope: 'col' }); });
    t.createTHead().appendChild(tr);
  }
  function zeigen(a) {
    var t = $('faelle-tafel');
    t.textContent = '';
    kopf(t);
    var body = t.createTBody();
    var jetzt = a ? eingaben() : {};
    Object.keys(gehalten.eingaben).forEach(function (id) {
      var alt = gehalten.eingaben[id], neu = jetzt[id];
      if (!a || (neu && neu.wert === alt.wert)) return;
      var tr = body.insertRow();
      tr.className = 'eingabe';
      zelle(tr, 'th', alt.label, { scope: 'row' });
      zelle(tr, 'td', alt.wert);
      zelle(tr, 'td', neu ? neu.wert : '–');
      zelle(tr, 'td', '');
    });
    gehalten.antwort.zeilen.forEach(function (z, i) {
      var tr = body.insertRow();
      tr.dataset.spalte = z.spalte;
      if (z.summe) tr.className = 'summe';
      zelle(tr, 'th', z.wort, { scope: 'row' });
      zelle(tr, 'td', z.betrag, { 'class': 'betrag' });
      zelle(tr, 'td', a ? a.zeilen[i].betrag : '–', { 'class': 'betrag' });
      var d = a ? a[z.spalte] - gehalten.antwort[z.spalte] : NaN;
      zelle(tr, 'td', isNaN(d) ? '–' : (d > 0.004 ? '+' : '') + M.seitenBetrag(d), { 'class': 'betrag unterschied' });
    });
  }
  $('festhalten').addEventListener('click', function () {
    if (!seite.antwort()) return;
    gehalten = { antwort: seite.antwort(), eingaben: eingaben() };
    $('faelle').hidden = false;
    $('loslassen').hidden = false;
    zeigen(seite.antwort());
  });
  $('loslassen').addEventListener('click', function () {
    gehalten = null;
    $('faelle').hidden = true;
    $('loslassen').hidden = true;
    $('festhalten').focus();
  });
  return {
    ergebnis: function (a) { if (gehalten) zeigen(a); },
    veraltet: function () { if (gehalten) zeigen(null); },
  };
});
