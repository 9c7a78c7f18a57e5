// Paints the program's frames on a canvas, at the display's own resolution.

const FAMILY = 'Periapsis';
const HUGE_SIZE = 1000;
const MOST_STENCILS = 48;

const css = (color) => `#${color.toString(16).padStart(6, '0')}`;
const channels = (color) => [color >> 16, (color >> 8) & 255, color & 255];

function scratch(width, height, options) {
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  return canvas.getContext('2d', options);
}

export class Easel {
  #canvas;
  #context;
  #ratio = 1;  // Device pixels to a scene pixel.
  #top = 0;
  #background;
  #isStale = false;
  #images = new Map();
  #toFetch = [];
  #stencils = new Map();
  #glow;

  constructor(canvas) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('2d', { alpha: false });
    addEventListener('resize', () => { this.#isStale = true; });
  }

  async loadFont() {
    document.fonts.add(await new FontFace(FAMILY, 'url(font/font.ttf)').load());
  }

  advance(character) {
    this.#context.font = `${HUGE_SIZE}px ${FAMILY}`;
    return this.#context.measureText(String.fromCodePoint(character)).width / HUGE_SIZE;
  }

  /** Pictures are fetched one by one after the first frame, so that it does not wait for them. */
  fetchLater(name) {
    this.#toFetch.push(name);
  }

  /** Whether the last frame needs painting again, for a new size or a picture that has come. */
  takeStale() {
    const wasStale = this.#isStale;
    this.#isStale = false;
    return wasStale;
  }

  inScene(clientX, clientY) {
    const { left, top } = this.#canvas.getBoundingClientRect();
    const scale = devicePixelRatio / this.#ratio;
    return [(clientX - left) * scale, (clientY - top) * scale + this.#top];
  }

  begin(width, height, top, scale, offscreen, background) {
    const fitted = Math.min(innerWidth / width, innerHeight / (height - top)) * devicePixelRatio;
    this.#ratio = offscreen ? fitted : scale;
    this.#top = top;
    this.#place(Math.round(width * this.#ratio), Math.round((height - top) * this.#ratio));
    if (background !== this.#background) document.body.style.background = css(background);
    this.#background = background;
    this.box([0, 0, width, height], 0, background, background, 1);
    if (this.#toFetch.length > 0) this.#fetchAll(this.#toFetch.splice(0));
  }

  box(edges, radius, top, bottom, opacity, inset) {
    const context = this.#context;
    const [x, y, width, height] = this.#inPixels(edges, inset ? this.#hairline() : 0);
    let fill = css(top);
    if (bottom !== top) {
      fill = context.createLinearGradient(0, y, 0, y + height);
      fill.addColorStop(0, css(top));
      fill.addColorStop(1, css(bottom));
    }
    context.globalAlpha = opacity;
    context.fillStyle = fill;
    context.beginPath();
    context.roundRect(x, y, width, height, radius * this.#ratio);
    context.fill();
  }

  text(text, x, baseline, size, color, opacity) {
    const context = this.#context;
    context.globalAlpha = opacity;
    context.fillStyle = css(color);
    context.font = `${size * this.#ratio}px ${FAMILY}`;
    context.textRendering = 'geometricPrecision';  // Unrounded widths, as they were measured.
    context.fillText(text, x * this.#ratio, Math.round((baseline - this.#top) * this.#ratio));
  }

  picture(name, frame, frames, edges, tint, opacity) {
    const image = this.#image(name);
    const [x, y, width, height] = this.#inPixels(edges);
    if (!image || width < 1 || height < 1) return;

    const key = [name, frame, width, height, tint].join();
    if (!this.#stencils.has(key)) {
      if (this.#stencils.size > MOST_STENCILS) this.#stencils.clear();
      const stencil = scratch(width, height);
      const frameWidth = image.width / frames;
      stencil.imageSmoothingQuality = 'high';
      stencil.drawImage(image, frame * frameWidth, 0, frameWidth, image.height, 0, 0, width, height);
      stencil.globalCompositeOperation = 'source-in';
      stencil.fillStyle = css(tint);
      stencil.fillRect(0, 0, width, height);
      this.#stencils.set(key, stencil.canvas);
    }
    this.#context.globalAlpha = opacity;
    this.#context.drawImage(this.#stencils.get(key), x, y);
  }

  /** One small bitmap of the particle's colour, enlarged, with the gaps ruled over it. */
  glow(name, levels, columns, rows, pitch, oneParticle) {
    const image = this.#image(name);
    if (!image) return;
    const key = [columns, rows, this.#background].join();
    if (this.#glow?.key !== key) {
      const bitmap = new ImageData(columns, rows);
      const palette = this.#palette(image, oneParticle);
      this.#glow = { key, bitmap, palette, small: scratch(columns, rows) };
    }
    const { bitmap, palette, small } = this.#glow;
    const pixels = new Uint32Array(bitmap.data.buffer);
    for (let cell = 0; cell < levels.length; ++cell) pixels[cell] = palette[levels[cell]];
    small.putImageData(bitmap, 0, 0);

    const context = this.#context;
    const side = pitch * this.#ratio;
    const gap = this.#hairline();
    const left = -Math.floor(side / 2);
    const top = left - this.#top * this.#ratio;
    context.imageSmoothingEnabled = false;
    context.drawImage(small.canvas, left, top, columns * side, rows * side);
    context.fillStyle = css(this.#background);
    for (let column = 1; column <= columns; ++column) {
      context.fillRect(Math.round(left + column * side) - gap, 0, gap, this.#canvas.height);
    }
    for (let row = 1; row <= rows; ++row) {
      context.fillRect(0, Math.round(top + row * side) - gap, this.#canvas.width, gap);
    }
  }

  /** The background with each level's worth of the particle added to it. */
  #palette(particle, oneParticle) {
    const probe = scratch(particle.width, particle.height, { willReadFrequently: true });
    probe.drawImage(particle, 0, 0);
    const light = probe.getImageData(particle.width >> 1, particle.height >> 1, 1, 1).data;
    const palette = new Uint8ClampedArray(256 * 4).fill(255);
    for (let level = 0; level < 256; ++level) {
      const strength = (light[3] / 255) * (level / oneParticle);
      palette.set(channels(this.#background).map((base, at) => base + light[at] * strength),
                  level * 4);
    }
    return new Uint32Array(palette.buffer);
  }

  /** Centres the canvas, on whole device pixels so that nothing is blurred. */
  #place(width, height) {
    const canvas = this.#canvas;
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
    const length = (pixels) => `${pixels / devicePixelRatio}px`;
    const margin = (room, pixels) => Math.max(Math.floor((room * devicePixelRatio - pixels) / 2), 0);
    Object.assign(canvas.style, {
      width: length(width),
      height: length(height),
      left: length(margin(innerWidth, width)),
      top: length(margin(innerHeight, height)),
    });
  }

  /** A scene pixel in whole device pixels, and never none. */
  #hairline() {
    return Math.max(Math.round(this.#ratio), 1);
  }

  #inPixels([x0, y0, x1, y1], inset = 0) {
    const [left, top, right, bottom] =
        [x0, y0 - this.#top, x1, y1 - this.#top].map((edge) => Math.round(edge * this.#ratio));
    return [left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset];
  }

  /** The picture if it is here. If it is not, it is sent for, and the frame painted again. */
  #image(name) {
    const image = this.#fetch(name);
    if (image.naturalWidth > 0 && image.complete) return image;
    image.onload = () => { this.#isStale = true; };
    return null;
  }

  #fetch(name) {
    if (!this.#images.has(name)) {
      this.#images.set(name, Object.assign(new Image(), { src: `pictures/${name}.png` }));
    }
    return this.#images.get(name);
  }

  async #fetchAll(names) {
    for (const name of names) {
      await this.#fetch(name).decode().catch(() => console.warn(`periapsis: ${name} is missing`));
    }
  }
}
