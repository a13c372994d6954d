/*
 * Small geometry and timing tests; every comparison is strict, and timerElapsed reads program time
 * through the global program object.
 */
#include "app/utils.h"

#include <cmath>

#include "app/globals.h"
#include "app/program.h"

bool isWithin(float value, float centre, float tolerance) {
    return value > centre - tolerance && value < centre + tolerance;
}

bool isPointInRect(float x, float y, float x1, float y1, float x2, float y2) {
    return x > x1 && x < x2 && y > y1 && y < y2;
}

float getDistance(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

bool timerElapsed(int32_t& timer, int32_t interval) {
    const int64_t now = program->getTime();
    // A deadline equal to now counts as passed.
    if (timer > now) return false;
    if (interval != 0) timer = static_cast<int32_t>(now + interval);
    return true;
}
