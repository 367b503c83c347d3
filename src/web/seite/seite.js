// The page, started by start.js once the module is ready. The form's
// controls, their labels, choices and checks, the result's lines and how
// each came about, the link's rules and every text all come from the
// module; this script builds the controls, hands their texts to the module
// on every change and shows what it answers.
'use strict';
var Kalvora = Kalvora || {};

Kalvora.seite = function (M) {
  var dateien = Kalvora.dateien, el = Kalvora.bauen.el;
  var $ = function (id) { return document.getElementById(id); };

  var rechner = new M.Rechner();
  var felder = rechner.seitenfelder();
  var T = M.seitentexte();
  var modus = 'netto';  // 'netto': net wage from the gross; 'brutto': gross for a net wage
  var kurve = Kalvora.kurve(M, rechner, $('kurve'), $('ergebnis'));
  var stand = null;     // the form as the module read it last
  var antwort = null;   // the result of the last valid inputs
  var elemente = [];    // by the input's place in the case: {feld, input, zeile, abweichend}

  function nettoZuBrutto() { return modus === 'brutto'; }

  // ---- the form -----------------------------------------------------------
  function auswahlFuellen(select, f) {
    select.textContent = '';
    f.wahl.forEach(function (w) { el('option', { value: w.wert }, select, w.text); });
  }
  // A text field shows its whole value selected when it gets the focus, so
  // that what is typed replaces it, by click, tap or Tab.
  function waehltBeimFokus(input) {
    var frisch = false;
    input.addEventListener('focus', function () { input.select(); frisch = true; });
    input.addEventListener('mouseup', function (e) { if (frisch) e.preventDefault(); frisch = false; });
    input.addEventListener('blur', function () { frisch = false; });
  }
  function steuerBauen(f, zeile) {
    var id = 'f-' + f.name;
    var input;
    if (f.art === 'auswahl') {
      el('label', { for: id }, zeile, f.label);
      input = el('select', { id: id, name: f.name }, zeile);
      auswahlFuellen(input, f);
      // A value of a link that is no choice is shown as its own option until
      // a choice is made.
      input.addEventListener('change', function () {
        input.querySelectorAll('option[data-fremd]').forEach(function (o) { if (!o.selected) o.remove(); });
      });
    } else if (f.art === 'ankreuzen') {
      zeile.classList.add('ankreuzen');
      input = el('input', { id: id, name: f.name, type: 'checkbox' }, zeile);
      el('label', { for: id }, zeile, f.label);
      // A link's value that is neither 0 nor 1 is read as it stands until
      // the box is clicked.
      input.addEventListener('change', function () { delete input.dataset.fremd; });
    } else {
      el('label', { for: id }, zeile, f.label);
      input = el('input', { id: id, name: f.name, type: 'text', maxlength: f.breite,
        inputmode: f.vorzeichen ? 'text' : 'decimal', enterkeyhint: 'next',
        placeholder: f.platzhalter, autocomplete: 'off', spellcheck: 'false' }, zeile);
      waehltBeimFokus(input);
    }
    var hilfe = el('p', { id: id + '-hilfe', 'class': 'hilfe' }, zeile, f.hilfe);
    var fehler = el('p', { id: id + '-fehler', 'class': 'fehler', hidden: '' }, zeile);
    var hinweis = el('p', { id: id + '-hinweis', 'class': 'feld-hinweis', hidden: '' }, zeile);
    hilfe.hidden = !f.hilfe;
    input.setAttribute('aria-describedby', id + '-hilfe ' + id + '-fehler ' + id + '-hinweis');
    return { input: input, fehler: fehler, hilfe: hilfe, hinweis: hinweis };
  }
  function abweichendBauen(f, gruppe) {
    var zeile = el('div', { 'class': 'feld ankreuzen' }, gruppe);
    var kasten = el('input', { id: 'f-' + f.name + '-abweichend', type: 'checkbox' }, zeile);
    el('label', { for: kasten.id }, zeile, f.abweichend);
    // Revealed, the field starts from the amount it followed (the click
    // comes before the input event that reads the form).
    kasten.addEventListener('click', function () {
      var input = elemente[f.nr].input;
      if (kasten.checked && !input.value && stand) input.value = stand.felder[f.nr].text;
    });
    return { kasten: kasten, zeile: zeile };
  }
  function formularBauen() {
    var form = $('formular');
    var gruppen = {};
    felder.forEach(function (f) {
      var gruppe = gruppen[f.gruppe];
      if (!gruppe) {
        gruppe = gruppen[f.gruppe] = el('fieldset', { 'class': 'gruppe' }, form);
        el('legend', {}, gruppe, f.gruppe);
      }
      var ab = f.abweichend ? abweichendBauen(f, gruppe) : null;
      var zeile = el('div', { 'class': 'feld' }, gruppe);
      var s = steuerBauen(f, zeile);
      elemente[f.nr] = { feld: f, input: s.input, fehler: s.fehler, hilfe: s.hilfe, hinweis: s.hinweis, zeile: zeile,
        label: zeile.querySelector('label'), abweichend: ab };
      werteSetzen(f.nr, f.startText);
    });
  }
  function text(nr) {
    var e = elemente[nr];
    if (e.feld.art === 'ankreuzen') {
      if (e.input.dataset.fremd !== undefined) return e.input.dataset.fremd;
      return e.input.checked ? '1' : '0';
    }
    return e.input.value;
  }
  // A text as the control holds it: a choice or a check box that cannot
  // show it keeps it as typed, so that the reading refuses it at the field.
  function werteSetzen(nr, t) {
    var e = elemente[nr];
    if (e.feld.art === 'ankreuzen') {
      e.input.checked = t === '1';
      if (t === '0' || t === '1') delete e.input.dataset.fremd;
      else e.input.dataset.fremd = t;
    } else if (e.feld.art === 'auswahl') {
      e.input.querySelectorAll('option[data-fremd]').forEach(function (o) { o.remove(); });
      var da = Array.prototype.some.call(e.input.options, function (o) { return o.value === t; });
      if (!da) el('option', { value: t, 'data-fremd': '' }, e.input, M.seitensatz('wahlFremd', [t]));
      e.input.value = t;
    } else {
      e.input.value = t;
    }
  }
  function abweichend(nr) { var a = elemente[nr].abweichend; return !!a && a.kasten.checked; }
  // What the page asks in this mode and period, as the module read it.
  function zeilenZeigen() {
    elemente.forEach(function (e, nr) {
      if (e.abweichend) e.abweichend.zeile.hidden = !stand.felder[nr].kasten;
      if (e.feld.art === 'anzahl' && stand.anzahlLabel) e.label.textContent = stand.anzahlLabel;
      e.zeile.hidden = !stand.felder[nr].gefragt;
    });
    elemente.forEach(function (e) {
      if (e.feld.labelNetto !== e.feld.label) e.label.textContent = nettoZuBrutto() ? e.feld.labelNetto : e.feld.label;
      if (e.feld.hilfeNetto !== e.feld.hilfe) e.hilfe.textContent = nettoZuBrutto() ? e.feld.hilfeNetto : e.feld.hilfe;
      // A choice with a description says it under the control too, where a
      // narrow control cuts it off (a value no choice holds has none).
      if (e.feld.art === 'auswahl' && !e.feld.hilfe) {
        var w = e.feld.wahl[e.input.selectedIndex];
        e.hilfe.textContent = w ? w.beschreibung : '';
        e.hilfe.hidden = !e.hilfe.textContent;
      }
    });
    $('lohn-titel').textContent = $('lohn-titel').dataset[modus];
  }
  // Every field's check at the field: a refused value stays as typed, marked,
  // with the reason tied to it.
  function pruefungZeigen() {
    stand.felder.forEach(function (f, nr) {
      var e = elemente[nr];
      var falsch = !f.angenommen;
      e.input.setAttribute('aria-invalid', falsch ? 'true' : 'false');
      e.fehler.hidden = !falsch;
      e.fehler.textContent = falsch ? f.meldung : '';
      e.fehler.dataset.regel = falsch ? f.regel : '';  // the rule broken, by its name
    });
  }

  // The inputs shown, in words as the form shows them: label and value (an
  // amount taken in the German form).
  function eingabenGezeigt() {
    var liste = [];
    elemente.forEach(function (e, nr) {
      var ab = e.abweichend;
      if (ab && !ab.zeile.hidden)
        liste.push({ id: ab.kasten.id, label: e.feld.abweichend, wert: ab.kasten.checked ? T.ja : T.nein });
      if (e.zeile.hidden) return;
      var x = e.input, wert;
      if (e.feld.art === 'ankreuzen') wert = x.checked ? T.ja : T.nein;
      // A choice by its short name ("III"), without its description.
      else if (e.feld.art === 'auswahl') {
        var w = e.feld.wahl[x.selectedIndex];
        wert = w ? w.kurz : x.options[x.selectedIndex].text;
      }
      else wert = stand && stand.felder[nr].angenommen && x.value ? stand.felder[nr].text : x.value || x.placeholder;
      liste.push({ id: x.id, label: e.label.textContent, wert: wert });
    });
    return liste;
  }

  // A field's text as typed, where the page shows it as taken.
  function wieGetippt(nr, t) {
    var g = elemente[nr].getippt;
    return g && g.geschrieben === t ? g.text : t;
  }
  // A value the rules compute otherwise than typed, or an unlikely one, is
  // said at its field.
  function hinweiseZeigen(texte) {
    var getippt = texte.map(function (t, nr) { return wieGetippt(nr, t); });
    var hinweise = M.seitenhinweise(getippt, stand.werte, nettoZuBrutto());
    elemente.forEach(function (e, nr) {
      var h = stand.felder[nr].angenommen && !e.zeile.hidden ? hinweise[nr] : '';
      e.hinweis.textContent = h;
      e.hinweis.hidden = !h;
    });
  }

  // ---- reading and the result ---------------------------------------------
  var gelesen = null;  // what the last reading was of
  function lesen(ev) {
    var art = ev && (ev.type === 'input' || ev.type === 'change') ? ev.type : '';
    try { lesenFuer(art); } finally { if (art === 'change') festgelegt = true; }
  }
  function lesenFuer(art) {
    var texte = [], ab = [];
    elemente.forEach(function (e, nr) { texte[nr] = text(nr); ab[nr] = abweichend(nr); });
    // A change event after the input events of the same text changes nothing.
    var schluessel = JSON.stringify([texte, ab, modus, dateien.binaerText(rechner.stammDatei())]);
    if (schluessel === gelesen) return;
    gelesen = schluessel;
    stand = M.formularLesen(texte, ab, nettoZuBrutto());
    zeilenZeigen();
    pruefungZeigen();
    hinweiseZeigen(texte);
    adresseSchreiben(art);
    stammHinweisZeigen();
    if (stand.gueltig) rechnen(); else veraltet();
  }
  function veraltet() {
    var e = $('ergebnis');
    e.setAttribute('data-veraltet', '');
    $('ergebnis-stand').textContent = T.ergebnisVeraltet;
    e.querySelectorAll('[data-spalte] .betrag').forEach(function (b) { b.textContent = T.ohneBetrag; });
    e.querySelectorAll('[data-spalte] details').forEach(function (d) { d.open = false; d.hidden = true; });
    $('such-ausgang').textContent = '';
    $('kurve').hidden = true;
    antwort = null;
    kurzZeigen(null);
    teile.forEach(function (t) { if (t.veraltet) t.veraltet(); });
  }
  // The summary that stays in view on a narrow screen, and the same words
  // for screen readers a moment after the last change (not at each key).
  var ansageBestellt = null;
  function kurzZeigen(a) {
    var k = $('kurz');
    k.textContent = '';
    var teileK = (a || letzteZeilen).filter(function (z) { return z.kurz; }).map(function (z) {
      return z.wort + ' ' + (a ? z.betrag : T.ohneBetrag);
    });
    teileK.forEach(function (t) { el('span', {}, k, t); });
    k.hidden = !teileK.length;
    if (a) k.removeAttribute('data-veraltet'); else k.setAttribute('data-veraltet', '');
    clearTimeout(ansageBestellt);
    if (!a || !eingegeben) return;
    ansageBestellt = setTimeout(function () { $('ansage').textContent = teileK.join(', '); }, 700);
  }
  var letzteZeilen = [];
  // The result is said once the user has changed an input, not on opening.
  var eingegeben = false;
  $('formular').addEventListener('input', function () { eingegeben = true; }, true);
  $('kurz').addEventListener('click', function () {
    $('ergebnis').scrollIntoView({ block: 'start' });
    $('ergebnis').focus({ preventScroll: true });
  });
  if (window.IntersectionObserver) {
    new IntersectionObserver(function (eintraege) {
      eintraege.forEach(function (e) {
        if (e.isIntersecting) $('kurz').setAttribute('data-im-blick', '');
        else $('kurz').removeAttribute('data-im-blick');
      });
    }).observe($('ergebnis-tafel'));
  }
  function zeileBauen(z) {
    var zeile = el('div', { 'class': 'zeile' + (z.summe ? ' summe' : ''), 'data-spalte': z.spalte });
    var kopf = el(z.rechenweg.length ? 'summary' : 'div', { 'class': 'posten' });
    el('span', { 'class': 'wort' }, kopf, z.wort);
    el('span', { 'class': 'betrag' }, kopf, z.betrag);
    // A line some readers do not know is explained under it.
    var hinweis = z.hinweis;
    if (!z.rechenweg.length) {
      zeile.appendChild(kopf);
      if (hinweis) el('p', { 'class': 'hilfe zeilen-hinweis' }, zeile, hinweis);
      return zeile;
    }
    var d = el('details', {}, zeile);
    d.appendChild(kopf);
    if (hinweis) el('p', { 'class': 'hilfe zeilen-hinweis' }, zeile, hinweis);
    var t = el('table', { 'class': 'rechenweg' }, d);
    el('caption', {}, t, z.rechenwegTitel);
    z.rechenweg.forEach(function (s) {
      var tr = el('tr', {}, t);
      el('th', { scope: 'row' }, tr, s.text);
      el('td', { 'class': 'betrag' }, tr, s.betrag);
    });
    return zeile;
  }
  function tafelZeigen(a) {
    var t = $('ergebnis-tafel');
    // Rechenweg lines opened stay open through the next result.
    var offen = {};
    t.querySelectorAll('details[open]').forEach(function (d) { offen[d.parentNode.dataset.spalte] = 1; });
    t.textContent = '';
    a.zeilen.forEach(function (z) {
      var zeile = zeileBauen(z);
      var d = zeile.querySelector('details');
      if (d && offen[z.spalte]) d.open = true;
      t.appendChild(zeile);
    });
  }
  function rechnen() {
    var start = performance.now();
    var a = nettoZuBrutto() ? rechner.netto(stand.werte) : rechner.lohn(stand.werte);
    var e = $('ergebnis');
    e.removeAttribute('data-veraltet');
    $('ergebnis-stand').textContent = '';
    var ausgang = $('such-ausgang');
    ausgang.classList.toggle('fehler', !a.gefunden);
    ausgang.textContent = a.ausgang;
    e.dataset.gefunden = a.gefunden ? '1' : '0';
    $('ergebnis-titel').textContent = a.titel;
    tafelZeigen(a);
    letzteZeilen = a.zeilen;
    kurzZeigen(a.zeilen);
    e.dataset.ms = String(performance.now() - start);
    antwort = a;
    teile.forEach(function (t) { if (t.ergebnis) t.ergebnis(a); });
    var betraege = {};
    a.zeilen.forEach(function (z) { betraege[z.spalte] = z.betrag; });
    kurveDanach(a.werte, a.Bruttolohn, betraege);
  }
  // The chart once the figures are on the screen; of results in quick
  // succession only the last one's.
  var kurveFuer = null;
  function kurveDanach(w, brutto, betraege) {
    var schonBestellt = kurveFuer !== null;
    kurveFuer = { werte: w, brutto: brutto, betraege: betraege };
    $('kurve').dataset.stand = 'alt';
    if (schonBestellt) return;
    requestAnimationFrame(function () {
      setTimeout(function () {
        var f = kurveFuer;
        kurveFuer = null;
        if (!antwort) return;
        kurve.zeigen(f.werte, f.brutto, f.betraege);
        $('kurve').dataset.stand = 'neu';
      }, 0);
    });
  }

  // ---- the case in the address (the fragment never leaves the computer) ----
  // The address holds the case on screen: every input that differs from the
  // form's start (a takeover input entered apart always, an empty one too),
  // and the master data items that differ from the shipped ones.
  // A change the user settles on (a choice, a field left) is a step of the
  // browser's history, so that Back returns to the case before it; the keys
  // typed in between replace one another.
  var festgelegt = true;  // the history's present entry is a settled case
  function adresseSchreiben(art) {
    // As typed, so that a note at the field comes with the link.
    var texte = elemente.map(function (e, nr) { return wieGetippt(nr, text(nr)); });
    var ab = elemente.map(function (e, nr) { return abweichend(nr); });
    var neu = '#' + M.linkPaare(rechner, texte, ab, nettoZuBrutto()).map(function (p) {
      return encodeURIComponent(p[0]) + '=' + encodeURIComponent(p[1]);
    }).join('&');
    if (location.hash === neu || (neu === '#' && !location.hash)) return;
    var url = neu === '#' ? location.pathname + location.search : neu;
    if (festgelegt && art) history.pushState(null, '', url); else history.replaceState(null, '', url);
    if (art) festgelegt = false;
  }
  // The address's parts in their order, decoded: [name, text] each, [] for
  // a part that cannot be decoded. What they mean is the module's to read.
  function adresseZerlegen(hash) {
    return hash.replace(/^#/, '').split('&').filter(function (p) { return p !== ''; }).map(function (p) {
      var stelle = p.indexOf('=');
      try {
        return stelle < 0 ? [decodeURIComponent(p), '']
          : [decodeURIComponent(p.slice(0, stelle)), decodeURIComponent(p.slice(stelle + 1))];
      } catch (x) {
        return [];
      }
    });
  }
  var linkStamm = null;  // the master data a link was computed with: a Rechner, or why not
  // The case of the address set in the form as the reader reads the link:
  // each control its text exactly, a refused one marked when the form is
  // read. Gives the mode.
  function adresseLesen() {
    var gelesen = M.linkLesen(adresseZerlegen(location.hash));
    elemente.forEach(function (e, nr) {
      werteSetzen(nr, gelesen.texte[nr]);
      if (e.abweichend) e.abweichend.kasten.checked = gelesen.abweichend[nr];
    });
    // The link's master data: the shipped ones with the items it names.
    var r = new M.Rechner();
    var grund = gelesen.stammGenannt ? M.stammUebernehmen(r, gelesen.stamm) : '';
    linkStamm = grund ? { fehler: grund } : { rechner: r, texte: gelesen.stamm };
    $('link-meldung').textContent = gelesen.meldung;
    $('link-meldung').hidden = !gelesen.meldung;
    return gelesen.nettoModus ? 'brutto' : 'netto';
  }
  // Said while the master data in force are not those of the link the case
  // came from, with the offer to take the link's.
  function stammHinweisZeigen() {
    var h = $('link-stamm');
    var anders = linkStamm && (linkStamm.fehler ||
      dateien.binaerText(linkStamm.rechner.stammDatei()) !== dateien.binaerText(rechner.stammDatei()));
    h.hidden = !anders;
    if (!anders) return;
    $('link-stamm-text').textContent = linkStamm.fehler ? T.linkStammFalsch + linkStamm.fehler : T.linkStammAnders;
    $('link-stamm-nehmen').hidden = !!linkStamm.fehler;
  }
  $('link-stamm-nehmen').textContent = T.linkStammNehmen;
  $('link-stamm-nehmen').addEventListener('click', function () {
    if (!linkStamm || !linkStamm.texte) return;
    document.dispatchEvent(new CustomEvent('kalvora-stamm-nehmen', { detail: linkStamm.texte }));
    elemente[M.bruttoNr()].input.focus();
  });
  // The user's own change: the case is no longer the link's.
  $('formular').addEventListener('input', function (ev) { if (ev.isTrusted) linkStamm = null; }, true);

  // The link copied; where the browser does not allow it, shown to copy.
  $('link-kopieren').addEventListener('click', function () {
    var feld = $('link-feld');
    function zeigen() {
      feld.value = location.href;
      feld.hidden = false;
      feld.focus();
      feld.select();
      $('knopf-meldung').textContent = T.linkNichtKopiert;
    }
    feld.hidden = true;
    if (!navigator.clipboard || !navigator.clipboard.writeText) { zeigen(); return; }
    navigator.clipboard.writeText(location.href).then(function () {
      $('knopf-meldung').textContent = T.linkKopiert;
    }, zeigen);
  });
  $('link-feld').setAttribute('aria-label', T.linkFeld);
  // Back to the start values, in the same mode.
  $('zuruecksetzen').addEventListener('click', function () {
    elemente.forEach(function (e, nr) {
      werteSetzen(nr, e.feld.startText);
      if (e.abweichend) e.abweichend.kasten.checked = false;
    });
    linkStamm = null;
    $('link-meldung').hidden = true;
    $('link-feld').hidden = true;
    lesen({ type: 'change' });
    $('knopf-meldung').textContent = T.zurueckGesetzt;
    elemente[M.bruttoNr()].input.focus();
  });

  // ---- keys: Enter moves on, as in the program ----------------------------
  function steuerelemente() {
    return Array.prototype.filter.call($('formular').querySelectorAll('input, select'),
      function (x) { return x.offsetParent !== null; });
  }
  $('formular').addEventListener('keydown', function (ev) {
    if (ev.key !== 'Enter' || ev.target.tagName === 'BUTTON') return;
    ev.preventDefault();
    var liste = steuerelemente();
    var i = liste.indexOf(ev.target);
    if (i >= 0 && i + 1 < liste.length) liste[i + 1].focus();
    else $('ergebnis').focus();
  });
  $('formular').addEventListener('input', lesen);
  $('formular').addEventListener('change', lesen);
  // An amount taken is shown as the page writes it once the field is left,
  // and when it came from a link.
  function betragSchreiben(nr) {
    var e = elemente[nr];
    if (e.feld.art !== 'betrag' || !e.input.value) return;
    if (!stand || !stand.felder[nr].angenommen || e.input.value === stand.felder[nr].text) return;
    // What was typed stays the ground of the field's note (a negative
    // allowance shown as the 0,00 taken).
    e.getippt = { text: e.input.value, geschrieben: stand.felder[nr].text };
    e.input.value = stand.felder[nr].text;
  }
  $('formular').addEventListener('focusout', function (ev) {
    elemente.forEach(function (e, nr) { if (ev.target === e.input) betragSchreiben(nr); });
  });

  function drucken() {
    teile.forEach(function (t) { if (t.vorDruck) t.vorDruck(); });
    window.print();
  }

  // A region that scrolls sideways (a wide table on a phone) can be reached
  // and scrolled with the keyboard too.
  var rollbarBestellt = false;
  function rollbarMachen() {
    if (rollbarBestellt) return;
    rollbarBestellt = true;
    requestAnimationFrame(function () {
      rollbarBestellt = false;
      document.querySelectorAll('main div, main table, main pre').forEach(function (x) {
        var ueber = getComputedStyle(x).overflowX;
        var rollt = (ueber === 'auto' || ueber === 'scroll') && x.scrollWidth > x.clientWidth + 1;
        if (rollt && !x.hasAttribute('tabindex')) x.setAttribute('tabindex', '0');
        else if (!rollt && x.getAttribute('tabindex') === '0' && x.dataset.rollbar) x.removeAttribute('tabindex');
        if (rollt) x.dataset.rollbar = '1';
      });
    });
  }
  new MutationObserver(rollbarMachen).observe(document.querySelector('main'),
    { childList: true, subtree: true, attributes: true, attributeFilter: ['hidden'] });
  window.addEventListener('resize', rollbarMachen);

  // ---- areas ----------------------------------------------------------------
  function bereich(name, neuerModus) {
    document.querySelectorAll('.bereich').forEach(function (b) { b.hidden = b.id !== 'bereich-' + name; });
    document.querySelectorAll('nav button').forEach(function (b) {
      var an = b.dataset.bereich === name && (!b.dataset.modus || b.dataset.modus === neuerModus);
      b.setAttribute('aria-current', an ? 'page' : 'false');
    });
    if (name === 'lohn') {
      modus = neuerModus;
      kassenAuffrischen();
      lesen();
    } else if (name === 'est') {
      $('est-einkommen').focus();
    }
    teile.forEach(function (t) { if (t.bereich) t.bereich(name); });
  }
  // The funds' names and rates follow the master data.
  function kassenAuffrischen() {
    felder = rechner.seitenfelder();
    felder.forEach(function (f) {
      var e = elemente[f.nr];
      if (f.art !== 'auswahl') return;
      var wert = e.input.value;
      e.feld = f;
      auswahlFuellen(e.input, f);
      werteSetzen(f.nr, wert);
    });
  }

  // ---- start ----------------------------------------------------------------
  formularBauen();
  document.querySelectorAll('nav button').forEach(function (b) {
    b.addEventListener('click', function () { bereich(b.dataset.bereich, b.dataset.modus || modus); });
  });
  $('drucken').addEventListener('click', drucken);
  // The page's other parts (comparison, print-out, cases side by side) see
  // the form through this and hear of every result.
  var teile = [Kalvora.est, Kalvora.vergleich, Kalvora.faelle, Kalvora.ausdruck, Kalvora.nachweis,
               Kalvora.tabellen, Kalvora.csv, Kalvora.stammdaten].map(function (teil) {
    return teil({
      M: M, T: T, $: $, rechner: rechner, nettoZuBrutto: nettoZuBrutto,
      werte: function () { return stand.werte.slice(); },
      eingabenGezeigt: eingabenGezeigt,
      antwort: function () { return antwort; },
      zurueck: function () { elemente[M.bruttoNr()].input.focus(); },
    });
  });
  // Master data taken here or in another tab: the funds' choices and the
  // result follow at once, so no figure of the old master data stays shown.
  document.addEventListener('kalvora-stamm', function () {
    if ($('bereich-lohn').hidden) return;
    kassenAuffrischen();
    lesen();
  });
  function adresseZeigen() {
    festgelegt = true;
    bereich('lohn', adresseLesen());
    elemente.forEach(function (e, nr) { betragSchreiben(nr); });
    lesen();
  }
  window.addEventListener('hashchange', adresseZeigen);
  $('laden').hidden = true;
  document.body.dataset.bereit = '1';
  adresseZeigen();
  elemente[felder[0].nr].input.focus();
};
