/*
 * Runs web requests and pings against loopback, so no outside host is needed. A Server takes a
 * free port and then refuses, stalls or answers one request from its own thread. Await turns the
 * polled result of a call into a blocking one. The redirection test chains servers by putting the
 * address of one in the reply of another.
 */
#include "engine/platform/system_network.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace stackwagon {
namespace {

using namespace std::chrono_literals;

/// A port on loopback. It refuses connections until it listens, and then leaves them waiting unless it has an answer.
class Server {
public:
    Server() {
        // Keeps a proxy set in the environment from taking the loopback requests.
        setenv("no_proxy", "*", 1);
        _address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof _address;
        // Port 0 lets the kernel pick a free one, which getsockname reads back for Url().
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&_address), size), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&_address), &size);
    }
    ~Server() {
        // On Linux this wakes a thread still blocked in accept; without it, join would hang when
        // no client came.
        shutdown(_socket, SHUT_RDWR);
        if (_thread.joinable()) _thread.join();
        close(_socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/probe", ntohs(_address.sin_port)); }
    void Listen() { listen(_socket, 1); }
    void Answer(const std::string& status) {
        Listen();
        _thread = std::thread([this, reply = "HTTP/1.1 " + status + "\r\nContent-Length: 2\r\n\r\nhi"] {
            const int client = accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            for (char c; !request.ends_with("\r\n\r\n") && recv(client, &c, 1, 0) == 1;) request += c;
            EXPECT_TRUE(request.starts_with("GET /probe ")) << request;
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        });
    }

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in _address{.sin_family = AF_INET};
    std::thread _thread;
};

// Has no time limit of its own, and polls once more for the value, so a finished result must stay
// readable.
template <class Result>
Result Await(const std::unique_ptr<Pending<Result>>& pending) {
    while (!pending->Poll()) std::this_thread::sleep_for(1ms);
    return *pending->Poll();
}

TEST(SystemNetwork, GetSucceedsBelowStatus400) {
    const struct {
        const char* status;
        bool success;
    } cases[] = {{"200 OK", true}, {"404 Not Found", false}, {"500 Internal Server Error", false}};
    for (const auto& [status, success] : cases) {
        Server server;
        server.Answer(status);
        EXPECT_EQ(Await(SystemNetwork().Get(server.Url())), success) << status;
    }
}

TEST(SystemNetwork, GetFailsWhenRefused) {
    const Server server;
    EXPECT_FALSE(Await(SystemNetwork().Get(server.Url())));
}

TEST(SystemNetwork, AStalledGetNeitherBlocksNorWaitsForever) {
    Server server;
    // The kernel completes connections for a listening socket even if accept is never called, so
    // the client connects and then gets no reply.
    server.Listen();
    const auto patient = SystemNetwork().Get(server.Url());
    EXPECT_FALSE(patient->Poll().has_value());
    EXPECT_FALSE(Await(SystemNetwork(50ms).Get(server.Url())));
    EXPECT_FALSE(patient->Poll().has_value());
}

TEST(SystemNetwork, GetFollowsRedirectionsButStaysOnTheWeb) {
    Server target, detour, trap;
    target.Answer("200 OK");
    // The status text carries a header line too, since Answer pastes it in front of
    // Content-Length.
    detour.Answer("302 Found\r\nLocation: " + target.Url());
    trap.Answer("302 Found\r\nLocation: file:///dev/null");
    EXPECT_TRUE(Await(SystemNetwork().Get(detour.Url())));
    EXPECT_FALSE(Await(SystemNetwork().Get(trap.Url())));
    EXPECT_FALSE(Await(SystemNetwork().Get("file:///dev/null")));
    EXPECT_FALSE(Await(SystemNetwork().Get("")));
}

TEST(SystemNetwork, PingReachesLoopbackAndRejectsWhatIsNoAddress) {
    EXPECT_GE(Await(SystemNetwork().Ping("127.0.0.1")), 0);
    EXPECT_EQ(Await(SystemNetwork().Ping("127.0.0.1; true")), -1);
}

}  // namespace
}  // namespace stackwagon
