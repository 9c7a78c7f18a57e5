// Music and sounds. The music streams, since a whole theme decoded would take tens of megabytes.

const MUSIC_VOLUME = 0.8;  // Leaves a click room on top of the loudest chord.

export class Speaker {
  #music = Object.assign(new Audio(), { volume: MUSIC_VOLUME, preload: 'none' });
  #shouldPlay = false;
  #sounds = new Map();

  playMusic(name) {
    this.#music.src = `sounds/${name}.ogg`;
    this.resume();
  }

  pause() {
    this.#shouldPlay = false;
    this.#music.pause();
  }

  resume() {
    this.#shouldPlay = true;
    this.wake();
  }

  /**
   * A browser holds sound back until the player's first gesture, so every gesture tries again.
   * In a hidden tab the story stands still, and the music must keep time with it.
   */
  wake() {
    const music = this.#music;
    if (document.hidden) return music.pause();
    if (!this.#shouldPlay || music.ended) return;
    if (music.error) music.load();
    if (music.paused) play(music);
  }

  hasEnded() {
    return this.#music.ended;
  }

  playSound(name) {
    if (!this.#sounds.has(name)) this.#sounds.set(name, new Audio(`sounds/${name}.ogg`));
    const sound = this.#sounds.get(name);
    sound.currentTime = 0;
    play(sound);
  }
}

function play(audio) {
  audio.play().catch(() => {});  // Being refused is no fault: the game goes on in silence.
}
