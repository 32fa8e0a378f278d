/*
 * Checks the network, fetches URLs and times TCP handshakes without blocking the game. Get and
 * Ping start a request and return it at once, and the caller polls it until it yields a result.
 * Each request keeps its result once it has one, and destroying it earlier abandons it. A request
 * that cannot even start holds its failure from the beginning, so callers see it through Poll like
 * any other.
 */
#include "engine/platform/system_network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace stackwagon {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A transfer on a multi handle of its own, which moves forward only while Poll is called. True
// means that it ended without an error; the body is thrown away.
class HttpGet final : public Pending<bool> {
public:
    HttpGet(const std::string& url, milliseconds timeout) {
        if (!_multi || !_easy || !Configure(url, timeout) ||
            curl_multi_add_handle(_multi.get(), _easy.get()) != CURLM_OK) {
            _result = false;
        }
    }
    // The easy handle has to leave the multi handle before the members clean both up.
    ~HttpGet() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    std::optional<bool> Poll() override {
        if (_result) return _result;
        // Both calls below demand a counter, but its value is not used.
        int count = 0;
        if (curl_multi_perform(_multi.get(), &count) != CURLM_OK) {
            _result = false;
        } else if (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) {
            // CURLOPT_FAILONERROR makes HTTP statuses from 400 up count as errors here.
            _result = done->data.result == CURLE_OK;
        }
        return _result;
    }

private:
    // Has to claim every byte, since libcurl aborts a transfer whose callback returns less.
    // Without a callback the body would go to standard output.
    static std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

    // A refused option fails the whole request, so it never runs without the protocol limit or the
    // certificate checks. Only the quick exit is optional. The timeout spans the whole transfer,
    // redirections included, and a URL without a scheme is taken as https.
    bool Configure(const std::string& url, milliseconds timeout) {
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(_easy.get(), option, value) == CURLE_OK;
        };
#if LIBCURL_VERSION_NUM >= 0x075700
        set(CURLOPT_QUICK_EXIT, 1L);  // or giving up would wait for a name lookup that hangs
        const bool webOnly = set(CURLOPT_PROTOCOLS_STR, "http,https");
#else
        const bool webOnly = set(CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        return webOnly && set(CURLOPT_URL, url.c_str()) && set(CURLOPT_DEFAULT_PROTOCOL, "https") &&
               set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, 10L) && set(CURLOPT_FAILONERROR, 1L) && set(CURLOPT_WRITEFUNCTION, &Discard) &&
               set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    }

    // The first easy handle sets the library up, so it comes first.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::optional<bool> _result;
};

// A connection attempt on a non-blocking socket. The result is the time in milliseconds, or -1 for
// failure; 0 is a valid time, as fractions are cut off.
class Handshake final : public Pending<int> {
public:
    Handshake(const std::string& address, milliseconds timeout) : _timeout(timeout) {
        // Only numeric addresses are accepted, because looking up a name would block.
        const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        addrinfo* peer = nullptr;
        if (getaddrinfo(address.c_str(), "53", &hints, &peer) != 0) {
            _result = Failed;
            return;
        }
        _socket = socket(peer->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // errno is saved before freeaddrinfo, which might change it.
        const int error = _socket >= 0 && connect(_socket, peer->ai_addr, peer->ai_addrlen) == 0 ? 0 : errno;
        freeaddrinfo(peer);
        // EINPROGRESS leaves the result open for Poll. Anything else, such as an immediate
        // refusal, settles it now.
        if (error != EINPROGRESS) Finish(error);
    }
    ~Handshake() override {
        if (_socket >= 0) close(_socket);
    }

    std::optional<int> Poll() override {
        if (_result) return _result;
        pollfd request{.fd = _socket, .events = POLLOUT};
        // A zero timeout makes this a mere glance. The socket reports itself once the attempt has
        // succeeded or failed, and SO_ERROR tells which. The time is taken when Poll notices: an
        // answer after 12 ms that is polled at 16 ms counts as 16.
        if (poll(&request, 1, 0) > 0) {
            int error = 0;
            socklen_t size = sizeof error;
            Finish(getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno);
        } else if (Elapsed() >= _timeout) {
            _result = Failed;
        }
        return _result;
    }

private:
    static constexpr int Failed = -1;

    milliseconds Elapsed() const { return std::chrono::duration_cast<milliseconds>(steady_clock::now() - _start); }
    void Finish(int error) {
        // A refusal also had to travel back from the peer, so it measures the trip as well as an
        // acceptance does.
        _result = error == 0 || error == ECONNREFUSED ? static_cast<int>(Elapsed().count()) : Failed;
    }

    // Set before the constructor's body runs, so the time includes the call to connect.
    steady_clock::time_point _start = steady_clock::now();
    milliseconds _timeout;
    int _socket = -1;
    std::optional<int> _result;
};

bool LeadsOutside(const ifaddrs& interface) {
    // An interface without an address has a null pointer here.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
           !(interface.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool SystemNetwork::IsReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // there is no telling, so let the request find out
    const ifaddrs* interface = first;
    while (interface && !LeadsOutside(*interface)) interface = interface->ifa_next;
    // Noted before the list is freed, since the interface is part of it.
    const bool found = interface != nullptr;
    freeifaddrs(first);
    return found;
}

std::unique_ptr<Pending<bool>> SystemNetwork::Get(const std::string& url) {
    return std::make_unique<HttpGet>(url, _timeout);
}

std::unique_ptr<Pending<int>> SystemNetwork::Ping(const std::string& address) {
    return std::make_unique<Handshake>(address, _timeout);
}

}  // namespace stackwagon
