#pragma once
// Building blocks the effects and the chip voices share on top of synth.h: oscillators whose
// pitch follows a curve, the handheld's LFSR noise, a sweepable filter, grit, and stereo
// finishing with a chosen peak level.

#include <functional>
#include <vector>

#include "rng.h"
#include "synth.h"

namespace sfx {

using synth::Buffer;
using Curve = std::function<double(double t)>;  // a value over time in seconds

// Pitch falling (or rising) from `from` towards `to` with time constant `tau` seconds.
Curve glide(double from, double to, double tau);

// PolyBLEP residual that rounds off a unit step at phase 0 (dt: phase advance per sample);
// added at each edge it keeps square and saw waves from aliasing.
double polyBlep(double phase, double dt);

// Band-limited oscillator (PolyBLEP edges on the square and saw) with a pitch curve in Hz.
Buffer osc(synth::Wave wave, double seconds, const Curve& hz, double duty = 0.5);

// Sine with a pitch curve: the body of thumps and kicks.
Buffer sine(double seconds, const Curve& hz);

// The handheld's noise channel: a 15-bit (or, `metallic`, 7-bit) shift register clocked at a
// rate that may follow a curve; low clocks give rumble, high clocks hiss.
Buffer lfsrNoise(double seconds, const Curve& clockHz, bool metallic = false);

// Independent white noise per seed, for decorrelated stereo channels.
Buffer whiteNoise(double seconds, uint64_t seed);

// State-variable filter with a cutoff curve in Hz and resonance q (0.5 gentle .. 10 ringing).
enum class Filter { LowPass, BandPass, HighPass };
void svf(Buffer& b, Filter mode, const Curve& cutoffHz, double q);

// Multiplies by an envelope curve (0..1 over time in seconds).
void shape(Buffer& b, const Curve& envelope);

// Attack then exponential decay: the commonest percussive envelope.
Curve hit(double attackSeconds, double halfLifeSeconds);

// Linear fade over the last `seconds`, so a sound cut short ends without a click.
void fadeTail(Buffer& b, double seconds);

// Soft saturation: adds weight and grit to thumps without hard clipping.
void saturate(Buffer& b, double drive);

// Sample-and-hold at `rateHz` and quantise to `levels`: the tinny voice of a cheap robot.
void crush(Buffer& b, double rateHz, int levels);

// Places a mono buffer in the stereo field (-1 left .. 1 right, equal power) into L/R.
void pan(Buffer& left, Buffer& right, const Buffer& mono, double position, double g = 1.0,
         int offset = 0);

// Short fades at both ends of both channels, one shared gain so the louder channel peaks at
// `peakDb` dBFS, then interleaved.
std::vector<float> finishStereo(Buffer left, Buffer right, double peakDb, double fadeSeconds = 0.004);

// The same for a mono sound.
std::vector<float> finishMono(Buffer b, double peakDb, double fadeSeconds = 0.004);

double dbToGain(double db);
double peakOf(const Buffer& b);

}  // namespace sfx
