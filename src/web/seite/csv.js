// The CSV area: a file dropped on the page or chosen is computed as the batch
// tool computes it, in the page. The file is read in slices and fed to the
// module as it computes; the result leaves the module as it grows and is kept
// by the browser as a file, so that memory stays small whatever the file's
// size. Between slices of a few dozen milliseconds the page shows the share
// done and stays usable. Any failure ends the run with its reason; the next
// file can start at once. A part of the page (seite.js starts it).
'use strict';

var Kalvora = Kalvora || {};
Kalvora.csv = function (seite) {
  var $ = seite.$, M = seite.M, T = seite.T, dateien = Kalvora.dateien;
  // How long one slice computes before the page draws again, how many rows
  // the module computes between two looks at the clock, and how many bytes
  // of the file are read at a time.
  var SCHEIBE_MS = 50;
  var ZEILEN_JE_BLICK = 500;
  var LESEN_BYTES = 4 << 20;
  // The largest result the page offers, and why: {bytes, meldung}.
  var GRENZE = M.csvGrenze();
  var arten = M.csvArten();
  var laeuft = null;  // the file being computed

  // The next slice right after the page has drawn: a message, which, unlike
  // a timer, is neither delayed when repeated nor throttled in a hidden tab.
  var kanal = new MessageChannel();
  var danach = null;
  kanal.port1.onmessage = function () { var f = danach; danach = null; if (f) f(); };
  function gleichDanach(f) { danach = f; kanal.port2.postMessage(0); }

  function gewaehlt() {
    var befehl = document.querySelector('input[name="csv-befehl"]:checked').value;
    return arten.filter(function (a) { return a.befehl === befehl; })[0];
  }
  // The columns of the kind chosen, in words, and its sample file.
  function spaltenZeigen() {
    var art = gewaehlt();
    var t = $('csv-spalten');
    t.textContent = '';
    var kopf = document.createElement('tr');
    [T.csvKopfSpalte, T.csvKopfInhalt, T.csvKopfNoetig].forEach(function (text) {
      var th = document.createElement('th');
      th.scope = 'col';
      th.textContent = text;
      kopf.append(th);
    });
    t.append(kopf);
    art.eingaben.forEach(function (s) {
      var tr = document.createElement('tr');
      [s.name, s.text, art.noetig.indexOf(s.name) >= 0 ? T.csvNoetig : T.csvFreiwillig]
        .forEach(function (text) {
          var td = document.createElement('td');
          td.textContent = text;
          tr.append(td);
        });
      t.append(tr);
    });
    $('csv-ausgaben').textContent = M.csvAusgaben(art.ausgaben);
    var beispiel = $('csv-beispiel');
    dateien.anbieten(beispiel, art.beispiel, M.csvBeispielName(art.befehl), 'text/csv');
    beispiel.textContent = M.seitensatz('csvBeispiel', [art.titel]);
  }

  function zeigen(anteil) {
    var stand = M.csvStand(laeuft.name, anteil);
    $('csv-fortschritt').value = anteil;
    $('csv-fortschritt').textContent = stand.prozent;
    $('csv-meldung').textContent = stand.meldung;
  }
  function meldung(text, fehler) {
    $('csv-meldung').textContent = text;
    $('csv-meldung').classList.toggle('fehler', !!fehler);
  }
  function ende() {
    $('csv-fortschritt').hidden = true;
    $('csv-abbrechen').hidden = true;
    $('csv-datei').disabled = false;
    if (laeuft && laeuft.lauf) {
      try { laeuft.lauf.delete(); } catch (e) { /* the module has failed; nothing to free */ }
    }
    laeuft = null;
  }
  // A failure of any kind (the file unreadable, the module out of memory)
  // ends the run and says why.
  function abbrechen(grund) {
    var name = laeuft ? laeuft.name : '';
    ende();
    meldung(M.seitensatz('csvAbgebrochen', [name, grund]), true);
  }
  function fehlerText(e) {
    if (e && (e.name === 'NotFoundError' || e.name === 'NotReadableError')) return dateien.dateiFehlerText(M, e);
    if (typeof WebAssembly !== 'undefined' && WebAssembly.Exception && e instanceof WebAssembly.Exception)
      return T.csvSpeicher;
    if (e && e.message === GRENZE.meldung) return GRENZE.meldung;
    return M.seitensatz('csvFehler', [(e && e.message) || String(e)]);
  }

  function fertig(l) {
    var a = l.lauf.ergebnis();
    var ms = performance.now() - l.start;
    $('csv-ablage').dataset.ms = String(ms);
    $('csv-meldungen').textContent = a.meldungen;
    var name = l.name, befehl = l.befehl, teile = l.teile;
    ende();
    if (a.status === 2) {
      meldung(T.csvUnrechenbar, true);
      return;
    }
    meldung(M.csvFertig(a.zeilen, ms, a.status), false);
    dateien.anbieten($('csv-laden'), new Blob(teile), M.csvErgebnisName(name, befehl), 'text/csv');
    inDenBlick($('csv-laden'));
  }
  // The run's progress and its result are brought into view, below the
  // file's choice as they are.
  function inDenBlick(x) {
    if (x.scrollIntoView) x.scrollIntoView({ block: 'nearest' });
  }
  function ausgabeNehmen(l) {
    var bytes = l.lauf.ausgabeNehmen();
    l.bytes += bytes.length;
    if (l.bytes > GRENZE.bytes) throw new Error(GRENZE.meldung);
    if (bytes.length) l.teile.push(new Blob([bytes]));
  }
  // Computes for one slice of time; reads the next part of the file when
  // the module asks for it.
  function scheibe(l) {
    if (laeuft !== l) return;
    try {
      var bis = performance.now() + SCHEIBE_MS;
      var stand;
      do {
        stand = l.lauf.schritt(ZEILEN_JE_BLICK);
        if (stand === 'voll') { ausgabeNehmen(l); stand = 'rechnet'; }
      } while (stand === 'rechnet' && performance.now() < bis);
      ausgabeNehmen(l);
      if (stand === 'fertig') { fertig(l); return; }
      zeigen(l.lauf.anteil());
      if (stand === 'hungrig') lesen(l); else gleichDanach(function () { scheibe(l); });
    } catch (e) {
      abbrechen(fehlerText(e));
    }
  }
  function lesen(l) {
    var bis = Math.min(l.gelesen + LESEN_BYTES, l.datei.size);
    l.datei.slice(l.gelesen, bis).arrayBuffer().then(function (puffer) {
      if (laeuft !== l) return;
      l.gelesen = bis;
      l.lauf.fuettern(new Uint8Array(puffer));
      if (bis >= l.datei.size) l.lauf.schliessen();
      scheibe(l);
    }).catch(function (e) {
      if (laeuft === l) abbrechen(fehlerText(e));
    });
  }

  function rechnen(datei) {
    if (laeuft) return;  // one file at a time
    var art = gewaehlt();
    $('csv-laden').hidden = true;
    $('csv-meldungen').textContent = '';
    $('csv-fortschritt').hidden = false;
    $('csv-abbrechen').hidden = false;
    $('csv-datei').disabled = true;  // one file at a time
    laeuft = { name: datei.name, befehl: art.befehl, datei: datei, gelesen: 0, teile: [], bytes: 0,
               start: performance.now(), lauf: null };
    zeigen(0);
    inDenBlick($('csv-meldung'));
    if (datei.size > GRENZE.bytes) { abbrechen(GRENZE.meldung); return; }
    try {
      // With the master data in force now, kept by the file's computation.
      laeuft.lauf = new M.CsvLauf(seite.rechner, art.befehl, $('csv-formeln').checked, datei.size);
      if (datei.size === 0) laeuft.lauf.schliessen();
      scheibe(laeuft);
    } catch (e) {
      abbrechen(fehlerText(e));
    }
  }

  arten.forEach(function (art, i) {
    var l = document.createElement('label');
    var r = document.createElement('input');
    r.type = 'radio';
    r.name = 'csv-befehl';
    r.value = art.befehl;
    r.checked = i === 0;
    r.addEventListener('change', spaltenZeigen);
    l.append(r, ' ' + art.titel);
    $('csv-art').append(l);
  });
  spaltenZeigen();
  $('csv-abbrechen').addEventListener('click', function () {
    if (laeuft) abbrechen(T.csvAufWunsch);
  });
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
};
