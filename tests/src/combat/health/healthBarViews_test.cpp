// Health bars and the player's view: the character's view chooses what blocks the clear-view
// ray, and a locked camera measures from its locked position (or hides every bar while locked,
// when asked).
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "src/ai/AIHealtSliderInfo.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/healthBarManagementSystem.h"
#include "src/combat/health/playerHealthBarManagementSystem.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using Bar = healthBarManagementSystem::healthSliderInfo;

// Places one bar owner straight ahead of a camera and checks whether its bar is shown as the view
// state changes. The drawer takes that state from two places: the character's first-person flag
// picks the layer mask for the clear-view ray, and the rig's camera type and locked position
// decide where distance is measured from. The tests write those fields directly, step a frame and
// read the bar through shown().
constexpr int wallLayer = 9;

class HealthBarViews : public CombatScene {
  protected:
    engine::Camera* eye = nullptr;
    playerCamera* rig = nullptr;
    playerController* character = nullptr;
    playerHealthBarManagementSystem* drawer = nullptr;
    health* bandit = nullptr;

    void SetUp() override {
        objectWith<healthBarManagementSystem>("Health Bar Manager");
        eye = &object("Camera").addComponent<engine::Camera>();
        // The rig and the character are only read here.
        SceneObject& rigObject = object("Rig");
        // Switched off before the component is added, as with the character below, so that neither
        // runs and overwrites the fields the tests set.
        rigObject.setActive(false);
        rig = &rigObject.addComponent<playerCamera>();
        SceneObject& player = object("Player");
        player.setActive(false);
        character = &player.addComponent<playerController>();

        SceneObject& bars = object("Health Bar Info");
        bars.addComponent<engine::RectTransform>();
        SceneObject& holder = object("Player HUD");
        // The holder stays inactive until the drawer's fields are filled in, so the drawer does
        // not start half configured.
        holder.setActive(false);
        drawer = &holder.addComponent<playerHealthBarManagementSystem>();
        drawer->healtSlidersParent = &bars.transform();
        drawer->mainCamera = eye;
        drawer->mainPlayerCamera = rig;
        drawer->playerControllerManager = character;
        drawer->layer = ~0;
        // Layer 9 is bit 512 in a mask; clearing it leaves the other layers blocking, while the
        // mask above keeps them all.
        drawer->layerForFirstPerson = ~(1 << wallLayer);  // the wall does not block this view
        // Being on screen is enough to be noticed, so no test has to aim the camera first.
        drawer->showSliderFirstTimeMode = 2;
        holder.setActive(true);

        SceneObject& barTemplate = SceneObject::createTemplate("Bar");
        barTemplate.addComponent<engine::RectTransform>();
        auto& parts = barTemplate.addComponent<AIHealtSliderInfo>();
        parts.healthSlider =
            &SceneObject::create("Slider", &barTemplate.transform()).addComponent<engine::Slider>();
        SceneObject& o = object("Bandit");
        o.setTag("enemy");
        o.transform().setPosition({0, 0, 10});
        o.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        bandit = &o.addComponent<health>();
        bandit->settings.enemyHealthSlider = &barTemplate;
        bandit->settings.enemyName = "Bandit";
    }
    // Also false when the owner has no bar yet, so a hidden result tells something only beside a
    // shown one in the same test.
    bool shown() const {
        for (const Bar& b : drawer->healthSliderInfoList)
            if (b.ID == bandit->getHealthID()) return b.sliderGameObject->activeSelf();
        return false;
    }
};

TEST_F(HealthBarViews, TheCharactersViewChoosesWhatBlocksTheBar) {
    SceneObject& wall = object("Wall");
    wall.setLayer(wallLayer);
    wall.addComponent<engine::BoxCollider>(Vector3(10, 10, 0.2f));
    // Halfway to the bandit at z = 10 and wide enough to cover the whole line of sight.
    wall.transform().setPosition({0, 0, 5});
    step(3);
    EXPECT_FALSE(shown());
    character->firstPersonActive = true;  // the rig still says third person
    step();
    EXPECT_TRUE(shown());
    character->firstPersonActive = false;
    step();
    EXPECT_FALSE(shown());
}

TEST_F(HealthBarViews, ALockedCameraMeasuresFromItsLockedPosition) {
    drawer->checkBarType = 1;  // near enough
    SceneObject& lockedPoint = object("Locked Camera Position");
    // Set while the camera is still free, where it must not count: the bar shows because the
    // camera itself is 10 m away.
    lockedPoint.transform().setPosition({0, 0, -250});
    rig->lockedCameraPosition = &lockedPoint.transform();
    step(3);
    EXPECT_TRUE(shown());
    rig->cameraType = playerCamera::typeOfCamera::locked;
    step();
    EXPECT_FALSE(shown());  // 260 m from the locked position
    // Now 110 m from the bandit, back within range.
    lockedPoint.transform().setPosition({0, 0, -100});
    step();
    EXPECT_TRUE(shown());

    // Asked to, a locked camera hides every bar for as long as it stays locked.
    drawer->disableHealthBarsOnLockedCamera = true;
    // The bandit is still in range, so the bar can be hidden only by the new setting.
    step(3);
    EXPECT_FALSE(shown());
    // The setting stays on; leaving the locked type alone brings the bar back.
    rig->cameraType = playerCamera::typeOfCamera::free;
    step();
    EXPECT_TRUE(shown());
}

}  // namespace
