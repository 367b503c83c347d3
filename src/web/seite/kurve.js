// The curve of the case under the result: above, the net wage with the
// deductions stacked on it over the gross wage; below, the marginal burden in
// per cent over whole table steps. Drawn as SVG from what the module computes
// (the rows of kalvora-rechner kurve, the scales, layers, words and colours
// of its chart): the lines stand
// in the rows' own units, each panel's transform carries them onto the page,
// so every point of a line is a row's values.
'use strict';

function kalvoraKurve(M, rechner, box, ergebnis) {
  var NS = 'http://www.w3.org/2000/svg';
  // Two layouts, both scaled to the width of the box: the wide one keeps the
  // legend beside the panels; the narrow one (a phone) is half as wide, in
  // larger type, with the legend below and long texts broken into lines.
  var SCHMAL_BIS = 640;  // box width in pixels below which the narrow one is used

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
    var LINKS = lage.links, RECHTS = lage.rechts;
    var sx = (RECHTS - LINKS) / (ax.bis - ax.von), sy = (lage.oben - lage.unten) / (ay.bis - ay.von);
    var seiteX = function (w) { return LINKS + (w - ax.von) * sx; };
    var seiteY = function (w) { return lage.unten + (w - ay.von) * sy; };
    var zahlen = ax.striche.map(function (s) {
      el('line', { x1: seiteX(s.wert), x2: seiteX(s.wert), y1: lage.oben, y2: lage.unten, 'class': 'gitter' }, svg);
      return el('text', { x: seiteX(s.wert), y: lage.unten + 14, 'text-anchor': 'middle' }, svg, s.text);
    });
    // Only every n-th number where they would touch (the narrow layout).
    var abstand = ax.striche.length > 1 ? seiteX(ax.striche[1].wert) - seiteX(ax.striche[0].wert) : 1;
    var breiteste = Math.max.apply(null, zahlen.map(function (z) { return z.getComputedTextLength(); }));
    var jede = Math.max(1, Math.ceil((breiteste + 8) / abstand));
    zahlen.forEach(function (z, i) { if (i % jede) svg.removeChild(z); });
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
  function linie(g, reihe, x, y, farbe, breite, klasse) {
    // One line for each run of numbers: the first step has no marginal burden.
    var lauf = [];
    for (var i = 0; i <= x.length; i++) {
      if (i < x.length && !isNaN(y[i])) {
        lauf.push(x[i] + ',' + y[i]);
      } else if (lauf.length) {
        var a = { 'data-reihe': reihe, points: lauf.join(' '), fill: 'none',
          'stroke-width': breite, 'stroke-linejoin': 'round', 'vector-effect': 'non-scaling-stroke' };
        if (farbe) a.stroke = farbe;
        if (klasse) a['class'] = klasse;
        el('polyline', a, g);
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

  // The legend from (x, y) down, each layer with the case's amount (a thin
  // layer is named there if not seen); returns the y below it.
  function legende(svg, k, LEGENDE, y, betraege) {
    function kopf(text) {
      el('text', { x: LEGENDE, y: y + 4, 'class': 'kopf' }, svg, text);
      y += 18;
    }
    function eintrag(text, fuellung, strich, klasse) {
      if (fuellung) el('rect', { x: LEGENDE, y: y - 6, width: 18, height: 12, fill: fuellung }, svg);
      if (strich || klasse) {
        var a = { x1: LEGENDE, x2: LEGENDE + 18, y1: y, y2: y, 'stroke-width': 2, 'class': klasse || '' };
        if (strich) a.stroke = strich;
        el('line', a, svg);
      }
      el('text', { x: LEGENDE + 25, y: y + 4 }, svg, text);
      y += 17;
    }
    function mitBetrag(name, text) {
      return betraege && betraege[name] !== undefined ? text + ': ' + betraege[name] + ' DM' : text;
    }
    var T = k.texte;
    kopf(T.obereGrafik);
    for (var i = k.abzuege.length - 1; i >= 0; i--) {
      var a = k.abzuege[i];
      // A deduction the case never pays has nothing to show.
      if (a.werte.some(function (w) { return w !== 0; }))
        eintrag(mitBetrag(a.name, a.beschriftung), k.farben.abzuege[i]);
    }
    eintrag(mitBetrag('Nettolohn', T.nettolohn), k.farben.netto, null, 'netto-linie');
    y += 12;
    kopf(T.untereGrafik);
    eintrag(T.grenzbelastung, null, k.farben.grenz);
    if (markiert(k)) {
      y += 12;
      eintrag(T.marke, null, null, 'markierung');
    }
    return y;
  }

  // Writes `text` from (x, y) on, broken at blanks into lines no wider than
  // `breite` (measured, the svg being in the page), `abstand` apart. Returns
  // the y of the last line.
  function umbrechen(svg, attr, text, breite, abstand) {
    var zeile = '', y = attr.y, e = null;
    function neu(t) {
      var a = {};
      for (var n in attr) a[n] = attr[n];
      a.y = y;
      return el('text', a, svg, t);
    }
    text.split(' ').forEach(function (wort) {
      var probe = zeile ? zeile + ' ' + wort : wort;
      if (e) e.textContent = probe; else e = neu(probe);
      if (zeile && e.getComputedTextLength() > breite) {
        e.textContent = zeile;
        y += abstand;
        e = neu(wort);
        zeile = wort;
      } else {
        zeile = probe;
      }
    });
    return y;
  }

  // Draws into `box`, which must be shown so that texts can be measured.
  function zeichnen(k, schmal, betraege) {
    var BREITE = schmal ? 480 : 1010, LINKS = schmal ? 86 : 78, RECHTS = schmal ? 450 : 700;
    var svg = el('svg', { role: 'img', 'aria-labelledby': 'kurve-titel', 'class': schmal ? 'schmal' : 'breit' }, box);
    el('title', { id: 'kurve-titel' }, svg, k.titel);
    var y = umbrechen(svg, { x: LINKS, y: 24, 'class': 'titel' }, k.titel, BREITE - LINKS - 8, 20);

    var OBEN = { oben: y + 26, links: LINKS, rechts: RECHTS };
    OBEN.unten = OBEN.oben + (schmal ? 230 : 270);
    var oben = feld(svg, OBEN, k.achseBrutto, k.achseBetrag, 1);
    var boden = k.achseBetrag.von;
    // From the top layer down, each area down to the floor over the one
    // above it, so that of each only its own layer stays in view.
    for (var i = k.abzuege.length - 1; i >= 0; i--)
      flaeche(oben, k.abzuege[i].name, k.brutto, k.abzuege[i].kante, boden, k.farben.abzuege[i]);
    flaeche(oben, 'Nettolohn', k.brutto, k.netto, boden, k.farben.netto);
    linie(oben, 'Nettolohn', k.brutto, k.netto, null, 1.6, 'netto-linie');

    y = umbrechen(svg, { x: LINKS, y: OBEN.unten + 48, 'class': 'klein' }, k.texte.grenzErklaerung,
      BREITE - LINKS - 8, 16);
    var UNTEN = { oben: y + 8, links: LINKS, rechts: RECHTS };
    UNTEN.unten = UNTEN.oben + 112;
    var unten = feld(svg, UNTEN, k.achseBrutto, k.achseGrenzbelastung, 2);
    linie(unten, 'Grenzbelastung', k.brutto, k.grenzbelastung, k.farben.grenz, 1.6);

    if (markiert(k)) {
      var mx = oben.seiteX(k.markierung);
      markieren(oben, k, k.achseBetrag);
      markieren(unten, k, k.achseGrenzbelastung);
      // Right of the mark where the text fits in the panel, else left of it;
      // where it fits on neither side, the amount alone (the legend names it).
      var marke = el('text', { x: mx + 4, y: OBEN.oben + 14, 'class': 'klein marke' }, svg,
        k.texte.marke + ': ' + k.markierungText + ' DM');
      var passt = function () { return marke.getComputedTextLength() + 8; };
      if (passt() > Math.max(RECHTS - mx, mx - LINKS)) marke.textContent = k.markierungText + ' DM';
      if (mx + passt() > RECHTS) marke.setAttribute('x', Math.max(LINKS + 4, mx + 4 - passt()));
    }

    var mitteOben = (OBEN.oben + OBEN.unten) / 2, mitteUnten = (UNTEN.oben + UNTEN.unten) / 2;
    el('text', { x: 22, y: mitteOben, 'text-anchor': 'middle', transform: 'rotate(-90 22 ' + mitteOben + ')' },
      svg, k.einheit);
    el('text', { x: 22, y: mitteUnten, 'text-anchor': 'middle', transform: 'rotate(-90 22 ' + mitteUnten + ')' },
      svg, k.texte.grenzAchse);
    y = UNTEN.unten + 36;
    el('text', { x: (LINKS + RECHTS) / 2, y: y, 'text-anchor': 'middle' }, svg, k.texte.bruttoAchse + k.einheit);
    if (schmal) y = legende(svg, k, 22, y + 30, betraege) - 3;
    else legende(svg, k, 724, OBEN.oben + 4, betraege);
    y = umbrechen(svg, { x: 22, y: y + 34, 'class': 'klein' }, k.bereich + '.', BREITE - 30, 14);
    y = umbrechen(svg, { x: 22, y: y + 14, 'class': 'klein' }, k.texte.folgen, BREITE - 30, 14);
    svg.setAttribute('viewBox', '0 0 ' + BREITE + ' ' + (y + 8));
  }

  // The layout follows the width of the box: drawn anew when it crosses over.
  var gezeigt = null;
  function schmal() { return box.clientWidth < SCHMAL_BIS; }
  new ResizeObserver(function () {
    if (gezeigt && !box.hidden && box.clientWidth > 0 && schmal() !== gezeigt.schmal) {
      gezeigt.schmal = schmal();
      box.textContent = '';
      zeichnen(gezeigt.k, gezeigt.schmal, gezeigt.betraege);
    }
  }).observe(box);

  // The result goes, the chart goes with it.
  new MutationObserver(function () { if (ergebnis.hidden) box.hidden = true; })
    .observe(ergebnis, { attributes: true, attributeFilter: ['hidden'] });

  return {
    // The curve of the case `werte` (the form's inputs) with the gross wage
    // `brutto`, the one the result was computed with, marked; `betraege`
    // the case's amounts as shown, by column, for the legend.
    zeigen: function (werte, brutto, betraege) {
      var start = performance.now();
      var k = M.kurve(rechner, werte, brutto);
      box.textContent = '';
      box.hidden = false;
      gezeigt = null;
      if (k.fehler) {
        var p = document.createElement('p');
        p.className = 'meldung fehler';
        p.textContent = 'Keine Kurve: ' + k.fehler;
        box.appendChild(p);
      } else {
        gezeigt = { k: k, schmal: schmal(), betraege: betraege };
        zeichnen(k, gezeigt.schmal, betraege);
      }
      box.dataset.ms = (performance.now() - start).toFixed(1);
    }
  };
}
