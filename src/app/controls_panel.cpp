/*
 * Draws the systems check's CONTROLS panel as two columns of rows. Each row is a run of the
 * player's bound key caps followed by a label, laid out in art pixels that every drawing call
 * multiplies by kArt. Caps come from one picture strip: cells 0 to 3 are whole arrow caps, and any
 * other key gets an edge cell at each end with the face cell stretched between them, as wide as
 * its caption. Rows measure their caps first, so a row can switch to shorter wording when the
 * longer one would overrun its column.
 */
#include "app/controls_panel.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace {

// Laid out in art pixels, as the panel's picture is painted.
constexpr float kArt = 2.0f;
constexpr int kCellW = 15, kCellH = 14;
constexpr int kCapEdgeCell = 4, kCapFaceCell = 5;
constexpr int kGlyphW = 8;
constexpr int kTopRow = 203, kRowH = 16;
constexpr int kLeftColumn = 18, kRightColumn = 212, kPanelInnerRight = 387;
constexpr int kLeftColumnRight = kRightColumn - 12;  // a gap between the columns' lines

struct Rgb {
    int r, g, b;
};
// The panel's own colours: its ink, its dim and bright steel, and the electroblast's glow.
constexpr Rgb kInk{14, 12, 22};
constexpr Rgb kSteelDim{86, 128, 184};
constexpr Rgb kSteel{150, 190, 228};
constexpr Rgb kGlow{120, 230, 255};

// Index of an arrow key's cell in the strip; -1 means the key gets a captioned cap.
int arrowCell(const std::string& keyName) {
    if (keyName == "Left") return 0;
    if (keyName == "Right") return 1;
    if (keyName == "Up") return 2;
    if (keyName == "Down") return 3;
    return -1;
}

int textWidth(std::string_view text) { return kGlyphW * static_cast<int>(text.size()); }

void text(std::string_view line, int x, int y, Rgb colour) {
    SetColor(colour.r, colour.g, colour.b);
    DrawString(std::string(line), kArt * x, kArt * y);
    SetColor(255, 255, 255);
}

std::string boundName(int gameKey) { return KeyNameFor(gameKey); }

int capWidth(const std::string& keyName) {
    // Must match keyCap: 15 for an arrow, else the caption's width plus 7, so "SPC" is 24 + 7 =
    // 31.
    return arrowCell(keyName) >= 0 ? kCellW : textWidth(keyCapCaption(keyName)) + 7;
}

// A key cap with its top-left at (x, y); returns its width.
int keyCap(const ImagePtr& caps, int x, int y, const std::string& keyName) {
    SetAlpha(1);
    if (const int arrow = arrowCell(keyName); arrow >= 0) {
        SetDrawScale(kArt, kArt);
        DrawImageFrame(caps, kArt * x, kArt * y, arrow);
        return kCellW;
    }
    const std::string caption = keyCapCaption(keyName);
    const int width = textWidth(caption) + 7;
    SetDrawScale(kArt, kArt);
    // Edges go at x and x + width - 1; the face fills the width - 2 columns between them.
    DrawImageFrame(caps, kArt * x, kArt * y, kCapEdgeCell);
    DrawImageFrame(caps, kArt * (x + width - 1), kArt * y, kCapEdgeCell);
    SetDrawScale(kArt * (width - 2), kArt);  // the face's one column, stretched across the cap
    DrawImageFrame(caps, kArt * (x + 1), kArt * y, kCapFaceCell);
    SetDrawScale(kArt, kArt);
    text(caption, x + 4, y - 1, kInk);
    return width;
}

int rowTop(int row) { return kTopRow + row * kRowH; }
void label(std::string_view line, int x, int row, Rgb colour = kSteel) { text(line, x, rowTop(row) - 1, colour); }

void electroblastRow(const ImagePtr& caps, const std::string& back, const std::string& forward,
                     const std::string& punch) {
    const int row = 1;
    // Width of the whole row as drawn. With Left, Right and Z it is 15+1+8+15+1+8+15+4+96 = 163,
    // ending at 375 within kPanelInnerRight. A punch on Space (cap 31) gives 179 and ends at 391,
    // so only the label is drawn.
    const int wide = capWidth(back) + 1 + 8 + capWidth(forward) + 1 + 8 + capWidth(punch) + 4 +
                     textWidth("ELECTROBLAST");
    if (kRightColumn + wide > kPanelInnerRight) {
        // Long key names: the line below spells the move out.
        label("ELECTROBLAST", kRightColumn, row, kGlow);
        return;
    }
    int x = kRightColumn;
    for (const std::string* key : {&back, &forward}) {
        x += keyCap(caps, x, rowTop(row), *key) + 1;
        text("+", x, rowTop(row) - 2, kSteelDim);
        x += 8;
    }
    x += keyCap(caps, x, rowTop(row), punch);
    label("ELECTROBLAST", x + 4, row, kGlow);
}

}  // namespace

// Arrow keys get no caption because their cap is a picture. Names in the table get its short form,
// and any other name is uppercased, so "a" becomes "A".
std::string keyCapCaption(const std::string& keyName) {
    if (arrowCell(keyName) >= 0) return "";
    static constexpr std::pair<std::string_view, std::string_view> kShort[] = {
        {"Escape", "ESC"}, {"Space", "SPC"},    {"Enter", "ENT"},    {"Shift", "SHF"},   {"Ctrl", "CTL"},
        {"Backspace", "BS"}, {"CapsLock", "CAP"}, {"PageUp", "PGU"}, {"PageDown", "PGD"}, {"Insert", "INS"},
        {"Delete", "DEL"}, {"Home", "HOM"},     {"Pause", "PAU"},    {"Comma", ","},     {"Period", "."},
        {"Slash", "/"},    {"Backslash", "\\"}, {"Semicolon", ";"},  {"Minus", "-"},     {"", "?"},
    };
    for (const auto& [name, caption] : kShort)
        if (keyName == name) return std::string(caption);
    std::string caption = keyName;
    for (char& c : caption) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return caption;
}

ImagePtr loadKeyCaps() { return LoadImageStrip("incbin::Gfx\\Intro\\keyCaps.png", kCellW, kCellH, 0, 6, 0); }

void drawControlsPanel(const ImagePtr& caps) {
    SetColor(255, 255, 255);
    const std::string left = boundName(Keys::LEFT), right = boundName(Keys::RIGHT);
    const std::string punch = boundName(Keys::Z);

    // Left column: moving, running, punching, blocking.
    int x = kLeftColumn;
    // Four caps 2 apart: with the arrow keys x ends at 18 + 4 * 17 = 86, and "MOVE" starts at 90.
    for (int gameKey : {Keys::LEFT, Keys::RIGHT, Keys::UP, Keys::DOWN})
        x += keyCap(caps, x, rowTop(0), boundName(gameKey)) + 2;
    label("MOVE", x + 4, 0);
    x = kLeftColumn;
    for (int tap = 0; tap < 2; ++tap) x += keyCap(caps, x, rowTop(1), right) + 2;
    // The long wording is used only if it ends by kLeftColumnRight. With Right on an arrow, x is
    // 52 and the text ends at 176. On PageDown (cap 31), x is 84, the long text would end at 208,
    // and "TAP TWICE: RUN" ends exactly at 200.
    const std::string_view run = x + 4 + textWidth("DOUBLE-TAP: RUN") <= kLeftColumnRight ? "DOUBLE-TAP: RUN"
                                                                                          : "TAP TWICE: RUN";
    label(run, x + 4, 1);
    label("PUNCH", kLeftColumn + keyCap(caps, kLeftColumn, rowTop(2), punch) + 5, 2);
    label("BLOCK", kLeftColumn + keyCap(caps, kLeftColumn, rowTop(3), boundName(Keys::X)) + 5, 3);

    // Right column: jumping, the electroblast, quitting and pausing.
    label("JUMP", kRightColumn + keyCap(caps, kRightColumn, rowTop(0), boundName(Keys::S)) + 5, 0);
    // The row may fall back to the label alone; the spelled-out line below is drawn either way.
    electroblastRow(caps, left, right, punch);
    // Arrow keys have an empty caption, so their name stands in and is uppercased with the rest:
    // "Left" becomes "LEFT".
    const std::string punchCaption = arrowCell(punch) >= 0 ? punch : keyCapCaption(punch);
    std::string spelled = "(BACK, FORWARD, " + punchCaption + ")";
    for (char& c : spelled) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    label(spelled, kRightColumn, 2, kSteelDim);
    x = kRightColumn + keyCap(caps, kRightColumn, rowTop(3), boundName(Keys::ESCAPE));
    label("QUIT", x + 4, 3);
    // Moves past the QUIT label and a 12 pixel gap to where the pause key's cap starts.
    x += 4 + textWidth("QUIT") + 12;
    label("PAUSE", x + keyCap(caps, x, rowTop(3), boundName(Keys::P)) + 5, 3);
}
