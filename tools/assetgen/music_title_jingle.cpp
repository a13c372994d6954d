// The title screen's fanfare: a C-major call on the same four chip voices as the game's music,
// a snare roll into a held chord with a sparkling arpeggio. About three seconds.

#include "catalog.h"
#include "music_sequencer.h"
#include "sound_dsp.h"

namespace {

using namespace chip;

constexpr int kHoldAt = 16;   // the step where the final chord lands
constexpr int kEnd = 28;

Instrument pulse(double duty, double release, double fade) {
    Instrument in;
    in.duty = duty;
    in.envelope = {0.003, 0.15, 0.75, fade, release};
    in.vibrato = {0.22, 6.0, 0.25};
    return in;
}

std::vector<float> titleJingle() {
    Song song;
    // At this tempo 28 steps last 28 * 60 / 640 = 2.625 s.
    song.stepSamples = synth::kRate * 60 / (160 * 4);  // sixteenths at 160 bpm
    song.steps = kEnd;
    // C covers steps 0-7, F covers 8-11, G covers 12-15 and C covers 16-27; harmonyBelow picks the
    // chord by each note's start step.
    const Progression chords = progression("C:8 F:4 G:4 C:12", 0);

    Notes call, hold;
    // The call lengths sum to 2+1+1+4+2+2+2+2 = 16, so the hold begins on the final chord.
    expectStep(melody(call, "C5:2 C5:1 C5:1 G5:4 F5:2 A5:2 G5:2 B5:2", 0), kHoldAt, "jingle call");
    expectStep(melody(hold, "C6:12", kHoldAt), kEnd, "jingle hold");
    // The harmony is kept in two parts so each can ride on the pulse voice with the matching
    // release and fade.
    Notes callHarmony, holdHarmony;
    harmonyBelow(callHarmony, call, chords);
    harmonyBelow(holdHarmony, hold, chords);

    Notes sparkle;
    // The 12 indices fill the 12-step chord once, climbing to index 7, which is 7 % 3 = 1 (the
    // third) plus 24: 60 + 4 + 24 = 88.
    arpeggio(sparkle, progression("C:12", kHoldAt), "0 1 2 3 4 5 4 3 4 5 6 7", 60);

    Notes bass;
    // 2+1+1+4+4+4+12 = 28.
    expectStep(melody(bass, "C3:2 C3:1 C3:1 C3:4 F2:4 G2:4 C2:12", 0), kEnd, "jingle bass");

    Notes kick, snare, crash;
    // 17 marks, so the last kick falls on step 16 together with the crash.
    drums(kick, Kick, "X-------X---X---X", 0);
    drums(snare, Snare, "o-o-xoxxX-x-XxXX", 0);
    drums(crash, Crash, "X", kHoldAt);

    Instrument bassVoice;
    bassVoice.kind = Instrument::Kind::Wave;
    bassVoice.wavetable = {0, 2, 4, 6, 8, 10, 12, 13, 14, 15, 15, 15, 14, 14, 13, 12,
                           11, 11, 10, 9, 8, 8, 7, 6, 5, 5, 4, 3, 2, 2, 1, 0};
    // The fade and long release let the low C die away slowly after the hold.
    bassVoice.envelope = {0.002, 0.15, 0.8, 0.8, 0.3};
    Instrument kit;
    kit.kind = Instrument::Kind::Noise;
    Instrument arp = pulse(0.125, 0.01, 0);
    arp.envelope.decay = 0.04;
    arp.envelope.sustain = 0.3;
    arp.vibrato.depth = 0;

    // The hold tracks get the long release and fade; the call tracks stay short so their notes do
    // not blur.
    song.tracks = {
        {pulse(0.25, 0.015, 0), call, 0.32, -0.25, 2, 0.25},
        {pulse(0.25, 0.45, 0.9), hold, 0.32, -0.25, 2, 0.25},
        {pulse(0.5, 0.015, 0), callHarmony, 0.16, 0.3},
        {pulse(0.5, 0.45, 0.9), holdHarmony, 0.16, 0.3},
        {arp, sparkle, 0.1, 0.45},
        {bassVoice, bass, 0.42, 0},
        {kit, kick, 0.6, 0},
        {kit, snare, 0.34, 0.08},
        {kit, crash, 0.16, -0.3},
    };
    // Rendered as a one-shot, so the ring-out past step 28 is kept rather than wrapped, and then
    // trimmed to 2.95 s.
    StereoMix mix = renderSong(song, false);
    const size_t length = synth::samplesFor(2.95);
    mix.left.resize(length);
    mix.right.resize(length);
    sfx::fadeTail(mix.left, 0.4);
    sfx::fadeTail(mix.right, 0.4);
    return sfx::finishStereo(mix.left, mix.right, -1.5, 0.005);
}

const RegisterSound jingle({"Music/titleJingle.ogg", 2, titleJingle, {-16.0, -3.0}});

}  // namespace
