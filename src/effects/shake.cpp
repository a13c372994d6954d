/*
 * Keeps one screen shake in static fields: start arms it from the system clock, and update, once
 * per logic step, redraws the offsets at each jolt with a smaller amplitude and zeroes them once
 * the end time has passed.
 */
#include "effects/shake.h"

#include "platform/platform.h"

namespace {
constexpr float kJoltInterval = 25.0f;  // ms
}

float tShake::offsetX = 0;
float tShake::offsetY = 0;
float tShake::interval = 0;
float tShake::duration = 0;
float tShake::magnitude = 0;
float tShake::decay = 0;
int32_t tShake::nextJolt = 0;
float tShake::endTime = 0;

// For example, magnitude 10 over 500 ms gives 20 jolts of 25 ms, each taking 0.5 px off the
// amplitude.
void tShake::start(int32_t m, int32_t d) {
    const float now = static_cast<float>(ClockMs());
    interval = kJoltInterval;
    duration = static_cast<float>(d);
    nextJolt = static_cast<int32_t>(now + kJoltInterval);
    endTime = now + duration;
    magnitude = static_cast<float>(m);
    // The amplitude would reach 0 exactly when the shake ends.
    decay = magnitude / (duration / kJoltInterval);
    offsetX = static_cast<float>(RandomFloat(-magnitude, magnitude));
    offsetY = static_cast<float>(RandomFloat(-magnitude, magnitude));
}

void tShake::update() {
    const float now = static_cast<float>(ClockMs());
    if (!(endTime > now)) {
        offsetX = 0;
        offsetY = 0;
        return;
    }
    // The next jolt is timed from the step that found this one due, not from the schedule, so a
    // late step pushes back every later jolt.
    if (nextJolt <= now) {
        magnitude -= decay;
        offsetX = static_cast<float>(RandomFloat(-magnitude, magnitude));
        offsetY = static_cast<float>(RandomFloat(-magnitude, magnitude));
        nextJolt = static_cast<int32_t>(now + interval);
    }
}
