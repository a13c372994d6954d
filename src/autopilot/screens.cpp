#include "autopilot/screens.h"

#include "platform/platform.h"

namespace autopilot {
namespace {

constexpr int kTapMs = 100;           // how long Z stays down
constexpr int kGlanceMs = 1500;       // a look at a still screen
constexpr int kRevealMs = 10500;      // the fader uncovers a text screen in 10 s

void tapZ(int atMs) {
    PostKey(Keys::Z, true, atMs);
    PostKey(Keys::Z, false, atMs + kTapMs);
}

}  // namespace

void pressThroughIntro() {
    int at = kGlanceMs;
    tapZ(at);            // the title
    at += kRevealMs;
    tapZ(at);            // the intro text, read to the end
    at += kGlanceMs;
    tapZ(at);            // the systems check
}

void pressThroughEnding() {
    int at = kRevealMs + 500;
    tapZ(at);            // the end message, read to the end
    at += 2 * kGlanceMs;
    tapZ(at);            // the robots line
}

}  // namespace autopilot
