#pragma once
#include <cstdint>

// Small deterministic generator: every picture and sound seeds its own, so the output never
// depends on the order in which assets are made.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<uint32_t>(state_ >> 11);
    }
    double uniform() { return next() / 4294967296.0; }                // [0, 1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int integer(int a, int b) { return a + static_cast<int>(next() % uint32_t(b - a + 1)); }

private:
    uint64_t state_;
};
