/*
 * Keeps frame time in static state: Start stamps the clock, and each Update turns the ms since the
 * last stamp into seconds, capped at kMaxStepSeconds.
 */
#include "app/delta.h"

#include <algorithm>

#include "platform/platform.h"

float Delta::deltaTime = 0.0f;
int32_t Delta::lastTime = 0;

void Delta::Start() { lastTime = static_cast<int32_t>(ClockMs()); }

void Delta::Update() {
    const float elapsed = static_cast<float>(static_cast<int32_t>(ClockMs()) - lastTime) * 0.001f;
    deltaTime = std::min(elapsed, kMaxStepSeconds);
    lastTime = static_cast<int32_t>(ClockMs());
}
