/*
 * Turns the text notation into Note and Chord lists and derives accompaniment parts from chords.
 * Each parser splits its text with tokens, peels ":length" off each token with splitLength and
 * reads note names with pitchClass, advancing a step counter by every token's length; the step
 * returned is where the next part may begin. Any malformed token ends the parse through bad, which
 * throws std::runtime_error, but notes from earlier tokens may already have been appended.
 * arpeggio, bassLine and harmonyBelow read a Progression, and expectStep checks that hand-written
 * parts end on the form's boundaries.
 */
#include "music_notation.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace chip {

namespace {

// Leading, trailing and repeated whitespace yield no empty tokens, so " A4:2  C5:2 " gives two
// views; the views point into text, which must outlive them.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// The message quotes the whole token, so a bad note can be found inside a long melody string.
[[noreturn]] void bad(std::string_view token, const char* why) {
    throw std::runtime_error("music: " + std::string(why) + " in \"" + std::string(token) + "\"");
}

// Takes an optional minus and then digits only: "" and "-" are "missing number", while "+3" and
// "3a" are "bad number".
int parseInt(std::string_view s, std::string_view token) {
    if (s.empty()) bad(token, "missing number");
    int v = 0;
    bool negative = false;
    size_t i = 0;
    if (s[0] == '-') negative = true, i = 1;
    if (i == s.size()) bad(token, "missing number");
    for (; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) bad(token, "bad number");
        v = v * 10 + (s[i] - '0');
    }
    return negative ? -v : v;
}

// "C", "F#", "Bb" at the front of `s`: pitch class, and how many characters it used.
int pitchClass(std::string_view s, std::string_view token, size_t& used) {
    // Indexed by the letter minus 'A', so the table starts at A, 9 semitones above C.
    static const int natural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.empty() || s[0] < 'A' || s[0] > 'G') bad(token, "bad note name");
    int pc = natural[s[0] - 'A'];
    used = 1;
    if (s.size() > 1 && s[1] == '#') pc += 1, used = 2;
    else if (s.size() > 1 && s[1] == 'b') pc -= 1, used = 2;
    // Adding 12 before the modulo maps Cb (0 - 1 = -1) to 11 and B# (11 + 1 = 12) to 0.
    return (pc + 12) % 12;
}

// Climbs from lowest one semitone at a time, at most 11 steps; for example, A (9) with lowest 40
// gives 45. The double modulo keeps negative pitches in 0..11.
int lowestAtOrAbove(int pc, int lowest) {
    int p = lowest;
    while (((p % 12) + 12) % 12 != pc) ++p;
    return p;
}

// "A4" (no colon) and "A4:0" both throw; the part before the colon is returned unparsed.
std::string_view splitLength(std::string_view token, int& length) {
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) bad(token, "missing ':length'");
    length = parseInt(token.substr(colon + 1), token);
    if (length <= 0) bad(token, "length must be positive");
    return token.substr(0, colon);
}

// Chord ranges are half-open, [start, start + length). The first match wins, and steps outside
// every chord give nullptr.
const Chord* chordAt(const Progression& chords, int step) {
    for (const Chord& c : chords)
        if (step >= c.start && step < c.start + c.length) return &c;
    return nullptr;
}

}  // namespace

int melody(Notes& out, std::string_view text, int start, float velocity) {
    int step = start;
    for (std::string_view token : tokens(text)) {
        float v = velocity;
        const size_t tilde = token.find('~');
        if (tilde != std::string_view::npos) {
            // The suffix scales the call's velocity, so "~6" with velocity 1 gives 0.6 and "~10"
            // leaves it unchanged.
            v = velocity * parseInt(token.substr(tilde + 1), token) / 10.0f;
            token = token.substr(0, tilde);
        }
        int length;
        std::string_view name = splitLength(token, length);
        if (name != "-") {
            size_t used;
            const int pc = pitchClass(name, token, used);
            const int octave = parseInt(name.substr(used), token);
            // Octave numbers start at C, so B#/Cb belong to the neighbouring octave.
            int pitch = 12 * (octave + 1) + pc;
            // For Cb5, 12 * 6 + 11 = 83 would be B5; subtracting 12 gives 71, which is B4.
            if (name[0] == 'C' && used == 2 && name[1] == 'b') pitch -= 12;
            if (name[0] == 'B' && used == 2 && name[1] == '#') pitch += 12;
            out.push_back({pitch, step, length, v});
        }
        step += length;
    }
    return step;
}

// A chord starts as a major triad; a leading 'm' lowers the third to 3 and "7" adds 10. "Am:16"
// gives root 9 with {0, 3, 7}, while "Cmaj7" throws.
Progression progression(std::string_view text, int start) {
    Progression chords;
    int step = start;
    for (std::string_view token : tokens(text)) {
        int length;
        std::string_view name = splitLength(token, length);
        size_t used;
        Chord c{pitchClass(name, token, used), {0, 4, 7}, step, length};
        std::string_view quality = name.substr(used);
        if (!quality.empty() && quality[0] == 'm') c.intervals[1] = 3, quality.remove_prefix(1);
        if (quality == "7") c.intervals.push_back(10);
        else if (!quality.empty()) bad(token, "unknown chord quality");
        chords.push_back(c);
        step += length;
    }
    return chords;
}

// Relies on the chords being in step order, as progression builds them.
int endOf(const Progression& chords) {
    return chords.empty() ? 0 : chords.back().start + chords.back().length;
}

// Pattern indices wrap through the chord tones: index % n picks the tone and index / n adds
// octaves. On a triad, index 4 is the third one octave up; on E7 (n = 4), index 12 is the root
// three octaves up. i restarts at every chord.
void arpeggio(Notes& out, const Progression& chords, std::string_view pattern, int lowest,
              float velocity) {
    std::vector<int> order;
    for (std::string_view token : tokens(pattern)) order.push_back(parseInt(token, token));
    // Without this return, order.size() would be a modulo by zero.
    if (order.empty()) return;
    for (const Chord& c : chords) {
        const int root = lowestAtOrAbove(c.root, lowest);
        const int n = static_cast<int>(c.intervals.size());
        for (int i = 0; i < c.length; ++i) {
            const int index = order[i % order.size()];
            out.push_back({root + c.intervals[index % n] + 12 * (index / n), c.start + i, 1, velocity});
        }
    }
}

// The riff restarts at every chord, and its last note is clipped at the chord's end, so a "0:6"
// riff through a 16-step chord plays 6, 6 and 4.
void bassLine(Notes& out, const Progression& chords, std::string_view pattern, int lowest,
              float velocity) {
    struct Step { int offset, length; };
    std::vector<Step> riff;
    for (std::string_view token : tokens(pattern)) {
        int length;
        std::string_view offset = splitLength(token, length);
        riff.push_back({parseInt(offset, token), length});
    }
    // Without this return, riff.size() would be a modulo by zero.
    if (riff.empty()) return;
    for (const Chord& c : chords) {
        const int root = lowestAtOrAbove(c.root, lowest);
        int step = 0;
        for (size_t i = 0; step < c.length; ++i) {
            const Step& s = riff[i % riff.size()];
            const int length = std::min(s.length, c.length - step);
            out.push_back({root + s.offset, c.start + step, length, velocity});
            step += length;
        }
    }
}

// Tries 3 to 9 semitones below, nearest first, so the highest chord tone in that range wins. A5
// (81) over F skips 78 and takes 77, which is F5.
void harmonyBelow(Notes& out, const Notes& tune, const Progression& chords, float velocity) {
    for (const Note& n : tune) {
        const Chord* c = chordAt(chords, n.start);
        if (!c) continue;
        for (int below = 3; below <= 9; ++below) {
            const int p = n.pitch - below;
            bool chordTone = false;
            // The double modulo keeps the test right when p lies below the root.
            for (int interval : c->intervals) chordTone |= ((p - c->root - interval) % 12 + 12) % 12 == 0;
            if (chordTone) {
                out.push_back({p, n.start, n.length, n.velocity * velocity});
                break;
            }
        }
    }
}

// Spaces take no step, so "X--- X---" spans 8 steps; each hit's pitch is the Drum value.
int drums(Notes& out, Drum drum, std::string_view pattern, int start) {
    int step = start;
    for (char ch : pattern) {
        if (ch == ' ') continue;
        if (ch == 'X') out.push_back({drum, step, 1, 1.0f});
        else if (ch == 'x') out.push_back({drum, step, 1, 0.75f});
        else if (ch == 'o') out.push_back({drum, step, 1, 0.45f});
        else if (ch != '-') bad(pattern, "unknown drum mark");
        ++step;
    }
    return step;
}

// For example, the first verse lead must end at step 128, which is 8 bars of 16.
void expectStep(int actual, int expected, const char* what) {
    if (actual != expected)
        throw std::runtime_error(std::string("music: ") + what + " ends at step " +
                                 std::to_string(actual) + ", expected " + std::to_string(expected));
}

}  // namespace chip
