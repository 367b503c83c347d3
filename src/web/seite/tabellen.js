// Wage tax and income tax tables for a range, on screen and printable: the
// lines of kalvora-rechner tabelle from the module, one sheet per table page,
// each beginning with the table's header; the screen's sheets show the
// amounts in the German form. A part of the page (seite.js starts it).
'use strict';

var Kalvora = Kalvora || {};
Kalvora.tabellen = function (seite) {
  var $ = seite.$, M = seite.M;
  var menue = M.tabellenMenue();
  menue.forEach(function (t) {
    var o = document.createElement('option');
    o.value = String(t.nr);
    o.textContent = t.text;
    $('tab-nr').append(o);
  });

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
    ziel.dataset.ms = String(performance.now() - start);
    ziel.className = 'tab-seiten ' + (menue[Number(nr) - 1].lohnsteuer ? 'lohnsteuer' : 'einkommensteuer');
    // By table page: on the screen with German amounts; printed with the
    // program's lines.
    a.blaetter.forEach(function (blatt, n) {
      [[blatt.schirm, 'blatt nur-schirm'], [blatt.text, 'blatt nur-druck']].forEach(function (b) {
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
    $('tab-stand').textContent = seite.T.tabVeraltet;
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
