// The modes beside the design: the tabs that show them, and each mode told when the case, the language
// or the decimal symbol changes. A mode computes nothing itself: it asks the module.
import { initAnalysis } from './analysis.js';
import { initBatch, initColumn } from './columnbatch.js';
import { initExercise } from './exercise.js';
import { initSolution } from './solution.js';
import { designRequest, linkedModes } from './state.js';

const modeNames = ['design', 'solution', 'analysis', 'column', 'batch', 'exercise'];

export function initModes(page) {
    const views = {
        solution: initSolution(page),
        analysis: initAnalysis(page),
        column: initColumn(page),
        batch: initBatch(page),
        exercise: initExercise(page),
    };
    const tabs = [...document.querySelectorAll('[role=tab]')];
    let current = 'design';

    function show(mode) {
        if (!modeNames.includes(mode)) mode = 'design';
        current = mode;
        for (const tab of tabs) {
            const selected = tab.dataset.mode === mode;
            tab.setAttribute('aria-selected', String(selected));
            tab.tabIndex = selected ? 0 : -1;
            document.getElementById(`view-${tab.dataset.mode}`).hidden = !selected;
        }
        // The exercise has its own case: the entry panel steps aside.
        document.getElementById('panel').hidden = mode === 'exercise';
        document.getElementById('main').classList.toggle('wide', mode === 'exercise');
        const state = page.getState();
        if (state) state.mode = mode;
        if (views[mode]) views[mode].shown(state);
        // A mode that already holds an input gives it to the link (a case opened from a link without it).
        if (state && linkedModes.includes(mode) && state.links[mode] === undefined) state.links[mode] = views[mode].linkValue();
    }

    for (const tab of tabs) {
        tab.addEventListener('click', () => {
            show(tab.dataset.mode);
            page.remember();
        });
        // Arrow keys move between the tabs, as a tab list does.
        tab.addEventListener('keydown', (event) => {
            const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
            if (!step) return;
            const next = tabs[(tabs.indexOf(tab) + step + tabs.length) % tabs.length];
            next.focus();
            show(next.dataset.mode);
            page.remember();
        });
    }

    return {
        show,
        // The inputs a link carries opened in their modes, before the mode is shown (so a form does not
        // first solve its example).
        open(state) {
            for (const mode of linkedModes) if (state.links[mode] !== undefined) views[mode].open(state, state.links[mode]);
        },
        designRequest,
        caseChanged(state, outcome) {
            for (const [mode, view] of Object.entries(views)) view.caseChanged(state, outcome, mode === current);
        },
        languageChanged(state) {
            for (const [mode, view] of Object.entries(views)) view.languageChanged(state, mode === current);
        },
    };
}
