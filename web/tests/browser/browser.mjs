// Debian's chromium driven by puppeteer-core against the site served on 127.0.0.1: the server, a fresh
// browser profile, and the waits the tests share. ZORVEK_SITE names the built site (default
// build-web/site), ZORVEK_WEB_PORT the port (default 8551, the next ones for the other files), CHROMIUM the browser (default /usr/bin/chromium).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

import { serve } from '../../tools/serve.mjs';
import { repository, siteFolder } from '../module.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require(path.join(repository, 'web', 'node_modules', 'puppeteer-core'));

export const port = Number(process.env.ZORVEK_WEB_PORT || 8551);
// Each test file is its own process with its own server: a file that may run beside another passes a
// port of its own.
export let origin = `http://127.0.0.1:${port}/`;

export async function startSite(onPort = port) {
    origin = `http://127.0.0.1:${onPort}/`;
    const server = await serve(siteFolder, onPort);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvek-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
    return {
        server, browser, profile,
        async close() {
            await browser.close();
            await new Promise((resolve) => server.close(resolve));
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A page at the site (with a fragment), ready when the module has answered the first case.
export async function openPage(browser, fragment = '', viewport = { width: 1024, height: 700 }) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.goto(origin + fragment);
    await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
    page.errors = errors;
    return page;
}

export async function text(page, selector) {
    return page.$eval(selector, (element) => element.textContent);
}

export async function value(page, selector) {
    return page.$eval(selector, (element) => element.value);
}

// Replaces a field's text as a user types it, then presses Enter.
export async function typeInto(page, selector, typed) {
    await page.click(selector, { clickCount: 3 });
    await page.keyboard.press('Backspace');
    await page.type(selector, typed);
    await page.keyboard.press('Enter');
}
