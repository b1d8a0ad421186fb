// The WebAssembly module (zorvek.js, loaded as a classic script beside the page) and its calls. A call
// that traps (the module ran out of memory, or a fault) leaves the module unusable: it is made anew and
// the call answered as a usage error, so the page keeps its case and goes on.

let module = null;
let restarts = 0;

async function create() {
    // createZorvek is defined by zorvek.js (emscripten's MODULARIZE), in the page and in a worker.
    module = await globalThis.createZorvek();
}

export async function startEngine() {
    if (typeof globalThis.createZorvek !== 'function') throw new Error('zorvek.js is missing');
    await create();
}

export function engineRestarts() {
    return restarts;
}

function call(name, args) {
    const types = args.map((arg) => (typeof arg === 'number' ? 'number' : 'string'));
    const pointer = module.ccall(name, 'number', types, args);
    const text = module.UTF8ToString(pointer);
    module._zorvek_free(pointer);
    return JSON.parse(text);
}

function guarded(name, args, failed) {
    try {
        return call(name, args);
    } catch (error) {
        // The module is left in an unknown state: replace it before the next call.
        ++restarts;
        module = null;
        create().catch(() => {});
        return failed(String(error && error.message ? error.message : error));
    }
}

// The reply to a request object ({"xd": "0.95", "json": true, ...}): {status, out, err, files}.
export function run(request) {
    if (!module) return { status: 2, out: '', err: 'engine: not ready\n', files: {}, restarted: true };
    return guarded('zorvek_run', [JSON.stringify(request)], (message) => ({
        status: 2, out: '', err: `engine: ${message}\n`, files: {}, restarted: true,
    }));
}

// The design request solved as the page shows it: the reply with its "picture" (the diagram's SVG, its
// plot box and the markers' places) and, when asked, its "solution" (the worked solution as HTML).
export function designPage(request, { width = 700, height = 700, solution = false } = {}) {
    const failed = (message) => ({ status: 2, out: '', err: `engine: ${message}\n`, files: {}, picture: null,
        solution: '', restarted: true });
    if (!module) return failed('not ready');
    // A module without pictures (built without the drawing core) still solves: the page says so.
    if (typeof module._zorvek_design !== 'function') return { ...run(request), picture: null, solution: '' };
    return guarded('zorvek_design', [JSON.stringify(request), width, height, solution ? 1 : 0], failed);
}

// The batch request solved as the page shows it: the reply with its "pictures" (the diagram of a moment of
// the run, -1 for its end, and the curves against the fraction distilled or the time), null when the
// run was not solved.
export function batchPage(request, { width = 700, height = 700, curvesWidth = 800, curvesHeight = 560, moment = -1,
    timeAxis = false } = {}) {
    const failed = (message) => ({ status: 2, out: '', err: `engine: ${message}\n`, files: {}, pictures: null,
        restarted: true });
    if (!module) return failed('not ready');
    if (typeof module._zorvek_batch !== 'function') return { ...run(request), pictures: null };
    return guarded('zorvek_batch', [JSON.stringify(request), width, height, curvesWidth, curvesHeight, moment,
        timeAxis ? 1 : 0], failed);
}

// The reply's standard output read as JSON (a request with json: true), or null.
export function runJson(request) {
    return withData(run({ ...request, json: true }));
}

// A reply with its standard output read as JSON, or null.
export function withData(reply) {
    let data = null;
    if (reply.out) {
        try {
            data = JSON.parse(reply.out);
        } catch {
            data = null;
        }
    }
    return { reply, data };
}

// A case file's texts as the window opens it (fields, model, table rows, or the error).
export function caseContents(text, name, lang) {
    if (!module) return { ok: false, error: 'engine: not ready', fields: {}, tableModel: false, table: '' };
    return guarded('zorvek_case', [text, name, lang], (message) => ({
        ok: false, error: `engine: ${message}`, fields: {}, tableModel: false, table: '',
    }));
}

// A command of the exercise mode ({op: 'start', code, lang, decimal}, ...): the exercise's view.
export function exerciseCommand(command) {
    if (!module) return { ok: false, error: 'engine: not ready', started: false, questions: [] };
    return guarded('zorvek_exercise', [JSON.stringify(command)], (message) => ({
        ok: false, error: `engine: ${message}`, started: false, questions: [],
    }));
}

// One step of a drag or a slider ({drag: 'marker', ...}, {sliders: true, ...}): the field texts it writes.
export function dragStep(request) {
    if (!module) return { ok: false, error: 'engine: not ready' };
    return guarded('zorvek_drag', [JSON.stringify(request)], (message) => ({ ok: false, error: `engine: ${message}` }));
}
