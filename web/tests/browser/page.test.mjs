// The page in a real browser (Debian's chromium): it loads and solves the start-up case, a typed value and
// Enter solve the new case, the language and decimal symbol switch, a bad entry is refused with its
// reason and nothing typed is lost, a case file opens and is saved back byte for byte, a case link opens
// its case, an exercise is answered right and wrong, its construction is clicked, tapped and undone on
// the diagram, and the site keeps working offline. The expected
// texts come from the native zorvek-cli, an independent face of the same library.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { repository } from '../module.mjs';
import { openPage, startSite, text, typeInto, value } from './browser.mjs';

const cli = process.env.ZORVEK_CLI || path.join(repository, 'build', 'app', 'zorvek-cli');
const nativeEnvironment = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };

function native(args, cwd) {
    const printed = spawnSync(cli, args, { encoding: 'utf8', env: nativeEnvironment, cwd });
    return { status: printed.status, json: args.includes('--json') ? JSON.parse(printed.stdout) : null, printed };
}

async function results(page) {
    return page.$$eval('#results dd', (cells) => Object.fromEntries(cells.map((c) => [c.id.slice(4), c.textContent])));
}

let site;
let work;
before(async () => {
    site = await startSite();
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvek-page-'));
});
after(async () => {
    await site.close();
    fs.rmSync(work, { recursive: true, force: true });
});

describe('the design page', () => {
    test('loads the start-up case and solves a typed value on Enter', async () => {
        const page = await openPage(site.browser);
        assert.deepEqual(await results(page), native(['--json']).json.texts);
        await typeInto(page, '#field-r', '2.5');
        await page.waitForFunction(() => document.querySelector('#out-plates').textContent !== '7.55');
        assert.deepEqual(await results(page), native(['--json', '--r', '2.5']).json.texts);
        assert.match(page.url(), /#r=2\.5$/); // the link carries the case
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('switches language and decimal symbol, fields and results alike', async () => {
        const page = await openPage(site.browser);
        await page.click('#lang-ESP');
        await page.click('#decimal-comma');
        assert.equal(await text(page, 'label[for=field-r]'), 'Relación de reflujo');
        assert.equal(await value(page, '#field-zf'), '0,46');
        assert.deepEqual(await results(page), native(['--json', '--lang', 'ESP', '--decimal', ',']).json.texts);
        await page.click('#lang-ENG');
        assert.equal(await text(page, 'label[for=field-r]'), 'Reflux ratio');
        assert.equal(await value(page, '#field-zf'), '0,46'); // the language leaves the numbers as they are
        await page.close();
    });

    test('refuses a bad entry with its reason and loses nothing typed', async () => {
        const page = await openPage(site.browser);
        await typeInto(page, '#field-xd', '0.9');
        await typeInto(page, '#field-r', '1');
        const expected = native(['--json', '--xd', '0.9', '--r', '1', '--analysis']).json;
        assert.equal(await text(page, '#error'), expected.error);
        assert.equal(await text(page, '#reason-text'), expected.analysis.reasonENG);
        assert.equal(await page.$eval('#reason', (d) => d.hidden), false);
        assert.equal(await value(page, '#field-xd'), '0.9');
        assert.equal(await value(page, '#field-r'), '1');
        await typeInto(page, '#field-alpha', 'abc');
        assert.equal(await text(page, '#error'), native(['--json', '--xd', '0.9', '--r', '1', '--alpha', 'abc']).json.error);
        assert.equal(await value(page, '#field-alpha'), 'abc');
        await typeInto(page, '#field-alpha', '2');
        await typeInto(page, '#field-r', '3');
        assert.equal(await text(page, '#error'), '');
        assert.deepEqual(await results(page), native(['--json', '--xd', '0.9']).json.texts);
        await page.close();
    });

    test('opens a case file and saves it back byte for byte', async () => {
        native(['--system', 'benzene/toluene', '--xd', '0.9', '--r', '2.2', '--save', 'bt.mct'], work);
        const original = fs.readFileSync(path.join(work, 'bt.mct'));
        const page = await openPage(site.browser);
        const downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
        const cdp = await page.createCDPSession();
        await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
        const input = await page.$('#open-file');
        await input.uploadFile(path.join(work, 'bt.mct'));
        await page.waitForFunction(() => document.querySelector('#field-xd').value === '0.9');
        assert.equal(await page.$eval('input[name=model][value=table]', (r) => r.checked), true);
        assert.deepEqual(await results(page), native(['--json', '--case', 'bt.mct'], work).json.texts);
        await page.click('#file-menu summary');
        await page.click('#save');
        const saved = path.join(downloads, 'bt.mct');
        for (let i = 0; i < 100 && !fs.existsSync(saved); ++i) await new Promise((r) => setTimeout(r, 50));
        assert.ok(fs.readFileSync(saved).equals(original), 'the case saved differs from the case opened');
        // A file the window would refuse is refused, and the case in use stays.
        fs.writeFileSync(path.join(work, 'broken.mct'), '<A=x>\r\n<R=9>\r\n');
        await input.uploadFile(path.join(work, 'broken.mct'));
        await page.waitForFunction(() => document.querySelector('#error').textContent !== '');
        assert.match(await text(page, '#error'), /broken\.mct/);
        assert.equal(await value(page, '#field-r'), '2.2');
        await page.close();
    });

    test('a drag of the distillate marker writes xD and solves the case it names', async () => {
        const page = await openPage(site.browser);
        assert.ok((await page.$eval('#diagram svg', (svg) => svg.outerHTML)).includes('</svg>'));
        const marker = await page.$('#marker-2');
        const at = await marker.boundingBox();
        const [x0, y0] = [at.x + at.width / 2, at.y + at.height / 2];
        await page.mouse.move(x0, y0);
        await page.mouse.down();
        for (let i = 1; i <= 10; ++i) await page.mouse.move(x0 - 4 * i, y0 + 4 * i);
        await page.mouse.up();
        await page.waitForFunction(() => document.querySelector('#field-xd').value !== '0.85');
        const xd = await value(page, '#field-xd');
        assert.ok(Number(xd) < 0.85 && Number(xd) > 0.46, xd);
        // The count shown is the one the native program gives for the texts the drag wrote.
        await page.waitForFunction((t) => document.querySelector('#out-plates').textContent === t, {},
            native(['--json', '--xd', xd]).json.texts.plates);
        assert.deepEqual(await results(page), native(['--json', '--xd', xd]).json.texts);
        assert.ok(page.url().endsWith(`#xd=${xd}`), page.url()); // the link, once the drag ended
        // The keyboard moves a focused marker too.
        await page.focus('#marker-2');
        await page.keyboard.press('ArrowRight');
        await page.waitForFunction((before) => document.querySelector('#field-xd').value !== before, {}, xd);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('the worked solution is the module\'s, with the diagram in it', async () => {
        const page = await openPage(site.browser, '#lang=ESP&decimal=,');
        await page.click('#tab-solution');
        await page.waitForSelector('#solution main');
        const shown = await text(page, '#solution');
        assert.ok(shown.includes('7,55'), shown.slice(0, 200));
        assert.equal(await page.$eval('#solution img', (img) => img.src.startsWith('data:image/svg+xml')), true);
        assert.equal(await page.$eval('#solution img', (img) => img.naturalWidth > 0), true);
        await page.close();
    });

    test('a case link opens its case, in its language', async () => {
        const page = await openPage(site.browser, '#xd=0,9&r=2,5&lang=ESP&decimal=,');
        assert.equal(await value(page, '#field-xd'), '0,9');
        assert.equal(await text(page, 'label[for=field-r]'), 'Relación de reflujo');
        assert.deepEqual(await results(page),
            native(['--json', '--xd', '0,9', '--r', '2,5', '--lang', 'ESP', '--decimal', ',']).json.texts);
        await page.close();
    });
});

describe('the exercise mode', () => {
    test('grades an answer right and one wrong, each once', async () => {
        const code = '1-0000001';
        const answers = native(['--json', '--exercise', code]).json.exercises[0].answers;
        const page = await openPage(site.browser);
        await page.click('#tab-exercise');
        await typeInto(page, '#exercise-code', code);
        await page.waitForFunction(() => document.querySelector('#exercise-statement').textContent !== '');
        assert.match(await text(page, '#exercise-statement'), new RegExp(code));
        await page.type('#exercise-answer-1', String(answers.stages));
        await page.type('#exercise-answer-2', String(answers.feedStage + 7));
        await page.click('#exercise-grade');
        const grades = await page.$$eval('#exercise-questions .grade', (g) => g.map((e) => e.className));
        assert.deepEqual(grades.slice(0, 3), ['grade', 'grade right', 'grade wrong']);
        assert.equal(await page.$eval('#exercise-answer-1', (i) => i.readOnly), true);
        await page.close();
    });
});

describe('the exercise diagram', () => {
    // The page pixel of a composition, through the plot box the module's reply gives with the picture.
    async function pixelOf(page, x, y) {
        return page.$eval('#exercise-diagram .picture', (picture, x, y) => {
            const [width, height, e, h, f, K] = JSON.parse(picture.dataset.box);
            const rect = picture.getBoundingClientRect();
            return [rect.left + (e + x * f) * rect.width / width, rect.top + (h - y * K) * rect.height / height];
        }, x, y);
    }
    const svg = (page) => page.$eval('#exercise-diagram svg', (s) => s.outerHTML);
    const feedbackKind = (page) => page.$eval('#exercise-feedback', (f) => f.dataset.kind);

    test('a click marks the step, a wrong one is refused with its cross, a tap and the keys go on', async () => {
        const code = '1-0000001';
        const { xD, xB } = native(['--json', '--exercise', code]).json.exercises[0].case;
        const page = await openPage(site.browser, '', { width: 1024, height: 700, hasTouch: true });
        await page.click('#tab-exercise');
        await typeInto(page, '#exercise-code', code);
        await page.waitForSelector('#exercise-diagram svg');
        await page.$eval('#exercise-diagram', (d) => d.scrollIntoView({ block: 'nearest' }));
        assert.doesNotMatch(await svg(page), />xD</);
        // A press a few pixels off (xD, xD) is right: the point is drawn with its name.
        const [X, Y] = await pixelOf(page, Number(xD), Number(xD));
        await page.mouse.move(X + 3, Y - 2);
        assert.match(await text(page, '#exercise-coordinates'), /^x = 0\.9\d\d {3}y = 0\.9\d\d$/);
        await page.mouse.click(X + 3, Y - 2);
        assert.equal(await feedbackKind(page), 'right');
        assert.match(await svg(page), /<circle[^>]*fill="#c00000"/);
        assert.match(await svg(page), />xD</);
        assert.doesNotMatch(await svg(page), /#dc0000/);
        // A press off the diagonal is refused, drawn as the red cross, and makes no progress.
        const progress = await text(page, '#exercise-progress');
        const [wx, wy] = await pixelOf(page, 0.5, 0.2);
        await page.mouse.click(wx, wy);
        assert.equal(await feedbackKind(page), 'verdict');
        assert.notEqual(await text(page, '#exercise-feedback'), '');
        assert.equal((await svg(page)).match(/<polyline[^>]*stroke="#dc0000"/g).length, 2);
        assert.equal(await text(page, '#exercise-progress'), progress);
        // A touch tap at (xB, xB) does the next step.
        const [bx, by] = await pixelOf(page, Number(xB), Number(xB));
        await page.touchscreen.tap(bx, by);
        await page.waitForFunction(() => document.querySelector('#exercise-feedback').dataset.kind === 'right');
        assert.match(await svg(page), />xB</);
        assert.doesNotMatch(await svg(page), /#dc0000/);
        // Ctrl+Z takes the step back, Ctrl+Y does it again.
        await page.focus('#exercise-hint');
        await page.keyboard.down('Control');
        await page.keyboard.press('z');
        await page.keyboard.up('Control');
        assert.doesNotMatch(await svg(page), />xB</);
        await page.keyboard.down('Control');
        await page.keyboard.press('y');
        await page.keyboard.up('Control');
        assert.match(await svg(page), />xB</);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('drawn again at a new size and in the other language', async () => {
        const page = await openPage(site.browser, '#mode=exercise', { width: 1600, height: 1000 });
        await typeInto(page, '#exercise-code', '1-0000001');
        await page.waitForSelector('#exercise-diagram svg');
        const width = async () => page.$eval('#exercise-diagram svg', (s) => Number(s.getAttribute('width')));
        const before = await width();
        assert.equal(before, await page.$eval('#exercise-diagram', (d) => d.clientWidth));
        await page.setViewport({ width: 1024, height: 700 });
        await page.waitForFunction((before) => Number(document.querySelector('#exercise-diagram svg').getAttribute('width')) !== before, {}, before);
        assert.equal(await width(), await page.$eval('#exercise-diagram', (d) => d.clientWidth));
        assert.match(await svg(page), />0\.5</);
        await page.click('#lang-ESP');
        await page.click('#decimal-comma');
        assert.match(await svg(page), />0,5</);
        assert.match(await svg(page), /Fracción molar/);
        await page.close();
    });
});

describe('the batch mode', () => {
    test('draws the run\'s diagram and curves, steps the moment and follows language and decimals', async () => {
        const page = await openPage(site.browser);
        await page.click('#tab-batch');
        await page.waitForSelector('#batch-diagram svg');
        assert.ok(await page.$('#batch-curves svg'));
        // The first example at its end: the diagram zorvek-cli --batch --svg draws of the same input.
        const input = await value(page, '#batch-input');
        fs.writeFileSync(path.join(work, 'batch.json'), input);
        const drawn = native(['--batch', 'batch.json', '--svg', 'end.svg', '--size', '700x700'], work);
        assert.equal(drawn.status, 0);
        // Compared as the browser reads them (its own markup written back).
        const end = await page.$eval('#batch-diagram', (d) => d.innerHTML);
        const expected = await page.evaluate((svg) => {
            const element = document.createElement('div');
            element.innerHTML = svg;
            return element.innerHTML;
        }, fs.readFileSync(path.join(work, 'end.svg'), 'utf8'));
        assert.equal(end, expected);
        const last = Number(await page.$eval('#batch-moment', (r) => r.max));
        assert.ok(last > 10);
        assert.equal(await value(page, '#batch-moment'), String(last));
        const endLine = await text(page, '#batch-moment-line');
        assert.match(endLine, /^Moment: D\/W0 = 0\.\d+;/);
        // The arrow keys step the moment back: another diagram, another line, the same run.
        await page.focus('#batch-moment');
        for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowLeft');
        assert.equal(await value(page, '#batch-moment'), String(last - 5));
        assert.notEqual(await page.$eval('#batch-diagram', (d) => d.innerHTML), end);
        assert.notEqual(await text(page, '#batch-moment-line'), endLine);
        await page.keyboard.press('Home');
        assert.match(await text(page, '#batch-moment-line'), /^Moment: D\/W0 = 0;/);
        // The curves against time (the example has a boil-up rate).
        await page.select('#batch-axis', 'time');
        assert.ok((await page.$eval('#batch-curves', (d) => d.innerHTML)).includes('>Time (h)<'));
        // Spanish with the decimal comma: the same moment, its texts and numbers redrawn.
        await page.click('#lang-ESP');
        await page.click('#decimal-comma');
        assert.match(await text(page, '#batch-moment-line'), /^Momento: D\/W0 = 0;  xW = 0,5;/);
        const curves = await page.$eval('#batch-curves', (d) => d.innerHTML);
        for (const part of ['>Tiempo (h)<', '>xW, rehervidor<']) assert.ok(curves.includes(part), part);
        assert.match(curves, />0,\d+</); // the ticks
        assert.doesNotMatch(curves, />\d+\.\d+</);
        assert.equal(await text(page, 'label[for=batch-axis]'), 'Eje horizontal:');
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});

describe('offline', () => {
    test('the site keeps working once loaded', async () => {
        const page = await openPage(site.browser);
        await page.evaluate(() => navigator.serviceWorker.ready);
        // The worker has cached the site: without a network it loads and solves again.
        await page.setOfflineMode(true);
        await page.reload();
        await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
        assert.equal(await text(page, '#out-plates'), '7.55');
        await page.setOfflineMode(false);
        await page.close();
    });
});
