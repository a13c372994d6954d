// The intro text and the end message: light text in the game's font on a dark page. The
// fader uncovers them from the top, so the text starts high and the bottom stays quiet.

#include <stdexcept>
#include <string>
#include <vector>

#include "catalog.h"
#include "palette.h"
#include "screen_paint.h"
#include "text.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kMargin = 16;
// This leaves 24 pixels on each side: (400 − 352) / 2.
constexpr int kTextWidth = 44 * 8;  // the longest line, kept clear of the frame
constexpr int kLineHeight = 16;
constexpr int kBodyTop = 46;

void page(Canvas& c) {
    // The first band runs from night to night, so the upper half stays plain and only the lower
    // half darkens toward ink.
    screen::verticalBands(c, 0, kHeight - 1, {pal::night, pal::night, pal::ink});
    // A thin frame with bright corner brackets.
    constexpr int in = 5;
    for (int x = in; x < kWidth - in; ++x) {
        c.set(x, in, pal::dusk0);
        c.set(x, kHeight - 1 - in, pal::dusk0);
    }
    for (int y = in; y < kHeight - in; ++y) {
        c.set(in, y, pal::dusk0);
        c.set(kWidth - 1 - in, y, pal::dusk0);
    }
    // Each corner bracket is 10 pixels along each arm, pointing inward along dx and dy. It sits 3
    // pixels from the page edge, outside the frame, and its corner pixel is brighter.
    for (int i = 0; i < 10; ++i)
        for (auto [x, y, dx, dy] : {std::tuple{in - 2, in - 2, 1, 1}, std::tuple{kWidth + 1 - in, in - 2, -1, 1},
                                    std::tuple{in - 2, kHeight + 1 - in, 1, -1},
                                    std::tuple{kWidth + 1 - in, kHeight + 1 - in, -1, -1}}) {
            Rgba col = i == 0 ? pal::steel3 : pal::steel1;
            c.set(x + dx * i, y, col);
            c.set(x, y + dy * i, col);
        }
}

void headline(Canvas& c, const std::string& text) {
    // The headline is centred on its measured width.
    int x = (kWidth - textWidth(text)) / 2, y = 12;
    screen::shadowText(c, text, x, y, pal::yellow, pal::rust0);
    // A rule under it with a diamond in the middle.
    int ry = 34;
    for (int rx = kMargin + 8; rx < kWidth - kMargin - 8; ++rx)
        c.set(rx, ry, (rx / 2) % 2 ? pal::dusk1 : pal::dusk2);
    // Stacked rectangles shrink in width as they grow in height, forming a diamond. The last one
    // (d = 3) is a one-pixel column, rows 31 to 37, in the brighter ochre.
    for (int d = 0; d <= 3; ++d) {
        c.fillRect(kWidth / 2 - 3 + d, ry - d, kWidth / 2 + 3 - d, ry + d, d == 3 ? pal::ochre3 : pal::ochre1);
    }
}

// Body text; a word between asterisks is picked out in a warm colour.
void body(Canvas& c, const std::vector<std::string>& lines) {
    int y = kBodyTop;
    for (const std::string& line : lines) {
        std::string plain;
        for (char ch : line)
            if (ch != '*') plain += ch;
        // The width is checked without the asterisks, since they are never drawn. A line that is
        // too long stops generation and names the line.
        if (textWidth(plain) > kTextWidth) throw std::runtime_error("story line too long: " + line);
        // Every line starts at the same left edge, so the body is left-aligned rather than centred
        // line by line.
        int x = (kWidth - kTextWidth) / 2;
        bool picked = false;
        for (char ch : line) {
            if (ch == '*') {
                picked = !picked;
                continue;
            }
            // The text is drawn one character at a time so the colour can change mid-line, and
            // each step advances by that character's own width.
            screen::shadowText(c, std::string(1, ch), x, y, picked ? pal::ochre3 : pal::steel3, pal::ink);
            x += textWidth(std::string(1, ch));
        }
        // Empty strings still advance by a line, which makes the paragraph gaps.
        y += kLineHeight;
    }
}

Canvas introText() {
    Canvas c(kWidth, kHeight, pal::night);
    page(c);
    headline(c, "DRILLPOD SEVEN, UNDER THE OLD GRAVEYARD");
    body(c, {
                "For nine years the *Monolith* has ruled the",
                "surface of Quendravox. Its machines hunt all",
                "that moves up there, so we dug down and made",
                "a home in the dark belly of the drillpod.",
                "",
                "Tonight the *Eyedroids* found our shaft, and",
                "their *Bottweillers* are already scratching",
                "at the graves above us. Hiding is over.",
                "",
                "We have one battle robot left. It goes up",
                "through the hatch, across the graveyard and",
                "the Wastes to the *Monolith* itself, to make",
                "the machines stop. Good luck, robot.",
            });
    return c;
}

Canvas endMessage() {
    Canvas c(kWidth, kHeight, pal::night);
    page(c);
    headline(c, "THE MONOLITH FALLS SILENT");
    body(c, {
                "The great bottle of the *Monolith* lies in",
                "pieces, its steam all spent. One by one the",
                "*Eyedroids* have lowered their piston arms,",
                "and the *Bottweillers* sleep by the graves.",
                "",
                "This morning the machines sent a message",
                "down the drill shaft: no more hunting, no",
                "more hiding. The surface and the deep will",
                "share Quendravox from now on.",
                "",
                "*Peace has been made.* In the drillpod the",
                "lamps burn all night for the battle robot",
                "that took the long way up.",
            });
    return c;
}

// These registrations are namespace-scope constants, so they are built during static
// initialisation, before main runs.
const RegisterPicture intro({"Gfx\\Intro\\introText.png", kWidth, kHeight, PngKind::Palette, kWidth, kHeight, 1,
                             0, 0, introText});
const RegisterPicture ending({"Gfx\\End\\endMessage.png", kWidth, kHeight, PngKind::Palette, kWidth, kHeight, 1,
                              0, 0, endMessage});

}  // namespace
