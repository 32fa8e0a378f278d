#include "frame/numbers_converter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math.h"

namespace stackwagon {

std::string NumbersConverter::Convert(float number) {
    static constexpr struct {
        double divider;
        char letter;
    } bands[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};

    for (const auto& [divider, letter] : bands) {
        if (!(number > static_cast<float>(divider))) continue;
        // In single precision 1300 would come out as 1.2K.
        const double finite = std::min(number, std::numeric_limits<float>::max());
        double tenths = std::floor(finite / (divider / 10));
        // Large round numbers, such as 2e12, have no float of their own, and the nearest may lie just below them.
        if (static_cast<float>((tenths + 1) * (divider / 10)) == number) ++tenths;
        return fmt::format("{:.1f}{}", tenths / 10, letter);
    }
    return std::to_string(ToInt(number));
}

}  // namespace stackwagon
