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
  var dateien = Kalvora.dateien;
  var M = seite.M;
  var rechner = seite.rechner;
  var $ = function (id) { return document.getElementById(id); };
  var SPEICHER = 'kalvora.Stamm.dat';
  var felder = M.stammFelder();
  var gelesen = null;  // the kept record this tab's values are based on
  var geaendert = false;  // the form holds changes not taken

  // ---- the browser's storage ----------------------------------------------
  function speicherGrund(e) {
    if (e && (e.name === 'QuotaExceededError' || e.code === 22 || e.code === 1014))
      return 'der Speicher des Browsers für diese Seite ist voll';
    return 'der Browser erlaubt dieser Seite keinen Speicher (privates Fenster oder Einstellung)';
  }
  function gemerkt() {
    try { return { text: localStorage.getItem(SPEICHER) }; } catch (e) { return { fehler: e }; }
  }
  // Keeps the record in force; empty when kept, otherwise why not.
  function merken() {
    var text = dateien.binaerText(rechner.stammDatei());
    try {
      localStorage.setItem(SPEICHER, text);
      if (localStorage.getItem(SPEICHER) !== text) return 'der Browser hat sie nicht behalten';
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
        gruppe = document.createElement('fieldset');
        gruppe.dataset.gruppe = feld.gruppe;
        var legend = document.createElement('legend');
        legend.textContent = feld.gruppe;
        gruppe.append(legend);
        if (feld.gruppenHinweis) {
          var hinweis = document.createElement('p');
          hinweis.className = 'hilfe gruppen-hinweis';
          hinweis.textContent = feld.gruppenHinweis;
          gruppe.append(hinweis);
        }
        f.append(gruppe);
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
    $('stamm-namenhinweis').textContent = 'Ein Kassenname hat höchstens ' + felder[0].laenge +
      ' Zeichen, wie die Datei Stamm.dat ihn hält.';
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
          wahl.push({ wert: werte[feld.name], text: werte[feld.name] + ' (dem Programm unbekannt)' });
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
      meldung('Die Stammdaten gelten für diese Seite, sind aber nicht im Browser gespeichert: ' +
              nicht + '. Mit „Stamm.dat speichern“ lassen sie sich als Datei sichern.', true);
    } else {
      meldung(erfolg, false);
    }
  }
  // Whether a save may go ahead: when the kept record has changed since
  // this tab read it, only if the user says so.
  function ueberschreibenErlaubt() {
    var jetzt = gemerkt();
    if (jetzt.fehler || jetzt.text === gelesen) return true;
    return window.confirm('Die Stammdaten wurden in einem anderen Fenster geändert, seit diese ' +
                          'Seite sie gelesen hat. Mit den Werten dieses Fensters überschreiben?');
  }
  function uebernehmen() {
    if (!ueberschreibenErlaubt()) {
      meldung('Nicht übernommen: die im anderen Fenster gespeicherten Stammdaten bleiben. ' +
              'Die Änderungen stehen noch im Formular.', true);
      return;
    }
    var falsch = allePruefen();
    if (falsch) { meldung(falsch, true); return; }
    var texte = {};
    felder.forEach(function (feld) { texte[feld.name] = $('stamm-' + feld.name).value; });
    var grund = M.stammUebernehmen(rechner, texte);
    if (grund) { meldung(grund, true); return; }
    genommen('Stammdaten übernommen.');
  }
  function laden(bytes, erfolg) {
    if (!ueberschreibenErlaubt()) {
      meldung('Nicht geladen: die im anderen Fenster gespeicherten Stammdaten bleiben.', true);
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
      meldung('In einem anderen Fenster wurden die gespeicherten Stammdaten entfernt; hier gelten ' +
              'die bisherigen weiter.', false);
      return;
    }
    var grund = M.stammGemerkt(rechner, neu);
    if (grund) {
      meldung('In einem anderen Fenster wurden Stammdaten gespeichert, die nicht in Ordnung sind; ' +
              'hier gelten die bisherigen weiter. ' + grund, true);
      return;
    }
    geaendertMelden();
    if (geaendert) {
      meldung('In einem anderen Fenster wurden die Stammdaten geändert; die Rechnungen dieser ' +
              'Seite nehmen sie. Die Änderungen hier sind noch nicht übernommen.', true);
      return;
    }
    gelesen = neu;
    zeigen();
    meldung('In einem anderen Fenster wurden die Stammdaten geändert; sie gelten jetzt auch hier.', false);
  });

  // ---- leaving with changes not taken ---------------------------------------
  document.addEventListener('click', function (e) {
    var knopf = e.target.closest ? e.target.closest('nav button') : null;
    if (!knopf || !geaendert || $('bereich-stamm').hidden || knopf.dataset.bereich === 'stamm') return;
    if (window.confirm('Die geänderten Stammdaten sind noch nicht übernommen. Änderungen verwerfen?')) {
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
    startGrund = 'Die Stammdaten können in diesem Browser nicht gespeichert werden: ' +
                 speicherGrund(start.fehler) + '. Die Seite rechnet mit den gelieferten Werten.';
  } else if (start.text !== null) {
    gelesen = start.text;
    var grund = M.stammGemerkt(rechner, start.text);
    // The kept record stays as it is until the user saves another.
    if (grund) startGrund = 'Die in diesem Browser gespeicherten Stammdaten sind nicht in Ordnung; ' +
      'bis andere übernommen werden, rechnet die Seite mit den gelieferten Werten. ' + grund;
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
    hin.textContent = 'Zu den Stammdaten';
    hin.addEventListener('click', function () { hinweis.remove(); $('nav-stamm').click(); });
    hinweis.append(hin);
    document.querySelector('main').prepend(hinweis);
  }

  // The master data a link was computed with, taken from the net wage form.
  document.addEventListener('kalvora-stamm-nehmen', function (e) {
    if (!ueberschreibenErlaubt()) return;
    var grund = M.stammUebernehmen(rechner, e.detail);
    if (grund) { meldung(grund, true); return; }
    genommen(M.seitentexte().linkStammGenommen);
  });
  $('stamm-speichern').addEventListener('click', uebernehmen);
  $('stamm-geliefert').addEventListener('click', function () {
    laden(M.gelieferteStammDatei(), 'Die gelieferten Stammdaten gelten wieder.');
  });
  $('stamm-export').addEventListener('click', function () {
    dateien.herunterladen(rechner.stammDatei(), 'Stamm.dat', 'application/octet-stream');
  });
  $('stamm-import').addEventListener('change', function (e) {
    var d = e.target.files[0];
    e.target.value = '';
    if (!d) return;
    // No more than the program reads: a larger file is refused unread.
    dateien.dateiLesen(d.slice(0, M.stammHoechstens() + 1), function (bytes) {
      laden(bytes, d.name + ' geladen.');
    }, function (warum) {
      meldung(d.name + ' wird nicht geladen: ' + warum, true);
    });
  });
  return {
    bereich: function (name) { if (name === 'stamm' && !geaendert) zeigen(); },
  };
};
