// The WebAssembly module against the native zorvek-cli: for a table of requests, the module's reply holds
// byte for byte what zorvek-cli prints on standard output and standard error, its exit status, and the
// files it writes. The numbers in these texts go through the module's own number-to-text conversions
// (which stand in for the standard library's there), so every case checks those against the native ones.
// ZORVEK_CLI names the native program (default: build/app/zorvek-cli of the repository).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { loadModule, repository } from './module.mjs';

const cli = process.env.ZORVEK_CLI || path.join(repository, 'build', 'app', 'zorvek-cli');
// On a processor with FMA, glibc picks other versions of exp, log and pow, which may differ from the
// generic ones in the last bit; the generic ones are the same code as the module's C library's.
const nativeEnvironment = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };

// Input files, by name; a request names them and carries their texts in "files".
const inputs = {
    'table.vle': '<A=Benzene>\n<B=Toluene>\n[[\n0.1  0.2\n0.3\t0.5\n0.6 0.8\n]]\n',
    'noblock.vle': '<A=x>\n0.1 0.2\n',
    'rejected.vle': '[[\n0.3 0.4\n0.3 0.5\n]]\n',
    'accents.mct': '<A=Metanol>\r\n<B=Agua>\r\n2,5\r\n1\r\n0,5\r\n0,95\r\n0,05\r\n1,8\r\n1\r\n',
};
// Column and batch inputs, given inline as objects (the command line gets them as files).
const columns = {
    simple: { equilibrium: { alpha: 2 }, feeds: [{ F: 100, z: 0.46, q: 0.5 }], xD: 0.85, xB: 0.17, R: 3 },
    two: {
        equilibrium: { alpha: 2.5 },
        feeds: [{ F: 100, z: 0.6, q: 1 }, { F: 50, z: 0.3, q: 0.5 }],
        draws: [{ phase: 'liquid', F: 10, x: 0.8 }], xD: 0.95, xB: 0.05, R: 2,
    },
    low: { equilibrium: { alpha: 2.5 }, feeds: [{ F: 100, z: 0.5 }], xD: 0.95, xB: 0.05, R: 0.5 },
    typo: { equilibrium: { alpha: 2.5 }, feeds: [{ F: 100, z: 'half' }] },
    methanol: {
        equilibrium: { system: 'methanol/water', pressure: '1 atm' }, reboiler: 'steam',
        feeds: [{ F: 100, z: 0.3 }], xD: 0.9, xB: 0.02, R: 1.5,
    },
    rated: { equilibrium: { alpha: 3.1 }, feeds: [{ F: 87.3, z: 0.41, q: 1.2 }], stages: 9, feedStage: 4, R: 2.2 },
};
const batches = {
    constantR: {
        equilibrium: { alpha: 2.5 }, charge: 100, x0: 0.5, mode: 'constant-R', stages: 5, R: 3,
        stop: { xDavg: 0.9 }, boilup: 25,
    },
    simple: { equilibrium: { system: 'benzene/toluene' }, charge: 100, x0: 0.4, mode: 'simple', stop: { xW: 0.2 } },
    constantXd: {
        equilibrium: { system: 'benzene/toluene' }, charge: 100, x0: 0.5, mode: 'constant-xD', stages: 6, xD: 0.95,
        stop: { xW: 0.1 },
    },
    refused: {
        equilibrium: { alpha: 2.5 }, charge: 100, x0: 0.5, mode: 'constant-xD', stages: 2, xD: 0.99,
        stop: { xW: 0.1 },
    },
};

const designCases = [
    { json: true },
    {},
    { json: true, decimal: ',', lang: 'ESP' },
    { lang: 'ESP', decimal: ',', alpha: '2,5', q: '1', r: '2.5' },
    { json: true, r: '1', lang: 'ESP' },
    { json: true, xd: '1.2' },
    { json: true, alpha: 'abc' },
    { json: true, alpha: '', lang: 'ESP' },
    { json: true, alpha: '1.0000001', q: '-0.37', zf: '0.123456789', xd: '0.99999', xb: '1e-5', r: '123.456', e: '0.47' },
    { json: true, q: '1.0', zf: '0.5', r: '1.7882' },
    { json: true, q: '0', e: '0.5', r: '2.75' },
    { json: true, analysis: true, murphree: '0.7' },
    { analysis: true, murphree: '0,7', decimal: ',', lang: 'ESP' },
    { json: true, analysis: true, r: '1' },
    { json: true, analysis: true, q: '1.5', xd: '0.999', xb: '0.001', alpha: '1.3', r: '20' },
    { summary: true },
    { summary: true, lang: 'ESP', decimal: ',', q: '0,5' },
    { json: true, table: 'table.vle' },
    { table: 'table.vle', alpha: '3' },
    { table: 'noblock.vle' },
    { table: 'rejected.vle' },
    { table: 'missing.vle', lang: 'ESP' },
    { json: true, case: 'accents.mct' },
    { case: 'accents.mct', r: '3', summary: true, lang: 'ESP' },
    { json: true, system: 'benzene/toluene', txy: true },
    { system: 'ethanol/water', txy: true, lang: 'ESP', decimal: ',' },
    { json: true, system: 'methanol/water', pressure: '50 kPa', model: 'nrtl', points: '21', analysis: true },
    { json: true, system: 'acetone/chloroform', model: 'dortmund', xd: '0.6', xb: '0.1', zf: '0.3' },
    { json: true, system: 'benzene/unobtainium' },
    { json: true, system: 'benzene/toluene', energy: true, ponchon: true, 'feed-temperature': '350' },
    { system: 'benzene/toluene', energy: true, 'reflux-temperature': '340', 'feed-flow': '80' },
    { json: true, system: 'benzene/toluene', energy: true, xd: '0.999', r: '1.5' },
    { json: true, energy: true },
    { json: true, system: 'benzene/toluene', sizing: true },
    { system: 'benzene/toluene', sizing: true, units: 'us', lang: 'ESP', decimal: ',' },
    { json: true, system: 'methanol/water', sizing: true, 'sizing-option': 'efficiency=duss-taylor' },
    { json: true, sizing: true },
    { json: true, equilibrium: true, system: 'benzene/toluene' },
    { equilibrium: true, system: 'acetone/chloroform', lang: 'ESP' },
    { pressure: '1 atm' },
];

const fileCases = [
    [{ json: true, zf: '0,5', decimal: ',', save: 'saved.mct' }, 'saved.mct'],
    [{ system: 'benzene/toluene', energy: true, 'feed-flow': '80', save: 'system.mct' }, 'system.mct'],
    [{ json: true, system: 'benzene/toluene', 'vle-out': 'generated.vle' }, 'generated.vle'],
    [{ json: true, column: columns.two, save: 'column.mct' }, 'column.mct'],
];

const otherCases = [
    { json: true, column: columns.simple },
    { column: columns.two, lang: 'ESP', decimal: ',' },
    { json: true, column: columns.low, lang: 'ESP' },
    { json: true, column: columns.typo },
    { column: columns.methanol },
    { json: true, column: columns.rated },
    { json: true, column: columns.methanol, sizing: true },
    { json: true, column: columns.simple, r: '2' },
    { json: true, batch: batches.constantR },
    { batch: batches.constantR, lang: 'ESP', decimal: ',' },
    { json: true, batch: batches.simple },
    { json: true, batch: batches.refused, lang: 'ESP' },
    { batch: batches.constantR, analysis: true },
    { json: true, exercise: '2-0007QF1' },
    { exercise: '1-0000001', lang: 'ESP', decimal: ',' },
    { json: true, exam: '3', seed: '42', level: '2' },
    { exam: '2', seed: '7', level: '3', lang: 'ESP' },
    { exam: '2', exercise: '1-0000001' },
    { seed: '4' },
];

let run;
let work;

// Equal texts, or a failure that shows where they part (the whole texts can be long).
function sameText(actual, expected, what) {
    if (actual === expected) return;
    let at = 0;
    while (at < actual.length && actual[at] === expected[at]) ++at;
    const show = (text) => JSON.stringify(text.slice(Math.max(0, at - 60), at + 60));
    assert.fail(`${what} differs at ${at}:\n  module:     ${show(actual)}\n  zorvek-cli: ${show(expected)}`);
}

// The request as zorvek-cli's command line, in a scratch folder holding the files it names; an inline
// column or batch is written there as a JSON file.
function commandLine(request) {
    const args = [];
    for (const [key, value] of Object.entries(request)) {
        if (key === 'files') continue;
        if (value === true) {
            args.push(`--${key}`);
        } else if (typeof value === 'object') {
            const name = `${key}-input.json`;
            fs.writeFileSync(path.join(work, name), JSON.stringify(value, null, 1));
            args.push(`--${key}`, name);
        } else {
            args.push(`--${key}`, value);
        }
    }
    return args;
}

function withFiles(request) {
    const named = {};
    for (const key of ['table', 'case'])
        if (typeof request[key] === 'string' && inputs[request[key]] !== undefined) named[request[key]] = inputs[request[key]];
    return Object.keys(named).length ? { ...request, files: named } : request;
}

function expectSameAsCli(request, written) {
    const args = commandLine(request);
    for (const name of written ? [written] : []) fs.rmSync(path.join(work, name), { force: true });
    const printed = spawnSync(cli, args, { cwd: work, encoding: 'utf8', env: nativeEnvironment });
    const reply = run(withFiles(request));
    const line = `zorvek-cli ${args.join(' ')}`;
    assert.equal(reply.status, printed.status, line);
    sameText(reply.out, printed.stdout, `${line}: standard output`);
    sameText(reply.err, printed.stderr, `${line}: standard error`);
    if (written) {
        assert.deepEqual(Object.keys(reply.files), [written], line);
        const bytes = fs.readFileSync(path.join(work, written));
        assert.ok(Buffer.from(reply.files[written], 'utf8').equals(bytes), `${line}: ${written} differs`);
    } else {
        assert.deepEqual(reply.files, {}, line);
    }
}

before(async () => {
    assert.ok(fs.existsSync(cli), `the native zorvek-cli is needed: ${cli}`);
    run = await loadModule();
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvek-parity-'));
    for (const [name, text] of Object.entries(inputs)) fs.writeFileSync(path.join(work, name), text);
});
after(() => fs.rmSync(work, { recursive: true, force: true }));

describe('the module prints what zorvek-cli prints', () => {
    test('design cases, tables, components, the analysis and energy', () => {
        for (const request of designCases) expectSameAsCli(request);
    });
    test('files written hold the same bytes, and read back the same', () => {
        for (const [request, written] of fileCases) {
            expectSameAsCli(request, written);
            // The written case, read back as the window opens it.
            inputs[written] = fs.readFileSync(path.join(work, written), 'utf8');
        }
        expectSameAsCli({ json: true, case: 'saved.mct' });
        expectSameAsCli({ case: 'system.mct', json: true, energy: true, ponchon: true });
        expectSameAsCli({ case: 'column.mct', lang: 'ESP' });
        expectSameAsCli({ json: true, table: 'generated.vle' });
    });
    test('general columns, batch distillation, exercises and exams', () => {
        for (const request of otherCases) expectSameAsCli(request);
    });
});

describe('a request the command line could not have written', () => {
    // Usage errors of the request itself name the key, where zorvek-cli names its option.
    test('is a usage error of one line naming the key, and nothing else', () => {
        for (const [request, key] of [
            [{ json: true, nonsense: true }, 'nonsense'],
            [{ json: true, exercise: '3-00000X0' }, 'exercise'],
            [{ json: true, r: 2 }, 'r'],
            [{ json: true, files: 'x' }, 'files'],
            ['{"json": true', ''],
            ['[1, 2]', ''],
        ]) {
            const reply = run(request);
            assert.equal(reply.status, 2, JSON.stringify(request));
            assert.equal(reply.out, '');
            assert.match(reply.err, /^request: [^\n]*\n$/);
            if (key) assert.ok(reply.err.includes(key), reply.err);
            assert.deepEqual(reply.files, {});
        }
    });
});

describe('the diagram and the worked solution the page shows', () => {
    // The SVG is the drawing core's, as zorvek-cli --svg writes it at the same size.
    test('the diagram is zorvek-cli\'s SVG, and the reply beside it is zorvek-cli\'s', () => {
        for (const request of [
            { json: true },
            { json: true, lang: 'ESP', decimal: ',', r: '1' }, // rejected: drawn as far as it got
            { json: true, table: 'table.vle' },
            { json: true, system: 'ethanol/water', xd: '0.8' },
            { json: true, column: columns.two, lang: 'ESP' },
        ]) {
            const args = [...commandLine(request), '--svg', 'diagram.svg', '--size', '700x700'];
            fs.rmSync(path.join(work, 'diagram.svg'), { force: true });
            const printed = spawnSync(cli, args, { cwd: work, encoding: 'utf8', env: nativeEnvironment });
            const reply = run.design(withFiles(request), 700, 700, false);
            const line = `zorvek-cli ${args.join(' ')}`;
            assert.equal(reply.status, printed.status, line);
            sameText(reply.out, printed.stdout, `${line}: standard output`);
            sameText(reply.picture.svg, fs.readFileSync(path.join(work, 'diagram.svg'), 'utf8'), `${line}: SVG`);
        }
    });

    // The batch run's pictures: the diagram of the run's end and the curves, as zorvek-cli --batch writes
    // them with --svg and --svg-curves.
    test('the batch run\'s diagram and curves are zorvek-cli\'s SVG', () => {
        for (const [request, size] of [
            [{ json: true, batch: batches.constantR }, [700, 700]],
            [{ batch: batches.constantXd, lang: 'ESP', decimal: ',' }, [900, 600]],
        ]) {
            const args = [...commandLine(request), '--svg', 'end.svg', '--svg-curves', 'curves.svg', '--size',
                `${size[0]}x${size[1]}`];
            for (const name of ['end.svg', 'curves.svg']) fs.rmSync(path.join(work, name), { force: true });
            const printed = spawnSync(cli, args, { cwd: work, encoding: 'utf8', env: nativeEnvironment });
            const [width, height] = size;
            const reply = run.batch(request, { width, height, curvesWidth: width, curvesHeight: height });
            const line = `zorvek-cli ${args.join(' ')}`;
            assert.equal(reply.status, printed.status, line);
            assert.equal(printed.status, 0, line);
            sameText(reply.out, printed.stdout, `${line}: standard output`);
            sameText(reply.pictures.diagram, fs.readFileSync(path.join(work, 'end.svg'), 'utf8'), `${line}: diagram`);
            sameText(reply.pictures.curves, fs.readFileSync(path.join(work, 'curves.svg'), 'utf8'), `${line}: curves`);
            assert.equal(reply.pictures.moment, reply.pictures.points - 1);
        }
        // Another moment draws another diagram; a refused run draws nothing.
        const first = run.batch({ batch: batches.constantR }, { moment: 0 });
        assert.equal(first.pictures.moment, 0);
        assert.ok(first.pictures.diagram.includes('D/W0 = 0 '), first.pictures.momentLine);
        assert.equal(run.batch({ batch: batches.refused }).pictures, null);
    });

    test('the markers stand on the points the diagram draws', () => {
        // The start-up case: xB 0.17, zF 0.46, xD 0.85 on the diagonal of a plot box 650 pixels square.
        const reply = run.design({ json: true }, 700, 700, false);
        const [e, h, f, K] = reply.picture.box;
        const data = JSON.parse(reply.out);
        const [xq, yq] = data.texts.qPoint.match(/[\d.]+/g).map(Number);
        const expected = [[0.17, 0.17], [xq, yq], [0.85, 0.85], [0.46, 0.46]];
        reply.picture.markers.forEach(([X, Y], k) => {
            const [x, y] = expected[k];
            assert.ok(Math.abs(X - (e + x * f)) < 0.01 && Math.abs(Y - (h - y * K)) < 0.01, `marker ${k}`);
        });
        // A case refused before its lines has no q-point marker; a file that cannot be read, no picture.
        assert.deepEqual(run.design({ json: true, alpha: 'abc' }).picture.markers.map((m) => m !== null),
            [true, false, true, true]);
        assert.equal(run.design({ json: true, table: 'missing.vle' }).picture, null);
    });

    test('the worked solution of a solved case, in its language and decimal symbol', () => {
        const english = run.design({ json: true });
        const spanish = run.design({ json: true, lang: 'ESP', decimal: ',' });
        for (const [reply, plates] of [[english, '7.55'], [spanish, '7,55']]) {
            assert.equal(JSON.parse(reply.out).texts.plates, plates);
            assert.ok(reply.solution.startsWith('<main'), reply.solution.slice(0, 80));
            assert.ok(reply.solution.includes(plates));
            assert.ok(reply.solution.includes('src="zorvek-diagram.svg"'));
        }
        assert.notEqual(english.solution, spanish.solution);
        assert.equal(run.design({ json: true, r: '1' }).solution, ''); // a rejected case has none
    });
});
