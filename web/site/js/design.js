// The design mode: the entry panel's request solved, its results, the error line with its reason, the
// listings and the diagram. What a field shows is what the user typed; only the module reads it.
import { overlayKeys } from './analysis.js';
import { designPage, runJson, withData } from './engine.js';
import { designRequest } from './state.js';
import { t } from './texts.js';

const resultKeys = ['Rmin', 'qLine', 'enrichingLine', 'exhaustingLine', 'qPoint', 'pinchPoint', 'feedPlate', 'plates'];

// Solves the state's case with its diagram (and the worked solution when it is asked for); the outcome
// keeps the reply for the other modes.
// The diagram shows the analysis's overlays chosen; the worked solution's picture is the plain diagram,
// as the desktop's report image.
export function solveDesign(state, { solution = false } = {}) {
    const overlays = solution ? {} : overlayKeys(state);
    const { reply, data } = withData(designPage(designRequest(state, { json: true, ...overlays }), { solution }));
    const outcome = { reply, data, reason: '', picture: reply.picture || null, solution: reply.solution || '' };
    // A rejected case says why: the analysis's reason in the language (its own request, as the reason
    // needs the analysis's sampling of the curve).
    if (reply.status === 1 && data && !data.ok) {
        const analysed = runJson(designRequest(state, { analysis: true }));
        const analysis = analysed.data && analysed.data.analysis;
        if (analysis) outcome.reason = state.lang === 'ESP' ? analysis.reasonESP : analysis.reasonENG;
    }
    return outcome;
}

export function showDesign(outcome, elements) {
    const { reply, data } = outcome;
    const solved = reply.status === 0 && data && data.ok;
    // Usage and file errors come as one line on standard error; a rejected case as its error line.
    let error = '';
    if (reply.status === 2) error = reply.err.trim();
    else if (data && data.error) error = data.error;
    elements.error.textContent = error;
    elements.reasonText.textContent = outcome.reason || '';
    elements.reason.hidden = !outcome.reason;
    const texts = (data && data.texts) || {};
    for (const key of resultKeys) {
        const cell = elements.results.querySelector(`#out-${key}`);
        cell.textContent = solved ? texts[key] || '' : '';
    }
    elements.results.classList.toggle('stale', !solved);
    // Notes the module writes beside a result (a model passed over, alpha not used by a table).
    elements.notes.textContent = reply.status !== 2 ? reply.err.trim() : '';
    elements.stageListing.textContent = solved ? (data.stageListing || '').replaceAll('\r\n', '\n') : '';
    elements.equilibriumListing.textContent = solved ? (data.equilibriumListing || '').replaceAll('\r\n', '\n') : '';
    return solved;
}

export function resultLabels() {
    return resultKeys.map((key) => t(key));
}
