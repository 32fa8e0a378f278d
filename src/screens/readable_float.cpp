/*
 * Prints a float to at most six significant digits, without trailing zeros.
 */
#include "screens/readable_float.h"

#include <fmt/format.h>

namespace stackwagon {

std::string ReadableFloat(float value) {
    return fmt::format("{:.6g}", value);
}

}  // namespace stackwagon
