// The page: loads the module, reads the case from the link (or the start-up case), and wires the entry
// panel, the modes, the files and the language and decimal switches. Each change of the case goes
// through the module and the page shows what it answers.
import { caseContents, dragStep, run, startEngine } from './engine.js';
import { solveDesign, showDesign } from './design.js';
import { initDiagram } from './diagram.js';
import { downloadText, readChosenFile } from './files.js';
import { caseLink, fieldKeys, newState, stateFromLink, switchDecimal } from './state.js';
import { applyTexts, setLanguage, t } from './texts.js';
import { initModes } from './modes.js';

const $ = (id) => document.getElementById(id);
let startup = null;
let state = null;
let modes = null;
let lastOutcome = null;
let diagram = null;
// While a marker, the curve or a slider is dragged the link is written once, at the end (browsers refuse
// to rewrite an address at every frame).
let dragging = false;

function say(text) {
    const status = $('status');
    status.textContent = text;
    status.classList.add('shown');
    clearTimeout(say.timer);
    say.timer = setTimeout(() => status.classList.remove('shown'), 4000);
}

// The start-up case's texts, as the module writes them into a case file.
function startupFields() {
    const saved = run({ save: 'startup.mct' });
    const contents = caseContents(saved.files['startup.mct'] || '', 'startup.mct', 'ENG');
    const fields = {};
    for (const key of fieldKeys) fields[key] = (contents.fields[key] || '').trim();
    return fields;
}

function elements() {
    return {
        error: $('error'), reason: $('reason'), reasonText: $('reason-text'), results: $('results'),
        notes: $('notes'), stageListing: $('stage-listing'), equilibriumListing: $('equilibrium-listing'),
    };
}

// The panel shows the state: fields, model, components, table, names; what the model does not use is
// hidden or disabled as on the desktop.
function showPanel() {
    for (const input of document.querySelectorAll('[data-field]')) input.value = state.fields[input.dataset.field];
    for (const radio of document.querySelectorAll('input[name=model]')) radio.checked = radio.value === state.model;
    for (const radio of document.querySelectorAll('input[name=feed-by]')) radio.checked = radio.value === state.feedBy;
    $('field-system').value = state.components.system;
    $('field-pressure').value = state.components.pressure;
    $('field-vle').value = state.components.vle;
    $('field-tf').value = state.feedTemperature;
    $('field-table').value = state.table;
    const components = state.model === 'components';
    $('components').hidden = !components;
    $('table-rows').hidden = state.model !== 'table';
    $('field-alpha').disabled = state.model !== 'alpha';
    $('slider-alpha').disabled = state.model !== 'alpha';
    const byTemperature = components && state.feedBy === 'temperature';
    $('field-q').disabled = byTemperature;
    $('slider-q').disabled = byTemperature;
    document.querySelector('[data-for=tf]').hidden = !byTemperature;
    const names = [state.names.A, state.names.B].filter(Boolean);
    $('names').textContent = names.length ? `${t('nameA')} ${state.names.A}   ${t('nameB')} ${state.names.B}` : '';
    for (const button of document.querySelectorAll('[data-lang]'))
        button.setAttribute('aria-pressed', String(button.dataset.lang === state.lang));
    for (const button of document.querySelectorAll('[data-decimal]'))
        button.setAttribute('aria-pressed', String(button.dataset.decimal === state.decimal));
}

// The sliders stand where the window's cursors would for the fields; the one being dragged stays under
// the pointer.
let slidingNow = null;
function placeSliders() {
    const rmin = lastOutcome && lastOutcome.data && lastOutcome.data.texts ? lastOutcome.data.texts.Rmin : '';
    const placed = dragStep({ sliders: true, fields: state.fields, rmin });
    if (!placed.ok) return;
    for (const slider of document.querySelectorAll('[data-slider]')) {
        if (slider === slidingNow) continue;
        const fraction = placed.fractions[Number(slider.dataset.slider)];
        slider.value = String(Math.round(1000 * Math.min(1, Math.max(0, fraction ?? 0))));
    }
}

function slide(slider) {
    slidingNow = slider;
    dragging = true;
    const rmin = lastOutcome && lastOutcome.data && lastOutcome.data.texts ? lastOutcome.data.texts.Rmin : '';
    const step = dragStep({ drag: 'slider', slider: Number(slider.dataset.slider), percent: Number(slider.value) / 10,
        fields: state.fields, rmin, decimal: state.decimal });
    if (!step.ok) return;
    for (const [key, text] of Object.entries(step.fields)) state.fields[key] = text;
    showPanel();
    recalculate();
}

function rememberLink() {
    const link = caseLink(state, startup);
    const url = `${location.pathname}${location.search}${link}`;
    if (`${location.pathname}${location.search}${location.hash}` !== url) history.replaceState(null, '', url);
}

// Solves the case and shows it everywhere it is shown.
function recalculate() {
    lastOutcome = solveDesign(state, { solution: state.mode === 'solution' });
    if (lastOutcome.reply.restarted) say(t('engineRestarted'));
    if (lastOutcome.data && lastOutcome.data.energy && lastOutcome.data.energy.feed && state.feedBy === 'temperature')
        state.computedQ = lastOutcome.data.energy.feed.q;
    showDesign(lastOutcome, elements());
    diagram.show(lastOutcome.picture);
    placeSliders();
    modes.caseChanged(state, lastOutcome);
    if (!dragging) rememberLink();
}

function dragEnded() {
    dragging = false;
    rememberLink();
}

function setLanguageOf(lang) {
    state.lang = lang;
    setLanguage(lang);
    applyTexts(document);
    diagram.languageChanged();
    showPanel();
    recalculate();
    modes.languageChanged(state);
}

function setDecimal(symbol) {
    switchDecimal(state, symbol);
    showPanel();
    recalculate();
    modes.languageChanged(state);
}

async function openFile(file) {
    let text;
    try {
        text = await readChosenFile(file);
    } catch (error) {
        say(t('openFailed') + file.name);
        return;
    }
    const contents = caseContents(text, file.name, state.lang);
    if (!contents.ok) {
        // A case the window would refuse is refused here too, and the case in use stays as it was.
        $('error').textContent = contents.error;
        return;
    }
    if (/\.vle$/i.test(file.name)) {
        // A table file: its points become the table in use.
        state.model = 'table';
        state.table = contents.table.replaceAll('\r\n', '\n').replaceAll('\t', ' ');
        state.tableTyped = true;
        state.names = { A: contents.fields.A || '', B: contents.fields.B || '' };
    } else {
        for (const key of fieldKeys) if (contents.fields[key] !== undefined) state.fields[key] = contents.fields[key];
        state.caseFile = { name: file.name, text, tableModel: contents.tableModel };
        state.model = contents.tableModel ? 'table' : 'alpha';
        state.table = contents.table.replaceAll('\r\n', '\n').replaceAll('\t', ' ');
        state.tableTyped = false;
        state.names = { A: contents.fields.A || '', B: contents.fields.B || '' };
    }
    showPanel();
    recalculate();
    say(t('caseOpened') + file.name);
}

// The case as a *.mct file, written by the module as the desktop writes it.
function saveCase() {
    const name = state.caseFile ? state.caseFile.name.replace(/\.[^.]*$/, '') + '.mct' : 'zorvek.mct';
    const reply = run({ ...requestForSave(), save: name });
    const text = reply.files && reply.files[name];
    if (text === undefined) {
        $('error').textContent = reply.err.trim();
        return;
    }
    downloadText(name, text);
    say(t('caseSaved') + name);
}

function requestForSave() {
    // The design request without JSON output: only the file matters.
    return modes.designRequest(state);
}

async function copyLink() {
    rememberLink();
    const url = location.href;
    try {
        await navigator.clipboard.writeText(url);
        say(t('linkCopied') + url);
    } catch {
        say(t('linkShown') + url);
    }
}

function wire() {
    for (const input of document.querySelectorAll('[data-field]')) {
        input.addEventListener('input', () => {
            state.fields[input.dataset.field] = input.value;
        });
        input.addEventListener('change', recalculate);
        input.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                event.preventDefault();
                recalculate();
            }
        });
    }
    for (const radio of document.querySelectorAll('input[name=model]'))
        radio.addEventListener('change', () => {
            state.model = radio.value;
            showPanel();
            recalculate();
        });
    for (const radio of document.querySelectorAll('input[name=feed-by]'))
        radio.addEventListener('change', () => {
            state.feedBy = radio.value;
            showPanel();
            recalculate();
        });
    const componentInputs = [['field-system', 'system'], ['field-pressure', 'pressure'], ['field-vle', 'vle']];
    for (const [id, key] of componentInputs)
        $(id).addEventListener('change', () => {
            state.components[key] = $(id).value;
            recalculate();
        });
    $('field-tf').addEventListener('change', () => {
        state.feedTemperature = $('field-tf').value;
        recalculate();
    });
    $('field-table').addEventListener('change', () => {
        state.table = $('field-table').value;
        state.tableTyped = true;
        recalculate();
    });
    $('calculate').addEventListener('click', recalculate);
    for (const slider of document.querySelectorAll('[data-slider]')) {
        slider.addEventListener('input', () => slide(slider));
        slider.addEventListener('change', () => {
            slidingNow = null;
            placeSliders();
            dragEnded();
        });
    }
    for (const button of document.querySelectorAll('[data-lang]'))
        button.addEventListener('click', () => setLanguageOf(button.dataset.lang));
    for (const button of document.querySelectorAll('[data-decimal]'))
        button.addEventListener('click', () => setDecimal(button.dataset.decimal));
    $('open-file').addEventListener('change', (event) => {
        const file = event.target.files[0];
        event.target.value = '';
        if (file) openFile(file);
    });
    // The file menu closes once an entry is chosen.
    for (const id of ['open-file', 'save', 'link', 'print'])
        $(id).addEventListener(id === 'open-file' ? 'change' : 'click', () => {
            $('file-menu').open = false;
        });
    $('save').addEventListener('click', saveCase);
    $('link').addEventListener('click', copyLink);
    $('print').addEventListener('click', () => window.print());
    window.addEventListener('hashchange', () => {
        if (location.hash === caseLink(state, startup)) return;
        state = stateFromLink(location.hash, startup);
        setLanguage(state.lang);
        applyTexts(document);
        showPanel();
        modes.open(state);
        modes.show(state.mode);
        recalculate();
    });
    document.addEventListener('keydown', (event) => {
        if (!(event.ctrlKey || event.metaKey)) return;
        if (event.key === 'o') {
            event.preventDefault();
            $('open-file').click();
        } else if (event.key === 's') {
            event.preventDefault();
            saveCase();
        }
    });
}

async function start() {
    try {
        await startEngine();
    } catch (error) {
        $('loading').textContent = t('loadFailed') + (error && error.message ? error.message : error);
        return;
    }
    performance.mark('zorvek-engine'); // for bench/web_page.mjs: the module is ready
    startup = startupFields();
    state = stateFromLink(location.hash, startup);
    setLanguage(state.lang);
    applyTexts(document);
    modes = initModes({ getState: () => state, recalculate, say, remember: rememberLink, lastOutcome: () => lastOutcome });
    // A drag on the diagram writes field texts as typing does; the panel shows them and the case is solved.
    diagram = initDiagram({ getState: () => state, dragEnded, fieldsChanged: () => {
        dragging = true;
        showPanel();
        recalculate();
    } });
    diagram.languageChanged();
    applyTexts(document); // the modes' own elements too
    wire();
    showPanel();
    $('loading').hidden = true;
    $('main').hidden = false;
    modes.open(state);
    modes.show(state.mode);
    recalculate();
    document.body.dataset.ready = 'true';
    if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
        navigator.serviceWorker.register('sw.js').catch(() => {});
}

start();
