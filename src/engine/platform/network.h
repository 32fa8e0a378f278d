#pragma once

#include <memory>
#include <optional>
#include <string>

namespace stackwagon {

/// Work in progress, to be polled once a frame. Dropping it cancels it.
template <class Result>
class Pending {
public:
    virtual ~Pending() = default;
    /// Empty until it is done. Never blocks.
    virtual std::optional<Result> Poll() = 0;
};

class Network {
public:
    virtual ~Network() = default;

    /// False when the machine has no network at all.
    virtual bool IsReachable() const = 0;
    /// True when the server answers with a status below 400; false on any failure, and after 10 s of real time.
    virtual std::unique_ptr<Pending<bool>> Get(const std::string& url) = 0;
    /// The round trip in milliseconds, or -1 if it failed.
    virtual std::unique_ptr<Pending<int>> Ping(const std::string& address) = 0;
};

}  // namespace stackwagon
