#pragma once
// The game's one palette (about 32 colours), in ramps of shadow -> base -> highlight, lit
// from the upper left. Every picture draws from these; keep new colours rare and add them here.

#include "canvas.h"

namespace pal {

constexpr Rgba rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return {r, g, b, a}; }

// Outlines and darkness.
constexpr Rgba ink = rgb(14, 12, 22);
constexpr Rgba night = rgb(28, 24, 42);

// Steel blue: the hero's armour.
constexpr Rgba steel0 = rgb(34, 48, 82);
constexpr Rgba steel1 = rgb(52, 84, 132);
constexpr Rgba steel2 = rgb(86, 128, 184);
constexpr Rgba steel3 = rgb(150, 190, 228);

// Cobalt: the hero's own armour, bluer and brighter than any room's steel, so that he reads
// first on every screen; his rim light catches the edges turned away from the lamp.
constexpr Rgba cobalt0 = rgb(26, 40, 92);
constexpr Rgba cobalt1 = rgb(38, 84, 172);
constexpr Rgba cobalt2 = rgb(66, 138, 232);
constexpr Rgba cobalt3 = rgb(156, 210, 255);
constexpr Rgba rim = rgb(214, 244, 255);

// Brass: the hero's knuckles, the one warm note on him that no room has.
constexpr Rgba brass0 = rgb(104, 56, 18);
constexpr Rgba brass1 = rgb(190, 116, 26);
constexpr Rgba brass2 = rgb(248, 178, 46);
constexpr Rgba brass3 = rgb(255, 234, 142);

// Gunmetal grey: joints, machinery.
constexpr Rgba gun0 = rgb(40, 42, 52);
constexpr Rgba gun1 = rgb(72, 76, 90);
constexpr Rgba gun2 = rgb(112, 118, 132);
constexpr Rgba gun3 = rgb(170, 176, 186);

// Rust orange: the enemies' metal.
constexpr Rgba rust0 = rgb(88, 36, 22);
constexpr Rgba rust1 = rgb(146, 64, 30);
constexpr Rgba rust2 = rgb(204, 110, 44);
constexpr Rgba rust3 = rgb(240, 170, 86);

// Toxic green: enemy lights, poison, the health bar.
constexpr Rgba toxic0 = rgb(30, 70, 30);
constexpr Rgba toxic1 = rgb(70, 140, 40);
constexpr Rgba toxic2 = rgb(140, 220, 60);

// Dusky purple: rooms, shadows of scenery.
constexpr Rgba dusk0 = rgb(40, 28, 60);
constexpr Rgba dusk1 = rgb(66, 46, 92);
constexpr Rgba dusk2 = rgb(102, 74, 128);
constexpr Rgba dusk3 = rgb(146, 116, 164);

// Ochre: earth, stone, lamplight.
constexpr Rgba ochre0 = rgb(84, 62, 32);
constexpr Rgba ochre1 = rgb(140, 104, 50);
constexpr Rgba ochre2 = rgb(196, 156, 78);
constexpr Rgba ochre3 = rgb(236, 208, 130);

// Signals and energy.
constexpr Rgba red0 = rgb(120, 16, 24);
constexpr Rgba red1 = rgb(210, 40, 40);
constexpr Rgba red2 = rgb(255, 110, 80);
constexpr Rgba glow = rgb(120, 230, 255);   // visor, blast
constexpr Rgba white = rgb(255, 255, 255);
constexpr Rgba yellow = rgb(255, 216, 0);   // rebuild caption, warnings

}  // namespace pal
