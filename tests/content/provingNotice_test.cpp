// The proving ground's notice board, played by the pilot through the use key: a use shows its
// notice in the player's message panel and holds him while he reads, the next use puts it away
// and lets him go, and the board's lamp lights for the first reading only.
#include "content/levels/proving/strip/provingNotice.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingNoticeBoard : public ProvingStationFixture {
  protected:
    ProvingNoticeBoard() : ProvingStationFixture("notice board") {}
};

TEST_F(ProvingNoticeBoard, AUseShowsItsNoticeAndHoldsThePlayerUntilTheNextUse) {
    playStation(content::kNoticeBoardEnd);
    expectInOrder({
        "press E at the Notice Board",
        "the board's lamp lights",
        "the first reading: the panel shows \"The proving ground closes at dusk.\", the player "
        "is held",
        "press E at the Notice Board",
        "the board's lamp goes out",
        "the second use: the panel shows nothing, the player is free",
        "press E at the Notice Board",
        "the second reading: the panel shows \"The proving ground closes at dusk.\", the player "
        "is held",
        "press E at the Notice Board",
        "the use after it: the panel shows nothing, the player is free",
        "back on the strip",
    });
    // The lamp marked the first reading only.
    EXPECT_EQ(lineOf("the board's lamp lights", "notice board", lineOf("the second use")), -1);
    expectOnStrip(player->transform().position());
}

// The wall clock over the board keeps the level's time from 10:10, its hands turning in its
// face as seen from the strip: a quarter of a minute later the second hand points to three.
TEST_F(ProvingNoticeBoard, TheWallClockOverTheBoardShowsTheTimeGoingBy) {
    engine::SceneObject* works = engine::SceneObject::find(content::kNoticeClockName);
    ASSERT_NE(works, nullptr);
    engine::Transform* seconds = works->transform().find("seconds");
    engine::Transform* minutes = works->transform().find("minutes");
    engine::Transform* hours = works->transform().find("hours");
    ASSERT_TRUE(seconds && minutes && hours);
    step(1);
    const float from = content::levelTime();
    while (content::levelTime() < from + 15.02f) step(1);
    // Twelve is up and three is east (the strip's right looking north at the board).
    const auto expectPoints = [](engine::Transform* hand, float x, float y, const char* which) {
        const engine::Vector3 d = hand->forward();
        EXPECT_NEAR(d.x, x, 0.05f) << which;
        EXPECT_NEAR(d.y, y, 0.05f) << which;
        EXPECT_NEAR(d.z, 0, 0.05f) << which << " stays in the clock's face";
    };
    expectPoints(seconds, 1, 0, "the second hand at three");
    expectPoints(minutes, 0.866f, 0.5f, "the minute hand at two (ten past)");
    expectPoints(hours, -0.866f, 0.5f, "the hour hand at ten");
}

}  // namespace
