// The analysis mode: the R-N chart (the drawing core's, as zorvek-cli --rn-svg draws it), the true minimum
// reflux and its pinch, total reflux, Gilliland, azeotropes, the Murphree stepping and the R-N curve's
// table, as the module states them for the case in the panel; and the choice of the analysis's overlays
// drawn over the design's diagram, as the desktop's View menu offers them.
import { dragStep, rnChart, run, runJson } from './engine.js';
import { designRequest, withDecimal } from './state.js';
import { t } from './texts.js';

// The chart's size in pixels; the page scales it to the width it has.
const chartWidth = 800;
const chartHeight = 500;
const overlayNames = [['minimum', 'minimum-reflux', 'overlayMinimum'], ['total', 'total-reflux', 'overlayTotal'],
    ['murphree', 'murphree', 'overlayMurphree']];

// A number of the curve's table, in the decimal symbol.
function figure(value, symbol) {
    return withDecimal(Number(value).toPrecision(5), symbol);
}

// The Murphree efficiency typed in this mode when it is one (0 < E <= 1, either decimal symbol), or ''.
function typedEfficiency() {
    const field = document.getElementById('field-murphree');
    const text = field ? field.value.trim() : '';
    if (!/^\d*([.,]\d*)?$/.test(text)) return '';
    const E = Number(text.replace(',', '.'));
    return E > 0 && E <= 1 ? text : '';
}

// The design request's keys for the overlays chosen: "overlay" naming them, and the Murphree efficiency
// typed here (else the case's E steps the pseudo-equilibrium curve, as on the desktop).
export function overlayKeys(state) {
    const chosen = state.overlays || {};
    const names = overlayNames.filter(([key]) => chosen[key]).map(([, name]) => name);
    if (!names.length) return {};
    const keys = { overlay: names.join(',') };
    if (chosen.murphree && typedEfficiency()) keys.murphree = typedEfficiency();
    return keys;
}

export function initAnalysis(page) {
    const murphree = document.getElementById('field-murphree');
    const target = document.getElementById('analysis');
    // The overlays' check-boxes and the chart, built here so that the page's markup stays as it was.
    const choices = document.createElement('fieldset');
    choices.className = 'overlays';
    const legend = document.createElement('legend');
    legend.dataset.text = 'overlays';
    choices.append(legend);
    const boxes = {};
    for (const [key, , text] of overlayNames) {
        const label = document.createElement('label');
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.id = `overlay-${key}`;
        const caption = document.createElement('span');
        caption.dataset.text = text;
        label.append(box, ' ', caption);
        choices.append(label);
        boxes[key] = box;
        box.addEventListener('change', () => {
            page.getState().overlays[key] = box.checked;
            // The design's diagram is drawn again with them; this mode is refreshed by the same solve.
            page.recalculate();
        });
    }
    const chart = document.createElement('figure');
    chart.id = 'rn-chart';
    chart.className = 'rn-chart';
    chart.setAttribute('role', 'img');
    chart.dataset.label = 'rnChart';
    const hint = document.createElement('p');
    hint.className = 'rn-chart-hint';
    hint.dataset.text = 'rnChartHint';
    target.before(choices, chart, hint);
    let fresh = false;
    let drawn = { svg: '' }; // the chart shown, with its plot's place and R axis

    // A click inside the plot takes the R under the pointer into the reflux field and solves the case,
    // as the desktop's chart does; the module says what the click writes.
    chart.addEventListener('click', (event) => {
        const svg = chart.querySelector('svg');
        if (!svg || !drawn.plot) return;
        const box = svg.getBoundingClientRect();
        const x = ((event.clientX - box.left) * chartWidth) / box.width;
        const y = ((event.clientY - box.top) * chartHeight) / box.height;
        const state = page.getState();
        const click = dragStep({ drag: 'rnchart', x, y, plot: drawn.plot, r: drawn.r, decimal: state.decimal });
        if (!click.ok || !click.fields.r) return;
        const text = click.fields.r;
        state.fields.r = text;
        const field = document.getElementById('field-r');
        if (field) field.value = text;
        page.recalculate();
    });

    function request(state, json) {
        const extra = { analysis: true };
        if (murphree.value.trim()) extra.murphree = murphree.value;
        if (json) extra.json = true;
        return designRequest(state, extra);
    }

    function showChoices(state) {
        for (const [key, box] of Object.entries(boxes)) box.checked = Boolean(state.overlays && state.overlays[key]);
    }

    function refresh(state) {
        fresh = true;
        showChoices(state);
        target.replaceChildren();
        drawn = rnChart(designRequest(state, {}), { width: chartWidth, height: chartHeight });
        chart.innerHTML = drawn.svg.replace(/^<\?xml[^>]*>\s*/, '');
        chart.hidden = !drawn.svg;
        hint.hidden = !drawn.svg;
        const reply = run(request(state, false));
        const lines = document.createElement('pre');
        lines.className = 'output';
        // The analysis block of the lines for a person, which follows the results and listings.
        const block = reply.out.split(/\r?\n\r?\n(?=(?:Análisis|Analysis):)/).pop();
        lines.textContent = reply.status === 2 ? reply.err : block.replaceAll('\r\n', '\n');
        if (reply.status !== 2 && reply.err) lines.textContent += `\n\n${reply.err.trim()}`;
        target.append(lines);
        const { data } = runJson(request(state, true));
        const curve = data && data.analysis && data.analysis.RN;
        if (!curve || !curve.length) return;
        const heading = document.createElement('h3');
        heading.textContent = t('rnCurve');
        const table = document.createElement('table');
        table.className = 'data';
        const head = table.createTHead().insertRow();
        for (const id of ['rnR', 'rnN']) head.append(Object.assign(document.createElement('th'), { textContent: t(id) }));
        const body = table.createTBody();
        for (const [r, n] of curve) {
            const row = body.insertRow();
            row.insertCell().textContent = figure(r, state.decimal);
            row.insertCell().textContent = figure(n, state.decimal);
        }
        target.append(heading, table);
    }

    // A new efficiency redraws the Murphree overlay on the diagram when it is chosen.
    function efficiencyChanged() {
        const state = page.getState();
        if (state.overlays && state.overlays.murphree) page.recalculate();
        else refresh(state);
    }
    murphree.addEventListener('change', efficiencyChanged);
    murphree.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') efficiencyChanged();
    });
    return {
        shown(state) {
            if (!fresh) refresh(state);
        },
        caseChanged(state, outcome, visible) {
            fresh = false;
            showChoices(state);
            if (visible) refresh(state);
        },
        languageChanged(state, visible) {
            fresh = false;
            murphree.value = withDecimal(murphree.value, state.decimal);
            if (visible) refresh(state);
        },
    };
}
