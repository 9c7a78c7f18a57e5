// The functions of bridge.h. They only carry values between the program's memory and the objects
// that page.js hands over as Module.page.

mergeInto(LibraryManager.library, {
  page_run: function (program) { Module.page.run(Module, program); },
  page_end: function () { Module.page.end(); },
  page_now: function () { return Date.now(); },
  page_width: function (inDevicePixels) {
    return Math.round(innerWidth * (inDevicePixels ? devicePixelRatio : 1));
  },
  page_height: function (inDevicePixels) {
    return Math.round(innerHeight * (inDevicePixels ? devicePixelRatio : 1));
  },
  page_open: function (address) { window.open(UTF8ToString(address), '_blank', 'noopener'); },

  storage_read: function (name, failed) {
    try {
      var text = localStorage.getItem(UTF8ToString(name));
      return text === null ? 0 : allocateUTF8(text);
    } catch (denied) {
      HEAPU8[failed] = 1;
      return 0;
    }
  },
  storage_write: function (name, text) {
    try {
      localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
      return true;
    } catch (fullOrDenied) {
      return false;
    }
  },

  music_play: function (name) { Module.page.speaker.playMusic(UTF8ToString(name)); },
  music_pause: function () { Module.page.speaker.pause(); },
  music_resume: function () { Module.page.speaker.resume(); },
  music_has_ended: function () { return Module.page.speaker.hasEnded(); },
  sound_play: function (name) { Module.page.speaker.playSound(UTF8ToString(name)); },

  text_advance: function (character) { return Module.page.easel.advance(character); },
  picture_fetch: function (name) { Module.page.easel.fetchLater(UTF8ToString(name)); },

  paint_begin: function (width, height, top, scale, offscreen, background) {
    Module.page.easel.begin(width, height, top, scale, offscreen, background);
  },
  paint_glow: function (picture, levels, columns, rows, pitch, oneParticle) {
    Module.page.easel.glow(UTF8ToString(picture), HEAPU8.subarray(levels, levels + columns * rows),
                           columns, rows, pitch, oneParticle);
  },
  paint_box: function (x0, y0, x1, y1, radius, top, bottom, opacity, inset) {
    Module.page.easel.box([x0, y0, x1, y1], radius, top, bottom, opacity, inset);
  },
  paint_text: function (text, x, baseline, size, color, opacity) {
    Module.page.easel.text(UTF8ToString(text), x, baseline, size, color, opacity);
  },
  paint_picture: function (name, frame, frames, x0, y0, x1, y1, tint, opacity) {
    Module.page.easel.picture(UTF8ToString(name), frame, frames, [x0, y0, x1, y1], tint, opacity);
  },
});
