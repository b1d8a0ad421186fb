// The analysis mode in a real browser (Debian's chromium): it shows the R-N chart above its table, in the
// language chosen, the same chart zorvek-cli --rn-svg draws; ticking an overlay (with the mouse or the
// keyboard) draws it on the design's diagram, as zorvek-cli --svg --overlay draws it, and leaves the
// case's link as it was. The expected pictures come from the native zorvek-cli.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { repository } from '../module.mjs';
import { openPage, port, startSite } from './browser.mjs';

const cli = process.env.ZORVEK_CLI || path.join(repository, 'build', 'app', 'zorvek-cli');
const nativeEnvironment = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };
const purple = '#9600aa'; // the true minimum reflux's lines

// The texts of an SVG document, in order.
function textsOf(svg) {
    return [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => m[1].replaceAll('&amp;', '&'));
}

// The texts of the picture zorvek-cli writes with these arguments.
function nativeTexts(args, name) {
    const file = path.join(work, name);
    fs.rmSync(file, { force: true });
    const printed = spawnSync(cli, [...args], { cwd: work, encoding: 'utf8', env: nativeEnvironment });
    assert.ok(printed.status === 0 || printed.status === 1, printed.stderr);
    return textsOf(fs.readFileSync(file, 'utf8'));
}

async function svgTexts(page, selector) {
    return page.$eval(selector, (root) => [...root.querySelectorAll('svg text')].map((t) => t.textContent));
}

async function purpleLines(page) {
    return page.$eval('#diagram', (root, colour) => root.querySelectorAll(`svg polyline[stroke="${colour}"]`).length, purple);
}

let site;
let work;
before(async () => {
    site = await startSite(Number(process.env.ZORVEK_ANALYSIS_PORT || port + 2));
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvek-analysis-page-'));
});
after(async () => {
    await site.close();
    fs.rmSync(work, { recursive: true, force: true });
});

describe('the analysis mode', () => {
    test('shows the R-N chart above its table, zorvek-cli\'s chart, in the language chosen', async () => {
        const page = await openPage(site.browser);
        await page.click('#tab-analysis');
        await page.waitForSelector('#rn-chart svg');
        assert.deepEqual(await svgTexts(page, '#rn-chart'), nativeTexts(['--rn-svg', 'rn.svg', '--size', '800x500'], 'rn.svg'));
        assert.equal(await page.$$eval('#rn-chart svg circle', (c) => c.length), 1); // the case's point
        // Above the table, and within the view's width at 1024 x 700.
        const placed = await page.evaluate(() => {
            const chart = document.getElementById('rn-chart').getBoundingClientRect();
            const table = document.querySelector('#analysis table').getBoundingClientRect();
            return { above: chart.bottom <= table.top, right: chart.right, width: window.innerWidth };
        });
        assert.ok(placed.above && placed.right <= placed.width, JSON.stringify(placed));
        // A new case and the other language and decimal symbol redraw it.
        await page.click('#lang-ESP');
        await page.click('#decimal-comma');
        await page.click('#field-r', { clickCount: 3 });
        await page.keyboard.type('2,5');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.querySelector('#rn-chart svg text').textContent.startsWith('Etapas'));
        assert.deepEqual(await svgTexts(page, '#rn-chart'), nativeTexts(['--rn-svg', 'rn.svg', '--size', '800x500',
            '--lang', 'ESP', '--decimal', ',', '--r', '2,5'], 'rn.svg'));
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('a click on the chart takes the R under the pointer and solves the case', async () => {
        const page = await openPage(site.browser, '#mode=analysis');
        await page.waitForSelector('#rn-chart svg');
        // Where R = 6 stands on the chart's logarithmic axis, from the native chart's own numbers.
        const at = await page.evaluate(() => {
            const svg = document.querySelector('#rn-chart svg').getBoundingClientRect();
            const ticks = [...document.querySelectorAll('#rn-chart svg text')];
            const x = (label) => {
                const t = ticks.find((e) => e.textContent === label).getBBox();
                return t.x + t.width / 2;
            };
            // The ticks 4 and 8 an octave apart: 6 lies log2(1.5) of the way from 4 to 8.
            const unit = svg.width / document.querySelector('#rn-chart svg').viewBox.baseVal.width; // pixels a unit
            const x6 = x('4') + Math.log2(1.5) * (x('8') - x('4'));
            return { x: svg.left + x6 * unit, y: svg.top + svg.height / 2 };
        });
        await page.mouse.click(at.x, at.y);
        await page.waitForFunction(() => document.querySelector('#field-r').value !== '3');
        const R = Number(await page.$eval('#field-r', (f) => f.value));
        assert.ok(Math.abs(R - 6) < 0.1, String(R));
        assert.ok(String(R).replace('.', '').replace(/^0+/, '').length <= 3, String(R)); // three significant digits
        await page.click('#tab-design');
        const plates = await page.$eval('#out-plates', (c) => c.textContent);
        const nativeReply = spawnSync(cli, ['--json', '--r', String(R)], { encoding: 'utf8', env: nativeEnvironment });
        assert.equal(plates, JSON.parse(nativeReply.stdout).texts.plates);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('a ticked overlay is drawn on the design\'s diagram and leaves the link alone', async () => {
        const page = await openPage(site.browser, '#r=2.5');
        const link = page.url();
        await page.click('#tab-analysis');
        await page.waitForSelector('#overlay-minimum');
        await page.click('#overlay-minimum');
        await page.click('#tab-design');
        await page.waitForFunction((colour) => document.querySelector(`#diagram svg polyline[stroke="${colour}"]`), {}, purple);
        assert.ok(await purpleLines(page) > 10); // the two dashed lines at the true minimum
        assert.deepEqual(await svgTexts(page, '#diagram'),
            nativeTexts(['--r', '2.5', '--svg', 'diagram.svg', '--size', '700x700', '--overlay', 'minimum-reflux'],
                'diagram.svg'));
        assert.equal(page.url(), link); // back in the design mode: the case and its link as they were
        // The keyboard ticks the total-reflux staircase beside it; unticking the minimum takes its lines away.
        await page.click('#tab-analysis');
        await page.focus('#overlay-total');
        await page.keyboard.press('Space');
        await page.click('#overlay-minimum');
        await page.click('#tab-design');
        assert.equal(await purpleLines(page), 0);
        assert.deepEqual(await svgTexts(page, '#diagram'),
            nativeTexts(['--r', '2.5', '--svg', 'diagram.svg', '--size', '700x700', '--overlay', 'total-reflux'],
                'diagram.svg'));
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});
