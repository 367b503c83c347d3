// The income tax query: a list of incomes under table 1 or 2, computed like
// kalvora-rechner est. A part of the page (see seite.js).
'use strict';

(Module['seitenTeile'] = Module['seitenTeile'] || []).push(function (seite) {
  var $ = function (id) { return document.getElementById(id); };
  var rechner = seite.rechner;
  function csvZeilen(text) {
    // The output of kalvora-rechner: separator ",", fields quoted only when needed.
    return text.split('\n').filter(function (z) { return z.length; }).map(function (z) {
      var felder = [], feld = '', zitiert = false;
      for (var i = 0; i < z.length; i++) {
        var c = z[i];
        if (zitiert) {
          if (c === '"' && z[i + 1] === '"') { feld += '"'; i++; } else if (c === '"') zitiert = false; else feld += c;
        } else if (c === '"') zitiert = true;
        else if (c === ',') { felder.push(feld); feld = ''; } else feld += c;
      }
      felder.push(feld);
      return felder;
    });
  }
  function estRechnen(ev) {
    ev.preventDefault();
    var tabelle = document.querySelector('input[name="est-tabelle"]:checked').value;
    var zeilen = $('est-einkommen').value.split(/\r?\n/).map(function (z) { return z.trim(); })
      .filter(function (z) { return z.length; });
    var csv = 'ZvE,Tabelle\n' + zeilen.map(function (z) {
      return '"' + z.replace(/"/g, '""') + '",' + tabelle;
    }).join('\n') + '\n';
    var start = performance.now();
    var a = rechner.csv('est', textBytes(unescape(encodeURIComponent(csv))));
    var t = $('est-ergebnis');
    t.dataset.ms = (performance.now() - start).toFixed(3);
    t.textContent = '';
    var aus = csvZeilen(decodeURIComponent(escape(binaerText(a.ausgabe))));
    aus.forEach(function (felder, n) {
      var tr = document.createElement('tr');
      felder.slice(0, 1).concat(felder.slice(2)).forEach(function (f, k) {
        var c = document.createElement(n === 0 ? 'th' : 'td');
        c.textContent = n === 0 && k === 0 ? 'ZvE' : f;
        if (k === 4) c.className = 'fehler';
        tr.append(c);
      });
      t.append(tr);
    });
    $('est-meldung').textContent = a.status === 2 ? a.meldungen : '';
  }
  $('est-formular').addEventListener('submit', estRechnen);
  return {};
});
