/*
 * Opens links and finds the save folder through SDL, logging what fails.
 */
#include "engine/platform/system_application.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>

#include "engine/core/log.h"

namespace stackwagon {

void SystemApplication::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogError(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

std::optional<std::filesystem::path> DefaultSaveFolder(const std::string& program) {
    // SDL creates the folder if need be and leaves the string to the caller, who has to free it
    // with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", program.c_str()), SDL_free);
    if (path) return path.get();
    LogError(fmt::format("Progress will not be saved: {}", SDL_GetError()));
    return std::nullopt;
}

}  // namespace stackwagon
