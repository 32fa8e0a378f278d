#pragma once

#include <chrono>

#include "engine/platform/network.h"

namespace stackwagon {

/// The machine's real network. It costs nothing until it is first used.
class SystemNetwork final : public Network {
public:
    explicit SystemNetwork(std::chrono::milliseconds timeout = std::chrono::seconds(10)) : _timeout(timeout) {}

    bool IsReachable() const override;
    /// HTTP and HTTPS only, also after a redirection.
    std::unique_ptr<Pending<bool>> Get(const std::string& url) override;
    /// Times a TCP handshake with the DNS port of a numeric address, since an ICMP echo needs rights that a player may
    /// not have. A refusal is an answer too.
    std::unique_ptr<Pending<int>> Ping(const std::string& address) override;

private:
    std::chrono::milliseconds _timeout;
};

}  // namespace stackwagon
