#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace stackwagon {

/// A sprite filled to its edges, with its pivot in the middle.
inline std::string SolidSvg(int width, int height, std::string_view fill, std::string_view attributes = "") {
    return fmt::format(R"(<svg width="{0}" height="{1}" viewBox="{2} {3} {0} {1}" {5}>)"
                       R"(<rect x="{2}" y="{3}" width="{0}" height="{1}" fill="{4}"/></svg>)",
                       width, height, width / -2., height / -2., fill, attributes);
}

}  // namespace stackwagon
