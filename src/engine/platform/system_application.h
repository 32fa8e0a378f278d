#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/platform/application.h"

namespace stackwagon {

/// The real clock and browser. What the game asks for here, the window loop carries out.
class SystemApplication final : public Application {
public:
    explicit SystemApplication(std::string identifier) : _identifier(std::move(identifier)) {}

    std::chrono::system_clock::time_point WallClock() const override { return std::chrono::system_clock::now(); }
    void OpenUrl(const std::string& url) override;
    std::string Identifier() const override { return _identifier; }
    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
    void SetMultitouch(bool enabled) override { _multitouch = enabled; }

    int TargetFrameRate() const { return _targetFrameRate; }  // 0 for no limit
    bool IsMultitouch() const { return _multitouch; }

private:
    std::string _identifier;
    int _targetFrameRate = 0;
    bool _multitouch = false;
};

/// The user's folder for the saves of the named program. If the system has none to give, that is logged.
std::optional<std::filesystem::path> DefaultSaveFolder(const std::string& program);

}  // namespace stackwagon
