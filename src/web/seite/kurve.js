// The curve of the case under the result: above, the net wage with the
// deductions stacked on it over the gross wage; below, the marginal burden in
// per cent over whole table steps. The module lays the chart out (the rows
// of kalvora-rechner kurve, the scales, layers, words, colours and places of
// its chart) and hands a list of drawing steps; this script renders them as
// SVG and measures the texts for it. A step drawn in a panel stands in the
// rows' own units, the panel's transform carries it onto the page, so every
// point of a line is a row's values.
'use strict';
var Kalvora = Kalvora || {};

Kalvora.kurve = function (M, rechner, box, ergebnis) {
  var NS = 'http://www.w3.org/2000/svg';
  // The narrow layout (a phone) below this box width in pixels.
  var SCHMAL_BIS = 640;

  function el(name, attr, eltern, text) {
    var e = document.createElementNS(NS, name);
    for (var k in attr) e.setAttribute(k, attr[k]);
    if (text !== undefined) e.textContent = text;
    if (eltern) eltern.appendChild(e);
    return e;
  }
  function punkte(p) {
    var paare = [];
    for (var i = 0; i < p.length; i += 2) paare.push(p[i] + ',' + p[i + 1]);
    return paare.join(' ');
  }

  // The group a panel's steps go into: cut to the panel, its transform from
  // the panel's values onto the page.
  function feldGruppe(svg, f, nr) {
    var sx = (f.rechts - f.links) / (f.xBis - f.xVon), sy = (f.oben - f.unten) / (f.yBis - f.yVon);
    var id = 'kurve-feld' + nr;
    if (!svg.querySelector('#' + id)) {
      var schnitt = el('clipPath', { id: id }, svg);
      el('rect', { x: f.links, y: f.oben, width: f.rechts - f.links, height: f.unten - f.oben }, schnitt);
    }
    var g = el('g', { 'clip-path': 'url(#' + id + ')' }, svg);
    return el('g', { transform: 'matrix(' + [sx, 0, 0, sy, f.links - f.xVon * sx, f.unten - f.yVon * sy] + ')' }, g);
  }

  function malen(svg, liste) {
    var ziel = svg, feld = -1;
    liste.schritte.forEach(function (s) {
      if (s.feld !== feld) {
        ziel = s.feld >= 0 ? feldGruppe(svg, liste.felder[s.feld], s.feld) : svg;
        feld = s.feld;
      }
      var a = {};
      if (s.reihe) a['data-reihe'] = s.reihe;
      if (s.rolle) a['class'] = s.rolle;
      var p = s.punkte;
      if (s.art === 'text') {
        a.x = p[0];
        a.y = p[1];
        if (s.anker !== 'start') a['text-anchor'] = s.anker;
        if (s.hochkant) a.transform = 'rotate(-90 ' + p[0] + ' ' + p[1] + ')';
        el('text', a, ziel, s.text);
        return;
      }
      if (s.feld >= 0) a['vector-effect'] = 'non-scaling-stroke';
      if (s.art === 'flaeche') {
        a.points = punkte(p);
        a.fill = s.farbe;
        el('polygon', a, ziel);
        return;
      }
      a.stroke = s.farbe;
      a['stroke-width'] = s.breite;
      if (s.gestrichelt) a['stroke-dasharray'] = '4 3';
      if (p.length === 4) {
        a.x1 = p[0]; a.y1 = p[1]; a.x2 = p[2]; a.y2 = p[3];
        el('line', a, ziel);
      } else {
        a.points = punkte(p);
        a.fill = 'none';
        a['stroke-linejoin'] = 'round';
        el('polyline', a, ziel);
      }
    });
  }

  // Draws into `box`, which must be shown so that texts can be measured.
  function zeichnen(z) {
    var svg = el('svg', { role: 'img', 'aria-labelledby': 'kurve-titel', 'class': z.schmal ? 'schmal' : 'breit' }, box);
    var probe = el('text', {}, svg);
    var k = M.kurve(rechner, z.werte, z.brutto, z.betraege, z.schmal, function (text, rolle) {
      probe.setAttribute('class', rolle);
      probe.textContent = text;
      return probe.getComputedTextLength();
    });
    svg.removeChild(probe);
    if (k.fehler) {
      box.removeChild(svg);
      var p = document.createElement('p');
      p.className = 'meldung fehler';
      p.textContent = k.fehler;
      box.appendChild(p);
      return;
    }
    el('title', { id: 'kurve-titel' }, svg, k.liste.titel);
    malen(svg, k.liste);
    svg.setAttribute('viewBox', '0 0 ' + k.liste.breite + ' ' + k.liste.hoehe);
  }

  // The layout follows the width of the box: drawn anew when it crosses over.
  var gezeigt = null;
  function schmal() { return box.clientWidth < SCHMAL_BIS; }
  new ResizeObserver(function () {
    if (gezeigt && !box.hidden && box.clientWidth > 0 && schmal() !== gezeigt.schmal) {
      gezeigt.schmal = schmal();
      box.textContent = '';
      zeichnen(gezeigt);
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
      box.textContent = '';
      box.hidden = false;
      gezeigt = { werte: werte, brutto: brutto, betraege: betraege, schmal: schmal() };
      zeichnen(gezeigt);
      box.dataset.ms = String(performance.now() - start);
    }
  };
};
