// The pieces the general column's and the batch run's forms are made of: numbers typed with the page's
// decimal symbol and the JSON numbers zorvek-cli reads, fields with their labels, and the keys of an
// object a form does not show (kept as they came, so a JSON applied loses nothing the form cannot hold).
import { t } from './texts.js';

const plainNumber = /^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$/;

// The number a field's text is, read with the decimal symbol: undefined for an empty field, NaN for a
// text that is no number (with the comma, a point is no decimal symbol, as in the entry panel).
export function numberOf(text, decimal) {
    const typed = String(text).trim();
    if (typed === '') return undefined;
    if (decimal === ',' && typed.includes('.')) return NaN;
    const plain = decimal === ',' ? typed.replace(',', '.') : typed;
    return plainNumber.test(plain) ? Number(plain) : NaN;
}

// A JSON value as a field's text: numbers with the decimal symbol, anything else as JSON writes it.
export function textOf(value, decimal) {
    if (value === undefined || value === null) return '';
    if (typeof value === 'number') return decimal === ',' ? String(value).replace('.', ',') : String(value);
    return typeof value === 'string' ? value : JSON.stringify(value);
}

// The members of object whose keys are not in known.
export function othersOf(object, known) {
    return Object.fromEntries(Object.entries(object).filter(([key]) => !known.includes(key)));
}

let serial = 0;

// An input with its label (textId names the label's text); Enter in it is the form's Calculate.
export function numberField(textId, { narrow = false, placeholder = '' } = {}) {
    const input = document.createElement('input');
    input.id = `form-field-${++serial}`;
    input.inputMode = 'decimal';
    input.autocomplete = 'off';
    if (placeholder) input.dataset.placeholder = placeholder;
    if (narrow) input.className = 'narrow';
    const label = document.createElement('label');
    label.htmlFor = input.id;
    label.dataset.text = textId;
    label.textContent = t(textId);
    return { input, label };
}

// A select of the choices [value, textId].
export function choiceField(textId, choices) {
    const select = document.createElement('select');
    select.id = `form-field-${++serial}`;
    for (const [value, text] of choices) {
        const option = document.createElement('option');
        option.value = value;
        option.dataset.text = text;
        option.textContent = t(text);
        select.append(option);
    }
    const label = document.createElement('label');
    label.htmlFor = select.id;
    label.dataset.text = textId;
    label.textContent = t(textId);
    return { input: select, label };
}

// A row of label and field, as the entry panel's.
export function row(field) {
    const div = document.createElement('div');
    div.className = 'row';
    div.append(field.label, field.input);
    return div;
}

export function button(textId, className = '') {
    const b = document.createElement('button');
    b.type = 'button';
    b.dataset.text = textId;
    b.textContent = t(textId);
    if (className) b.className = className;
    return b;
}

// The texts that follow the language inside root: placeholders and the labels of row buttons.
export function translate(root) {
    for (const element of root.querySelectorAll('[data-placeholder]')) element.placeholder = t(element.dataset.placeholder);
    for (const element of root.querySelectorAll('[data-row-label]'))
        element.setAttribute('aria-label', `${t(element.dataset.rowLabel)} ${element.dataset.rowNumber}: ${t(element.dataset.rowColumn)}`);
}

// Reads the fields [key, input, label text] into target: numbers as JSON numbers, empty fields left out.
// The first text that is no number is returned ({input, name, text}) and nothing else is read after it.
export function readNumbers(entries, decimal, target) {
    for (const [key, input, name] of entries) {
        const value = numberOf(input.value, decimal);
        if (value === undefined) continue;
        if (Number.isNaN(value)) return { input, name, text: input.value.trim() };
        target[key] = value;
    }
    return null;
}

// Every text field inside root written with the other decimal symbol (the entry panel's replacement).
export function switchFields(root, decimal) {
    const other = decimal === ',' ? '.' : ',';
    for (const input of root.querySelectorAll('input:not([type])')) input.value = input.value.replaceAll(other, decimal);
}

// A table of rows (the feeds, the draws) with a button that adds one and one on each row that removes
// it. columns: [{key, text, choices?}] (choices [value, textId] make a select, else a number field).
// Each row keeps the members of its object the columns do not show.
export function rowsTable(group, columns, addText) {
    const box = document.createElement('fieldset');
    box.className = 'form-rows';
    const legend = document.createElement('legend');
    legend.dataset.text = group;
    legend.textContent = t(group);
    const table = document.createElement('table');
    const head = table.createTHead().insertRow();
    for (const column of columns) {
        const th = document.createElement('th');
        th.dataset.text = column.text;
        th.textContent = t(column.text);
        head.append(th);
    }
    head.append(document.createElement('th'));
    const body = table.createTBody();
    const add = button(addText, 'add-row');
    box.append(legend, table, add);
    const rows = [];

    function renumber() {
        rows.forEach((r, k) => {
            for (const element of r.tr.querySelectorAll('[data-row-label]')) element.dataset.rowNumber = String(k + 1);
        });
        translate(body);
    }

    function addRow(texts = {}, others = {}) {
        const tr = body.insertRow();
        const r = { tr, inputs: {}, others };
        for (const column of columns) {
            const input = column.choices ? choiceField(column.text, column.choices).input : numberField(column.text).input;
            input.dataset.key = column.key;
            r.inputs[column.key] = input;
            input.dataset.rowLabel = group;
            input.dataset.rowColumn = column.text;
            if (column.placeholder) input.dataset.placeholder = column.placeholder;
            if (column.choices) input.value = texts[column.key] ?? column.choices[0][0];
            else input.value = texts[column.key] ?? '';
            tr.insertCell().append(input);
        }
        const remove = button('remove', 'remove-row');
        remove.dataset.rowLabel = 'remove';
        remove.dataset.rowColumn = group;
        remove.addEventListener('click', () => {
            const at = rows.indexOf(r);
            rows.splice(at, 1);
            tr.remove();
            renumber();
            // The focus stays in the table: on the row that took this one's place, else on the add button.
            const next = rows[Math.min(at, rows.length - 1)];
            (next ? next.tr.querySelector('.remove-row') : add).focus();
        });
        tr.insertCell().append(remove);
        rows.push(r);
        renumber();
        return r;
    }

    add.addEventListener('click', () => {
        addRow().tr.querySelector('input, select').focus();
    });
    return {
        element: box,
        addRow,
        rows: () => rows,
        clear() {
            rows.length = 0;
            body.replaceChildren();
        },
    };
}
