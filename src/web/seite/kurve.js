// The curve of the case under the result: above, the net wage with the
// deductions stacked on it over the gross wage; below, the marginal burden in
// per cent. Drawn as SVG from what the module computes (the rows of
// kalvora-rechner kurve, the scales and layers of its chart): the lines stand
// in the rows' own units, each panel's transform carries them onto the page,
// so every point of a line is a row's values.
'use strict';

function kalvoraKurve(M, rechner, box, ergebnis) {
  var NS = 'http://www.w3.org/2000/svg';
  var BREITE = 960, HOEHE = 580;
  var LINKS = 78, RECHTS = 700, LEGENDE = 724;
  var OBEN = { oben: 50, unten: 320 }, UNTEN = { oben: 376, unten: 488 };
  // The colours of the terminal program, a deduction each from the bottom.
  var ABZUG_FARBEN = ['#ff5555', '#ff55ff', '#00aaaa', '#55ff55', '#aa5500', '#aaaaaa', '#55ffff'];
  var NETTO_FLAECHE = '#5555ff', LINIE = '#ffffff', GRENZ = '#ffff55';

  function el(name, attr, eltern, text) {
    var e = document.createElementNS(NS, name);
    for (var k in attr) e.setAttribute(k, attr[k]);
    if (text !== undefined) e.textContent = text;
    if (eltern) eltern.appendChild(e);
    return e;
  }
  function punkte(x, y) {
    var p = [];
    for (var i = 0; i < x.length; i++) p.push(x[i] + ',' + y[i]);
    return p;
  }

  // A panel: frame, grid and numbers on the page; what is drawn into the
  // returned group stands in the rows' units and is cut to the frame.
  function feld(svg, lage, ax, ay, nr) {
    var sx = (RECHTS - LINKS) / (ax.bis - ax.von), sy = (lage.oben - lage.unten) / (ay.bis - ay.von);
    var seiteX = function (w) { return LINKS + (w - ax.von) * sx; };
    var seiteY = function (w) { return lage.unten + (w - ay.von) * sy; };
    ax.striche.forEach(function (s) {
      el('line', { x1: seiteX(s.wert), x2: seiteX(s.wert), y1: lage.oben, y2: lage.unten, 'class': 'gitter' }, svg);
      el('text', { x: seiteX(s.wert), y: lage.unten + 14, 'text-anchor': 'middle' }, svg, s.text);
    });
    ay.striche.forEach(function (s) {
      el('line', { x1: LINKS, x2: RECHTS, y1: seiteY(s.wert), y2: seiteY(s.wert),
        'class': s.wert === 0 ? 'null' : 'gitter' }, svg);
      el('text', { x: LINKS - 5, y: seiteY(s.wert) + 4, 'text-anchor': 'end' }, svg, s.text);
    });
    var schnitt = el('clipPath', { id: 'kurve-feld' + nr }, svg);
    el('rect', { x: LINKS, y: lage.oben, width: RECHTS - LINKS, height: lage.unten - lage.oben }, schnitt);
    var g = el('g', { 'clip-path': 'url(#kurve-feld' + nr + ')' }, svg);
    el('rect', { x: LINKS, y: lage.oben, width: RECHTS - LINKS, height: lage.unten - lage.oben,
      'class': 'rahmen' }, svg);
    var daten = el('g', { transform: 'matrix(' + [sx, 0, 0, sy, LINKS - ax.von * sx, lage.unten - ay.von * sy] + ')' }, g);
    daten.seiteX = seiteX;
    return daten;
  }
  function linie(g, reihe, x, y, farbe, breite) {
    // One line for each run of numbers: the first step has no marginal burden.
    var lauf = [];
    for (var i = 0; i <= x.length; i++) {
      if (i < x.length && !isNaN(y[i])) {
        lauf.push(x[i] + ',' + y[i]);
      } else if (lauf.length) {
        el('polyline', { 'data-reihe': reihe, points: lauf.join(' '), fill: 'none', stroke: farbe,
          'stroke-width': breite, 'stroke-linejoin': 'round', 'vector-effect': 'non-scaling-stroke' }, g);
        lauf = [];
      }
    }
  }
  function flaeche(g, reihe, x, y, unten, farbe) {
    var p = punkte(x, y);
    p.push(x[x.length - 1] + ',' + unten, x[0] + ',' + unten);
    el('polygon', { 'data-reihe': reihe, points: p.join(' '), fill: farbe }, g);
  }
  // The case's gross wage is marked where it lies on the curve.
  function markiert(k) { return k.markierung >= k.von && k.markierung <= k.bis; }
  function markieren(g, k, a) {
    el('line', { 'data-reihe': 'Markierung', x1: k.markierung, x2: k.markierung, y1: a.von, y2: a.bis,
      'class': 'markierung', 'vector-effect': 'non-scaling-stroke' }, g);
  }

  function legende(svg, k) {
    var y = OBEN.oben + 4;
    function kopf(text) {
      el('text', { x: LEGENDE, y: y + 4, 'class': 'kopf' }, svg, text);
      y += 18;
    }
    function eintrag(text, fuellung, strich, klasse) {
      if (fuellung) el('rect', { x: LEGENDE, y: y - 6, width: 18, height: 12, fill: fuellung }, svg);
      if (strich || klasse) el('line', { x1: LEGENDE, x2: LEGENDE + 18, y1: y, y2: y, stroke: strich,
        'stroke-width': 2, 'class': klasse || '' }, svg);
      el('text', { x: LEGENDE + 25, y: y + 4 }, svg, text);
      y += 17;
    }
    kopf('Obere Grafik, von oben:');
    for (var i = k.abzuege.length - 1; i >= 0; i--) {
      var a = k.abzuege[i];
      // A deduction the case never pays has nothing to show.
      if (a.werte.some(function (w) { return w !== 0; })) eintrag(a.beschriftung, ABZUG_FARBEN[i]);
    }
    eintrag('Nettolohn', NETTO_FLAECHE, LINIE);
    y += 12;
    kopf('Untere Grafik:');
    eintrag('Grenzbelastung', null, GRENZ);
    if (markiert(k)) {
      y += 12;
      eintrag('Bruttolohn des Falls', null, null, 'markierung');
    }
  }

  function zeichnen(k) {
    var svg = el('svg', { viewBox: '0 0 ' + BREITE + ' ' + HOEHE, role: 'img', 'aria-labelledby': 'kurve-titel' });
    el('title', { id: 'kurve-titel' }, svg, k.titel);
    el('text', { x: LINKS, y: 24, 'class': 'titel' }, svg, k.titel);

    var oben = feld(svg, OBEN, k.achseBrutto, k.achseBetrag, 1);
    var boden = k.achseBetrag.von;
    // From the top layer down, each area down to the floor over the one
    // above it, so that of each only its own layer stays in view.
    for (var i = k.abzuege.length - 1; i >= 0; i--)
      flaeche(oben, k.abzuege[i].name, k.brutto, k.abzuege[i].kante, boden, ABZUG_FARBEN[i]);
    flaeche(oben, 'Nettolohn', k.brutto, k.netto, boden, NETTO_FLAECHE);
    linie(oben, 'Nettolohn', k.brutto, k.netto, LINIE, 1.6);

    var unten = feld(svg, UNTEN, k.achseBrutto, k.achseGrenzbelastung, 2);
    linie(unten, 'Grenzbelastung', k.brutto, k.grenzbelastung, GRENZ, 1);
    el('text', { x: LINKS, y: UNTEN.oben - 8, 'class': 'klein' }, svg,
      'Grenzbelastung: was von einer Mark mehr Bruttolohn abgezogen wird, 1 − ΔNettolohn / ΔBruttolohn');

    if (markiert(k)) {
      var mx = oben.seiteX(k.markierung);
      markieren(oben, k, k.achseBetrag);
      markieren(unten, k, k.achseGrenzbelastung);
      var rechtsbuendig = mx > RECHTS - 260;
      el('text', { x: mx + (rechtsbuendig ? -4 : 4), y: OBEN.oben + 14, 'class': 'klein marke',
        'text-anchor': rechtsbuendig ? 'end' : 'start' }, svg, 'Bruttolohn des Falls: ' + k.markierungText + ' DM');
    }

    var mitteOben = (OBEN.oben + OBEN.unten) / 2, mitteUnten = (UNTEN.oben + UNTEN.unten) / 2;
    el('text', { x: 22, y: mitteOben, 'text-anchor': 'middle', transform: 'rotate(-90 22 ' + mitteOben + ')' },
      svg, k.einheit);
    el('text', { x: 22, y: mitteUnten, 'text-anchor': 'middle', transform: 'rotate(-90 22 ' + mitteUnten + ')' },
      svg, 'Grenzbelastung in %');
    el('text', { x: (LINKS + RECHTS) / 2, y: UNTEN.unten + 36, 'text-anchor': 'middle' }, svg,
      'Bruttolohn in ' + k.einheit);
    el('text', { x: LINKS - 56, y: HOEHE - 22, 'class': 'klein' }, svg, k.bereich + '.');
    el('text', { x: LINKS - 56, y: HOEHE - 8, 'class': 'klein' }, svg,
      'Steuerpflichtiger und sozialversicherungspflichtiger Lohn folgen dem Bruttolohn jeder Stufe.');
    legende(svg, k);
    return svg;
  }

  // The result goes, the chart goes with it.
  new MutationObserver(function () { if (ergebnis.hidden) box.hidden = true; })
    .observe(ergebnis, { attributes: true, attributeFilter: ['hidden'] });

  return {
    // The curve of the case `werte` (the form's inputs) with the gross wage
    // `brutto`, the one the result was computed with, marked.
    zeigen: function (werte, brutto) {
      var start = performance.now();
      var k = M.kurve(rechner, werte, brutto);
      box.textContent = '';
      if (k.fehler) {
        var p = document.createElement('p');
        p.className = 'meldung fehler';
        p.textContent = 'Keine Kurve: ' + k.fehler;
        box.appendChild(p);
      } else {
        box.appendChild(zeichnen(k));
      }
      box.dataset.ms = (performance.now() - start).toFixed(1);
      box.hidden = false;
    }
  };
}
