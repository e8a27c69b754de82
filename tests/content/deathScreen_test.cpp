// The death screen as a dying player meets it: killed by a blow, he falls into his ragdoll, and
// the "Die Menu" opens once the body has lain still for its time, not before; its Get Up button,
// clicked with the mouse, stands him up again, closes the screen and gives the camera back.
#include <string>

#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class DeathScreen : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        hub = registry->getPauseManager();
        ASSERT_NE(hub, nullptr);
        for (const menuPause::submenuInfo& screen : hub->submeneInfoList)
            if (screen.Name == hub->mainDeathMenuName) dieMenu = screen.menuGameObject.get();
        ASSERT_NE(dieMenu, nullptr);
        // Past the level's fade-in and the router's first wait.
        step(180);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    playerComponentsManager* registry = nullptr;
    menuPause* hub = nullptr;
    SceneObject* dieMenu = nullptr;

    void click(SceneObject& button) {
        const auto corners = button.getComponent<engine::RectTransform>()->worldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        auto& mouse = engine::InputSystem::current()->scripted();
        mouse.moveMouse(engine::Vector2(centre.x, centre.y));
        mouse.pressMouseButton(0);
        step(1);
        mouse.releaseMouseButton(0);
        step(1);
    }
};

TEST_F(DeathScreen, ABlowKillsThePlayerTheMenuOpensOnceHeLiesStillAndGetUpStandsHimUp) {
    health* life = registry->getHealth();
    ASSERT_NE(life, nullptr);
    SceneObject& club = SceneObject::create("Bandit's Club");
    applyDamage::checkHealth(&club, player, life->getCurrentHealthAmount() + 50, Vector3(0, 0, 1),
                             player->transform().position() + Vector3(0, 1, 0), &club, false, false,
                             true, true, false, false, -1, -1);
    step(1);
    ASSERT_TRUE(life->isDead()) << "the blow did not kill the player";
    // The body falls and comes to rest; the screen waits its time after that.
    const float timeToShowMenu = registry->getRagdollActivator()->timeToShowMenu;
    step(static_cast<int>(60 * timeToShowMenu * 0.75f));
    EXPECT_FALSE(dieMenu->activeSelf()) << "the death screen opened before its time";
    int frames = 0;
    while (!dieMenu->activeSelf() && frames < 60 * 8) {
        step(1);
        ++frames;
    }
    ASSERT_TRUE(dieMenu->activeSelf()) << "no death screen 8 s after the body fell";
    EXPECT_TRUE(hub->dead);
    EXPECT_FALSE(registry->getPlayerCamera()->cameraCanBeUsedActive());

    SceneObject* getUp = SceneObject::find("Get Up Button");
    ASSERT_NE(getUp, nullptr) << "the death screen has no Get Up button";
    click(*getUp);
    step(60 * 4);
    EXPECT_FALSE(life->isDead()) << "Get Up left the player dead";
    EXPECT_FALSE(dieMenu->activeSelf()) << "the death screen stays after getting up";
    EXPECT_FALSE(hub->dead);
    EXPECT_TRUE(registry->getPlayerCamera()->cameraCanBeUsedActive())
        << "the camera is not given back";
}

}  // namespace
