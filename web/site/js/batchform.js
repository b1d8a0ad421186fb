// The batch run entered by a form: the charge, the way of running and its keys, the stop and the boil-up
// rate. The form makes the JSON object zorvek-cli --batch reads and is filled from one; what it does not
// show is kept.
import { choiceField, numberField, othersOf, readNumbers, row, textOf } from './formparts.js';

const modes = [['simple', 'formModeSimple'], ['constant-R', 'formModeConstantR'], ['constant-xD', 'formModeConstantXd']];
const stops = [['xW', 'formStopXw'], ['W', 'formStopW'], ['fraction', 'formStopFraction'], ['xDavg', 'formStopXdavg'],
    ['Rmax', 'formStopRmax']];
const keyTexts = { charge: 'formCharge', x0: 'formX0', stages: 'formBatchStages', R: 'formBatchR', xD: 'formBatchXd',
    boilup: 'formBoilupRate' };
// The keys each way of running takes.
const modeKeys = { simple: [], 'constant-R': ['stages', 'R'], 'constant-xD': ['stages', 'xD'] };
const formKeys = ['equilibrium', 'charge', 'x0', 'mode', 'stages', 'R', 'xD', 'stop', 'boilup'];

export function batchForm(box) {
    const fields = Object.fromEntries(Object.entries(keyTexts).map(([key, text]) => [key, numberField(text)]));
    const mode = choiceField('formMode', modes);
    const stop = choiceField('formStop', stops);
    const stopValue = numberField('formStopValue');
    fields.boilup.input.dataset.placeholder = 'formOptional';
    const rows = Object.fromEntries(Object.entries(fields).map(([key, field]) => [key, row(field)]));
    const stopRow = document.createElement('div');
    stopRow.className = 'row stop-row';
    stopRow.append(stop.label, stop.input, stopValue.input);
    stopValue.input.setAttribute('aria-labelledby', stop.label.id = `${stop.input.id}-label`);
    const settings = document.createElement('div');
    settings.className = 'form-settings';
    box.append(settings);
    let others = {};

    function showKeys() {
        const keys = modeKeys[mode.input.value] || [];
        settings.replaceChildren(rows.charge, rows.x0, row(mode), ...keys.map((key) => rows[key]), stopRow, rows.boilup);
    }
    mode.input.addEventListener('change', showKeys);
    showKeys();

    return {
        read(equilibrium, decimal) {
            const value = { equilibrium };
            const keys = modeKeys[mode.input.value] || [];
            const entries = (list) => list.map((key) => [key, fields[key].input, [keyTexts[key]]]);
            let bad = readNumbers(entries(['charge', 'x0']), decimal, value);
            value.mode = mode.input.value;
            bad = bad || readNumbers(entries(keys), decimal, value);
            const limit = {};
            bad = bad || readNumbers([[stop.input.value, stopValue.input, ['formStop']]], decimal, limit);
            value.stop = limit;
            bad = bad || readNumbers(entries(['boilup']), decimal, value);
            if (bad) return { bad };
            return { value: { ...value, ...others } };
        },
        fill(value, decimal) {
            for (const [key, field] of Object.entries(fields)) field.input.value = textOf(value[key], decimal);
            mode.input.value = modeKeys[value.mode] ? value.mode : 'simple';
            const limit = value.stop && typeof value.stop === 'object' ? value.stop : {};
            const chosen = stops.find(([key]) => limit[key] !== undefined);
            stop.input.value = chosen ? chosen[0] : 'xW';
            stopValue.input.value = chosen ? textOf(limit[chosen[0]], decimal) : '';
            showKeys();
            others = othersOf(value, formKeys);
        },
    };
}
