// Tells the game's screens apart by their pixels: a screenshot of the canvas is compared, art
// pixel by art pixel, with the pictures the game draws the screen from.
import { readFileSync } from 'node:fs';
import { decodePng } from './png.mjs';

const ART_WIDTH = 400, ART_HEIGHT = 300;
const CLOSE = 40;  // summed over red, green and blue: the same colour, drawn by another renderer

function art(dataDir, ...layers) {
  const [base, ...over] = layers.map((name) => decodePng(readFileSync(`${dataDir}/Gfx/${name}`)));
  const rgba = Buffer.from(base.rgba);
  for (const layer of over) {
    for (let i = 0; i < rgba.length; i += 4) {
      const a = layer.rgba[i + 3] / 255;
      for (let c = 0; c < 3; ++c) rgba[i + c] = Math.round(layer.rgba[i + c] * a + rgba[i + c] * (1 - a));
    }
  }
  return { width: base.width, height: base.height, rgba };
}

// The screens a test looks for, each as the picture filling the screen.
export function gameScreens(dataDir) {
  return {
    title: art(dataDir, 'Intro/titleScreen.png'),
    drillpod: art(dataDir, 'Rooms/imgDrillpod.png', 'Rooms/imgDrillpodForeground.png'),
    graveyard: art(dataDir, 'Rooms/imgGraveyard.png', 'Rooms/imgGraveyardForeground.png'),
    monolith: art(dataDir, 'Rooms/imgMonolith.png', 'Rooms/imgMonolithForeground.png'),
  };
}

// The share of art pixels of `shot` (a screenshot of the whole picture, at any whole scale)
// that show `picture`'s colour there.
export function likeness(shot, picture) {
  let same = 0;
  for (let y = 0; y < ART_HEIGHT; ++y) {
    const sy = Math.floor(((y + 0.5) * shot.height) / ART_HEIGHT);
    for (let x = 0; x < ART_WIDTH; ++x) {
      const sx = Math.floor(((x + 0.5) * shot.width) / ART_WIDTH);
      const s = (sy * shot.width + sx) * 4, p = (y * picture.width + x) * 4;
      const difference = Math.abs(shot.rgba[s] - picture.rgba[p]) + Math.abs(shot.rgba[s + 1] - picture.rgba[p + 1]) +
        Math.abs(shot.rgba[s + 2] - picture.rgba[p + 2]);
      if (difference <= CLOSE) ++same;
    }
  }
  return same / (ART_WIDTH * ART_HEIGHT);
}

// The name of the screen `shot` shows, or null when it is none of them: most of the picture
// must be there, sprites, messages and the health bar drawn over the rest.
export function whichScreen(shot, screens) {
  let best = null, bestLikeness = 0.6;
  for (const [name, picture] of Object.entries(screens)) {
    const l = likeness(shot, picture);
    if (l > bestLikeness) [best, bestLikeness] = [name, l];
  }
  return best;
}

// Pixels of the ending's yellow robots line.
export function yellowPixels(shot) {
  let yellow = 0;
  for (let i = 0; i < shot.rgba.length; i += 4)
    if (shot.rgba[i] >= 240 && shot.rgba[i + 1] >= 240 && shot.rgba[i + 2] <= 16) ++yellow;
  return yellow;
}
