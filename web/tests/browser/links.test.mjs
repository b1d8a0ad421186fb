// Links that carry a general column, a batch run or an exercise: a link opens its mode with the form
// filled from the linked JSON and solved as the native zorvek-cli solves the same file; a link written by
// solving the form opens the same form and results in a fresh page; an old link of a design case still
// opens the design mode; a broken input in a link is the module's refusal and the design case beside it
// still opens.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { repository } from '../module.mjs';
import { openPage, origin, port, startSite, text, value } from './browser.mjs';

const cli = process.env.ZORVEK_CLI || path.join(repository, 'build', 'app', 'zorvek-cli');
const nativeEnvironment = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };

let site;
let work;
before(async () => {
    site = await startSite(port + 4);
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvek-links-'));
});
after(async () => {
    await site.close();
    fs.rmSync(work, { recursive: true, force: true });
});

// zorvek-cli's lines and status for the text written as the file name (relative, as the page names it).
function native(option, name, contents, extra = []) {
    fs.writeFileSync(path.join(work, name), contents);
    const printed = spawnSync(cli, [option, name, ...extra], { cwd: work, encoding: 'utf8', env: nativeEnvironment });
    return { status: printed.status, lines: (printed.stdout + printed.stderr).replaceAll('\r\n', '\n').trim() };
}

async function shown(page, prefix) {
    await page.waitForSelector(`#${prefix}-output[data-status]`);
    const output = await page.$(`#${prefix}-output`);
    return { status: Number(await output.evaluate((o) => o.dataset.status)),
        lines: (await output.evaluate((o) => o.textContent)).trim() };
}

const selectedTab = (page) => page.$eval('[role=tab][aria-selected=true]', (tab) => tab.dataset.mode);
// Every field of a form as it stands, in order.
const formTexts = (page, prefix) => page.$$eval(`#${prefix}-form input, #${prefix}-form select`, (fields) =>
    fields.map((f) => f.value));
const fragment = (entries) => `#${new URLSearchParams(entries)}`;

test('a column or batch link opens its mode with the form holding the JSON, solved as zorvek-cli solves it', async () => {
    const cases = [
        ['column', { equilibrium: { alpha: 2.2 }, condenser: 'total', reboiler: 'partial',
            feeds: [{ F: 100, z: 0.45, q: 1 }, { F: 40, z: 0.7, q: 0 }], xD: 0.92, xB: 0.04, R: 2.4 }, []],
        ['batch', { equilibrium: { alpha: 2.5 }, charge: 80, x0: 0.45, mode: 'constant-xD', stages: 7, xD: 0.92,
            stop: { fraction: 0.3 }, boilup: 20 }, []],
        // In Spanish with the decimal comma: the same JSON, the module's lines in that language.
        ['batch', { equilibrium: { alpha: 2.5 }, charge: 100, x0: 0.4, mode: 'simple', stop: { xW: 0.2 } },
            ['--lang', 'ESP', '--decimal', ',']],
    ];
    for (const [mode, input, options] of cases) {
        const language = options.length ? { lang: 'ESP', decimal: ',' } : {};
        const link = fragment({ ...language, mode, [mode]: JSON.stringify(input) });
        const page = await openPage(site.browser, link);
        const expected = native(`--${mode}`, 'input.json', JSON.stringify(input), options);
        assert.equal(expected.status, 0, expected.lines);
        assert.equal(await selectedTab(page), mode);
        assert.deepEqual(await shown(page, mode), expected);
        assert.deepEqual(JSON.parse(await value(page, `#${mode}-input`)), input);
        if (options.length) assert.ok((await formTexts(page, mode)).includes('0,4'));
        assert.equal(new URL(page.url()).hash, link); // the page keeps the link it was opened with
        assert.deepEqual(page.errors, []);
        await page.close();
    }
});

test('a link written by solving the column form opens the same form and results in a fresh page', async () => {
    const page = await openPage(site.browser, '#mode=column&r=2.5');
    await page.click('[data-text=exampleTwoFeeds]');
    await shown(page, 'column');
    const url = page.url();
    const linked = new URLSearchParams(new URL(url).hash.slice(1));
    assert.deepEqual(JSON.parse(linked.get('column')), JSON.parse(await value(page, '#column-input')));
    assert.equal(linked.get('r'), '2.5'); // the design case rides along
    const before = { form: await formTexts(page, 'column'), input: await value(page, '#column-input'),
        output: await shown(page, 'column'), picture: await page.$eval('#column-diagram', (d) => d.innerHTML) };
    await page.close();

    const fresh = await openPage(site.browser, url.slice(origin.length));
    assert.deepEqual({ form: await formTexts(fresh, 'column'), input: await value(fresh, '#column-input'),
        output: await shown(fresh, 'column'), picture: await fresh.$eval('#column-diagram', (d) => d.innerHTML) }, before);
    assert.equal(await value(fresh, '#field-r'), '2.5');
    assert.deepEqual(fresh.errors, []);
    await fresh.close();
});

test('an exercise link starts the exercise; one started by its code is written into the link', async () => {
    // The native exercise of the code: its feed composition is in the statement.
    const zF = JSON.parse(spawnSync(cli, ['--json', '--exercise', '2-0007QF1'], { encoding: 'utf8', env: nativeEnvironment })
        .stdout).exercises[0].case.zF;
    const page = await openPage(site.browser, '#mode=exercise&exercise=2-0007QF1');
    assert.equal(await selectedTab(page), 'exercise');
    const statement = await text(page, '#exercise-statement');
    assert.ok(statement.startsWith('2-0007QF1 · '), statement);
    assert.ok(statement.includes(`zF = ${zF}`), statement);
    assert.equal(await value(page, '#exercise-code'), '2-0007QF1');
    await page.click('#exercise-code', { clickCount: 3 });
    await page.keyboard.press('Backspace');
    await page.type('#exercise-code', '1-0000001');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => location.hash.includes('exercise=1-0000001'));
    assert.match(await text(page, '#exercise-statement'), /^1-0000001 · /);
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('an old link of a design case opens the design mode with its case, and its link stays as it was', async () => {
    const page = await openPage(site.browser, '#xd=0.9&r=2.5');
    assert.equal(await selectedTab(page), 'design');
    assert.equal(await value(page, '#field-xd'), '0.9');
    assert.equal(await value(page, '#field-r'), '2.5');
    assert.equal(new URL(page.url()).hash, '#xd=0.9&r=2.5');
    await page.close();
});

test('a broken input in a link is the module\'s refusal in its mode, and the design case beside it opens', async () => {
    const broken = '{"feeds": [}';
    const page = await openPage(site.browser, fragment({ xd: '0.9', mode: 'column', column: broken }));
    assert.equal(await selectedTab(page), 'column');
    const refused = native('--column', 'column.json', broken);
    assert.equal(refused.status, 2);
    assert.equal(await text(page, '#column-error'), refused.lines);
    assert.equal(await value(page, '#column-input'), broken);
    await page.click('#tab-design');
    assert.equal(await value(page, '#field-xd'), '0.9');

    // A code that is no code: the exercise mode's refusal, no exercise started.
    await page.goto(origin + fragment({ xd: '0.9', mode: 'exercise', exercise: '2-XYZ' }));
    await page.waitForFunction(() => document.querySelector('#exercise-error').textContent !== '');
    assert.equal(await text(page, '#exercise-statement'), '');
    assert.equal(await selectedTab(page), 'exercise');
    // The reason follows the language.
    const english = await text(page, '#exercise-error');
    await page.click('#lang-ESP');
    assert.notEqual(await text(page, '#exercise-error'), english);
    assert.match(await text(page, '#exercise-error'), /2-XYZ/);
    assert.deepEqual(page.errors, []);
    await page.close();
});
