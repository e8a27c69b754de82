// The player every level builds, dropped into a pool of water: he starts swimming on the surface,
// and the surface hold keeps him at his swimming depth from the start, neither sinking below it
// before the hold takes him nor drifting off it afterwards. The course is built without its
// areas, the pool beside the arrival strip.
#include <algorithm>

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "src/locomotion/swimming/swimTriggerSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// A pool 3 m deep over the strip's ground: the water volume reaches `kAbove` above the surface
// mark, as the levels' pools reach above theirs.
const Vector3 kPoolCentre(10, 0, -8);
constexpr float kSurface = 3;
constexpr float kAbove = 0.5f;

class SwimmingInAPool : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        player->getComponent<content::DemoPilot>()->setEnabled(false);
        player->getComponent<playerInputManager>()->manualControlActive = false;
        swimmer = player->getComponent<swimSystem>();
        ASSERT_NE(swimmer, nullptr);

        SceneObject& water = SceneObject::create("Test Pool Water");
        water.setLayer(content::kTriggerVolumeLayer);
        water.transform().setPosition(kPoolCentre + Vector3(0, (kSurface + kAbove) / 2, 0));
        water.addComponent<engine::BoxCollider>(Vector3(4, kSurface + kAbove, 4))
            .setIsTrigger(true);
        SceneObject& mark = SceneObject::create("Test Pool Surface");
        mark.transform().setPosition(kPoolCentre + Vector3(0, kSurface, 0));
        auto& zone = water.addComponent<swimTriggerSystem>();
        zone.tagToCheck = "Player";
        zone.swimZoneTransform = &mark.transform();
        step(60);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    swimSystem* swimmer = nullptr;

    float depth() const { return kPoolCentre.y + kSurface - player->transform().position().y; }
};

TEST_F(SwimmingInAPool, ADropIntoTheWaterSwimsOnTheSurfaceHeldAtItsDepthFromTheStart) {
    const struct {
        const char* name;
        float dropHeight;  // above the surface
    } drops[] = {{"a step in", 0.6f}, {"a jump in", 2.0f}};
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.name);
        player->transform().setPosition(kPoolCentre + Vector3(0, kSurface + drop.dropHeight, 0));
        int frames = 0;
        while (!swimmer->swimSystemActive && frames++ < 120) step(1);
        ASSERT_TRUE(swimmer->swimSystemActive) << "the player never entered the water";
        ASSERT_FALSE(swimmer->walkingOnWater);
        EXPECT_TRUE(swimmer->currentlyOnSurface) << "the player starts under water";

        // The hold's depth, with the slack it allows below it.
        const float held = swimmer->autoAdjustDistanceToSwimSurface;
        float deepest = 0;
        for (int i = 0; i < 300; ++i) {
            step(1);
            deepest = std::max(deepest, depth());
        }
        EXPECT_LT(deepest, held + 0.35f) << "the player sank below his swimming depth";
        EXPECT_TRUE(swimmer->currentlyOnSurface);
        EXPECT_NEAR(depth(), held, 0.3f) << "the player is not held at his swimming depth";

        // Out of the water and back onto the strip for the next drop.
        player->transform().setPosition(Vector3(0, 0.1f, -2.5f));
        step(60);
        ASSERT_FALSE(swimmer->swimSystemActive);
    }
}

}  // namespace
