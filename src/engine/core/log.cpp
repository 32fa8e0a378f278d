/*
 * Sends lines to SDL's application log.
 */
#include "engine/core/log.h"

#include <SDL_log.h>

namespace stackwagon {
namespace {

void Log(SDL_LogPriority priority, std::string_view line) {
    // The explicit length is needed because a string_view may lack a terminating zero.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%.*s", static_cast<int>(line.size()), line.data());
}

}  // namespace

void LogInfo(std::string_view line) {
    Log(SDL_LOG_PRIORITY_INFO, line);
}

void LogError(std::string_view line) {
    Log(SDL_LOG_PRIORITY_ERROR, line);
}

}  // namespace stackwagon
