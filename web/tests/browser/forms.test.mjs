// The general column and the batch run entered by their forms, by keyboard and mouse: the lines shown are
// those the native zorvek-cli prints for the equivalent JSON file, written here by the test (not taken
// from the page); rows of feeds come and go; a bad entry is refused with the module's reason and the
// texts typed stay; the decimal comma typed in Spanish gives the same numbers.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { repository } from '../module.mjs';
import { openPage, port, startSite, text, value } from './browser.mjs';

const cli = process.env.ZORVEK_CLI || path.join(repository, 'build', 'app', 'zorvek-cli');
const nativeEnvironment = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };

let site;
let work;
before(async () => {
    site = await startSite(port + 3);
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvek-forms-'));
});
after(async () => {
    await site.close();
    fs.rmSync(work, { recursive: true, force: true });
});

// zorvek-cli's lines and status for the input written as a file.
function native(option, input, extra = []) {
    const file = path.join(work, 'input.json');
    fs.writeFileSync(file, JSON.stringify(input));
    const printed = spawnSync(cli, [option, file, ...extra], { encoding: 'utf8', env: nativeEnvironment });
    return { status: printed.status, lines: (printed.stdout + printed.stderr).replaceAll('\r\n', '\n').trim() };
}

async function shown(page, prefix) {
    const output = await page.$(`#${prefix}-output`);
    return { status: Number(await output.evaluate((o) => o.dataset.status)),
        lines: (await output.evaluate((o) => o.textContent)).trim() };
}

// Replaces the text of the field an element handle (or a selector) names, typed as a user does.
async function retype(page, field, typed) {
    const handle = typeof field === 'string' ? await page.$(field) : field;
    await handle.click({ clickCount: 3 });
    await page.keyboard.press('Backspace');
    await handle.type(typed);
}

// Types the texts into the focused field and the ones after it, Tab between them.
async function typeAlong(page, texts) {
    for (const [k, typed] of texts.entries()) {
        if (k) await page.keyboard.press('Tab');
        await page.keyboard.type(typed);
    }
}

const fieldOf = (page, box, label) => page.evaluateHandle((box, label) => {
    const found = [...document.querySelectorAll(`#${box} label`)].find((l) => l.textContent === label);
    return found ? document.getElementById(found.htmlFor) : null;
}, box, label);
const cell = (page, table, row, key) => page.$(`#column-form fieldset:nth-of-type(${table}) tbody tr:nth-child(${row}) [data-key=${key}]`);
const feedRows = (page) => page.$$eval('#column-form fieldset:nth-of-type(1) tbody tr', (rows) =>
    rows.map((r) => [...r.querySelectorAll('input')].map((i) => i.value)));

test('a two-feed column with a liquid draw typed in the form is zorvek-cli --column of the same input', async () => {
    const page = await openPage(site.browser, '#mode=column');
    await page.waitForSelector('#column-output[data-status]');
    // From the one-feed example: the ends chosen with the mouse, a second feed and a draw added with
    // the mouse and typed in with the keyboard (the new row takes the focus).
    await page.click('[data-text=exampleSteam]');
    await (await fieldOf(page, 'column-form', 'Condenser:')).select('total');
    await (await fieldOf(page, 'column-form', 'Reboiler:')).select('partial');
    await retype(page, await cell(page, 1, 1, 'z'), '0.6');
    await page.click('[data-text=formAddFeed]');
    await typeAlong(page, ['50', '0.3', '0.5', 'best']);
    await page.click('[data-text=formAddDraw]');
    await page.keyboard.press('Tab');
    await typeAlong(page, ['10', '0.8']);
    await retype(page, await fieldOf(page, 'column-form', 'Mole fraction in distillate xD'), '0.95');
    await retype(page, await fieldOf(page, 'column-form', 'Mole fraction in bottoms xB'), '0.05');
    await page.keyboard.press('Enter');
    const input = { equilibrium: { alpha: 2.5 }, condenser: 'total', reboiler: 'partial',
        feeds: [{ F: 100, z: 0.6, q: 1 }, { F: 50, z: 0.3, q: 0.5 }], draws: [{ phase: 'liquid', F: 10, x: 0.8 }],
        xD: 0.95, xB: 0.05, R: 2 };
    const expected = native('--column', input);
    assert.equal(expected.status, 0);
    assert.deepEqual(await shown(page, 'column'), expected);
    assert.deepEqual(JSON.parse(await value(page, '#column-input')), input);
    assert.ok(await page.$('#column-diagram svg'));

    // A third feed added and the second removed by the keyboard: the rows close up, the focus stays on
    // the row that took the removed one's place.
    await page.click('[data-text=formAddFeed]');
    await typeAlong(page, ['20', '0.4']);
    assert.equal((await feedRows(page)).length, 3);
    await (await cell(page, 1, 2, 'stage')).focus();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    assert.deepEqual(await feedRows(page), [['100', '0.6', '1', ''], ['20', '0.4', '', '']]);
    assert.equal(await page.evaluate(() => document.activeElement.closest('tr')?.rowIndex), 2);

    // A feed's z of 1.5: the module's reason, in the page's language, and every text typed kept.
    await retype(page, await cell(page, 1, 1, 'z'), '1.5');
    await page.keyboard.press('Enter');
    const refused = native('--column', { ...input, feeds: [{ F: 100, z: 1.5, q: 1 }, { F: 20, z: 0.4 }] });
    assert.equal(refused.status, 1);
    assert.deepEqual(await shown(page, 'column'), refused);
    assert.deepEqual(await feedRows(page), [['100', '1.5', '1', ''], ['20', '0.4', '', '']]);
    // A text that is no number is named by the page and nothing is solved.
    await retype(page, await cell(page, 1, 2, 'F'), '2O');
    await page.keyboard.press('Enter');
    assert.equal(await text(page, '#column-error'), 'Not a number: Feeds 2: F = «2O»');
    assert.equal(await page.evaluate(() => document.activeElement.value), '2O');
    assert.equal(await text(page, '#column-output'), '');

    // The JSON view applied fills the form; JSON that does not read is the module's refusal, the text kept.
    await page.click('#column-json summary');
    await page.$eval('#column-input', (area, json) => { area.value = json; }, JSON.stringify(input));
    await page.click('#column-apply');
    assert.deepEqual(await feedRows(page), [['100', '0.6', '1', ''], ['50', '0.3', '0.5', '']]);
    assert.deepEqual(await shown(page, 'column'), expected);
    await page.$eval('#column-input', (area) => { area.value = '{"feeds": [}'; });
    await page.click('#column-apply');
    assert.match(await text(page, '#column-error'), /column\.json/);
    assert.equal(await value(page, '#column-input'), '{"feeds": [}');
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('the batch form at constant xD is zorvek-cli --batch, with the decimal comma in Spanish', async () => {
    const input = { equilibrium: { alpha: 2.5 }, charge: 80, x0: 0.45, mode: 'constant-xD', stages: 7, xD: 0.92,
        stop: { fraction: 0.3 }, boilup: 20 };
    const cases = [
        ['#mode=batch', [], 'Operation', 'Stop when', ['Charge W0 (mol)', 'Mole fraction of A, x0',
            'Stages N (still included)', 'Distillate composition xD', 'Boil-up rate V (mol/h)']],
        ['#mode=batch&lang=ESP&decimal=,', ['--lang', 'ESP', '--decimal', ','], 'Operación', 'Parar cuando',
            ['Carga W0 (mol)', 'Fracción molar de A, x0', 'Etapas N (con el rehervidor)',
                'Composición del destilado xD', 'Caudal de vapor V (mol/h)']],
    ];
    for (const [fragment, options, modeLabel, stopLabel, labels] of cases) {
        const page = await openPage(site.browser, fragment);
        await page.waitForSelector('#batch-output[data-status]');
        await (await fieldOf(page, 'batch-form', modeLabel)).select('constant-xD');
        await (await fieldOf(page, 'batch-form', stopLabel)).select('fraction');
        const comma = (n) => (options.length ? String(n).replace('.', ',') : String(n));
        const typed = [input.charge, input.x0, input.stages, input.xD, input.boilup].map(comma);
        for (const [k, label] of labels.entries()) await retype(page, await fieldOf(page, 'batch-form', label), typed[k]);
        await retype(page, '#batch-form .stop-row input', comma(input.stop.fraction));
        await page.keyboard.press('Enter');
        const expected = native('--batch', input, options);
        assert.equal(expected.status, 0);
        assert.deepEqual(await shown(page, 'batch'), expected);
        assert.deepEqual(JSON.parse(await value(page, '#batch-input')), input);
        // The equilibrium solved with, as a person reads it, in the decimal symbol.
        assert.equal(await page.$eval('#batch-equilibrium', (e) => e.textContent), `α = ${comma(2.5)}`);
        assert.deepEqual(page.errors, []);
        await page.close();
    }
});
