// The CSV area: a file dropped on the page or chosen is computed as
// kalvora-rechner computes it, in the page, in slices of a few dozen
// milliseconds; between them the page shows the share done and stays usable.
// A part of the page (see seite.js).
'use strict';

(Module['seitenTeile'] = Module['seitenTeile'] || []).push(function (seite) {
  var $ = function (id) { return document.getElementById(id); };
  var M = seite.M;
  // How long one slice computes before the page draws again, and how many
  // rows the module computes between two looks at the clock.
  var SCHEIBE_MS = 50;
  var ZEILEN_JE_BLICK = 500;
  var laeuft = null;  // the file being computed: its name and command

  // The next slice right after the page has drawn: a message, which, unlike
  // a timer, is neither delayed when repeated nor throttled in a hidden tab.
  var kanal = new MessageChannel();
  var danach = null;
  kanal.port1.onmessage = function () { var f = danach; danach = null; f(); };
  function gleichDanach(f) { danach = f; kanal.port2.postMessage(0); }

  function zeigen(anteil) {
    var prozent = Math.floor(anteil * 100);
    $('csv-fortschritt').value = anteil;
    $('csv-fortschritt').textContent = prozent + ' %';
    $('csv-meldung').textContent = laeuft.name + ' wird gerechnet … ' + prozent + ' %';
  }

  function fertig(a, ms) {
    $('csv-ablage').dataset.ms = ms.toFixed(1);
    $('csv-fortschritt').hidden = true;
    $('csv-meldungen').textContent = a.meldungen;
    var zeilen = 0;
    for (var i = 0; i < a.ausgabe.length; i++) if (a.ausgabe[i] === 10) zeilen++;
    $('csv-meldung').textContent = a.status === 2
      ? 'Die Datei kann nicht gerechnet werden.'
      : (zeilen > 0 ? zeilen - 1 : 0) + ' Zeilen gerechnet in ' + (ms / 1000).toFixed(2) + ' s' +
        (a.status === 1 ? ', fehlerhafte Zeilen haben die Spalte Fehler gefüllt.' : '.');
    if (a.status !== 2) {
      var name = laeuft.name.replace(/(\.[^.]*)?$/, '-' + laeuft.befehl + '$1');
      anbieten($('csv-laden'), a.ausgabe, name, 'text/csv');
    }
    laeuft = null;
  }

  function rechnen(datei) {
    if (laeuft) return;  // one file at a time
    laeuft = { name: datei.name,
               befehl: document.querySelector('input[name="csv-befehl"]:checked').value };
    $('csv-laden').hidden = true;
    $('csv-meldungen').textContent = '';
    $('csv-fortschritt').hidden = false;
    zeigen(0);
    dateiLesen(datei, function (bytes) {
      var start = performance.now();
      // With the master data in force now, kept by the file's computation.
      var lauf = new M.CsvLauf(seite.rechner, laeuft.befehl, bytes);
      function scheibe() {
        var bis = performance.now() + SCHEIBE_MS;
        var weiter;
        do weiter = lauf.weiter(ZEILEN_JE_BLICK); while (weiter && performance.now() < bis);
        if (weiter) {
          zeigen(lauf.anteil());
          gleichDanach(scheibe);
          return;
        }
        var a = lauf.ergebnis();
        lauf.delete();
        fertig(a, performance.now() - start);
      }
      scheibe();
    });
  }

  $('csv-datei').addEventListener('change', function (e) {
    if (e.target.files[0]) rechnen(e.target.files[0]);
    e.target.value = '';
  });
  var ablage = $('csv-ablage');
  ablage.addEventListener('dragover', function (e) { e.preventDefault(); ablage.classList.add('ueber'); });
  ablage.addEventListener('dragleave', function () { ablage.classList.remove('ueber'); });
  ablage.addEventListener('drop', function (e) {
    e.preventDefault();
    ablage.classList.remove('ueber');
    if (e.dataTransfer.files[0]) rechnen(e.dataTransfer.files[0]);
  });
  return {};
});
