#pragma once

#include <chrono>
#include <string>

namespace stackwagon {

/// What the game asks of the program around it. Tests and tools bring their own.
class Application {
public:
    virtual ~Application() = default;

    virtual std::chrono::system_clock::time_point WallClock() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual std::string Identifier() const = 0;

    /// The most pictures drawn per second. Ticks keep their own pace.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// Off, a second finger is ignored; on, it takes the pointer over.
    virtual void SetMultitouch(bool enabled) = 0;
};

}  // namespace stackwagon
