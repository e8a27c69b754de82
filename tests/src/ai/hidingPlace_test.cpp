// The fixed hiding place: using it hides the player from the AI and switches off its body,
// the view turns and shifts within limits, the zoom stays within its field-of-view range, the
// player's side relays input only while hiding, and a detected player cannot go in.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/render/camera.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "src/ai/hiding/hideCharacterFixedPlaceSystem.h"
#include "src/ai/hiding/hideCharacterFixedPlaceSystemPlayerManagement.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/electronicDevice.h"
#include "src/input/playerInputManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class HidingPlace : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    playerController* controller = nullptr;
    playerInputManager* input = nullptr;
    engine::Camera* view = nullptr;
    engine::CapsuleCollider* body = nullptr;
    hideCharacterFixedPlaceSystemPlayerManagement* management = nullptr;
    electronicDevice* device = nullptr;
    hideCharacterFixedPlaceSystem* place = nullptr;
    engine::Transform *pivot = nullptr, *camera = nullptr;
    int hidden = 0, shown = 0;

    void SetUp() override {
        player = &object("Player");
        controller = &player->addComponent<playerController>();
        body = &player->addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
        controller->mainCollider = body;
        input = &player->addComponent<playerInputManager>();
        input->setEnabled(false);  // the axes are given by the test
        auto& cameraRig = object("Player Camera");
        auto& playerCam = cameraRig.addComponent<playerCamera>();
        playerCam.setEnabled(false);
        view = &object("Main Camera", &cameraRig.transform()).addComponent<engine::Camera>();
        view->fieldOfView = 60;
        playerCam.mainCamera = view;
        management = &player->addComponent<hideCharacterFixedPlaceSystemPlayerManagement>();
        auto& registry = player->addComponent<playerComponentsManager>();
        registry.mainPlayerController = controller;
        registry.mainPlayerInputManager = input;
        registry.mainPlayerCamera = &playerCam;
        registry.mainHideCharacterFixedPlaceSystemPlayerManagement = management;

        auto& wardrobe = object("Wardrobe");
        device = &wardrobe.addComponent<electronicDevice>();
        place = &wardrobe.addComponent<hideCharacterFixedPlaceSystem>();
        pivot = &object("Pivot", &wardrobe.transform()).transform();
        pivot->setLocalPosition(Vector3(0, 1.6f, 0));
        camera = &object("View", pivot).transform();
        place->pivotTransform = pivot;
        place->cameraTransform = camera;
        place->activateActionScreen = false;
        place->hidenEvent.addListener([this] { ++hidden; });
        place->visbleEvent.addListener([this] { ++shown; });
        step();
        device->setCurrentUser(player);
    }
};

TEST_F(HidingPlace, UsingItHidesThePlayerAndUsingItAgainLetsThePlayerOut) {
    place->enableOrDisableHideState();
    EXPECT_TRUE(place->hidingCharacter);
    EXPECT_FALSE(controller->isCharacterVisibleToAI());
    EXPECT_FALSE(body->enabled()) << "the body is out of reach while hidden";
    EXPECT_TRUE(management->playerHiding);
    EXPECT_EQ(management->currentFixedHideSystem.get(), place);
    step();
    EXPECT_EQ(hidden, 1) << "the hide callbacks run once the delay is over";

    place->enableOrDisableHideState();
    EXPECT_FALSE(place->hidingCharacter);
    EXPECT_TRUE(controller->isCharacterVisibleToAI());
    EXPECT_TRUE(body->enabled());
    EXPECT_FALSE(management->playerHiding);
    step();
    EXPECT_EQ(shown, 1);
}

// Look input of +1 per physics step at speed 10 reaches the 90 degree limit on the 9th step and
// stays there; the view shift stops at its limit too, and leaving resets both.
TEST_F(HidingPlace, TheViewTurnsAndShiftsWithinItsLimits) {
    place->enableOrDisableHideState();
    input->getAxisInputSignalExternally(Vector2(1, 0), Vector2(1, 0), Vector2(1, 0));
    for (int i = 0; i < 8; ++i) place->fixedUpdate();
    EXPECT_FLOAT_EQ(place->currentLookAngle.x, 80);
    place->fixedUpdate();
    EXPECT_FLOAT_EQ(place->currentLookAngle.x, 90);
    for (int i = 0; i < 5; ++i) place->fixedUpdate();
    EXPECT_FLOAT_EQ(place->currentLookAngle.x, 90);
    EXPECT_FLOAT_EQ(place->currentMoveCameraPosition.x, 2) << "the shift stops at its limit";
    EXPECT_GT(pivot->localEulerAngles().y, 0.5f) << "the pivot turns towards the look angle";
    EXPECT_GT(pivot->localPosition().x, 0) << "and moves towards the shift";
    place->enableOrDisableHideState();
    EXPECT_EQ(place->currentLookAngle, Vector2());
    EXPECT_EQ(pivot->localPosition(), Vector3());
}

// A wheel turn zooms in for 0.1 s only; a held zoom button goes on until the narrowest field
// of view and no further.
TEST_F(HidingPlace, ZoomByWheelAndByButtonStaysInItsRange) {
    place->zoomEnabled = true;
    place->zoomSpeed = 100;
    place->enableOrDisableHideState();
    EXPECT_FLOAT_EQ(place->currentFovValue, 60);
    place->inputSetZoomValueByMouseWheel(true);
    step(12);  // 0.2 s of frames, 10 physics steps of 0.02 s
    const float afterWheel = view->fieldOfView;
    EXPECT_LT(afterWheel, 60);
    EXPECT_GT(afterWheel, 60 - 0.2f * 100) << "the wheel zoom ends after 0.1 s";
    management->hideInputSetIncreaseZoomStateByButton(true);
    step(60);
    EXPECT_FLOAT_EQ(view->fieldOfView, place->maxZoom);
    management->hideInputSetIncreaseZoomStateByButton(false);
    management->hideInputSetDecreaseZoomStateByButton(true);
    step(120);
    EXPECT_FLOAT_EQ(view->fieldOfView, place->minZoom);
}

TEST_F(HidingPlace, ThePlayersSideRelaysInputOnlyWhileHiding) {
    place->zoomEnabled = true;
    management->currentFixedHideSystem = place;
    management->hideInputSetIncreaseZoomStateByButton(true);
    EXPECT_FALSE(place->increaseZoom) << "not hiding: nothing is relayed";
    place->enableOrDisableHideState();
    management->hideInputSetIncreaseZoomStateByButton(true);
    EXPECT_TRUE(place->increaseZoom);
    const bool rotationReset = place->canResetCameraRotation;
    management->hideInputResetCameraTransform();
    EXPECT_NE(place->canResetCameraRotation, rotationReset);
}

// An enemy faction that has the player as its target refuses the hiding place, and with the
// detection check on, being found while inside throws the player out.
TEST_F(HidingPlace, ADetectedPlayerCannotHide) {
    auto& factions = objectWith<factionSystem>("Faction System");
    using relation = factionSystem::relationInfo::relationType;
    factions.factionList = {{"Player", false, false, false, {{"Bandits", 1, relation::enemy}}},
                            {"Bandits", false, false, false, {{"Player", 0, relation::enemy}}}};
    auto& own = player->addComponent<characterFactionManager>();
    own.factionName = "Player";
    own.factionIndex = 0;
    player->getComponent<playerComponentsManager>()->mainCharacterFactionManager = &own;
    auto& bandit = object("Bandit").addComponent<characterFactionManager>();
    bandit.factionName = "Bandits";
    bandit.factionIndex = 1;
    step();
    place->checkIfDetected();
    EXPECT_FALSE(place->characterIsDetected);
    EXPECT_TRUE(device->deviceCanBeUsed);
    bandit.addDetectedEnemyFromFaction(player);
    place->checkIfDetected();
    EXPECT_TRUE(place->characterIsDetected);
    EXPECT_FALSE(device->deviceCanBeUsed);
    place->enableOrDisableHideState();
    EXPECT_FALSE(place->hidingCharacter) << "a detected player stays out";

    // Found while hidden: the detection is handled once (the player's devices user is asked to
    // use the place again, which lets him out), and the body was never switched off.
    bandit.removeDetectedEnemyFromFaction(player);
    place->checkIfDetected();
    place->checkIfDetectedWhileHidden = true;
    place->enableOrDisableHideState();
    ASSERT_TRUE(place->hidingCharacter);
    EXPECT_TRUE(body->enabled());
    place->fixedUpdate();
    EXPECT_FALSE(place->characterFoundInsideHidePlace);
    bandit.addDetectedEnemyFromFaction(player);
    place->fixedUpdate();
    EXPECT_TRUE(place->characterFoundInsideHidePlace);
    place->enableOrDisableHideState();
    EXPECT_FALSE(place->characterFoundInsideHidePlace) << "cleared on leaving";
}

}  // namespace
