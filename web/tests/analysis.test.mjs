// The analysis mode's pictures against the native zorvek-cli, byte for byte: the module's R-N chart is
// `zorvek-cli --rn-svg` at the same size, and the design's diagram with the analysis's overlays chosen is
// `zorvek-cli --svg --overlay`, in both languages and decimal symbols, solved and rejected cases.
// ZORVEK_CLI names the native program (default: build/app/zorvek-cli of the repository).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { repository, siteFolder } from './module.mjs';

const cli = process.env.ZORVEK_CLI || path.join(repository, 'build', 'app', 'zorvek-cli');
// The generic exp, log and pow of glibc, which are the module's C library's (see parity.test.mjs).
const nativeEnvironment = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };
let module = null;
let work = '';

function call(name, types, args) {
    const pointer = module.ccall(name, 'number', types, args);
    const text = module.UTF8ToString(pointer);
    module._zorvek_free(pointer);
    return JSON.parse(text);
}

// zorvek-cli's arguments for a request object (values as typed, flags as themselves).
function commandLine(request) {
    const args = [];
    for (const [key, value] of Object.entries(request)) {
        if (value === true) args.push(`--${key}`);
        else args.push(`--${key}`, value);
    }
    return args;
}

// What zorvek-cli writes into a file of the work folder for the request and the options after it.
function written(request, options, name) {
    const file = path.join(work, name);
    fs.rmSync(file, { force: true });
    const args = [...commandLine(request), ...options];
    const printed = spawnSync(cli, args, { cwd: work, encoding: 'utf8', env: nativeEnvironment });
    assert.ok(printed.status === 0 || printed.status === 1, `zorvek-cli ${args.join(' ')}: ${printed.stderr}`);
    return { text: fs.readFileSync(file, 'utf8'), printed, line: `zorvek-cli ${args.join(' ')}` };
}

before(async () => {
    assert.ok(fs.existsSync(cli), `the native zorvek-cli is needed: ${cli}`);
    const createZorvek = createRequire(import.meta.url)(path.join(siteFolder, 'zorvek.js'));
    module = await createZorvek();
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvek-analysis-'));
});
after(() => fs.rmSync(work, { recursive: true, force: true }));

describe('the analysis mode\'s pictures are zorvek-cli\'s', () => {
    test('the R-N chart equals zorvek-cli --rn-svg', () => {
        for (const request of [
            {},
            { lang: 'ESP', decimal: ',', r: '1,2' }, // below the true minimum: the chart without the case's point
            { system: 'ethanol/water', xd: '0.8', lang: 'ESP', decimal: ',' },
        ]) {
            const { text, line } = written(request, ['--rn-svg', 'rn.svg', '--size', '800x500'], 'rn.svg');
            const chart = call('zorvek_rnchart', ['string', 'number', 'number'], [JSON.stringify(request), 800, 500]);
            assert.ok(chart.svg.startsWith('<?xml'), line);
            assert.equal(chart.svg, text, `${line}: the chart differs`);
        }
        // A case whose table cannot be read has no chart; one the design refuses has its empty axes.
        assert.equal(call('zorvek_rnchart', ['string', 'number', 'number'], ['{"table": "missing.vle"}', 800, 500]).svg, '');
        const refused = call('zorvek_rnchart', ['string', 'number', 'number'], ['{"alpha": "abc"}', 800, 500]).svg;
        assert.ok(refused.includes('R = L/D') && !refused.includes('<circle'));
    });

    test('the design diagram with overlays equals zorvek-cli --svg --overlay', () => {
        const purple = 'stroke="#9600aa"'; // the true minimum reflux's lines
        for (const [request, minimum] of [
            [{ json: true, overlay: 'minimum-reflux,total-reflux' }, true],
            [{ json: true, lang: 'ESP', decimal: ',', e: '0,6', overlay: 'murphree,minimum-reflux' }, true],
            [{ json: true, overlay: 'murphree', murphree: '0.5' }, false],
            [{ json: true, overlay: 'murphree' }, false], // E = 1 and none typed: the legend asks for one
            [{ json: true, r: '1', overlay: 'total-reflux' }, false], // rejected: drawn as far as it got
        ]) {
            const { text, printed, line } = written(request, ['--svg', 'diagram.svg', '--size', '700x700'], 'diagram.svg');
            const reply = call('zorvek_design', ['string', 'number', 'number', 'number'],
                [JSON.stringify(request), 700, 700, 0]);
            assert.equal(reply.status, printed.status, line);
            assert.equal(reply.out, printed.stdout, `${line}: standard output`);
            assert.equal(reply.picture.svg, text, `${line}: the diagram differs`);
            assert.equal(text.includes(purple), minimum, `${line}: the true minimum's lines`);
        }
        // Without overlays the diagram is the plain one.
        const plain = call('zorvek_design', ['string', 'number', 'number', 'number'], ['{"json": true}', 700, 700, 0]);
        const chosen = call('zorvek_design', ['string', 'number', 'number', 'number'],
            ['{"json": true, "overlay": ""}', 700, 700, 0]);
        assert.equal(chosen.picture.svg, plain.picture.svg);
        assert.ok(!plain.picture.svg.includes(purple));
        const wrong = call('zorvek_design', ['string', 'number', 'number', 'number'],
            ['{"json": true, "overlay": "pinch"}', 700, 700, 0]);
        assert.equal(wrong.status, 2);
        assert.match(wrong.err, /overlay/);
    });
});
