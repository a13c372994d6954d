// The game's random numbers: xoshiro256** seeded through splitmix64. Only uniformity is
// relied upon, and the same seed must replay the same numbers.

#include <algorithm>
#include <cstdint>

#include "platform/platform.h"
#include "platform/replay_tape_hooks.h"

namespace {

struct Generator {
    uint64_t s[4];

    static uint64_t SplitMix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    void Seed(int64_t seed) {
        uint64_t x = static_cast<uint64_t>(seed);
        for (auto& word : s) word = SplitMix(x);
    }

    uint64_t Next() {
        uint64_t result = Rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }

    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }  // [0, 1)

    // Uniform in [0, span) without modulo bias.
    uint64_t Below(uint64_t span) {
        uint64_t limit = -span % span;  // 2^64 mod span
        for (;;) {
            uint64_t r = Next();
            if (r >= limit) return r % span;
        }
    }
};

Generator& TheGenerator() {
    static Generator generator = [] {
        Generator g{};
        g.Seed(0x5EED);
        return g;
    }();
    return generator;
}

}  // namespace

void SeedRandom(int64_t seed) { TheGenerator().Seed(tape::Seed(seed)); }

double RandomFloat(double a, double b) {
    double lo = std::min(a, b), hi = std::max(a, b);
    if (!(lo < hi)) return lo;
    double value = lo + (hi - lo) * TheGenerator().Unit();
    return value < hi ? value : lo;  // rounding can land on hi; the range is half-open
}

int RandomInt(int a, int b) {
    int64_t lo = std::min(a, b), hi = std::max(a, b);
    uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>(TheGenerator().Below(span)));
}
