// The page in headless chromium (Debian's, through puppeteer-core) against the site served on
// 127.0.0.1, with and without compression: the first load to a drawn diagram (a fresh profile each time,
// median of 7), the bytes transferred, and the drag step (a pointer move over the xD marker to the page
// updated: solve, picture and panel), median of 200 steps, for the start-up case and a 41-point table.
// Usage: node bench/web_page.mjs [PORT]   (default 8552; the site in build-web/site)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

import { serve } from '../web/tools/serve.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(import.meta.url);
const puppeteer = require(path.join(repository, 'web', 'node_modules', 'puppeteer-core'));
const port = Number(process.argv[2] || 8552);
const origin = `http://127.0.0.1:${port}/`;
const args = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

async function browser() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvek-bench-'));
    const b = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile, args });
    return { b, profile };
}

async function firstLoad() {
    const { b, profile } = await browser();
    const page = await b.newPage();
    await page.setViewport({ width: 1024, height: 700 });
    let bytes = 0;
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    const urls = new Set();
    cdp.on('Network.requestWillBeSent', (e) => {
        if (!e.request.url.startsWith('data:')) urls.add(e.requestId); // a data: address moves no byte
    });
    cdp.on('Network.loadingFinished', (e) => {
        if (!urls.has(e.requestId)) return; bytes += e.encodedDataLength;
    });
    const start = Date.now();
    await page.goto(origin);
    await page.waitForSelector('body[data-ready=true]');
    const took = Date.now() - start;
    await b.close();
    fs.rmSync(profile, { recursive: true, force: true });
    return { took, bytes };
}

const server = await serve(path.join(repository, 'build-web', 'site'), port);
const loads = [];
for (let i = 0; i < 7; ++i) loads.push(await firstLoad());
const raw = fs.readdirSync(path.join(repository, 'build-web', 'site'))
    .reduce((sum, name) => sum + fs.statSync(path.join(repository, 'build-web', 'site', name)).size, 0);
console.log(`first load to the solved page: median ${median(loads.map((l) => l.took))} ms of 7`);
console.log(`transferred (gzip): ${(median(loads.map((l) => l.bytes)) / 1e6).toFixed(2)} MB; the site's files: ${(raw / 1e6).toFixed(2)} MB`);

const { b, profile } = await browser();
for (const [label, fragment] of [['start-up case', ''], ['41-point table', '#model=table&table=' + encodeURIComponent(
    Array.from({ length: 39 }, (_, k) => {
        const x = (k + 1) / 40, a = 4 - 2.5 * x;
        return `${x.toFixed(6)} ${(a * x / (1 + (a - 1) * x)).toFixed(6)}`;
    }).join(';'))]]) {
    const page = await b.newPage();
    await page.setViewport({ width: 1024, height: 700 });
    await page.goto(origin + fragment);
    await page.waitForSelector('body[data-ready=true]');
    const step = await page.evaluate(async () => {
        // One step: the handler the pointer move runs, through to the next frame's paint.
        const marker = document.querySelector('[data-marker="2"]');
        if (!marker) return null;
        const times = [];
        const box = marker.getBoundingClientRect();
        const x0 = box.left + box.width / 2, y0 = box.top + box.height / 2;
        marker.dispatchEvent(new PointerEvent('pointerdown', { clientX: x0, clientY: y0, bubbles: true, pointerId: 1 }));
        // work: the handler, the page's frame callback (solve, picture, panel) and the style and layout
        // it forces, without the wait for the frame: the part of a frame's 16.7 ms the step uses.
        const work = [];
        for (let i = 0; i < 200; ++i) {
            const dx = -40 * Math.sin(i / 15);
            const start = performance.now();
            marker.dispatchEvent(new PointerEvent('pointermove', { clientX: x0 + dx, clientY: y0, bubbles: true, pointerId: 1 }));
            const handled = performance.now();
            const frame = await new Promise((resolve) => requestAnimationFrame((at) => resolve(at)));
            document.body.getBoundingClientRect();
            const laidOut = performance.now();
            times.push(laidOut - start);
            work.push(handled - start + laidOut - Math.max(frame, handled));
        }
        marker.dispatchEvent(new PointerEvent('pointerup', { clientX: x0, clientY: y0, bubbles: true, pointerId: 1 }));
        times.sort((a, b) => a - b);
        work.sort((a, b) => a - b);
        return { median: times[100], p90: times[180], work: work[100], workP90: work[180] };
    });
    console.log(step ? `drag step, ${label}: to the next frame median ${step.median.toFixed(1)} ms, 90th percentile ${step.p90.toFixed(1)} ms; `
        + `its work (handler, frame callback, style and layout) median ${step.work.toFixed(1)} ms, 90th percentile ${step.workP90.toFixed(1)} ms`
        : `drag step, ${label}: no marker on the page`);
    await page.close();
}
await b.close();
fs.rmSync(profile, { recursive: true, force: true });
server.close();
