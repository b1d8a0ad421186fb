// The page's case: the entry fields' texts exactly as typed, the equilibrium model and its inputs, the
// case file it came from, the language and decimal symbol, and the requests to the module they make.
// Plain data and functions (no page), so node's tests can check them.

export const fieldKeys = ['alpha', 'q', 'zf', 'xd', 'xb', 'r', 'e'];
export const vleModels = ['auto', 'ideal', 'nrtl', 'unifac', 'dortmund'];
// The table's file name in requests: the rows typed become the block a table file holds.
const tableName = 'table.vle';

export function newState(startup) {
    return {
        lang: 'ENG',
        decimal: '.',
        mode: 'design',
        model: 'alpha', // 'alpha', 'table' or 'components'
        fields: { ...startup },
        names: { A: '', B: '' },
        table: '', // the table's rows "x y" as typed or read from a case
        components: { system: 'benzene/toluene', pressure: '1 atm', vle: 'auto' },
        feedBy: 'q', // 'q', or 'temperature' (components only)
        feedTemperature: '',
        caseFile: null, // {name, text, tableModel}: the case opened, which keeps its names and table
        tableTyped: false, // the rows were typed since the case was opened
        // The analysis's overlays drawn over the diagram: the page's view, neither the case nor its link.
        overlays: { minimum: false, total: false, murphree: false },
        // What the other modes' links carry: the general column's and the batch run's JSON as solved last
        // (compact text) and the exercise's code; undefined until that mode has one.
        links: { column: undefined, batch: undefined, exercise: undefined },
    };
}

// The table's rows as the text of a table file's block.
function tableFile(rows) {
    return `[[\r\n${rows.replace(/\r?\n/g, '\r\n')}\r\n]]\r\n`;
}

// The request of the design case: every field as typed (alpha only where the model uses it), the case
// opened where it still describes the equilibrium, the table or the components.
export function designRequest(state, extra = {}) {
    const request = { lang: state.lang, decimal: state.decimal };
    const files = {};
    for (const key of fieldKeys) if (key !== 'alpha') request[key] = state.fields[key];
    const caseModel = state.caseFile && (state.caseFile.tableModel ? 'table' : 'alpha');
    if (state.model === 'alpha') request.alpha = state.fields.alpha;
    // The case opened keeps its names, and its table until rows are typed.
    if (caseModel && caseModel === state.model) {
        request.case = state.caseFile.name;
        files[state.caseFile.name] = state.caseFile.text;
    }
    if (state.model === 'table' && (caseModel !== 'table' || state.tableTyped)) {
        request.table = tableName;
        files[tableName] = tableFile(state.table);
    }
    if (state.model === 'components') {
        request.system = state.components.system;
        request.pressure = state.components.pressure;
        request.model = state.components.vle;
        if (state.feedBy === 'temperature') {
            request['feed-temperature'] = state.feedTemperature;
            delete request.q;
        }
    }
    if (Object.keys(files).length) request.files = files;
    return { ...request, ...extra };
}

// A field text in the other decimal symbol: the plain replacement the desktop makes (a field may hold
// any text, so nothing is read).
export function withDecimal(text, symbol) {
    return String(text).replaceAll(symbol === ',' ? '.' : ',', symbol);
}

export function switchDecimal(state, symbol) {
    state.decimal = symbol;
    for (const key of fieldKeys) state.fields[key] = withDecimal(state.fields[key], symbol);
    state.feedTemperature = withDecimal(state.feedTemperature, symbol);
}

// ---- the case in a link: the fragment "#xd=0.95&r=2&model=components&system=benzene/toluene" ----

// The modes whose link carries their own input under a key of their name.
export const linkedModes = ['column', 'batch', 'exercise'];
const linkKeys = [...fieldKeys, 'lang', 'decimal', 'mode', 'model', 'system', 'pressure', 'vle', 'table', 'tf',
    ...linkedModes];

// The fragment of a state: only what differs from the start-up case, so links stay short and readable.
export function caseLink(state, startup) {
    const params = new URLSearchParams();
    const put = (key, value, usual) => {
        if (value !== undefined && value !== usual) params.set(key, value);
    };
    for (const key of fieldKeys) put(key, state.fields[key], withDecimal(startup[key], state.decimal));
    put('lang', state.lang, 'ENG');
    put('decimal', state.decimal, '.');
    put('mode', state.mode, 'design');
    put('model', state.model, 'alpha');
    if (state.model === 'components') {
        put('system', state.components.system);
        put('pressure', state.components.pressure, '1 atm');
        put('vle', state.components.vle, 'auto');
        if (state.feedBy === 'temperature') put('tf', state.feedTemperature);
    }
    if (state.model === 'table') {
        put('table', state.table.trim().replace(/\r?\n/g, ';').replace(/\t/g, ' '));
    }
    // Only the input of the mode shown: the link is of what is shown, and stays short.
    if (linkedModes.includes(state.mode)) put(state.mode, state.links[state.mode]);
    const text = params.toString();
    return text ? `#${text}` : '';
}

// The state a fragment describes, from the start-up case; unknown keys and values out of their lists are
// passed over (a link from a later version still opens).
export function stateFromLink(fragment, startup) {
    const state = newState(startup);
    const params = new URLSearchParams(String(fragment).replace(/^#/, ''));
    for (const [key, value] of params) {
        if (!linkKeys.includes(key)) continue;
        if (fieldKeys.includes(key)) state.fields[key] = value;
        else if (key === 'lang' && (value === 'ESP' || value === 'ENG')) state.lang = value;
        else if (key === 'decimal' && (value === ',' || value === '.')) state.decimal = value;
        else if (key === 'mode') state.mode = value;
        else if (key === 'model' && ['alpha', 'table', 'components'].includes(value)) state.model = value;
        else if (key === 'system') state.components.system = value;
        else if (key === 'pressure') state.components.pressure = value;
        else if (key === 'vle' && vleModels.includes(value)) state.components.vle = value;
        else if (key === 'table') state.table = value.split(';').map((row) => row.trim()).join('\n');
        else if (linkedModes.includes(key)) state.links[key] = value;
        else if (key === 'tf') {
            state.feedBy = 'temperature';
            state.feedTemperature = value;
        }
    }
    if (state.model === 'table') state.tableTyped = true;
    // The start-up texts a link leaves as they are are written with its decimal symbol, as switching it does.
    for (const key of fieldKeys) if (!params.has(key)) state.fields[key] = withDecimal(state.fields[key], state.decimal);
    return state;
}
