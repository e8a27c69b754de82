// Killed by a hazard he walked into (a plate whose volume drains his health), played by hand:
// the die menu's Get Up stands him on the ground he came from, not on the plate, facing away
// from it, so the walk key takes him away from it and he stays alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/damageOrHealTrigger.h"
#include "src/combat/health/health.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class GetUpOnSafeGround : public testing_support::PlayedByHand {
  protected:
    GetUpOnSafeGround() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}
};

TEST_F(GetUpOnSafeGround, AfterAHazardsKillGetUpStandsHimOffTheHazard) {
    health* life = part<playerComponentsManager>()->getHealth();
    menuPause* hub = part<menuPause>();
    ASSERT_TRUE(life && hub);
    SceneObject* dieMenu = nullptr;
    for (const menuPause::submenuInfo& screen : hub->submeneInfoList)
        if (screen.Name == hub->mainDeathMenuName) dieMenu = screen.menuGameObject.get();
    ASSERT_NE(dieMenu, nullptr);
    step(60);
    const Vector3 start = player->transform().position();
    const Vector3 ahead = player->transform().forward();
    const Vector3 plate = start + ahead * 3.5f + Vector3(0, 1, 0);
    SceneObject& zap = SceneObject::create("Test Shock Plate Volume");
    zap.setLayer(2);
    zap.transform().setPosition(plate);
    zap.addComponent<engine::BoxCollider>(Vector3(3, 2, 3)).setIsTrigger(true);
    auto& drain = zap.addComponent<damageOrHealTrigger>();
    drain.useWithPlayer = true;
    drain.removeAmountEnabled = true;
    drain.canHeal = true;
    drain.healRate = 0.25f;
    drain.healtAmount = 25;
    step(120);  // standing on safe ground

    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(engine::KeyCode::W);
    int frames = 0;
    for (; !life->isDead() && frames < 60 * 10; ++frames) step(1);
    keys.releaseKey(engine::KeyCode::W);
    ASSERT_TRUE(life->isDead()) << "the plate did not kill him; he walked "
                                << (player->transform().position() - start).magnitude() << " m";
    for (frames = 0; !dieMenu->activeSelf() && frames < 60 * 10; ++frames) step(1);
    ASSERT_TRUE(dieMenu->activeSelf());
    click(SceneObject::find("Get Up Button"));
    step(60 * 5);
    EXPECT_FALSE(life->isDead()) << "he died again after getting up";
    EXPECT_FALSE(dieMenu->activeSelf());
    const Vector3 at = player->transform().position();
    EXPECT_GT(std::max(std::abs(at.x - plate.x), std::abs(at.z - plate.z)), 1.5f)
        << "he stands on the plate that killed him";
    EXPECT_LT((at - start).magnitude(), 3.0f) << "not on the ground he came from";

    // He faces away from the plate, so the walk key takes him away from it, alive.
    Vector3 fromPlate = at - plate;
    fromPlate.y = 0;
    EXPECT_GT(Vector3::dot(player->transform().forward(), fromPlate.normalized()), 0.7f)
        << "he faces the hazard that killed him";
    keys.pressKey(engine::KeyCode::W);
    step(60);
    keys.releaseKey(engine::KeyCode::W);
    step(10);
    const Vector3 walked = player->transform().position();
    EXPECT_FALSE(life->isDead()) << "the walk key took him back into the hazard";
    EXPECT_GT(std::hypot(walked.x - plate.x, walked.z - plate.z),
              std::hypot(at.x - plate.x, at.z - plate.z) + 0.5f)
        << "the walk key did not take him away from the plate";
}

}  // namespace
