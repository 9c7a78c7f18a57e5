// Starts the program, keeps its time and passes it the player's input. No rule of the game is here.

import { Easel } from './easel.js';
import { Speaker } from './speaker.js';

const FRAME_MS = 1000 / 30;
const MOST_FRAMES_AT_ONCE = 3;  // A slow display catches up; a stall is not made up for.

// In the order of Key in platform/input.h.
const KEYS = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'End', 'Space', 'Escape', 'Enter',
              'KeyI'];
const WHEEL_UNITS_TO_A_NOTCH = [100, 3, 1];  // By deltaMode: pixels, lines, pages.

class Page {
  easel = new Easel(document.querySelector('canvas'));
  speaker = new Speaker();
  #listening = new AbortController();

  run(module, program) {
    const call = (name, ...values) => module[`_on_${name}`](program, ...values);
    this.#listen(call);
    this.#keepTime(call);
  }

  /** A page cannot close itself, so it goes dark and offers to start again. */
  end() {
    this.#listening.abort();
    this.speaker.pause();
    document.querySelector('canvas').hidden = true;
    const again = document.querySelector('#again');
    again.hidden = false;
    again.focus();
    // On a new press: the one that ended the game is still to be released.
    again.onpointerdown = again.onkeydown = (event) => event.repeat || location.reload();
  }

  #keepTime(call) {
    const { signal } = this.#listening;
    let due;
    const refresh = (now) => {
      if (due === undefined || now - due > MOST_FRAMES_AT_ONCE * FRAME_MS) due = now;
      // A little early is on time, or a 60 Hz display would stutter.
      for (; due <= now + 4 && !signal.aborted; due += FRAME_MS) call('step');
      if (signal.aborted) return;
      call('paint', this.easel.takeStale());
      requestAnimationFrame(refresh);
    };
    requestAnimationFrame(refresh);
  }

  #listen(call) {
    const on = (types, handler) => {
      for (const type of types.split(' ')) {
        addEventListener(type, handler, { signal: this.#listening.signal, passive: false });
      }
    };
    const move = (event) => call('move', ...this.easel.inScene(event.clientX, event.clientY));

    // Pointer events alone, and the first finger alone: one touch is one press.
    on('pointerdown', (event) => {
      if (!event.isPrimary || event.button !== 0) return;
      move(event);
      call('press');
    });
    on('pointermove', (event) => event.isPrimary && move(event));
    on('pointerup pointercancel', (event) => event.isPrimary && call('release'));
    on('wheel', (event) => call('wheel', -event.deltaY / WHEEL_UNITS_TO_A_NOTCH[event.deltaMode]));
    on('keydown keyup', (event) => {
      const key = KEYS.indexOf(event.code.replace('NumpadEnter', 'Enter'));
      const isDown = event.type === 'keydown';
      if (key < 0 || (isDown && (event.ctrlKey || event.metaKey || event.altKey))) return;
      event.preventDefault();
      call('key', key, isDown);
    });
    on('blur', () => KEYS.forEach((_, key) => call('key', key, false)));
    on('pointerdown pointerup keydown', () => this.speaker.wake());
    on('visibilitychange', () => {
      if (document.hidden) call('leave');
      this.speaker.wake();
    });
    on('pagehide', () => call('leave'));
    // Another tab has saved. This one is out of date, and must not save over it.
    on('storage', (event) => event.key?.endsWith('.ini') && this.end());
  }
}

const page = new Page();
await page.easel.loadFont();
// The scenes take their size from the page, and a hidden frame has none yet.
while (innerWidth * innerHeight === 0) await new Promise((done) => setTimeout(done, 100));
createPeriapsis({ page, printErr: (line) => console.warn(line) });
