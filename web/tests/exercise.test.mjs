// The exercise mode's replies from the WebAssembly module against the native libraries' (the test
// program exercise_replies of the native build), byte for byte: a student's session with right and
// wrong clicks, hints, steps done, undo and redo, in both languages and decimal symbols, with the
// construction diagram as SVG at several sizes. ZORVEK_EXERCISE_REPLIES names the native program
// (default: build/tests/web/exercise_replies of the repository), ZORVEK_DATA the component library's
// folder (default: build/share/zorvek/thermo).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';

import { loadModule, repository } from './module.mjs';

const program = process.env.ZORVEK_EXERCISE_REPLIES || path.join(repository, 'build', 'tests', 'web', 'exercise_replies');
const data = process.env.ZORVEK_DATA || path.join(path.dirname(path.dirname(path.dirname(program))), 'share', 'zorvek', 'thermo');
// As in parity.test.mjs: the generic exp, log and pow, the same code as the module's C library's.
const nativeEnvironment = { ...process.env, GLIBC_TUNABLES: 'glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4' };

const es = { lang: 'ESP', decimal: ',' };
const size = (width, height) => ({ width, height });
const session = [
    { op: 'view', ...size(640, 480) },
    { op: 'start', code: '1-0000001', ...es, ...size(600, 600) },
    { op: 'click', x: 0.5, y: 0.2, pixelsPerUnit: 550, ...es, ...size(600, 600) }, // off the diagonal
    { op: 'hint', ...es, ...size(600, 600) },
    ...Array.from({ length: 8 }, () => ({ op: 'next', ...size(800, 500) })),
    { op: 'click', x: 0.1, y: 0.9, pixelsPerUnit: 550, ...size(1600, 1000) }, // a wrong corner
    { op: 'undo', ...es, ...size(600, 600) },
    { op: 'redo', ...size(333, 777) },
    { op: 'view' }, // no size: no picture
    { op: 'new', level: 3, seed: 77, ...size(700, 700) }, // an exercise on the component library
    ...Array.from({ length: 30 }, () => ({ op: 'next', ...es, ...size(700, 700) })),
    { op: 'view', width: -3, height: 1e9 },
];

test('the exercise replies, pictures included, are the native ones byte for byte', async () => {
    const native = spawnSync(program, [data], {
        input: session.map((command) => JSON.stringify(command)).join('\n') + '\n',
        encoding: 'utf8', env: nativeEnvironment, maxBuffer: 64 * 1024 * 1024,
    });
    assert.equal(native.status, 0, `${program}: ${native.stderr || native.error}`);
    const expected = native.stdout.split('\n').slice(0, -1);
    assert.equal(expected.length, session.length);
    const run = await loadModule();
    session.forEach((command, i) => {
        const reply = run.exercise(command);
        assert.equal(reply, expected[i], `command ${i}: ${JSON.stringify(command)}`);
        const parsed = JSON.parse(reply);
        assert.equal(parsed.picture === null, command.width === undefined, `command ${i}`);
    });
    // The session went where it was meant to: the steps done, the wrong click drawn, the end reached.
    const replies = expected.map((line) => JSON.parse(line));
    assert.equal(replies[11].done, 8);
    assert.match(replies[12].picture.svg, /stroke="#dc0000"/);
    assert.ok(replies.at(-2).complete);
    assert.deepEqual([replies.at(-1).picture.width, replies.at(-1).picture.height], [100, 10000]);
});
