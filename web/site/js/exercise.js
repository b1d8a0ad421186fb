// The exercise mode: an exercise from its code (or a new one of a level), its statement, the
// construction step by step on the diagram with the verdict of each click, hints and steps done for the
// student, and the questions graded once each. The module holds the exercise and says everything; it
// draws the diagram at the element's size, with the plot box that turns a pointer into compositions.
// A click, tap or pen press on the diagram marks the next step; the buttons do it without a pointer,
// and Ctrl+Z and Ctrl+Y undo and redo a step.
import { exerciseCommand } from './engine.js';
import { t } from './texts.js';

export function initExercise(page) {
    const root = document.getElementById('exercise');
    root.innerHTML = `
      <div class="exercise-start">
        <label for="exercise-code" data-text="exerciseCode"></label>
        <input id="exercise-code" autocomplete="off" spellcheck="false" size="12">
        <button id="exercise-open" data-text="exerciseStart"></button>
        <label for="exercise-level" data-text="exerciseNew"></label>
        <select id="exercise-level"><option value="1">1</option><option value="2">2</option><option value="3">3</option></select>
        <button id="exercise-new" data-text="exerciseStart"></button>
      </div>
      <div id="exercise-error" class="error" role="alert"></div>
      <p id="exercise-statement" class="statement"></p>
      <div class="exercise-work">
        <div id="exercise-diagram" class="diagram exercise-diagram" hidden>
          <div class="picture" role="img" data-label="exerciseDiagram"></div>
          <output id="exercise-coordinates" class="coordinates" hidden></output>
        </div>
        <div class="exercise-steps">
          <p id="exercise-instruction" class="instruction"></p>
          <p id="exercise-feedback" class="feedback" aria-live="polite"></p>
          <div class="buttons">
            <button id="exercise-hint" data-text="hint"></button>
            <button id="exercise-next" data-text="showStep"></button>
            <button id="exercise-undo" data-text="undo" data-tip="undoKey"></button>
            <button id="exercise-redo" data-text="redo" data-tip="redoKey"></button>
          </div>
          <p id="exercise-progress" class="notes"></p>
          <ol id="exercise-questions" class="questions"></ol>
          <div class="buttons"><button id="exercise-grade" data-text="grade"></button></div>
          <p id="exercise-questions-line"></p>
        </div>
      </div>`;
    const $ = (id) => document.getElementById(id);
    const diagram = $('exercise-diagram');
    const picture = diagram.querySelector('.picture');
    const coordinates = $('exercise-coordinates');
    let view = null;
    let shown = null; // the picture drawn last: {svg, width, height, box}
    let code; // the code of the exercise started last
    let refusal = ''; // the module's reason for the last command it refused
    let refused = null; // that command, asked again in another language

    // The diagram's size in the page's pixels, measured where the layout puts it (none while the mode is
    // hidden: the picture drawn last stays).
    function size() {
        const hidden = diagram.hidden;
        diagram.hidden = false;
        const width = Math.round(diagram.clientWidth), height = Math.round(diagram.clientHeight);
        diagram.hidden = hidden;
        return width > 0 && height > 0 ? { width, height } : {};
    }

    function send(command) {
        const state = page.getState();
        view = exerciseCommand({ ...command, lang: state.lang, decimal: state.decimal, ...size() });
        // A refusal stays shown while the diagram is only drawn again (the mode shown, a new size).
        if (command.op !== 'view') {
            refusal = view.ok ? '' : view.error;
            refused = view.ok ? null : command;
        }
        show();
        // An exercise started is what its link carries: its code.
        if ((command.op === 'start' || command.op === 'new') && view.ok && view.started) {
            code = view.code;
            state.links.exercise = code;
            page.remember();
        }
        return view;
    }

    // A pointer's place in the picture's pixels, and the composition there through the plot box.
    function pictureAt(event) {
        const rect = picture.getBoundingClientRect();
        return [(event.clientX - rect.left) * shown.width / rect.width, (event.clientY - rect.top) * shown.height / rect.height];
    }
    function compositionAt([X, Y]) {
        const [e, h, f, K] = shown.box;
        return [(X - e) / f, (h - Y) / K];
    }

    function showPicture() {
        diagram.hidden = !view.started;
        if (view.picture && view.picture.svg) {
            picture.innerHTML = view.picture.svg;
            shown = view.picture;
            // Where the plot lies in the picture, for whoever drives the page (its tests).
            picture.dataset.box = JSON.stringify([shown.width, shown.height, ...shown.box]);
        }
        if (!view.started) coordinates.hidden = true;
    }

    function show() {
        $('exercise-error').textContent = view.ok ? refusal : view.error;
        const started = view.started;
        $('exercise-statement').textContent = started ? `${view.code} · ${view.level}. ${view.statement}` : '';
        $('exercise-instruction').textContent = started ? view.instruction : '';
        const feedback = $('exercise-feedback');
        feedback.textContent = started ? view.feedback : '';
        feedback.dataset.kind = view.right ? 'right' : view.said;
        $('exercise-progress').textContent = started ? view.progress : '';
        for (const id of ['exercise-hint', 'exercise-next']) $(id).disabled = !started || view.complete;
        $('exercise-undo').disabled = !started || !view.undo;
        $('exercise-undo').textContent = view.undo ? `${t('undo')} ${view.undo}` : t('undo');
        $('exercise-redo').disabled = !started || !view.redo;
        $('exercise-redo').textContent = view.redo ? `${t('redo')} ${view.redo}` : t('redo');
        showPicture();
        $('exercise-grade').disabled = !started;
        const list = $('exercise-questions');
        const typed = [...list.querySelectorAll('input')].map((input) => input.value);
        list.replaceChildren();
        (started ? view.questions : []).forEach((q, i) => {
            const item = document.createElement('li');
            const label = document.createElement('label');
            label.textContent = q.text;
            label.htmlFor = `exercise-answer-${i}`;
            const input = document.createElement('input');
            input.id = `exercise-answer-${i}`;
            input.inputMode = 'decimal';
            input.autocomplete = 'off';
            input.value = q.graded ? q.answer : typed[i] || '';
            input.readOnly = q.graded;
            input.addEventListener('keydown', (event) => {
                if (event.key === 'Enter') grade();
            });
            const grade_ = document.createElement('span');
            grade_.className = q.graded ? (q.right ? 'grade right' : 'grade wrong') : 'grade';
            grade_.textContent = q.grade + (q.rightAnswer ? t('rightAnswer') + q.rightAnswer : '');
            item.append(label, input, grade_);
            list.append(item);
        });
        $('exercise-questions-line').textContent = view.questionsLine || '';
    }

    function grade() {
        const inputs = [...$('exercise-questions').querySelectorAll('input')];
        inputs.forEach((input, index) => {
            if (!input.readOnly) send({ op: 'answer', index, text: input.value });
        });
    }

    $('exercise-open').addEventListener('click', () => send({ op: 'start', code: $('exercise-code').value }));
    $('exercise-code').addEventListener('keydown', (event) => {
        if (event.key === 'Enter') send({ op: 'start', code: $('exercise-code').value });
    });
    $('exercise-new').addEventListener('click', () => {
        const seed = Math.floor(Math.random() * 2 ** 30);
        const reply = send({ op: 'new', level: Number($('exercise-level').value), seed });
        if (reply.started) $('exercise-code').value = reply.code;
    });
    $('exercise-hint').addEventListener('click', () => send({ op: 'hint' }));
    $('exercise-next').addEventListener('click', () => send({ op: 'next' }));
    $('exercise-undo').addEventListener('click', () => send({ op: 'undo' }));
    $('exercise-redo').addEventListener('click', () => send({ op: 'redo' }));

    // A press of the main button, a touch or a pen marks the next step where it lands; the tolerance is
    // the desktop's, in the pixels the picture is shown at.
    picture.addEventListener('pointerdown', (event) => {
        if (!view || !view.started || !shown || event.button !== 0 || !event.isPrimary) return;
        event.preventDefault();
        const rect = picture.getBoundingClientRect();
        const [x, y] = compositionAt(pictureAt(event));
        const pixelsPerUnit = Math.min(shown.box[2], shown.box[3]) * rect.width / shown.width;
        send({ op: 'click', x, y, pixelsPerUnit });
        showCoordinates(event);
    });
    // The pointer's compositions over the plot's upper right corner while it is on the plot.
    function showCoordinates(event) {
        if (!shown || !view.started) return;
        const [x, y] = compositionAt(pictureAt(event));
        const inside = x >= 0 && x <= 1 && y >= 0 && y <= 1;
        coordinates.hidden = !inside;
        if (!inside) return;
        const number = (v) => v.toFixed(3).replace('.', page.getState().decimal);
        coordinates.textContent = `x = ${number(x)}   y = ${number(y)}`;
        const [e, h, f, K] = shown.box;
        const scale = picture.getBoundingClientRect().width / shown.width;
        coordinates.style.right = `${(shown.width - e - f + 4) * scale}px`;
        coordinates.style.top = `${(h - K + 4) * scale}px`;
    }
    picture.addEventListener('pointermove', showCoordinates);
    picture.addEventListener('pointerleave', () => {
        coordinates.hidden = true;
    });

    // Drawn again at the element's new size (a window resized, the layout changed).
    let resizePending = false;
    new ResizeObserver(() => {
        if (resizePending || !view || !view.started) return;
        resizePending = true;
        requestAnimationFrame(() => {
            resizePending = false;
            const now = size();
            if (now.width && (!shown || now.width !== shown.width || now.height !== shown.height)) send({ op: 'view' });
        });
    }).observe(diagram);

    // Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) undo and redo a step while the mode is shown; in a text field
    // they stay the field's.
    document.addEventListener('keydown', (event) => {
        if (!(event.ctrlKey || event.metaKey) || event.altKey || root.closest('[hidden]') || !view || !view.started) return;
        if (event.target instanceof HTMLInputElement || event.target instanceof HTMLTextAreaElement) return;
        const key = event.key.toLowerCase();
        const op = key === 'z' && !event.shiftKey ? 'undo' : key === 'y' || (key === 'z' && event.shiftKey) ? 'redo' : '';
        if (!op) return;
        event.preventDefault();
        send({ op });
    });
    $('exercise-grade').addEventListener('click', grade);

    return {
        shown() {
            // Also draws the diagram at the size the mode now has.
            send({ op: 'view' });
        },
        caseChanged() {},
        languageChanged(state, visible) {
            if (refused) send(refused);
            if (view) send({ op: 'view' });
        },
        // The exercise a link names, started from its code (a code that is none is refused by the module,
        // and the exercise in hand stays).
        open(state, text) {
            $('exercise-code').value = text;
            return send({ op: 'start', code: text });
        },
        linkValue: () => code,
        click(x, y, pixelsPerUnit) {
            return send({ op: 'click', x, y, pixelsPerUnit });
        },
    };
}
