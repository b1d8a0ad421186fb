// Loads the browser's WebAssembly module (the site's zorvek.js) in node and calls it as the page does.
// ZORVEK_SITE names the folder holding zorvek.js (default: build-web/site of the repository).
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const siteFolder = process.env.ZORVEK_SITE || path.join(repository, 'build-web', 'site');

export async function loadModule() {
    const require = createRequire(import.meta.url);
    const createZorvek = require(path.join(siteFolder, 'zorvek.js'));
    const module = await createZorvek();
    // The reply object for a request object, as the page's engine.js makes it.
    const run = (request) => {
        const text = typeof request === 'string' ? request : JSON.stringify(request);
        const reply = module.ccall('zorvek_run', 'number', ['string'], [text]);
        const json = module.UTF8ToString(reply);
        module._zorvek_free(reply);
        return JSON.parse(json);
    };
    // The design request as the page asks it: the reply with its picture and worked solution.
    run.design = (request, width = 700, height = 700, solution = true) => {
        const reply = module.ccall('zorvek_design', 'number', ['string', 'number', 'number', 'number'],
            [JSON.stringify(request), width, height, solution ? 1 : 0]);
        const json = module.UTF8ToString(reply);
        module._zorvek_free(reply);
        return JSON.parse(json);
    };
    // A command of the exercise mode, the reply's text as the module writes it (one exercise a module).
    run.exercise = (command) => {
        const reply = module.ccall('zorvek_exercise', 'number', ['string'], [JSON.stringify(command)]);
        const text = module.UTF8ToString(reply);
        module._zorvek_free(reply);
        return text;
    };
    // The batch request with the diagram of a moment (-1: the run's end) and the curves.
    run.batch = (request, { width = 700, height = 700, curvesWidth = 700, curvesHeight = 700, moment = -1,
        timeAxis = false } = {}) => {
        const reply = module.ccall('zorvek_batch', 'number',
            ['string', 'number', 'number', 'number', 'number', 'number', 'number'],
            [JSON.stringify(request), width, height, curvesWidth, curvesHeight, moment, timeAxis ? 1 : 0]);
        const json = module.UTF8ToString(reply);
        module._zorvek_free(reply);
        return JSON.parse(json);
    };
    return run;
}
