// "Gameboy Rocker", the music under the whole game: an upbeat A-minor chiptune rock tune at
// 150 beats a minute for the handheld's four voices. Form: verse twice (8 + 8), chorus twice
// (8 + 8), a bridge (4) whose snare roll climbs straight back into the verse. 36 bars, 57.6 s.
// It loops for the whole game, so it has no intro: a quiet opening would sag on every pass.

#include <stdexcept>

#include "catalog.h"
#include "music_sequencer.h"
#include "sound_dsp.h"

namespace {

using namespace chip;

constexpr int kBar = 16;
constexpr int kVerse1 = 0, kVerse2 = 8 * kBar, kChorus1 = 16 * kBar, kChorus2 = 24 * kBar,
              kBridge = 32 * kBar, kEnd = 36 * kBar;

const char* const kVerseChords = "Am:16 Am:16 F:16 G:16 Am:16 Am:16 F:8 G:8 E:16";

Instrument leadPulse(double duty) {
    Instrument in;
    in.duty = duty;
    in.envelope = {0.004, 0.18, 0.72, 0, 0.02};
    in.vibrato = {0.2, 5.5, 0.2};
    return in;
}

Instrument arpPulse() {
    Instrument in;
    in.duty = 0.125;
    in.envelope = {0.002, 0.045, 0.35, 0, 0.01};
    return in;
}

Instrument harmonyPulse() {
    Instrument in;
    in.duty = 0.25;
    in.envelope = {0.006, 0.2, 0.65, 0, 0.02};
    in.vibrato = {0.12, 5.5, 0.25};
    return in;
}

Instrument waveBass() {
    Instrument in;
    in.kind = Instrument::Kind::Wave;
    // A bright ramp with a rounded top: buzzy enough to drive, soft enough to sit under the lead.
    in.wavetable = {0, 2, 4, 6, 8, 10, 12, 13, 14, 15, 15, 15, 14, 14, 13, 12,
                    11, 11, 10, 9, 8, 8, 7, 6, 5, 5, 4, 3, 2, 2, 1, 0};
    in.envelope = {0.002, 0.12, 0.8, 0, 0.012};
    return in;
}

Instrument noiseKit() {
    Instrument in;
    in.kind = Instrument::Kind::Noise;
    return in;
}

Notes lead(Progression& chorusChords) {
    Notes n;
    int step = melody(n,
                  "A4:2 C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 "
                  "D5:2 E5:4 C5:2 A4:4 -:4 "
                  "F5:2 E5:2 F5:2 A5:4 G5:2 F5:2 E5:2 "
                  "D5:4 G5:4 B4:2 D5:2 G5:4 "
                  "A4:2 C5:2 E5:2 A5:4 B5:2 C6:4 "
                  "B5:2 A5:2 G5:2 E5:6 -:4 "
                  "F5:2 A5:2 C6:4 D6:2 B5:2 G5:4 "
                  "G#5:4 B5:4 E5:6 -:2",
                  kVerse1);
    expectStep(step, kVerse2, "first verse lead");

    step = melody(n,
                  "A4:2 C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 "
                  "D5:2 E5:2 G5:2 E5:2 C5:2 A4:6 "
                  "F5:2 E5:2 F5:2 A5:4 G5:2 F5:2 E5:2 "
                  "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4 "
                  "A4:2 C5:2 E5:2 A5:4 B5:2 C6:4 "
                  "C6:2 B5:2 A5:2 E5:2 G5:4 A5:4 "
                  "F5:2 A5:2 C6:4 B5:2 D6:2 G5:4 "
                  "B5:2 G#5:2 E5:2 G#5:2 B5:4 E6:4",
                  step);
    expectStep(step, kChorus1, "second verse lead");

    Notes chorus;
    step = melody(chorus,
                  "A5:6 G5:2 A5:4 C6:4 "
                  "B5:6 A5:2 G5:4 D5:4 "
                  "E5:4 A5:4 C6:4 B5:2 A5:2 "
                  "A5:10 -:2 E5:2 G5:2 "
                  "A5:6 G5:2 A5:4 C6:4 "
                  "D6:6 C6:2 B5:4 G5:4 "
                  "G#5:4 B5:4 E6:4 D6:2 B5:2 "
                  "E6:8 D6:2 C6:2 B5:2 G#5:2",
                  step);
    expectStep(step, kChorus2, "first chorus lead");
    step = melody(chorus,
                  "A5:6 G5:2 A5:4 C6:4 "
                  "B5:6 A5:2 G5:4 D5:4 "
                  "E5:4 A5:4 C6:4 B5:2 A5:2 "
                  "G5:4 E5:2 G5:2 C6:8 "
                  "A5:6 G5:2 A5:4 C6:4 "
                  "D6:6 C6:2 B5:4 G5:4 "
                  "G#5:4 B5:4 D6:4 B5:4 "
                  "A5:12 -:4",
                  step);
    expectStep(step, kBridge, "second chorus lead");
    n.insert(n.end(), chorus.begin(), chorus.end());
    chorusChords = progression("F:16 G:16 Am:16 Am:16 F:16 G:16 E:16 E:16 "
                               "F:16 G:16 Am:16 C:16 F:16 G:16 E:16 Am:16",
                               kChorus1);

    step = melody(n,
                  "D5:2 F5:2 A5:4 -:2 A5:2 G5:2 F5:2 "
                  "E5:2 F5:2 D5:8 -:4 "
                  "E5:2 G#5:2 B5:4 -:2 B5:2 C6:2 D6:2 "
                  "E6:4 D6:2 C6:2 B5:2 A5:2 G#5:2 E5:2",
                  step);
    expectStep(step, kEnd, "bridge lead");
    return n;
}

Notes secondPulseArpeggios() {
    Notes n;
    const char* rolling = "0 1 2 3 4 3 2 1";
    arpeggio(n, progression(kVerseChords, kVerse1), rolling, 52);
    arpeggio(n, progression(kVerseChords, kVerse2), "0 2 1 2 3 2 1 2", 52);
    arpeggio(n, progression("Dm:16 Dm:16 E:16", kBridge), "0 1 2 1", 52, 0.8f);
    arpeggio(n, progression("E7:16", kBridge + 3 * kBar), "0 1 2 3 4 5 6 7 8 9 10 11 9 10 11 12", 52);
    return n;
}

Notes bass() {
    Notes n;
    const char* verse = "0:2 0:2 12:2 0:2 7:2 0:2 12:2 7:2";
    bassLine(n, progression(kVerseChords, kVerse1), verse, 40);
    bassLine(n, progression(kVerseChords, kVerse2), verse, 40);
    const char* chorus = "0:2 12:2 0:2 12:2 0:2 12:2 7:2 12:2";
    bassLine(n, progression("F:16 G:16 Am:16 Am:16 F:16 G:16 E:16 E:16", kChorus1), chorus, 40);
    bassLine(n, progression("F:16 G:16 Am:16 C:16 F:16 G:16 E:16 Am:16", kChorus2), chorus, 40);
    bassLine(n, progression("Dm:16 Dm:16 E:16", kBridge), "0:4 0:2 0:2 0:4 12:2 0:2", 38);
    const int step = melody(n, "E2:2 E2:2 G#2:2 G#2:2 B2:2 B2:2 D3:2 G#2:2", kBridge + 3 * kBar);
    expectStep(step, kEnd, "bridge bass");
    return n;
}

// Repeats a one-bar drum pattern over `count` bars from bar `first`.
void bars(Notes& n, Drum drum, const char* pattern, int first, int count) {
    for (int i = 0; i < count; ++i) drums(n, drum, pattern, (first + i) * kBar);
}

struct Kit {
    Notes kick, snare, hats, crash;
};

Kit drumKit() {
    Kit k;
    const char* rockKick = "X-----x-X-------";
    const char* backbeat = "----X-------X---";
    const char* eighths = "X-x-x-x-X-x-x-x-";
    // Verses: a rock beat, a fill at the end of every four bars.
    for (int verse : {kVerse1 / kBar, kVerse2 / kBar}) {
        bars(k.kick, Kick, rockKick, verse, 8);
        bars(k.hats, ClosedHat, eighths, verse, 7);
        bars(k.hats, ClosedHat, "X-x-x-x-X-x-----", verse + 7, 1);
        for (int b = 0; b < 8; ++b)
            drums(k.snare, Snare, b == 3 ? "----X-------X--o" : b == 7 ? "----X-----X-XoXX" : backbeat,
                  (verse + b) * kBar);
    }
    // Choruses: driving kick, sixteenth hats with an open hat lifting the end of each bar.
    for (int chorus : {kChorus1 / kBar, kChorus2 / kBar}) {
        bars(k.kick, Kick, "X---x-x-X---x-x-", chorus, 8);
        bars(k.hats, ClosedHat, "xoxoxoxoxoxoxo--", chorus, 8);
        bars(k.hats, OpenHat, "--------------x-", chorus, 8);
        bars(k.snare, Snare, backbeat, chorus, 7);
        drums(k.snare, Snare, "----X---X-X-XXXX", (chorus + 7) * kBar);
        drums(k.crash, Crash, "X", (chorus + 4) * kBar);
    }
    // Bridge: half time, then a snare roll that swells back into the verse.
    const int bridge = kBridge / kBar;
    bars(k.kick, Kick, "X---------X-----", bridge, 2);
    bars(k.snare, Snare, "--------X-------", bridge, 2);
    bars(k.hats, ClosedHat, "x---x---x---x---", bridge, 2);
    bars(k.kick, Kick, "X-------X-------", bridge + 2, 1);
    bars(k.snare, Snare, "----X-------X---", bridge + 2, 1);
    bars(k.hats, ClosedHat, eighths, bridge + 2, 1);
    bars(k.kick, Kick, "X---X---X---X---", bridge + 3, 1);
    bars(k.snare, Snare, "ooooooooxxxxXXXX", bridge + 3, 1);
    for (int at : {kVerse1, kVerse2, kChorus1, kChorus2, kBridge}) drums(k.crash, Crash, "X", at);
    return k;
}

std::vector<float> gameboyRocker() {
    Song song;
    song.stepSamples = synth::kRate * 60 / (150 * 4);  // 4410: sixteenth notes at 150 bpm
    song.steps = kEnd;

    Progression chorusChords;
    Notes tune = lead(chorusChords);
    // The chorus lead opens up to a square wave; the verses and bridge keep the nasal 25 % pulse.
    Notes chorusTune, otherTune;
    for (const Note& note : tune)
        (note.start >= kChorus1 && note.start < kBridge ? chorusTune : otherTune).push_back(note);
    Notes harmony;
    harmonyBelow(harmony, chorusTune, chorusChords);

    Kit kit = drumKit();
    song.tracks = {
        {leadPulse(0.25), otherTune, 0.30, -0.25, 3, 0.28},
        {leadPulse(0.5), chorusTune, 0.27, -0.25, 3, 0.28},
        {arpPulse(), secondPulseArpeggios(), 0.13, 0.35},
        {harmonyPulse(), harmony, 0.14, 0.35},
        {waveBass(), bass(), 0.42, 0.0},
        {noiseKit(), kit.kick, 0.62, 0.0},
        {noiseKit(), kit.snare, 0.36, 0.08},
        {noiseKit(), kit.hats, 0.11, 0.3},
        {noiseKit(), kit.crash, 0.14, -0.3},
    };
    StereoMix mix = renderSong(song, true);
    // No fades: the loop point must stay seamless. Only the level is set.
    const double peak = std::max(sfx::peakOf(mix.left), sfx::peakOf(mix.right));
    const double g = sfx::dbToGain(-5.0) / peak;
    synth::gain(mix.left, g);
    synth::gain(mix.right, g);
    return synth::stereo(mix.left, mix.right);
}

const RegisterSound music({"Music/gameboyRocker.ogg", 2, gameboyRocker, {-21.0, -9.0}});

}  // namespace
