// The direct insurance comparison under the result of a gross-to-net
// calculation: the contribution and its social insurance liability, the
// amounts with it, the savings and Direkt.dat, following the form's case
// and the contribution as they change. Every check and figure comes from the
// module. A part of the page (seite.js starts it).
'use strict';

var Kalvora = Kalvora || {};
Kalvora.vergleich = function (seite) {
  var $ = seite.$, M = seite.M, T = seite.T, dateien = Kalvora.dateien;
  var felder = M.dvFelder();          // 0 contribution, 1 social insurance liability
  var beitrag = $('dv-beitrag'), pflicht = $('dv-pflicht');
  var datei = null;
  var offen = false;

  $('dv-hilfe').textContent = felder[0].hilfe;
  beitrag.maxLength = felder[0].breite;
  var frisch = false;
  beitrag.addEventListener('focus', function () { beitrag.select(); frisch = true; });
  beitrag.addEventListener('mouseup', function (e) { if (frisch) e.preventDefault(); frisch = false; });

  function zeile(tafel, z) {
    var tr = document.createElement('tr');
    var l = document.createElement('th');
    var s = document.createElement('td');
    var b = document.createElement('td');
    l.scope = 'row';
    l.textContent = z.label;
    s.textContent = z.zeichen;
    b.className = 'betrag';
    b.dataset.feld = z.name;
    b.textContent = z.betrag;
    if (z.summe) tr.className = 'summe';
    tr.append(l, s, b);
    tafel.append(tr);
  }
  function veraltet(text) {
    $('dv-ergebnis').setAttribute('data-veraltet', '');
    $('dv-ergebnis').querySelectorAll('td.betrag').forEach(function (b) { b.textContent = T.ohneBetrag; });
    $('dv-gespeichert').textContent = text;
    datei = null;
  }
  // The contribution checked with the case's gross wage, then the figures.
  function rechnen() {
    if (!offen) return;
    var werte = seite.antwort() && !seite.nettoZuBrutto() ? seite.werte() : null;
    if (!werte) { veraltet(T.dvOhneFall); return; }
    var a = M.dvFeld(0, beitrag.value, werte[M.bruttoNr()]);
    var p = M.dvFeld(1, pflicht.checked ? '1' : '0', 0);
    beitrag.setAttribute('aria-invalid', a.angenommen ? 'false' : 'true');
    $('dv-meldung').hidden = a.angenommen;
    $('dv-meldung').textContent = a.meldung;
    if (!a.angenommen) { veraltet(T.dvOhneBeitrag); return; }
    var v = M.vergleich(seite.rechner, werte, a.wert, p.wert);
    var mit = $('dv-mit'), box = $('dv-ersparnis');
    mit.textContent = '';
    box.textContent = '';
    var c = mit.createCaption();
    c.textContent = v.titel;
    v.mit.forEach(function (z) { zeile(mit, z); });
    c = box.createCaption();
    c.textContent = v.ersparnisTitel;
    v.ersparnis.forEach(function (z) { zeile(box, z); });
    datei = v.datei;
    $('dv-ergebnis').removeAttribute('data-veraltet');
    $('dv-gespeichert').textContent = '';
  }
  function oeffnen() {
    if (seite.nettoZuBrutto()) return;
    offen = true;
    $('vergleich').hidden = false;
    rechnen();
    beitrag.focus();
  }
  function schliessen() {
    offen = false;
    $('vergleich').hidden = true;
    $('vergleich-start').focus();
  }
  beitrag.addEventListener('input', rechnen);
  pflicht.addEventListener('change', rechnen);
  beitrag.addEventListener('keydown', function (e) {
    if (e.key === 'Enter') { e.preventDefault(); pflicht.focus(); }
  });
  $('dv-formular').addEventListener('submit', function (e) { e.preventDefault(); });
  $('dv-datei').addEventListener('click', function () {
    if (!datei) return;
    dateien.herunterladen(datei, T.dvDatei, 'application/octet-stream');
    $('dv-gespeichert').textContent = T.dvGespeichert;
  });
  $('dv-schliessen').addEventListener('click', schliessen);
  $('vergleich-start').addEventListener('click', oeffnen);

  return {
    ergebnis: function () {
      $('vergleich-start').hidden = seite.nettoZuBrutto();
      if (seite.nettoZuBrutto()) { offen = false; $('vergleich').hidden = true; }
      rechnen();
    },
    veraltet: rechnen,
  };
};
