// Wage tax and income tax tables for a range, on screen and printable: the
// lines of kalvora-rechner tabelle from the module, one sheet per table page,
// each beginning with the table's header; the screen's sheets show the
// amounts in the German form. A part of the page (seite.js starts it).
'use strict';

var Kalvora = Kalvora || {};
Kalvora.tabellen = function (seite) {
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
    ziel.removeAttribute('data-veraltet');
    $('tab-stand').textContent = '';
    if (a.meldung) return false;
    ziel.dataset.ms = (performance.now() - start).toFixed(1);
    ziel.className = 'tab-seiten ' + (menue[Number(nr) - 1].lohnsteuer ? 'lohnsteuer' : 'einkommensteuer');
    // On the screen with German amounts; printed with the program's lines.
    var schirm = blaetter(a.schirm);
    blaetter(a.text).forEach(function (blatt, n) {
      [[schirm[n], 'blatt nur-schirm'], [blatt, 'blatt nur-druck']].forEach(function (b) {
        var pre = document.createElement('pre');
        pre.className = b[1];
        pre.dataset.blatt = String(n + 1);
        pre.textContent = b[0];
        ziel.append(pre);
      });
    });
    return true;
  }

  // The pages shown stay until "Zeigen", marked as of earlier inputs once
  // the table or the range changes.
  function veraltet() {
    if (!$('tab-seiten').childElementCount) return;
    $('tab-seiten').setAttribute('data-veraltet', '');
    $('tab-stand').textContent = M.seitentexte().tabVeraltet;
  }
  $('tab-formular').addEventListener('input', veraltet);
  $('tab-formular').addEventListener('change', veraltet);
  $('tab-formular').addEventListener('submit', zeigen);
  $('tab-drucken').addEventListener('click', function () {
    if (zeigen()) window.print();
  });
  $('nav-tabellen').addEventListener('click', function () { $('tab-nr').focus(); });
  return {};
};
