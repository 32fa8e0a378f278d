#pragma once

#include <string_view>

namespace stackwagon {

/// One line to the platform's log, which on a desktop is standard error.
void LogInfo(std::string_view line);
void LogError(std::string_view line);

}  // namespace stackwagon
