#pragma once
// Small helpers every part of the game uses.

#include <cstdint>
#include <typeinfo>

// True when both objects have exactly the same concrete class (a subclass is not its base).
template <typename A, typename B>
bool isSameType(const A& a, const B& b) {
    return typeid(a) == typeid(b);
}

// value strictly inside (centre - tolerance, centre + tolerance).
bool isWithin(float value, float centre, float tolerance);
// Strictly inside the rectangle: a point on an edge is outside.
bool isPointInRect(float x, float y, float x1, float y1, float x2, float y2);
float getDistance(float dx, float dy);
// Deadline test on a timer in ms of program time. When the deadline has passed, re-arms it to
// now + interval (interval 0: a one-shot that stays true) and returns true.
bool timerElapsed(int32_t& timer, int32_t interval);
