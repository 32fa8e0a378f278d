/*
 * Drives rewarded and interstitial adverts from request to answer, with a fake server and a fake
 * SDK at the far ends. A rewarded request is first probed, by the endpoint if one is set and
 * otherwise by the SDK, then waits for an advert and shows it, and engine ticks move it along. The
 * callbacks and the checker's two popups write to one log, so their order is checked too.
 */
#include "sdk_bridge/mevora_service.h"

#include "frame/level_service.h"
#include "publisher/build_settings.h"
#include "sdk_bridge/connection_checker.h"
#include "support/engine_rig.h"
#include "support/fake_sdk.h"

namespace stackwagon {

namespace {

using Lines = std::vector<std::string>;

/// A server that stalls for as long as `answer` is empty.
struct OneServer : Network {
    struct Reply : Pending<bool> {
        explicit Reply(const OneServer& from) : server(from) {}
        // Read from the server at each poll, so a test can still change the answer to a request
        // that is already under way.
        std::optional<bool> Poll() override { return server.answer; }

        const OneServer& server;
    };

    bool IsReachable() const override { return reachable; }
    std::unique_ptr<Pending<bool>> Get(const std::string& url) override {
        asked.push_back(url);
        return std::make_unique<Reply>(*this);
    }
    std::unique_ptr<Pending<int>> Ping(const std::string&) override { return nullptr; }

    bool reachable = true;
    std::optional<bool> answer = true;
    Lines asked;
};

struct Adverts : testing::Test, EngineRig {
    Adverts() {
        adverts.Construct(levels, checker, sdk, build);
        adverts.Initialize();
        checker.OnNoConnectionCalled.Attach(listener, [this] { heard.emplace_back("no connection"); });
        checker.OnBadConnectionCalled.Attach(listener, [this] { heard.emplace_back("bad connection"); });
    }

    void Request(std::string_view placement = MevoraRewarded::GET_COINS) {
        adverts.RequestReward(
            placement, [this] { heard.emplace_back("loading"); },
            [this](bool earned) { heard.emplace_back(earned ? "paid" : "unpaid"); });
    }
    // Empties the log, so that each round of a loop is compared on its own.
    Lines TakeHeard() { return std::exchange(heard, {}); }

    FakeSdk sdk;
    OneServer network;
    BuildSettings build{.runtimeEndpoint = "https://publisher.invalid/runtime"};
    LevelService levels;
    ConnectionChecker checker{network, sdk, engine.Clock()};
    MevoraService& adverts = scene.CreateNode("Adverts").Add<MevoraService>();
    Lines heard;
};

TEST_F(Adverts, OneRequestLoadsAtATimeAndItsResultIsTheSdks) {
    Request();
    // Dropped because the first request is still loading: neither "loading" nor a result is heard
    // for it.
    Request(MevoraRewarded::GET_ENERGY);
    Tick();
    EXPECT_EQ(network.asked, Lines{build.runtimeEndpoint});
    EXPECT_EQ(sdk.adverts, Lines{"ad_rewarded_getCoins"});
    EXPECT_FALSE(adverts.IsRewardLoading());

    // Too late to stop anything: the advert is already open, and closing it still pays.
    adverts.StopLoadingRewarded();
    sdk.CloseRewarded(true);
    EXPECT_EQ(heard, (Lines{"loading", "paid"}));
}

TEST_F(Adverts, WithoutAnEndpointTheSdkAnswersTheProbeEvenOffline) {
    build.runtimeEndpoint.clear();
    network.reachable = false;
    Request();
    Tick();
    EXPECT_TRUE(sdk.IsRewardedOpen());
    EXPECT_TRUE(network.asked.empty());
}

TEST_F(Adverts, AMissingNetworkARefusalAndAStallAllEndAsNoConnection) {
    const struct {
        bool reachable;
        std::optional<bool> answer;
        // The tick on which the request fails; 600 ticks are ten seconds at 60 a second. In the
        // rounds with 1, `Tick(0)` runs nothing.
        int ticks;
    } cases[] = {{false, true, 1}, {true, false, 1}, {true, std::nullopt, 600}};
    for (const auto& [reachable, answer, ticks] : cases) {
        network.reachable = reachable;
        network.answer = answer;
        Request();
        Tick(ticks - 1);
        EXPECT_TRUE(adverts.IsRewardLoading());
        Tick();
        EXPECT_EQ(TakeHeard(), (Lines{"loading", "unpaid", "no connection"}));
    }
    // The round without a network fails before anything is sent.
    EXPECT_EQ(network.asked.size(), 2u);
}

TEST_F(Adverts, TheWaitForAnAdvertLastsTenSecondsAlsoWhilePaused) {
    engine.Clock().SetTimeScale(0.f);
    // After 600 ticks the request has failed and the advert comes too late. After 599 it is there
    // for the last tick and is shown, although the time scale is zero.
    for (const int lateTicks : {600, 599}) {
        sdk.rewardedAvailable = false;
        Request();
        Tick(lateTicks);
        sdk.rewardedAvailable = true;
        Tick();
    }
    EXPECT_EQ(heard, (Lines{"loading", "unpaid", "bad connection", "loading"}));
    EXPECT_EQ(sdk.adverts.size(), 1u);
}

TEST_F(Adverts, AWinALevelEndOrItsOwnPlacementStopsARequestWithoutAPopup) {
    const Action stops[] = {[this] { levels.LevelWon(); }, [this] { levels.EndLevel(); },
                            [this] { adverts.StopLoadingRewarded(MevoraRewarded::GET_COINS); }};
    for (const Action& stop : stops) {
        Request();
        // A stop for another placement leaves this request alone.
        adverts.StopLoadingRewarded(MevoraRewarded::COINS_X2);
        EXPECT_TRUE(adverts.IsRewardLoading());
        stop();
        Tick(5);
        EXPECT_EQ(TakeHeard(), (Lines{"loading", "unpaid"}));
    }
    EXPECT_TRUE(sdk.adverts.empty());
}

TEST_F(Adverts, ACallerThatEndsTheLevelOnFailureIsAnsweredOnce) {
    network.answer = false;
    int results = 0;
    adverts.RequestReward(MevoraRewarded::COINS_X2, {}, [&](bool) {
        // Ending the level stops a pending request, so the request must be forgotten before its
        // caller is told. The count keeps a second answer from ending the level again.
        if (++results == 1) levels.EndLevel();
    });
    Tick(2);
    EXPECT_EQ(results, 1);
}

TEST_F(Adverts, AnInterstitialFollowsALevelUnlessThePlayerIsAdFree) {
    levels.EndLevel();
    sdk.interstitialAvailable = true;
    levels.EndLevel();
    sdk.adFree = true;
    bool continued = false;
    adverts.ShowInterstitial(MevoraInterstitial::AFTER_LEVEL, [&] { continued = true; });
    // The one advert comes from the second level end, since the first found none available. The
    // ad-free call shows nothing and continues at once.
    EXPECT_EQ(sdk.adverts, Lines{"ad_interstitial_afterLevel"});
    EXPECT_TRUE(continued);
}

}  // namespace

}  // namespace stackwagon
