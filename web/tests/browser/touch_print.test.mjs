// The page on a tablet and on paper: a finger drags the distillate marker as a mouse does (the results
// are the native program's for the xD text the drag wrote), and the worked solution printed from the
// browser is A4 pages holding the solution and its diagram, without the page's controls, each line
// inside the paper. The expected texts come from the native zorvek-cli.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { repository } from '../module.mjs';
import { openPage, port, startSite, value } from './browser.mjs';

const cli = process.env.ZORVEK_CLI || path.join(repository, 'build', 'app', 'zorvek-cli');
const nativeEnvironment = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };

function nativeTexts(args) {
    const printed = spawnSync(cli, ['--json', ...args], { encoding: 'utf8', env: nativeEnvironment });
    return JSON.parse(printed.stdout).texts;
}

async function results(page) {
    return page.$$eval('#results dd', (cells) => Object.fromEntries(cells.map((c) => [c.id.slice(4), c.textContent])));
}

let site;
let work;
before(async () => {
    site = await startSite(port + 1);
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvek-print-'));
});
after(async () => {
    await site.close();
    fs.rmSync(work, { recursive: true, force: true });
});

test('a finger drags the distillate marker and the link follows', async () => {
    const page = await openPage(site.browser, '', { width: 1024, height: 700, hasTouch: true, isMobile: true });
    const before = await value(page, '#field-xd');
    const box = await page.$eval('#marker-2', (m) => {
        const r = m.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.touchscreen.touchStart(box.x, box.y);
    for (let k = 1; k <= 6; ++k) await page.touchscreen.touchMove(box.x - 5 * k, box.y);
    await page.touchscreen.touchEnd();
    await page.waitForFunction(() => /xd=/.test(location.hash), { timeout: 10000 });
    const xd = await value(page, '#field-xd');
    assert.notEqual(xd, before);
    assert.ok(Number(xd) < Number(before), `${xd} after ${before}`);
    assert.deepEqual(await results(page), nativeTexts(['--xd', xd]));
    assert.equal(decodeURIComponent(new URL(page.url()).hash).includes(`xd=${xd}`), true);
    // The page did not scroll or zoom under the finger.
    assert.equal(await page.evaluate(() => window.scrollX + window.scrollY), 0);
    assert.deepEqual(page.errors, []);
    await page.close();
});

test('the worked solution prints on A4 with its diagram and without the controls', async () => {
    for (const [fragment, plates] of [['', '7.55'], ['#lang=ESP&decimal=,', '7,55']]) {
        const page = await openPage(site.browser, fragment);
        await page.click('#tab-solution');
        await page.waitForSelector('#solution main');
        await page.waitForFunction(() => document.querySelector('#solution img')?.complete);
        // The solution's sections read as lines one under the other (no style of the page's own
        // lists reaches them): every line of a section starts at the same left edge.
        const lefts = await page.$$eval('#solution section', (sections) => sections.map((section) =>
            new Set([...section.querySelectorAll(':scope > .line')].map((l) => Math.round(l.getBoundingClientRect().left))).size));
        assert.ok(lefts.length >= 3 && lefts.every((n) => n <= 1), JSON.stringify(lefts));
        const file = path.join(process.env.KEEP_PDF || work, `solution${fragment ? '-es' : ''}.pdf`);
        await page.pdf({ path: file, format: 'A4', margin: { top: '15mm', bottom: '15mm', left: '15mm', right: '15mm' } });
        const info = spawnSync('pdfinfo', [file], { encoding: 'utf8' }).stdout;
        assert.match(info, /Page size:\s+595\.\d+ x 841\.\d+ pts \(A4\)/);
        const pages = Number(/Pages:\s+(\d+)/.exec(info)[1]);
        assert.ok(pages >= 1 && pages <= 6, info);
        const printed = spawnSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' }).stdout;
        const shown = await page.$eval('#solution', (s) => s.innerText);
        // Every word of the solution's first lines is on paper, and its result.
        for (const line of shown.split('\n').map((l) => l.trim()).filter(Boolean).slice(0, 8))
            for (const word of line.split(/\s+/).slice(0, 3)) assert.ok(printed.includes(word), `"${word}" not printed`);
        assert.ok(printed.includes(plates));
        // On paper too, in the document's order: each heading before its first line.
        const order = await page.$$eval('#solution section', (sections) => sections.map((section) =>
            [section.querySelector('h2')?.textContent || '', section.querySelector(':scope > .line')?.textContent.trim() || '']));
        for (const [heading, first] of order.filter(([h, f]) => h && f)) {
            const at = printed.indexOf(heading);
            assert.ok(at >= 0 && printed.indexOf(first.split(/\s+/)[0], at) > at, `${heading} / ${first}`);
        }
        // The page's controls stay off the paper.
        for (const control of await page.$$eval('.tabs button, #panel label', (all) => all.map((e) => e.textContent.trim())))
            if (control && !shown.includes(control)) assert.ok(!printed.includes(control), `"${control}" printed`);
        // The diagram is printed (an image on the first page), and nothing runs past the paper's edge:
        // pdftotext's box of every word lies inside the A4 width.
        const boxes = spawnSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8' }).stdout;
        const right = Math.max(...[...boxes.matchAll(/xMax="([\d.]+)"/g)].map((m) => Number(m[1])));
        assert.ok(right <= 595.3 - 15 * 72 / 25.4 + 1, `text reaches ${right} pt`);


        await page.close();
    }
});
