// The depot's test track, built and played alone: the motorbike ridden north and stopped, the
// gun car's fire destroying the target car, the crash into the wreck that damages the gun car,
// the repair pad that mends it, and the player back on the strip.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/levels/depot/depotLevel.h"
#include "content/levels/depot/depotTestTrack.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoTestTrackArea : public testing_support::DemoLevelFixture {
  protected:
    DemoTestTrackArea() : DemoLevelFixture(content::kDepotLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly(areas());
        DemoLevelFixture::SetUp();
    }
    virtual std::vector<std::string> areas() const { return {"test track"}; }
    void TearDown() override { content::setLevelAreasOnly({}); }

    // The first number after `text` on the area's first line holding it; -1 without one.
    static float numberAfter(const std::string& text) {
        const int at = lineOf(text, "test track");
        if (at < 0) return -1;
        const std::string& line = lines[static_cast<std::size_t>(at)];
        return std::strtof(line.c_str() + line.find(text) + text.size(), nullptr);
    }
};

TEST_F(DemoTestTrackArea, TheBikeIsRiddenTheTargetDestroyedTheCrashDamagesAndThePadMends) {
    runUntil(content::kTestTrackEnd + 0.5f);
    std::string shown;
    for (const std::string& line : lines)
        if (std::strtof(line.c_str(), nullptr) >= content::kTestTrackStart) {
            shown += line + "\n";
            std::printf("%s\n", line.c_str());
        }
    const std::vector<std::string> order = {
        "at the motorbike: the use key",
        "riding the motorbike north on the stick, its engine on",
        "the brake key at ",
        "the motorbike stops at z ",
        "got off the motorbike",
        "at the gun car's door: the use key",
        "got in the gun car: weapons on: yes, health 100",
        "the fire key: shot 1, the target car's health 75",
        "the target car is destroyed",
        "the crash into the wreck damages the car: health ",
        "the repair pad mends the car from ",
        "on the repair pad, health 100: the use key",
        "got out of the gun car",
    };
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "test track", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << shown;
        at = found;
    }
    EXPECT_GT(numberAfter("top speed "), 20) << shown;
    EXPECT_LT(numberAfter("damages the car: health "), 97) << shown;
    EXPECT_LT(lineOf("time is up", "test track"), 0) << shown;
    expectOnStrip(player->transform().position());
    EXPECT_EQ(engine::SceneObject::find("Track Gun Car"), nullptr) << "switched off after its window";
}

// The slipway's get-in panel sits on the player for the whole level; outside the slipway's window
// it leaves vehicle entry to the use key, so the test track, played before it, still gets on.
class DemoTestTrackBesideSlipway : public DemoTestTrackArea {
  protected:
    std::vector<std::string> areas() const override { return {"test track", "slipway"}; }
};

TEST_F(DemoTestTrackBesideSlipway, TheUseKeyStillGetsOnTheMotorbike) {
    runUntil(content::kTestTrackStart + 30);
    EXPECT_GE(lineOf("riding the motorbike north", "test track"), 0);
    EXPECT_LT(lineOf("time is up", "test track"), 0);
}

}  // namespace
