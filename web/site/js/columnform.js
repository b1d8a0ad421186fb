// The general column entered by a form: its ends, design or rating with their keys, the feeds and the
// side draws as tables of rows. The form makes the JSON object zorvek-cli --column reads and is filled
// from one; what it does not show (a feed's T or H, the Murphree efficiency, the enthalpy, ...) is kept.
import { choiceField, numberField, othersOf, readNumbers, row, rowsTable, textOf } from './formparts.js';

const ends = ['condenser', 'reboiler'];
// The keys each calculation shows, in the order the JSON is written.
const designKeys = ['xD', 'xB', 'R', 'RoverRmin', 'boilup'];
const ratingKeys = ['stages', 'D', 'R', 'boilup', 'xB'];
const numberKeys = ['xD', 'xB', 'R', 'RoverRmin', 'boilup', 'stages', 'D'];
const keyTexts = { xD: 'formXd', xB: 'formXb', R: 'formR', RoverRmin: 'formRoverRmin', boilup: 'formBoilup',
    stages: 'formStages', D: 'formD' };
const feedColumns = [{ key: 'F', text: 'formF' }, { key: 'z', text: 'formZ' }, { key: 'q', text: 'formQ' },
    { key: 'stage', text: 'formStageOrBest', placeholder: 'formBest' }];
const bestWords = ['best', 'óptima', 'optima'];
const drawColumns = [{ key: 'phase', text: 'formPhase', choices: [['liquid', 'formLiquid'], ['vapour', 'formVapour']] },
    { key: 'F', text: 'formF' }, { key: 'x', text: 'formComposition' }, { key: 'stage', text: 'formStage' }];

export function columnForm(box) {
    const condenser = choiceField('formCondenser', [['total', 'formTotal'], ['partial', 'formCondenserPartial'],
        ['none', 'formCondenserNone']]);
    const reboiler = choiceField('formReboiler', [['partial', 'formReboilerPartial'], ['total', 'formTotal'],
        ['steam', 'formSteam'], ['none', 'formReboilerNone']]);
    const calculation = choiceField('formCalculation', [['design', 'formDesign'], ['rating', 'formRating']]);
    const fields = Object.fromEntries(numberKeys.map((key) => [key, numberField(keyTexts[key])]));
    const feeds = rowsTable('formFeeds', feedColumns, 'formAddFeed');
    const draws = rowsTable('formDraws', drawColumns, 'formAddDraw');
    const settings = document.createElement('div');
    settings.className = 'form-settings';
    settings.append(row(condenser), row(reboiler), row(calculation));
    const keys = document.createElement('div');
    keys.className = 'form-settings';
    const rows = Object.fromEntries(numberKeys.map((key) => [key, row(fields[key])]));
    box.append(settings, keys, feeds.element, draws.element);
    let others = {};

    // The keys of the calculation chosen, in their order.
    function shownKeys() {
        return calculation.input.value === 'rating' ? ratingKeys : designKeys;
    }
    function showKeys() {
        keys.replaceChildren(...shownKeys().map((key) => rows[key]));
    }
    calculation.input.addEventListener('change', showKeys);
    showKeys();

    // The rows of a table as JSON objects, or {bad}: its field's name is [table, row number, column].
    const readRows = (table, columns, decimal, name) => {
        const list = [];
        for (const [k, r] of table.rows().entries()) {
            const item = {};
            for (const column of columns.filter((c) => c.choices)) item[column.key] = r.inputs[column.key].value;
            // A stage written as the word "best" is the empty field's best stage.
            const best = (c) => c.placeholder && bestWords.includes(r.inputs[c.key].value.trim().toLowerCase());
            const entries = columns.filter((c) => !c.choices && !best(c)).map((c) => [c.key, r.inputs[c.key], [name, k + 1, c.text]]);
            const bad = readNumbers(entries, decimal, item);
            if (bad) return { bad };
            list.push({ ...item, ...r.others });
        }
        return { list };
    };

    return {
        // The JSON object of the form with this equilibrium, or {bad} naming the first text that is no number.
        read(equilibrium, decimal) {
            const value = { equilibrium, condenser: condenser.input.value, reboiler: reboiler.input.value };
            const f = readRows(feeds, feedColumns, decimal, 'formFeeds');
            if (f.bad) return { bad: f.bad };
            value.feeds = f.list;
            const d = readRows(draws, drawColumns, decimal, 'formDraws');
            if (d.bad) return { bad: d.bad };
            if (d.list.length) value.draws = d.list;
            const bad = readNumbers(shownKeys().map((key) => [key, fields[key].input, [keyTexts[key]]]), decimal, value);
            if (bad) return { bad };
            return { value: { ...value, ...othersOf(others, shownKeys()) } };
        },
        // Fills the form from a JSON object (already known to be an object).
        fill(value, decimal) {
            condenser.input.value = ['total', 'partial', 'none'].includes(value.condenser) ? value.condenser : 'total';
            reboiler.input.value = ['partial', 'total', 'steam', 'none'].includes(value.reboiler) ? value.reboiler : 'partial';
            calculation.input.value = value.stages !== undefined ? 'rating' : 'design';
            showKeys();
            const shown = shownKeys();
            for (const key of numberKeys) fields[key].input.value = shown.includes(key) ? textOf(value[key], decimal) : '';
            feeds.clear();
            for (const feed of Array.isArray(value.feeds) ? value.feeds : []) {
                const item = feed && typeof feed === 'object' ? feed : {};
                const texts = Object.fromEntries(feedColumns.map((c) => [c.key, textOf(item[c.key], decimal)]));
                feeds.addRow(texts, othersOf(item, feedColumns.map((c) => c.key)));
            }
            draws.clear();
            for (const draw of Array.isArray(value.draws) ? value.draws : []) {
                const item = draw && typeof draw === 'object' ? draw : {};
                const texts = Object.fromEntries(drawColumns.map((c) => [c.key, textOf(item[c.key], decimal)]));
                texts.phase = item.phase === 'vapour' || item.phase === 'vapor' ? 'vapour' : 'liquid';
                draws.addRow(texts, othersOf(item, drawColumns.map((c) => c.key)));
            }
            // Kept as they came: every key the form shows nowhere, and the keys of the other calculation.
            others = othersOf(value, ['equilibrium', ...ends, 'feeds', 'draws', ...shown]);
        },
    };
}
