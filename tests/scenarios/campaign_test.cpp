#include <gtest/gtest.h>

#include <sstream>

#include "engine/content/json.h"
#include "playtest/modes/modes.h"

namespace stackwagon {

namespace {

// Whole levels take too long for a test: CI plays the campaign, and scripts/check_balance judges it.
TEST(Autoplayer, SpendsItsEarningsUnlessToldNotToAndFailsWhenItsAttemptsRunOut) {
    for (const Policy policy : {Policy::Mixed, Policy::NoShop}) {
        std::stringstream out;
        EXPECT_EQ(RunCampaign({}, {.levels = 1, .attempts = 2, .policy = policy}, out), 1);

        std::vector<Json> lines;
        for (std::string line; std::getline(out, line);) lines.push_back(Json::Parse(line));
        ASSERT_EQ(lines.size(), 3u) << out.str();
        EXPECT_EQ(lines[0].Find("purchases")->Dump(), "0");
        EXPECT_EQ(lines[1].Find("blocks")->Dump() == "0", policy == Policy::NoShop) << out.str();
        EXPECT_EQ(lines[2].Dump(), R"({"error":"level 1 was not won in 2 attempts"})");
    }
}

}  // namespace

}  // namespace stackwagon
