#pragma once

#include <string>

namespace stackwagon {

/// A float as a player would write it: 10, 12.5, 0.24. The last digit that a float holds is only rounding noise.
std::string ReadableFloat(float value);

}  // namespace stackwagon
