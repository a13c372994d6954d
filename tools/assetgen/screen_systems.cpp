// The systems check: the battle robot's own diagnostic display. Its systems report OK beside
// a hologram of the robot, and the control panel below lists the keys.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog.h"
#include "palette.h"
#include "hero_robot.h"
#include "screen_paint.h"
#include "text.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

enum class Key { Left, Right, Up, Down, Letter };

void grid(Canvas& c) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Rgba col = ((y >> 1) & 1) ? pal::ink : pal::rgb(18, 18, 32);
            if ((x % 20 == 0 && y % 2 == 0) || (y % 20 == 0 && x % 2 == 0)) col = pal::night;
            c.set(x, y, col);
        }
}

// A panel with cut corners, a bright top-left border and an optional title tab.
void panel(Canvas& c, int x0, int y0, int x1, int y1, const std::string& title) {
    constexpr int cut = 5;
    std::vector<std::pair<int, int>> outline = {{x0 + cut, y0}, {x1 - cut, y0}, {x1, y0 + cut}, {x1, y1 - cut},
                                                {x1 - cut, y1}, {x0 + cut, y1}, {x0, y1 - cut}, {x0, y0 + cut}};
    screen::Mask inside(kWidth, kHeight);
    inside.polygon(outline);
    for (int y = y0; y <= y1 + 1; ++y)
        for (int x = x0; x <= x1 + 1; ++x) {
            if (!inside.has(x, y)) continue;
            bool edge = !inside.has(x - 1, y) || !inside.has(x + 1, y) || !inside.has(x, y - 1) ||
                        !inside.has(x, y + 1);
            bool lit = !inside.has(x - 1, y) || !inside.has(x, y - 1);
            if (edge) c.set(x, y, lit ? pal::steel2 : pal::steel1);
            else if (((x + y) & 3) == 0 && ((y >> 1) & 1)) c.set(x, y, pal::night);
        }
    if (!title.empty()) {
        int w = textWidth(title) + 10;
        c.fillRect(x0 + 10, y0 - 6, x0 + 10 + w, y0 + 7, pal::steel1);
        c.fillRect(x0 + 10, y0 - 6, x0 + 10 + w, y0 - 6, pal::steel2);
        c.fillRect(x0 + 10, y0 + 7, x0 + 10 + w, y0 + 7, pal::steel0);
        drawText(c, title, x0 + 15, y0 - 9, pal::white);
    }
}

void arrowIcon(Canvas& c, int cx, int cy, Key key, Rgba col) {
    for (int i = 0; i <= 3; ++i)
        for (int j = -i; j <= i; ++j) {
            switch (key) {
                case Key::Left: c.set(cx - 3 + i, cy + j, col); break;
                case Key::Right: c.set(cx + 3 - i, cy + j, col); break;
                case Key::Up: c.set(cx + j, cy - 3 + i, col); break;
                case Key::Down: c.set(cx + j, cy + 3 - i, col); break;
                case Key::Letter: break;
            }
        }
}

// A key cap 14 pixels tall with its label or arrow; returns its width.
int keycap(Canvas& c, int x, int y, Key key, const std::string& label = "") {
    int w = key == Key::Letter ? textWidth(label) + 7 : 15;
    c.fillRect(x, y, x + w - 1, y + 13, pal::gun2);
    c.fillRect(x + 1, y + 1, x + w - 2, y + 11, pal::gun3);
    c.fillRect(x + 1, y + 12, x + w - 2, y + 12, pal::gun1);
    c.fillRect(x, y + 13, x + w - 1, y + 13, pal::gun0);
    c.set(x, y, pal::ink);
    c.set(x + w - 1, y, pal::ink);
    c.set(x, y + 13, pal::ink);
    c.set(x + w - 1, y + 13, pal::ink);
    c.fillRect(x + 1, y + 1, x + w - 2, y + 1, pal::white);
    if (key == Key::Letter) drawText(c, label, x + 4, y - 1, pal::ink);
    else arrowIcon(c, x + w / 2, y + 6, key, pal::ink);
    return w;
}

void statusLine(Canvas& c, int x, int y, const std::string& name) {
    constexpr int kColumns = 17;
    drawText(c, name, x, y, pal::steel3);
    for (int i = int(name.size()) + 1; i < kColumns - 1; ++i) c.set(x + i * 8 + 3, y + 12, pal::steel1);
    drawText(c, "OK", x + kColumns * 8, y, pal::toxic2);
    c.fillRect(x + kColumns * 8 - 6, y + 7, x + kColumns * 8 - 4, y + 9, pal::toxic1);  // status lamp
}

// The robot as the scanner sees it: the very machine the player fights with, in its own
// cobalt and brass, turned to face the diagnostics, with the scanner's bright lines running
// across it.
void hologram(Canvas& c, int cx, int groundY) {
    hero::Pose guard;
    guard.farWrist = {-26, -70};
    guard.nearWrist = {-13, -63};
    constexpr double kScale = 1.35;
    const Canvas robot = hero::drawRobotLarge(guard, kScale);
    int sole = 0;
    for (int y = 0; y < robot.height(); ++y)
        for (int x = 0; x < robot.width(); ++x)
            if (robot.get(x, y).a) sole = y;
    // Each shade of a scan line is the next lighter one of its own ramp: the lines shimmer
    // without washing out the armour's colours.
    const std::vector<std::vector<Rgba>> ramps = {{pal::cobalt0, pal::cobalt1, pal::cobalt2, pal::cobalt3, pal::rim},
                                                  {pal::brass0, pal::brass1, pal::brass2, pal::brass3},
                                                  {pal::gun0, pal::gun1, pal::gun2, pal::gun3},
                                                  {pal::steel0, pal::steel1, pal::steel2, pal::steel3}};
    auto lighter = [&](Rgba p) {
        for (const auto& ramp : ramps)
            for (size_t i = 0; i + 1 < ramp.size(); ++i)
                if (ramp[i] == p) return ramp[i + 1];
        return p;
    };
    const int left = cx - robot.width() / 2, top = groundY - sole;
    for (int y = 0; y < robot.height(); ++y)
        for (int x = 0; x < robot.width(); ++x) {
            const Rgba p = robot.get(x, y);
            if (p.a == 0) continue;
            c.set(left + x, top + y, (top + y) % 4 == 0 ? lighter(p) : p);
        }
    // The scanner's floor ring.
    for (int x = cx - 48; x <= cx + 48; ++x) {
        double t = (x - cx) / 48.0;
        int dy = static_cast<int>(4 * std::sqrt(std::max(0.0, 1 - t * t)));
        c.set(x, groundY + 1 + dy, pal::glow);
        c.set(x, groundY + 1 - dy, (x & 1) ? pal::steel2 : pal::steel1);
    }
}

void chargeBar(Canvas& c, int x, int y) {
    drawText(c, "CHARGE", x, y, pal::steel3);
    int bx = x + 56;
    c.fillRect(bx, y + 4, bx + 90, y + 12, pal::steel0);
    for (int i = 0; i < 11; ++i) {
        int sx = bx + 2 + i * 8;
        c.fillRect(sx, y + 6, sx + 5, y + 10, pal::toxic1);
        c.fillRect(sx, y + 6, sx + 5, y + 6, pal::toxic2);
    }
    drawText(c, "100%", bx + 96, y, pal::toxic2);
}

Canvas systemsCheck() {
    Canvas c(kWidth, kHeight);
    grid(c);

    // Title bar.
    c.fillRect(6, 5, kWidth - 7, 22, pal::steel0);
    c.fillRect(6, 5, kWidth - 7, 5, pal::steel2);
    c.fillRect(6, 22, kWidth - 7, 22, pal::ink);
    drawText(c, "BATTLE ROBOT  //  SYSTEMS CHECK", 14, 4, pal::white);
    drawText(c, "UNIT 07", kWidth - 14 - textWidth("UNIT 07"), 4, pal::glow);

    panel(c, 8, 36, 214, 182, "DIAGNOSTICS");
    const char* systems[] = {"POWER CORE", "VISOR OPTICS", "SERVO MOTORS", "FIST ACTUATORS", "ARMOUR PLATING",
                             "ELECTROBLAST"};
    int y = 44;
    for (const char* name : systems) {
        statusLine(c, 18, y, name);
        y += 16;
    }
    chargeBar(c, 18, y + 4);
    drawText(c, "STATUS: READY", 18, y + 20, pal::yellow);

    panel(c, 222, 36, 391, 182, "SCAN");
    hologram(c, 306, 171);

    // The panel's keys are drawn by the game over it: they are the keys the player has bound.
    panel(c, 8, 194, 391, 270, "CONTROLS");

    const std::string go = "ALL SYSTEMS OK - PRESS ANY KEY";
    drawText(c, go, (kWidth - textWidth(go)) / 2 + 1, 277, pal::ink);
    drawText(c, go, (kWidth - textWidth(go)) / 2, 276, pal::toxic2);
    return c;
}

// The pieces the game builds the CONTROLS panel's key caps from, in cells of 15 x 14: the four
// arrow keys, then a cap's edge column and its face column (each in the cell's first column),
// stretched to the width of the key's name.
Canvas keyCaps() {
    constexpr int kCellW = 15, kCellH = 14;
    Canvas c(kCellW * 6, kCellH);
    int x = 0;
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down}) x += keycap(c, x, 0, k);
    Canvas cap(kCellW, kCellH);
    keycap(cap, 0, 0, Key::Letter, "");
    for (int y = 0; y < kCellH; ++y) {
        c.set(x, y, cap.get(0, y));
        c.set(x + kCellW, y, cap.get(1, y));
    }
    return c;
}

const RegisterPicture systems({"Gfx\\Intro\\systemsCheck.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1,
                               0, 0, systemsCheck});

const RegisterPicture caps({"Gfx\\Intro\\keyCaps.png", 90, 14, PngKind::Rgba, 15, 14, 6, 0, 0, keyCaps});

}  // namespace
