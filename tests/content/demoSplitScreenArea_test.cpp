// The harbour's split screen area played alone: a second player joins on the strip, the pair
// walks south on one picture, parts beyond the split distance (the screen splits: the dividing
// line shows, the second camera draws, each rig follows its own player), meets again (the halves
// merge), and the second player leaves before the first walks back onto the strip.
#include <string>
#include <vector>

#include "content/levels/harbour/demoSplitScreen.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/render/camera.h"
#include "src/camera/dynamicSplitScreenSystem.h"
#include "src/camera/playerCamera.h"
#include "src/core/managers/playerCharactersManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoSplitScreenArea : public testing_support::DemoLevelFixture {
  protected:
    DemoSplitScreenArea() : DemoLevelFixture(content::kHarbourLevel) {}
};

TEST_F(DemoSplitScreenArea, TheScreenSplitsAsThePlayersPartAndMergesAsTheyMeet) {
    runUntil(content::kSplitScreenStart + 0.1f);
    auto* rosterObject = engine::SceneObject::find("Player Characters Manager");
    ASSERT_NE(rosterObject, nullptr);
    auto* roster = rosterObject->getComponent<playerCharactersManager>();
    auto* split = rosterObject->getComponent<dynamicSplitScreenSystem>();
    ASSERT_NE(split, nullptr);
    ASSERT_GE(roster->playerList.size(), 2u);
    EXPECT_EQ(roster->playerList[1].Name, "Player 2");
    engine::SceneObject* line = split->splitter.get();
    ASSERT_NE(line, nullptr);
    engine::Camera* second = split->camera2.get();
    ASSERT_NE(second, nullptr);
    // The second camera leaves the line out; the first draws over it.
    EXPECT_EQ(second->cullingMask & (1 << line->layer()), 0);

    // While split: the line shows, the second camera draws, neither rig follows the pair.
    bool sawSplit = false, sawMerged = false;
    while (lineOf("back on the strip", "split screen") < 0 &&
           lineOf("did not reach the strip", "split screen") < 0 &&
           content::levelTime() < content::kSplitScreenEnd) {
        step(1);
        if (!split->enabled()) continue;
        if (split->currentDistance > split->splitDistance) {
            sawSplit = true;
            EXPECT_TRUE(split->maxDistanceReached);
            EXPECT_TRUE(line->activeSelf());
            EXPECT_TRUE(second->enabled());
            EXPECT_FALSE(split->mainPlayerCameraManager1->followingMultipleTargets);
        } else if (sawSplit && !split->maxDistanceReached) {
            sawMerged = true;
            EXPECT_FALSE(line->activeSelf());
            EXPECT_FALSE(second->enabled());
            EXPECT_TRUE(split->mainPlayerCameraManager1->followingMultipleTargets);
            EXPECT_EQ(split->mainPlayerCameraManager1->extraPositionOffset,
                      engine::Vector3::zero());
        }
    }
    EXPECT_TRUE(sawSplit);
    EXPECT_TRUE(sawMerged);

    const std::vector<std::string> expected = {
        "split screen: a second player joins on the strip: the roster pairs Player 1 and Player 2, "
        "the split screen is on",
        "m apart: one picture, the screen is not split",
        "split screen: the players part beyond 5 m (5.",
        "m apart, the left half follows Player 1, the right half Player 2",
        "split screen: the players meet again (",
        "split screen: the second player leaves the roster, the split screen is off",
        "split screen: back on the strip",
    };
    int previous = -1;
    for (const std::string& text : expected) {
        SCOPED_TRACE(text);
        const int at = lineOf(text);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_LT(lineOf("split screen: out of time"), 0);
    // The roster has its list back: the second player is gone from it.
    for (const auto& entry : roster->playerList) EXPECT_NE(entry.Name, "Player 2");
    EXPECT_FALSE(split->enabled());
    EXPECT_EQ(engine::SceneObject::find("Player 2"), nullptr);  // inactive: scene searches skip it
    expectOnStrip(player->transform().position());
}

}  // namespace
