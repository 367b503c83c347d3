// The master data area: the record the page computes with, kept in this
// browser, loaded from and saved as Stamm.dat with the program's bytes. A part
// of the page (see seite.js).
'use strict';

(Module['seitenTeile'] = Module['seitenTeile'] || []).push(function (seite) {
  var M = seite.M;
  var rechner = seite.rechner;
  var $ = function (id) { return document.getElementById(id); };
  var SPEICHER = 'kalvora.Stamm.dat';

  function stammMerken() {
    try { localStorage.setItem(SPEICHER, binaerText(rechner.stammDatei())); } catch (e) { /* private mode */ }
  }
  function stammZeigen() {
    var f = $('stamm-formular');
    f.textContent = '';
    rechner.stamm().forEach(function (item) {
      var l = document.createElement('label');
      l.textContent = item.name;
      l.htmlFor = 'stamm-' + item.name;
      var i = document.createElement('input');
      i.id = 'stamm-' + item.name;
      i.name = item.name;
      i.value = item.art === 'name' ? item.wert : M.zahlText(item.wert);
      i.dataset.art = item.art;
      if (item.art !== 'name') i.inputMode = 'decimal';
      f.append(l, i);
    });
  }
  function stammMeldung(text, fehler) {
    var m = $('stamm-meldung');
    m.textContent = text;
    m.classList.toggle('fehler', !!fehler);
  }
  function stammUebernehmen() {
    var obj = {};
    var falsch = '';
    Array.prototype.forEach.call($('stamm-formular').elements, function (i) {
      if (i.dataset.art === 'name') {
        obj[i.name] = i.value;
      } else {
        var t = i.value.trim().replace(',', '.');
        var z = /^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(t) ? Number(t) : null;
        if (z === null && !falsch) falsch = i.name + ': ' + JSON.stringify(i.value) + ' ist keine Zahl';
        obj[i.name] = z === null ? 0 : z;
      }
    });
    var grund = falsch || rechner.stammSetzen(obj);
    if (grund) {
      stammMeldung(grund, true);
      return;
    }
    stammMerken();
    stammZeigen();
    stammMeldung('Stammdaten übernommen.', false);
  }
  function stammLaden(bytes, herkunft) {
    var grund = rechner.stammLesen(bytes);
    if (grund) {
      stammMeldung(grund, true);
      return false;
    }
    stammMerken();
    stammZeigen();
    stammMeldung(herkunft, false);
    return true;
  }


  var gemerkt = null;
  try { gemerkt = localStorage.getItem(SPEICHER); } catch (e) { /* private mode */ }
  // A kept record the program would refuse leaves the shipped one in force.
  if (gemerkt !== null) rechner.stammLesen(textBytes(gemerkt));

  $('stamm-speichern').addEventListener('click', stammUebernehmen);
  $('stamm-geliefert').addEventListener('click', function () {
    stammLaden(M.gelieferteStammDatei(), 'Die gelieferten Stammdaten gelten wieder.');
  });
  $('stamm-export').addEventListener('click', function () {
    herunterladen(rechner.stammDatei(), 'Stamm.dat', 'application/octet-stream');
  });
  $('stamm-import').addEventListener('change', function (e) {
    var d = e.target.files[0];
    if (d) dateiLesen(d, function (bytes) { stammLaden(bytes, d.name + ' geladen.'); });
    e.target.value = '';
  });
  return {
    bereich: function (name) { if (name === 'stamm') stammZeigen(); },
  };
});
