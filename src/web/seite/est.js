// The income tax query: a list of incomes, one a line, under the basic or the
// splitting table, computed by the module; each row shows the figures as the
// module gives them, a refused line the line number it was typed on. The
// print button prints the list alone. A part of the page (seite.js starts it).
'use strict';

var Kalvora = Kalvora || {};
Kalvora.est = function (seite) {
  var $ = seite.$, M = seite.M;
  var ueberschriften = M.estUeberschriften();

  function zelle(tr, art, text) {
    var c = document.createElement(art);
    c.textContent = text;
    tr.append(c);
    return c;
  }
  function estRechnen(ev) {
    if (ev) ev.preventDefault();
    var tabelle = Number(document.querySelector('input[name="est-tabelle"]:checked').value);
    var start = performance.now();
    var zeilen = M.einkommensteuer(tabelle, $('est-einkommen').value);
    var t = $('est-ergebnis');
    t.dataset.ms = String(performance.now() - start);
    t.textContent = '';
    $('est-titel').textContent = M.estTitel(tabelle);
    var kopf = document.createElement('tr');
    ueberschriften.forEach(function (u) { zelle(kopf, 'th', u).scope = 'col'; });
    t.append(kopf);
    var fehler = 0;
    zeilen.forEach(function (z) {
      var tr = document.createElement('tr');
      tr.dataset.zeile = String(z.zeile);
      if (z.fehler) {
        fehler++;
        zelle(tr, 'td', z.text);
        var f = zelle(tr, 'td', z.fehler);
        f.colSpan = ueberschriften.length - 1;
        f.className = 'fehler';
      } else {
        z.texte.forEach(function (text) { zelle(tr, 'td', text); });
      }
      t.append(tr);
    });
    $('est-liste').hidden = zeilen.length === 0;
    $('est-liste').removeAttribute('data-veraltet');
    $('est-stand').textContent = '';
    $('est-meldung').textContent = M.estMeldung(zeilen.length, fehler);
  }
  function drucken() {
    estRechnen();
    if ($('est-liste').hidden) return;
    document.body.classList.add('druck-est');
    window.print();
    document.body.classList.remove('druck-est');
  }
  // A list shown stays until "Rechnen", marked as of earlier inputs once
  // the table or an income changes.
  function veraltet() {
    if ($('est-liste').hidden) return;
    $('est-liste').setAttribute('data-veraltet', '');
    $('est-stand').textContent = seite.T.estVeraltet;
  }
  $('est-formular').addEventListener('input', veraltet);
  $('est-formular').addEventListener('change', veraltet);
  $('est-formular').addEventListener('submit', estRechnen);
  $('est-drucken').addEventListener('click', drucken);
  return {};
};
