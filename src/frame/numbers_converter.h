#pragma once

#include <string>

namespace stackwagon {

struct NumbersConverter {
    /// The short text of a counter or price: whole up to 1000, and above that cut to one decimal, as in 1.9K or 2.0M.
    static std::string Convert(float number);
};

}  // namespace stackwagon
