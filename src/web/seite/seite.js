// The page: appended to the module's script by the build, so that one file
// carries the engine and the page. Every rule of the inputs (accepted values,
// refusals, takeovers, patterns, help texts) comes from the module; this
// script only moves the focus, shows and keeps values.
'use strict';

Module['onRuntimeInitialized'] = function () {
  var M = Module;
  var $ = function (id) { return document.getElementById(id); };
  var BETRAG = '#######.##';

  var rechner = new M.Rechner();
  var eingaben = M.eingaben();
  var form = M.formular();
  var posten = M.ergebnisPosten();
  var kurve = kalvoraKurve(M, rechner, $('kurve'), $('ergebnis'));
  var werte = eingaben.map(function (e) { return e.start; });
  var modus = 'netto';  // 'netto': net wage from the gross; 'brutto': gross for a net wage
  var feldElemente = [];
  var beruehrt = false;

  // ---- the net wage form --------------------------------------------------
  function netzModus() { return modus === 'brutto'; }
  function labelText(i) {
    var l = i === form.bruttolohn && netzModus() ? form.nettoLabel : eingaben[i].label;
    if (i === form.tageWochen) l = werte[form.steuertabelle] === 2 ? form.tageLabel : form.wochenLabel;
    return l.replace(/\s*<\s*>\s*$/, '');
  }
  function kassenHilfe() {
    var s = rechner.stamm();
    return [1, 2, 3, 4, 5].map(function (n) { return n + '  ' + s[2 * (n - 1)].wert; }).join('    ');
  }
  function hilfeText(i) {
    if (i === form.krankenkasse) return kassenHilfe();
    if (i === form.bruttolohn && netzModus()) return form.nettoHilfe;
    var h = eingaben[i].hilfe;
    if (eingaben[i].uebernahmeVon >= 0) h += '    ' + form.ueberspringen;
    return h;
  }
  function anzeigen(i) {
    feldElemente[i].input.value = M.mitMuster(werte[i], eingaben[i].muster).trim();
  }
  function entfaellt(i) {
    return netzModus() && (i === form.steuerpflLohn || i === form.svpflLohn);
  }
  function zeilenZeigen() {
    feldElemente.forEach(function (f, i) {
      f.label.textContent = labelText(i);
      f.zeile.forEach(function (el) {
        el.hidden = i === form.tageWochen && !M.zeitraumGezaehlt(werte[form.steuertabelle]);
      });
      f.input.disabled = entfaellt(i);
      f.input.classList.toggle('entfaellt', entfaellt(i));
      if (entfaellt(i)) f.input.value = 'entfällt'; else anzeigen(i);
    });
    $('lohn-titel').textContent = netzModus()
      ? "N E T T O       ──>     B R U T T O   '94"
      : "N E T T O L O H N B E R E C H N U N G   '94";
  }
  function weiterVon(i) {
    if (i === form.steuertabelle) {
      return M.zeitraumGezaehlt(werte[i]) ? form.tageWochen : form.tageWochen + 1;
    }
    if (i === form.bruttolohn && netzModus()) return form.abzugZuzahlung;
    return i + 1;
  }
  function hochVon(i) {
    if (i === form.steuertabelle || i === form.tageWochen) return form.steuertabelle;
    if (i === form.tageWochen + 1) {
      return M.zeitraumGezaehlt(werte[form.steuertabelle]) ? form.tageWochen : form.steuertabelle;
    }
    if (i === form.abzugZuzahlung && netzModus()) return form.bruttolohn;
    return i - 1;
  }
  function meldung(text) { $('meldung').textContent = text || ''; }
  function fokus(i) {
    var input = feldElemente[i].input;
    input.focus();
    input.select();
  }
  // Takes the field's value as the form does: typed, or passed untouched
  // (with Enter a takeover field takes its source). False when refused.
  function nehmen(i, mitEnter) {
    var input = feldElemente[i].input;
    var a = M.feld(i, input.value, !beruehrt, mitEnter && !beruehrt, werte);
    if (!a.angenommen) {
      meldung(a.meldung);
      input.value = '';
      beruehrt = true;
      return false;
    }
    meldung('');
    werte[i] = a.wert;
    beruehrt = false;
    if (i === form.steuertabelle) zeilenZeigen(); else anzeigen(i);
    return true;
  }
  function taste(i, e) {
    var k = e.key;
    if (k === 'Enter' || k === 'ArrowDown') {
      e.preventDefault();
      if (!nehmen(i, k === 'Enter')) return;
      if (i === form.abzugZuzahlung) rechnen(); else fokus(weiterVon(i));
    } else if (k === 'ArrowUp') {
      e.preventDefault();
      if (beruehrt && !nehmen(i, false)) return;
      beruehrt = false;
      fokus(hochVon(i));
    } else if (k === 'Escape') {
      e.preventDefault();
      beruehrt = false;
      anzeigen(i);
      meldung('');
      $(netzModus() ? 'nav-brutto' : 'nav-netto').focus();
    }
  }
  function formularBauen() {
    var f = $('formular');
    eingaben.forEach(function (e, i) {
      var label = document.createElement('label');
      var input = document.createElement('input');
      input.id = 'f-' + e.name;
      input.name = e.name;
      input.type = 'text';
      input.inputMode = 'decimal';
      input.enterKeyHint = 'next';
      input.maxLength = e.breite;
      input.setAttribute('aria-describedby', 'hilfezeile meldung');
      label.htmlFor = input.id;
      f.append(label, input);
      feldElemente.push({ label: label, input: input, zeile: [label, input] });
      input.addEventListener('focus', function () {
        beruehrt = false;
        $('hilfezeile').textContent = hilfeText(i);
        input.select();
      });
      input.addEventListener('input', function () { beruehrt = true; });
      input.addEventListener('keydown', function (ev) { taste(i, ev); });
      // Leaving by pointer or Tab takes a typed value, or restores the old one.
      input.addEventListener('blur', function () {
        if (beruehrt && !nehmen(i, false)) anzeigen(i);
        beruehrt = false;
      });
    });
  }

  // ---- the result -----------------------------------------------------------
  function tafelZeigen(a) {
    var t = $('ergebnis-tafel');
    t.textContent = '';
    posten.forEach(function (p) {
      var tr = document.createElement('tr');
      var l = document.createElement('td');
      var b = document.createElement('td');
      l.textContent = p.label;
      b.className = 'betrag';
      b.dataset.feld = p.name;
      b.textContent = M.mitMuster(a[p.name], BETRAG);
      if (p.name === 'Nettolohn') tr.className = 'summe';
      if (p.name === 'Auszahlung') tr.className = 'summe auszahlung';
      tr.append(l, b);
      t.append(tr);
    });
  }
  function rechnen() {
    var start = performance.now();
    var a = netzModus() ? rechner.netto(werte) : rechner.lohn(werte);
    var dauer = performance.now() - start;
    var e = $('ergebnis');
    e.dataset.ms = dauer.toFixed(3);
    var ausgang = $('such-ausgang');
    ausgang.classList.remove('fehler');
    if (netzModus()) {
      if (a.gefunden) {
        werte = a.werte;
        zeilenZeigen();
        ausgang.textContent = 'Gefunden nach ' + a.Versuche + ' Versuchen.';
      } else {
        ausgang.classList.add('fehler');
        ausgang.textContent = 'Dieser Nettolohn ist nicht erreichbar: kein Bruttolohn ergibt ' +
          M.mitMuster(werte[form.bruttolohn], BETRAG).trim() + ' DM netto (nach ' + a.Versuche +
          ' Versuchen aufgegeben). Die Beträge gehören zum letzten Versuch.';
      }
    } else {
      ausgang.textContent = '';
    }
    e.dataset.gefunden = a.gefunden ? '1' : '0';
    tafelZeigen(a);
    kurveDanach(a.werte, a.Bruttolohn);
    e.hidden = false;
    $('ergebnis-hilfe').textContent = netzModus()
      ? 'ESC = Hauptmenü     D = Drucken     ↵ = Nächste Berechnung'
      : 'ESC = Hauptmenü     D = Drucken     V = Direktvers.     ↵ = Nächste Berechnung';
    $('hilfezeile').textContent = '';
    teile.forEach(function (t) { if (t.ergebnis) t.ergebnis(a); });
    e.focus();
  }
  // The chart once the panel is on the screen: the figures first, the chart's
  // tens of milliseconds after them; of results in quick succession only the
  // last one's.
  var kurveFuer = null;
  function kurveDanach(w, brutto) {
    $('kurve').hidden = true;
    var schonBestellt = kurveFuer !== null;
    kurveFuer = { werte: w, brutto: brutto };
    if (schonBestellt) return;
    requestAnimationFrame(function () {
      setTimeout(function () {
        var f = kurveFuer;
        kurveFuer = null;
        if (!$('ergebnis').hidden) kurve.zeigen(f.werte, f.brutto);
      }, 0);
    });
  }
  function drucken() {
    teile.forEach(function (t) { if (t.vorDruck) t.vorDruck(); });
    window.print();
  }

  // ---- areas ----------------------------------------------------------------
  function bereich(name, neuerModus) {
    document.querySelectorAll('.bereich').forEach(function (b) { b.hidden = b.id !== 'bereich-' + name; });
    document.querySelectorAll('nav button').forEach(function (b) {
      var an = b.dataset.bereich === name && (!b.dataset.modus || b.dataset.modus === neuerModus);
      b.setAttribute('aria-current', an ? 'true' : 'false');
    });
    if (name === 'lohn') {
      if (neuerModus !== modus) $('ergebnis').hidden = true;
      modus = neuerModus;
      meldung('');
      zeilenZeigen();
      fokus(form.steuertabelle);
    } else if (name === 'est') {
      $('est-einkommen').focus();
    }
    teile.forEach(function (t) { if (t.bereich) t.bereich(name); });
  }

  // ---- start ----------------------------------------------------------------
  formularBauen();
  document.querySelectorAll('nav button').forEach(function (b) {
    b.addEventListener('click', function () { bereich(b.dataset.bereich, b.dataset.modus || modus); });
  });
  $('ergebnis').addEventListener('keydown', function (e) {
    if (e.target !== $('ergebnis')) return;
    if (e.key === 'Enter') { e.preventDefault(); fokus(form.bruttolohn); }
    else if (e.key === 'd' || e.key === 'D') { e.preventDefault(); $('ueberschrift').focus(); }
    else if (e.key === 'Escape') { e.preventDefault(); $(netzModus() ? 'nav-brutto' : 'nav-netto').focus(); }
  });
  $('ueberschrift').addEventListener('keydown', function (e) {
    if (e.key === 'Enter') { e.preventDefault(); drucken(); }
    else if (e.key === 'ArrowUp') { e.preventDefault(); fokus(form.bruttolohn); }
  });
  $('drucken').addEventListener('click', drucken);
  $('naechste').addEventListener('click', function () { fokus(form.bruttolohn); });
  // The page's other parts (comparison, print-out, tables) see the form
  // through this and hear of every result.
  var teile = (Module['seitenTeile'] || []).map(function (teil) {
    return teil({
      M: M, rechner: rechner, netzModus: netzModus,
      werte: function () { return werte.slice(); },
      zurueck: function (feld) { fokus(feld === undefined ? form.bruttolohn : feld); },
    });
  });
  $('laden').hidden = true;
  document.body.dataset.bereit = '1';
  bereich('lohn', 'netto');
};
