// The general column and batch distillation: their input entered by a form (or as the JSON object
// zorvek-cli reads from a file, with examples to start from), solved by the module and shown as its lines for a person;
// the general column also with its diagram (the drawing core's SVG, as zorvek-cli --svg draws it), the
// batch run with the diagram of a chosen moment and its curves (as zorvek-cli --batch --svg and
// --svg-curves draw them).
// The examples take the panel's two components when it has them, else a relative volatility of 2.5.
import { batchForm } from './batchform.js';
import { columnForm } from './columnform.js';
import { batchPage, designPage, run } from './engine.js';
import { switchFields, translate } from './formparts.js';
import { t } from './texts.js';

// The equilibrium a form solves with, as a person reads it: "α = 2.5", "benzene/toluene, 101.325 kPa, nrtl",
// "table of 11 points"; anything else (a JSON applied by hand) as its JSON.
export function describeEquilibrium(eq, decimal) {
    if (eq === undefined) return '—';
    if (eq === null || typeof eq !== 'object' || Array.isArray(eq)) return JSON.stringify(eq);
    const keys = Object.keys(eq);
    const number = (v) => String(v).replace('.', decimal);
    if (keys.length === 1 && typeof eq.alpha === 'number') return `α = ${number(eq.alpha)}`;
    if (keys.length === 1 && Array.isArray(eq.table)) return t('formTablePoints').replace('%1', String(eq.table.length));
    if (typeof eq.system === 'string' && keys.every((k) => ['system', 'pressure', 'model'].includes(k)))
        return [eq.system, eq.pressure, eq.model].filter((v) => typeof v === 'string' && v !== '').join(', ');
    return JSON.stringify(eq);
}

function equilibriumOf(state) {
    if (state.model === 'components')
        return { system: state.components.system, pressure: state.components.pressure, model: state.components.vle };
    return { alpha: 2.5 };
}

const columnExamples = {
    exampleTwoFeeds: (eq) => ({
        equilibrium: eq, condenser: 'total', reboiler: 'partial',
        feeds: [{ F: 100, z: 0.6, q: 1 }, { F: 50, z: 0.3, q: 0.5 }],
        draws: [{ phase: 'liquid', F: 10, x: 0.8 }], xD: 0.95, xB: 0.05, R: 2,
    }),
    exampleSteam: (eq) => ({
        equilibrium: eq, condenser: 'partial', reboiler: 'steam', feeds: [{ F: 100, z: 0.4, q: 1 }],
        xD: 0.9, xB: 0.02, R: 2,
    }),
    exampleRating: (eq) => ({
        equilibrium: eq, feeds: [{ F: 100, z: 0.5, q: 1, stage: 6 }], stages: 12, D: 50, R: 2.5,
    }),
};

const batchExamples = {
    exampleConstantR: (eq) => ({
        equilibrium: eq, charge: 100, x0: 0.5, mode: 'constant-R', stages: 5, R: 3, stop: { xDavg: 0.9 }, boilup: 25,
    }),
    exampleConstantXd: (eq) => ({
        equilibrium: eq, charge: 100, x0: 0.5, mode: 'constant-xD', stages: 6, xD: 0.95, stop: { xW: 0.2 },
    }),
    exampleRayleigh: (eq) => ({ equilibrium: eq, charge: 100, x0: 0.4, mode: 'simple', stop: { xW: 0.2 } }),
};

// The batch run's pictures: the moment chosen on a range (arrow keys step it), the curves' axis, and both
// redrawn by the module for the last request.
function batchPictures() {
    const box = document.getElementById('batch-pictures');
    const slider = document.getElementById('batch-moment');
    const line = document.getElementById('batch-moment-line');
    const diagram = document.getElementById('batch-diagram');
    const curves = document.getElementById('batch-curves');
    const axis = document.getElementById('batch-axis');
    let request = null;
    let moment = -1; // the run's end

    function draw() {
        const reply = batchPage(request, { moment, timeAxis: axis.value === 'time' });
        const pictures = reply.pictures;
        box.hidden = !pictures;
        diagram.innerHTML = pictures ? pictures.diagram : '';
        curves.innerHTML = pictures ? pictures.curves : '';
        line.textContent = pictures ? pictures.momentLine : '';
        if (pictures) {
            slider.max = String(pictures.points - 1);
            slider.value = String(pictures.moment);
            axis.disabled = !pictures.times;
            if (!pictures.times) axis.value = 'fraction';
        }
        return reply;
    }
    slider.addEventListener('input', () => {
        moment = Number(slider.value);
        if (request) draw();
    });
    axis.addEventListener('change', () => {
        if (request) draw();
    });
    return {
        clear() {
            request = null;
            box.hidden = true;
        },
        // The reply to a request; a new run starts at its end, the same run redrawn keeps its moment.
        ask(newRequest, fresh) {
            request = newRequest;
            if (fresh) moment = -1;
            return draw();
        },
    };
}

// A mode entered by a form (makeForm builds it in the box `${prefix}-form`). The form makes the JSON object
// the textarea shows; the textarea, applied, fills the form when it reads as an object and is solved as it
// stands (else the module's reader refuses it and names the place). Calculate and Enter in a field solve
// the form.
function initFormMode(page, prefix, key, examples, makeForm, pictures = null) {
    // A mode with its own pictures draws them itself; the general column's diagram is drawn here.
    const picture = pictures ? null : document.getElementById(`${prefix}-diagram`);
    const input = document.getElementById(`${prefix}-input`);
    const output = document.getElementById(`${prefix}-output`);
    const error = document.getElementById(`${prefix}-error`);
    const templates = document.getElementById(`${prefix}-templates`);
    const box = document.getElementById(`${prefix}-form`);
    const shownEquilibrium = document.getElementById(`${prefix}-equilibrium`);
    const form = makeForm(box);
    translate(box);
    let equilibrium;
    let decimal = '.';
    let linked; // the input solved last, as a link carries it

    function showEquilibrium() {
        shownEquilibrium.textContent = describeEquilibrium(equilibrium, decimal);
        shownEquilibrium.title = equilibrium === undefined ? '' : JSON.stringify(equilibrium);
    }
    function fill(value) {
        equilibrium = value.equilibrium;
        form.fill(value, decimal);
        translate(box);
        showEquilibrium();
    }

    for (const [name, make] of Object.entries(examples)) {
        const button = document.createElement('button');
        button.dataset.text = name;
        button.textContent = t(name);
        button.addEventListener('click', () => {
            const value = make(equilibriumOf(page.getState()));
            fill(value);
            calculate(true);
        });
        templates.append(button);
    }

    function clearResults() {
        output.textContent = '';
        delete output.dataset.status;
        if (picture) picture.innerHTML = '';
        if (pictures) pictures.clear();
    }

    // fresh: a new input (a batch run shown from its end); otherwise the same input in another language.
    function solve(fresh) {
        const state = page.getState();
        let value;
        try {
            value = JSON.parse(input.value);
        } catch (e) {
            // Not JSON at all: the module's own reader names the place, given the text as a file.
            value = null;
        }
        const request = { lang: state.lang, decimal: state.decimal };
        const object = value !== null && typeof value === 'object' && !Array.isArray(value);
        if (object) {
            request[key] = value;
        } else {
            request[key] = `${prefix}.json`;
            request.files = { [`${prefix}.json`]: input.value };
        }
        let reply;
        if (pictures) reply = pictures.ask(request, fresh);
        else reply = picture ? designPage(request) : run(request);
        if (picture) picture.innerHTML = reply.picture ? reply.picture.svg : '';
        error.textContent = reply.status === 2 ? reply.err.trim() : '';
        output.textContent = reply.status === 2 ? '' : reply.out.replaceAll('\r\n', '\n') + (reply.err ? `\n${reply.err}` : '');
        output.dataset.status = String(reply.status);
        // The link carries what was solved: the object compact, a text that is none as it stands.
        linked = object ? JSON.stringify(value) : input.value;
        state.links[key] = linked;
        page.remember();
    }

    // The form solved: its JSON shown and solved, or the first text that is no number named (nothing solved).
    function calculate(fresh) {
        for (const field of box.querySelectorAll('[aria-invalid]')) field.removeAttribute('aria-invalid');
        const read = form.read(equilibrium, decimal);
        if (read.bad) {
            const [name, number, column] = read.bad.name;
            const where = column ? `${t(name)} ${number}: ${t(column)}` : t(name);
            error.textContent = `${t('formNotNumber')} ${where} = «${read.bad.text}»`;
            read.bad.input.setAttribute('aria-invalid', 'true');
            read.bad.input.focus();
            clearResults();
            return;
        }
        input.value = JSON.stringify(read.value, null, 2);
        solve(fresh);
    }

    // The JSON typed applied: the form filled where it reads as an object, and the text solved as it stands.
    function apply() {
        let value = null;
        try {
            value = JSON.parse(input.value);
        } catch (e) {
            value = null;
        }
        if (value !== null && typeof value === 'object' && !Array.isArray(value)) fill(value);
        solve(true);
    }

    document.getElementById(`${prefix}-solve`).addEventListener('click', () => calculate(true));
    document.getElementById(`${prefix}-apply`).addEventListener('click', apply);
    document.getElementById(`${prefix}-panel-equilibrium`).addEventListener('click', () => {
        equilibrium = equilibriumOf(page.getState());
        showEquilibrium();
        calculate(true);
    });
    box.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' || !event.target.matches('input, select')) return;
        event.preventDefault();
        calculate(true);
    });
    input.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) apply();
    });
    let started = false;
    let stale = false; // the language or the decimal symbol changed while the mode was hidden
    function follow(state) {
        // The numbers typed are rewritten with the new decimal symbol, as the entry panel's.
        if (state.decimal !== decimal) switchFields(box, state.decimal);
        decimal = state.decimal;
        showEquilibrium();
    }
    return {
        shown(state) {
            follow(state);
            if (started && stale) {
                stale = false;
                solve(false);
            }
            if (!started) {
                started = true;
                fill(Object.values(examples)[0](equilibriumOf(state)));
                calculate(true);
            }
        },
        caseChanged() {},
        languageChanged(state, visible) {
            follow(state);
            for (const button of templates.children) button.textContent = t(button.dataset.text);
            translate(box);
            if (visible && started) solve(false);
            else if (started) stale = true;
        },
        solve,
        // The input a link carries, applied as the JSON typed is (a text that is no object is refused by
        // the module's reader, and the form keeps what it held).
        open(state, text) {
            follow(state);
            started = true;
            stale = false;
            let value = null;
            try {
                value = JSON.parse(text);
            } catch (e) {
                value = null;
            }
            const object = value !== null && typeof value === 'object' && !Array.isArray(value);
            input.value = object ? JSON.stringify(value, null, 2) : text;
            apply();
        },
        linkValue: () => linked,
    };
}

export function initColumn(page) {
    return initFormMode(page, 'column', 'column', columnExamples, columnForm);
}

export function initBatch(page) {
    return initFormMode(page, 'batch', 'batch', batchExamples, batchForm, batchPictures());
}

