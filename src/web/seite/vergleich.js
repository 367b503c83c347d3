// The direct insurance comparison under the result of a gross-to-net
// calculation: the contribution and its social insurance liability, the
// amounts with it, the savings and Direkt.dat. Every check and figure comes
// from the module. A part of the page (see seite.js).
'use strict';

(Module['seitenTeile'] = Module['seitenTeile'] || []).push(function (seite) {
  var M = seite.M;
  var $ = function (id) { return document.getElementById(id); };
  var BETRAG = '#######.##';
  var felder = M.dvFelder();          // 0 contribution, 1 social insurance liability
  var inputs = [$('dv-beitrag'), $('dv-pflicht')];
  var dv = [0, 0];                    // kept for the whole visit of the page
  var beruehrt = false;
  var werte = null;                   // the case of the result
  var datei = null;

  function anzeigen(i) { inputs[i].value = M.mitMuster(dv[i], felder[i].muster).trim(); }
  function meldung(t) { $('dv-meldung').textContent = t || ''; }
  function fokus(i) { inputs[i].focus(); inputs[i].select(); }

  function oeffnen() {
    if (seite.netzModus() || $('ergebnis').hidden) return;
    werte = seite.werte();
    // The comparison takes the form's place beside the result, as on the terminal.
    $('formular').classList.add('verdeckt');
    $('vergleich').hidden = false;
    $('dv-ergebnis').hidden = true;
    meldung('');
    anzeigen(0);
    anzeigen(1);
    fokus(0);
  }
  function schliessen() {
    $('vergleich').hidden = true;
    $('formular').classList.remove('verdeckt');
    seite.zurueck(0);
  }
  // Takes the field as typed, or keeps its value when untouched. False when refused.
  function nehmen(i) {
    if (!beruehrt) return true;
    var a = M.dvFeld(i, inputs[i].value, werte[M.formular().bruttolohn]);
    if (!a.angenommen) {
      meldung(a.meldung);
      inputs[i].value = '';
      return false;
    }
    meldung('');
    dv[i] = a.wert;
    beruehrt = false;
    anzeigen(i);
    return true;
  }

  function zeile(tafel, z, summe) {
    var tr = document.createElement('tr');
    var l = document.createElement('td');
    var s = document.createElement('td');
    var b = document.createElement('td');
    l.textContent = z.label;
    s.textContent = z.zeichen === '=' ? '' : z.zeichen;
    b.className = 'betrag';
    b.dataset.feld = z.name;
    b.textContent = M.mitMuster(z.wert, BETRAG);
    if (summe) tr.className = 'summe';
    tr.append(l, s, b);
    tafel.append(tr);
  }
  function rechnen() {
    var v = M.vergleich(seite.rechner, werte, dv[0], dv[1]);
    var mit = $('dv-mit');
    var box = $('dv-ersparnis');
    mit.textContent = '';
    box.textContent = '';
    v.mit.forEach(function (z) {
      zeile(mit, z, z.name === 'Nettolohn' || z.name === 'Auszahlung');
    });
    v.ersparnis.forEach(function (z) { zeile(box, z, z.zeichen === '='); });
    datei = v.datei;
    $('dv-ergebnis').hidden = false;
    $('dv-hilfe').textContent = '';
    $('dv-ergebnis').focus();
  }
  function speichern() {
    if (datei) herunterladen(datei, 'Direkt.dat', 'application/octet-stream');
    $('dv-hilfe').textContent = '----- Daten wurden gespeichert ----';
  }

  inputs.forEach(function (input, i) {
    input.maxLength = felder[i].breite;
    input.setAttribute('aria-describedby', 'dv-hilfe dv-meldung');
    input.addEventListener('focus', function () {
      beruehrt = false;
      $('dv-hilfe').textContent = felder[i].hilfe;
      input.select();
    });
    input.addEventListener('input', function () { beruehrt = true; });
    input.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' || e.key === 'ArrowDown') {
        e.preventDefault();
        if (!nehmen(i)) return;
        if (i === 0) fokus(1); else rechnen();
      } else if (e.key === 'ArrowUp') {
        e.preventDefault();
        if (!nehmen(i)) return;
        fokus(0);
      } else if (e.key === 'Escape') {
        e.preventDefault();
        beruehrt = false;
        schliessen();
      }
    });
  });
  $('dv-ergebnis').addEventListener('keydown', function (e) {
    if (e.target !== $('dv-ergebnis')) return;
    if (e.key === 's' || e.key === 'S') { e.preventDefault(); speichern(); }
    else if (e.key === 'Enter') { e.preventDefault(); fokus(0); }
    else if (e.key === 'Escape') { e.preventDefault(); schliessen(); }
  });
  $('dv-datei').addEventListener('click', speichern);
  $('dv-neu').addEventListener('click', function () { fokus(0); });
  $('vergleich-start').addEventListener('click', oeffnen);
  $('ergebnis').addEventListener('keydown', function (e) {
    if (e.target === $('ergebnis') && (e.key === 'v' || e.key === 'V')) {
      e.preventDefault();
      oeffnen();
    }
  });

  return {
    // A new result: the comparison belongs to the old one.
    ergebnis: function () {
      $('vergleich').hidden = true;
      $('formular').classList.remove('verdeckt');
      $('vergleich-start').hidden = seite.netzModus();
    },
  };
});
