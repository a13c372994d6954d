// The three punches of the chain sound different, not one burst at three lengths: the jab is
// the brightest and shortest, the cross deeper, the uppercut the deepest and longest, with a
// low thump under it whose pitch falls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/shipped_sound.h"

namespace {

using testsupport::Decoded;
using testsupport::shipped;

std::vector<double> monoOf(const Decoded& d) {
    std::vector<double> out(d.frames());
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5 * (d.at(i, 0) + d.at(i, 1));
    return out;
}

// Two one-pole low passes at `hz`: what is left is the low end.
std::vector<double> lowPassed(std::vector<double> s, double hz) {
    const double a = 1.0 - std::exp(-2 * M_PI * hz / 44100.0);
    for (int pass = 0; pass < 2; ++pass) {
        double y = 0;
        for (double& x : s) x = y += a * (x - y);
    }
    return s;
}

double ms(double m) { return m * 44.1; }

// Zero crossings per second between two times: the pitch of a tone, the brightness of a noise.
double crossingsPerSecond(const std::vector<double>& s, double fromMs, double toMs) {
    int crossings = 0;
    for (size_t i = static_cast<size_t>(ms(fromMs)) + 1; i < std::min(s.size(), static_cast<size_t>(ms(toMs))); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    return crossings / ((toMs - fromMs) / 1000.0);
}

// Ms after which the level in 5 ms windows stays 30 dB under its loudest window.
double ringsFor(const std::vector<double>& s) {
    const size_t window = static_cast<size_t>(ms(5));
    std::vector<double> power;
    for (size_t at = 0; at + window <= s.size(); at += window) {
        double sum = 0;
        for (size_t i = at; i < at + window; ++i) sum += s[i] * s[i];
        power.push_back(sum);
    }
    const double loudest = *std::max_element(power.begin(), power.end());
    size_t last = 0;
    for (size_t i = 0; i < power.size(); ++i)
        if (power[i] > loudest * 1e-3) last = i;
    return (last + 1) * 5.0;
}

double lowShare(const std::vector<double>& s) {
    const std::vector<double> low = lowPassed(s, 120);
    double all = 0, under = 0;
    for (size_t i = 0; i < s.size(); ++i) all += s[i] * s[i], under += low[i] * low[i];
    return under / all;
}

TEST(PunchShapes, EachPunchOfTheChainHasItsOwnWeight) {
    const std::vector<double> jab = monoOf(shipped("sfxJab")), cross = monoOf(shipped("sfxCross")),
                              uppercut = monoOf(shipped("sfxUppercut"));
    // Brightness of the body, past the click.
    const double bright[3] = {crossingsPerSecond(jab, 5, 40), crossingsPerSecond(cross, 5, 40),
                              crossingsPerSecond(uppercut, 5, 40)};
    EXPECT_GT(bright[0], 1.3 * bright[1]);
    EXPECT_GT(bright[1], 1.3 * bright[2]);
    // Each rings a little longer than the one before, and all are over well inside a quarter second
    // but the uppercut's thump.
    EXPECT_LT(ringsFor(jab), ringsFor(cross));
    EXPECT_LT(ringsFor(cross), ringsFor(uppercut));
    EXPECT_LT(ringsFor(cross), 250.0);
    // Only the uppercut has weight in the low end, and its thump sinks as it rings.
    EXPECT_GT(lowShare(uppercut), 2 * lowShare(jab));
    EXPECT_GT(lowShare(uppercut), 2 * lowShare(cross));
    const std::vector<double> thump = lowPassed(uppercut, 160);
    EXPECT_LT(crossingsPerSecond(thump, 80, 200), 0.8 * crossingsPerSecond(thump, 10, 70));
}

}  // namespace
