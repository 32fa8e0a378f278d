/*
 * Gives the answer on connectivity as a pending value that the caller polls, so nothing blocks. An
 * answer known at once is wrapped to look like a request. A real request is owned by a wrapper
 * that adds a deadline and yields false once it has passed.
 */
#include "sdk_bridge/connection_checker.h"

#include "engine/core/clock.h"
#include "publisher/publisher_sdk.h"

namespace stackwagon {

namespace {

class KnownAnswer : public Pending<bool> {
public:
    explicit KnownAnswer(bool answer) : _answer(answer) {}

    std::optional<bool> Poll() override { return _answer; }

private:
    bool _answer;
};

/// A request that counts as failed once its time is up, so that a stalled server cannot block the reward buttons.
class TimedRequest : public Pending<bool> {
public:
    // The timeout runs from construction, not from the first poll.
    TimedRequest(std::unique_ptr<Pending<bool>> request, const GameClock& clock, float timeout)
        : _request(std::move(request)), _clock(clock), _deadline(clock.UnscaledTime() + timeout) {}

    std::optional<bool> Poll() override {
        const std::optional<bool> answer = _request->Poll();
        // The request is polled first, so an answer arriving in the deadline's own frame still
        // counts.
        if (!answer.has_value() && _clock.UnscaledTime() + GameClock::Tolerance >= _deadline) return false;
        return answer;
    }

private:
    std::unique_ptr<Pending<bool>> _request;
    const GameClock& _clock;
    double _deadline;
};

}  // namespace

std::unique_ptr<Pending<bool>> ConnectionChecker::ConnectionState(const std::string& url) {
    if (url.empty()) return std::make_unique<KnownAnswer>(_sdk.AnswerProbe());
    if (!_network.IsReachable()) return std::make_unique<KnownAnswer>(false);
    return std::make_unique<TimedRequest>(_network.Get(url), _clock, ProbeTimeout);
}

}  // namespace stackwagon
