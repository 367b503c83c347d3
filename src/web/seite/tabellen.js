// Wage tax and income tax tables for a range, on screen and printable: the
// lines of kalvora-rechner tabelle from the module, one sheet per table page,
// each beginning with the table's header. A part of the page (see seite.js).
'use strict';

(Module['seitenTeile'] = Module['seitenTeile'] || []).push(function (seite) {
  var M = seite.M;
  var $ = function (id) { return document.getElementById(id); };
  var menue = M.tabellenMenue();
  menue.forEach(function (t) {
    var o = document.createElement('option');
    o.value = String(t.nr);
    o.textContent = t.nr + ' ' + t.name;
    $('tab-nr').append(o);
  });

  // The table pages: a page begins with the header's top line; the empty
  // lines the printer feeds between two pages are left out.
  function blaetter(text) {
    var seiten = [];
    text.replace(/\n$/, '').split('\n').forEach(function (zeile) {
      if (zeile.charAt(0) === '┌' || !seiten.length) seiten.push([]);
      seiten[seiten.length - 1].push(zeile);
    });
    return seiten.map(function (s) {
      while (s.length > 1 && s[s.length - 1] === '') s.pop();
      return s.join('\n');
    });
  }
  function zeigen(ev) {
    if (ev) ev.preventDefault();
    var nr = $('tab-nr').value;
    var start = performance.now();
    var a = M.tabelle(nr, $('tab-von').value, $('tab-bis').value);
    var ziel = $('tab-seiten');
    ziel.textContent = '';
    $('tab-meldung').textContent = a.meldung || '';
    if (a.meldung) return false;
    ziel.dataset.ms = (performance.now() - start).toFixed(1);
    ziel.className = 'tab-seiten ' + (menue[Number(nr) - 1].lohnsteuer ? 'lohnsteuer' : 'einkommensteuer');
    blaetter(a.text).forEach(function (blatt, n) {
      var pre = document.createElement('pre');
      pre.className = 'blatt';
      pre.dataset.blatt = String(n + 1);
      pre.textContent = blatt;
      ziel.append(pre);
    });
    return true;
  }

  $('tab-formular').addEventListener('submit', zeigen);
  $('tab-drucken').addEventListener('click', function () {
    if (zeigen()) window.print();
  });
  $('nav-tabellen').addEventListener('click', function () { $('tab-nr').focus(); });
  return {};
});
