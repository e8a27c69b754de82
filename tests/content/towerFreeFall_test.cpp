// The outskirts' training tower played alone in a level just begun, with no flight before it: the
// fall off the deck's west edge takes the free-fall pose before the landing, as it does after the
// outskirts' jetpack.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/outskirts/demoTrainingTower.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "src/character/controller/playerController.h"
#include "src/locomotion/flight/freeFallCharacterActivator.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class TowerFreeFall : public testing_support::DemoLevelFixture {
  protected:
    TowerFreeFall() : DemoLevelFixture(content::kOutskirtsLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"training tower"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(TowerFreeFall, TheFirstFallOffTheDeckTakesTheFreeFallPose) {
    auto& motor = *player->getComponent<playerController>();
    auto& freeFall = *player->getComponent<freeFallCharacterActivator>();
    bool freeFell = false;
    while (lineOf("landed after the fall", "training tower") < 0 &&
           content::levelTime() < content::kTrainingTowerEnd) {
        step(1);
        freeFell |= freeFall.freeFallActive;
    }
    ASSERT_GE(lineOf("off the deck's west edge", "training tower"), 0);
    ASSERT_GE(lineOf("landed after the fall", "training tower"), 0);
    EXPECT_TRUE(freeFell) << "the fall off the deck never took the free-fall pose";
    EXPECT_GE(lineOf("free fall at height", "training tower"), 0);
    // Landed, the motor is back on its ordinary fall selector for the next fall.
    EXPECT_EQ(motor.getCurrentAirID(), freeFall.regularAirID);
}

}  // namespace
