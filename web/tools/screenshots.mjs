// The browser edition's pictures for docs/: the design page at 1024 x 700 and 1600 x 1000 in Spanish
// (decimal comma) and English, the worked solution, the exercise mode mid-construction (nine steps done
// and a wrong click refused, at 1024 x 700 and 1600 x 1000), the general column's and the batch run's
// forms and the batch mode's pictures (both sizes) and
// the analysis mode (its R-N chart at both sizes, the true minimum's overlay on the design's diagram),
// taken by Debian's chromium through puppeteer-core from the site served on 127.0.0.1.
// Usage: node web/tools/screenshots.mjs [SITE_FOLDER] [PORT] [FOLDER]   (default build-web/site, port
// 8553, the pictures into docs/)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

import { serve } from './serve.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const require = createRequire(import.meta.url);
const puppeteer = require(path.join(repository, 'web', 'node_modules', 'puppeteer-core'));
const site = process.argv[2] || path.join(repository, 'build-web', 'site');
const port = Number(process.argv[3] || 8553);
const origin = `http://127.0.0.1:${port}/`;
const folder = process.argv[4] || path.join(repository, 'docs');

const server = await serve(site, port);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvek-shots-'));
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const shots = [];
for (const [lang, fragment] of [['en', ''], ['es', '#lang=ESP&decimal=,']]) {
    for (const [width, height] of [[1024, 700], [1600, 1000]]) shots.push([`web_${lang}_${width}x${height}`, fragment, width, height]);
    const mode = (m) => (fragment ? `${fragment}&mode=${m}` : `#mode=${m}`);
    shots.push([`web_solution_${lang}`, mode('solution'), 1024, 700]);
    shots.push([`web_exercise_${lang}`, mode('exercise'), 1024, 700, '1-0000001']);
    shots.push([`web_exercise_${lang}_1600x1000`, mode('exercise'), 1600, 1000, '1-0000001']);
    for (const [width, height] of [[1024, 700], [1600, 1000]]) {
        shots.push([`web_batch_${lang}_${width}x${height}`, mode('batch'), width, height, null, true]);
        shots.push([`web_column_${lang}_${width}x${height}`, mode('column'), width, height]);
        shots.push([`web_batchform_${lang}_${width}x${height}`, mode('batch'), width, height]);
    }
}
for (const [name, fragment, width, height, code, batch] of shots) {
    const page = await browser.newPage();
    await page.setViewport({ width, height });
    await page.goto(origin + fragment);
    await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
    if (code) {
        await page.type('#exercise-code', code);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.querySelector('#exercise-statement').textContent !== '');
        for (let i = 0; i < 9; ++i) await page.click('#exercise-next');
        // A press off the operating line, where the plot box puts (0.6, 0.45).
        const [X, Y] = await page.$eval('#exercise-diagram .picture', (picture) => {
            const [width, height, e, h, f, K] = JSON.parse(picture.dataset.box);
            const rect = picture.getBoundingClientRect();
            return [rect.left + (e + 0.6 * f) * rect.width / width, rect.top + (h - 0.45 * K) * rect.height / height];
        });
        await page.mouse.click(X, Y);
    }
    if (batch) {
        // The pictures under the run's text, a moment a third of the way.
        await page.waitForSelector('#batch-curves svg');
        await page.$eval('#batch-moment', (range) => {
            range.value = String(Math.round(Number(range.max) / 3));
            range.dispatchEvent(new Event('input'));
        });
        await page.$eval('#batch-pictures', (element) => element.scrollIntoView());
    }
    const file = path.join(folder, `${name}.png`);
    await page.screenshot({ path: file });
    console.log(file);
    await page.close();
}
// The analysis mode with its R-N chart at both sizes, and the design's diagram with the true minimum
// reflux's overlay ticked there.
for (const [lang, fragment] of [['en', ''], ['es', '#lang=ESP&decimal=,']]) {
    for (const [width, height, overlay] of [[1024, 700, false], [1600, 1000, false], [1024, 700, true]]) {
        const page = await browser.newPage();
        await page.setViewport({ width, height });
        await page.goto(origin + (fragment ? `${fragment}&mode=analysis` : '#mode=analysis'));
        await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
        await page.waitForSelector('#rn-chart svg');
        if (overlay) {
            await page.click('#overlay-minimum');
            await page.click('#tab-design');
        }
        const name = overlay ? `web_overlay_${lang}` : `web_analysis_${lang}_${width}x${height}`;
        const file = path.join(folder, `${name}.png`);
        await page.screenshot({ path: file });
        console.log(file);
        await page.close();
    }
}
await browser.close();
fs.rmSync(profile, { recursive: true, force: true });
server.close();
