// The master data area: the record the page computes with, kept in this
// browser, loaded from and saved as Stamm.dat with the program's bytes. Every
// failure to keep it is said (storage full, storage refused, a kept record
// the program would refuse); a record saved in another tab is taken here too,
// and a save over a record changed elsewhere since this tab read it asks
// first. Changes not taken are not dropped without a question. Each change
// of the record in force is announced to the page as the event
// "kalvora-stamm" on document. A part of the page (seite.js starts it).
'use strict';

var Kalvora = Kalvora || {};
Kalvora.stammdaten = function (seite) {
  var $ = seite.$, M = seite.M, T = seite.T, dateien = Kalvora.dateien;
  var rechner = seite.rechner, el = Kalvora.bauen.el;
  var SPEICHER = 'kalvora.Stamm.dat';
  var felder = M.stammFelder();
  var gelesen = null;  // the kept record this tab's values are based on
  var geaendert = false;  // the form holds changes not taken

  // ---- the browser's storage ----------------------------------------------
  function speicherGrund(e) {
    if (e && (e.name === 'QuotaExceededError' || e.code === 22 || e.code === 1014))
      return T.stammSpeicherVoll;
    return T.stammSpeicherVerboten;
  }
  function gemerkt() {
    try { return { text: localStorage.getItem(SPEICHER) }; } catch (e) { return { fehler: e }; }
  }
  // Keeps the record in force; empty when kept, otherwise why not.
  function merken() {
    var text = dateien.binaerText(rechner.stammDatei());
    try {
      localStorage.setItem(SPEICHER, text);
      if (localStorage.getItem(SPEICHER) !== text) return T.stammNichtBehalten;
    } catch (e) {
      return speicherGrund(e);
    }
    gelesen = text;
    return '';
  }
  function geaendertMelden() { document.dispatchEvent(new CustomEvent('kalvora-stamm')); }

  // ---- the form -------------------------------------------------------------
  function formularBauen() {
    var f = $('stamm-formular');
    var gruppe = null;
    felder.forEach(function (feld) {
      if (!gruppe || gruppe.dataset.gruppe !== feld.gruppe) {
        gruppe = el('fieldset', { 'data-gruppe': feld.gruppe }, f);
        el('legend', {}, gruppe, feld.gruppe);
        if (feld.gruppenHinweis) el('p', { 'class': 'hilfe gruppen-hinweis' }, gruppe, feld.gruppenHinweis);
      }
      // Each item a labelled field with its check under it.
      var zeile = document.createElement('div');
      zeile.className = 'feld';
      var l = document.createElement('label');
      l.textContent = feld.label;
      l.htmlFor = 'stamm-' + feld.name;
      var c = document.createElement(feld.art === 'wahl' ? 'select' : 'input');
      c.id = 'stamm-' + feld.name;
      c.name = feld.name;
      var fehler = document.createElement('p');
      fehler.className = 'fehler';
      fehler.id = 'stamm-' + feld.name + '-fehler';
      fehler.hidden = true;
      if (feld.art === 'name') {
        c.maxLength = feld.laenge;
        c.setAttribute('aria-describedby', 'stamm-namenhinweis ' + fehler.id);
      } else {
        if (feld.art === 'zahl') c.inputMode = 'decimal';
        c.setAttribute('aria-describedby', fehler.id);
      }
      c.addEventListener('input', function () { geaendert = true; feldPruefen(feld); });
      c.addEventListener('change', function () { geaendert = true; feldPruefen(feld); });
      zeile.append(l, c, fehler);
      gruppe.append(zeile);
    });
    $('stamm-namenhinweis').textContent = T.stammNamenHinweis;
  }
  // An item's check at its field, as the record would take it: empty when
  // taken, otherwise why not.
  function feldPruefen(feld) {
    var c = $('stamm-' + feld.name);
    var grund = M.stammFeldPruefen(rechner, feld.name, c.value);
    var p = $('stamm-' + feld.name + '-fehler');
    p.textContent = grund;
    p.hidden = !grund;
    c.setAttribute('aria-invalid', grund ? 'true' : 'false');
    return grund;
  }
  // Every item checked; the first refused one named and focused.
  function allePruefen() {
    var erster = null;
    felder.forEach(function (feld) {
      var grund = feldPruefen(feld);
      if (grund && !erster) erster = { feld: feld, grund: grund };
    });
    if (!erster) return '';
    $('stamm-' + erster.feld.name).focus();
    return erster.feld.label + ': ' + erster.grund;
  }
  function zeigen() {
    var werte = M.stammWerte(rechner);
    felder.forEach(function (feld) {
      var c = $('stamm-' + feld.name);
      if (feld.art === 'wahl') {
        c.textContent = '';
        var wahl = feld.wahl.slice();
        if (!wahl.some(function (w) { return w.wert === werte[feld.name]; }))
          wahl.push({ wert: werte[feld.name], text: M.seitensatz('stammUnbekannt', [werte[feld.name]]) });
        wahl.forEach(function (w) {
          var o = document.createElement('option');
          o.value = w.wert;
          o.textContent = w.text;
          c.append(o);
        });
      }
      c.value = werte[feld.name];
      feldPruefen(feld);
    });
    geaendert = false;
  }
  function meldung(text, fehler) {
    var m = $('stamm-meldung');
    m.textContent = text;
    m.classList.toggle('fehler', !!fehler);
  }
  // The record in force changed: kept, shown, announced, and said.
  function genommen(erfolg) {
    var nicht = merken();
    zeigen();
    geaendertMelden();
    if (nicht) {
      meldung(M.seitensatz('stammNichtGemerkt', [nicht]), true);
    } else {
      meldung(erfolg, false);
    }
  }
  // Whether a save may go ahead: when the kept record has changed since
  // this tab read it, only if the user says so.
  function ueberschreibenErlaubt() {
    var jetzt = gemerkt();
    if (jetzt.fehler || jetzt.text === gelesen) return true;
    return window.confirm(T.stammUeberschreiben);
  }
  function uebernehmen() {
    if (!ueberschreibenErlaubt()) {
      meldung(T.stammNichtUebernommen, true);
      return;
    }
    var falsch = allePruefen();
    if (falsch) { meldung(falsch, true); return; }
    var texte = {};
    felder.forEach(function (feld) { texte[feld.name] = $('stamm-' + feld.name).value; });
    var grund = M.stammUebernehmen(rechner, texte);
    if (grund) { meldung(grund, true); return; }
    genommen(T.stammUebernommen);
  }
  function laden(bytes, erfolg) {
    if (!ueberschreibenErlaubt()) {
      meldung(T.stammNichtGeladen, true);
      return;
    }
    var grund = M.stammLesen(rechner, bytes);
    if (grund) { meldung(grund, true); return; }
    genommen(erfolg);
  }

  // ---- another tab ----------------------------------------------------------
  window.addEventListener('storage', function (e) {
    if (e.key !== SPEICHER && e.key !== null) return;
    var neu = e.key === null ? null : e.newValue;
    if (neu === null) {
      meldung(T.stammAndersEntfernt, false);
      return;
    }
    var grund = M.stammGemerkt(rechner, neu);
    if (grund) {
      meldung(M.seitensatz('stammAndersFalsch', [grund]), true);
      return;
    }
    geaendertMelden();
    if (geaendert) {
      meldung(T.stammAndersOffen, true);
      return;
    }
    gelesen = neu;
    zeigen();
    meldung(T.stammAndersGenommen, false);
  });

  // ---- leaving with changes not taken ---------------------------------------
  document.addEventListener('click', function (e) {
    var knopf = e.target.closest ? e.target.closest('nav button') : null;
    if (!knopf || !geaendert || $('bereich-stamm').hidden || knopf.dataset.bereich === 'stamm') return;
    if (window.confirm(T.stammVerwerfen)) {
      geaendert = false;
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  }, true);
  window.addEventListener('beforeunload', function (e) {
    if (geaendert) { e.preventDefault(); e.returnValue = ''; }
  });

  // ---- start ----------------------------------------------------------------
  formularBauen();
  var start = gemerkt();
  var startGrund = '';
  if (start.fehler) {
    startGrund = M.seitensatz('stammKeinSpeicher', [speicherGrund(start.fehler)]);
  } else if (start.text !== null) {
    gelesen = start.text;
    var grund = M.stammGemerkt(rechner, start.text);
    // The kept record stays as it is until the user saves another.
    if (grund) startGrund = M.seitensatz('stammGemerktFalsch', [grund]);
  }
  zeigen();
  if (startGrund) {
    meldung(startGrund, true);
    var hinweis = document.createElement('p');
    hinweis.id = 'stamm-hinweis';
    hinweis.className = 'meldung fehler';
    hinweis.setAttribute('role', 'alert');
    hinweis.textContent = startGrund + ' ';
    var hin = document.createElement('button');
    hin.type = 'button';
    hin.textContent = T.stammHin;
    hin.addEventListener('click', function () { hinweis.remove(); $('nav-stamm').click(); });
    hinweis.append(hin);
    document.querySelector('main').prepend(hinweis);
  }

  // The master data a link was computed with, taken from the net wage form.
  document.addEventListener('kalvora-stamm-nehmen', function (e) {
    if (!ueberschreibenErlaubt()) return;
    var grund = M.stammUebernehmen(rechner, e.detail);
    if (grund) { meldung(grund, true); return; }
    genommen(T.linkStammGenommen);
  });
  $('stamm-speichern').addEventListener('click', uebernehmen);
  $('stamm-geliefert').addEventListener('click', function () {
    laden(M.gelieferteStammDatei(), T.stammGeliefert);
  });
  $('stamm-export').addEventListener('click', function () {
    dateien.herunterladen(rechner.stammDatei(), T.stammDatei, 'application/octet-stream');
  });
  $('stamm-import').addEventListener('change', function (e) {
    var d = e.target.files[0];
    e.target.value = '';
    if (!d) return;
    // No more than the program reads: a larger file is refused unread.
    dateien.dateiLesen(M, d.slice(0, M.stammHoechstens() + 1), function (bytes) {
      laden(bytes, M.seitensatz('stammGeladen', [d.name]));
    }, function (warum) {
      meldung(M.seitensatz('stammNichtLesbar', [d.name, warum]), true);
    });
  });
  return {
    bereich: function (name) { if (name === 'stamm' && !geaendert) zeigen(); },
  };
};
