#pragma once

#include <cstdint>

namespace stackwagon {

/// A small generator whose sequence depends on nothing but its seed.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    /// Uniform between the bounds, both included, in either order.
    float Range(float a, float b);
    /// Uniform from `from` toward `to`, which is excluded; `from` when they are equal.
    int Range(int from, int to);
    /// A new, independent generator seeded from this one.
    RandomSource Fork() { return RandomSource(Next()); }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace stackwagon
