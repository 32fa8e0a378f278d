#pragma once

#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/network.h"

namespace stackwagon {

/// An application that opens nothing and only notes what it was asked, with a wall clock that its owner moves.
class HeadlessApplication : public Application {
public:
    std::chrono::system_clock::time_point now;
    std::string identifier;
    std::vector<std::string> openedUrls;
    int targetFrameRate = 0;
    bool multitouch = true;

    std::chrono::system_clock::time_point WallClock() const override { return now; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string Identifier() const override { return identifier; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetMultitouch(bool enabled) override { multitouch = enabled; }
};

/// A network that is there but sends nothing: every request fails at once.
class SilentNetwork : public Network {
public:
    bool IsReachable() const override { return true; }
    std::unique_ptr<Pending<bool>> Get(const std::string&) override { return std::make_unique<Done<bool>>(false); }
    std::unique_ptr<Pending<int>> Ping(const std::string&) override { return std::make_unique<Done<int>>(-1); }

protected:
    template <class Result>
    struct Done : Pending<Result> {
        Result result;

        explicit Done(Result value) : result(value) {}
        std::optional<Result> Poll() override { return result; }
    };
};

}  // namespace stackwagon
