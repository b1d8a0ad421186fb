// SplitMix64, a small pseudo-random generator written out in full, and the integer draws the exercise
// generator makes from it. Only integer arithmetic: the same seed gives the same draws on any machine
// and with any standard library (std:: distributions are implementation-defined).
#pragma once
#include <cstdint>

namespace zorvek::exercise {

class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    // The next 64 pseudo-random bits (Steele, Lea and Flood, "Fast splittable pseudorandom number
    // generators", OOPSLA 2014; the constants of Vigna's public-domain splitmix64.c).
    std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi, both included (lo <= hi). The remainder's bias, below 2^-40 for the
    // small ranges used here, is irrelevant to exercises and keeps the draw exact.
    long long Between(long long lo, long long hi) {
        const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<long long>(Next() % span);
    }
    // Index into a list of n entries.
    int Pick(int n) { return static_cast<int>(Between(0, n - 1)); }

  private:
    std::uint64_t state_;
};

} // namespace zorvek::exercise
