/*
 * Maps the output of a 64-bit generator onto float and integer ranges.
 */
#include "engine/core/random.h"

#include <cstdlib>

namespace stackwagon {

float RandomSource::Range(float a, float b) {
    constexpr double Largest = (1 << 24) - 1;
    // Divides 24 random bits by their largest value, so t reaches both 0 and 1.
    const double t = static_cast<double>(Next() >> 40) / Largest;
    return static_cast<float>(a + (static_cast<double>(b) - a) * t);
}

int RandomSource::Range(int from, int to) {
    // Widened, since the difference of two ints can overflow. From 5 to 2 the span is -3 and the
    // results are 5, 4 and 3.
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) return from;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15u;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9u;
    z = (z ^ z >> 27) * 0x94d049bb133111ebu;
    return z ^ z >> 31;
}

}  // namespace stackwagon
