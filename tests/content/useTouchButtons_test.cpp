// The touch buttons of what the player uses for a while, played with the fingers on a touch
// platform: the examine's buttons show while the lab's compass is examined and zoom it, reset it
// and put it back; the puzzle's reset shows while the puzzle table is played and puts a moved
// gear back; the remote control's button shows while something in the level may be taken
// control of, takes the yard camera and lets it go. Off their use the buttons are off the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/rectTransform.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/examine/examineObjectSystem.h"
#include "src/devices/moveDeviceToCamera.h"
#include "src/devices/puzzles/puzzleSystem.h"
#include "src/powers/remoteControl/objectToOverrideSystem.h"
#include "src/powers/remoteControl/overrideCameraController.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/powers/remoteControl/overrideInputManager.h"
#include "tests/content/compoundByHand.h"
#include "tests/content/touchFingers.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

using testing_support::touchButton;
bool shown(const std::string& name) {
    const SceneObject* button = touchButton(name);
    return button && button->activeInHierarchy();
}

class UseTouchButtons : public testing_support::CompoundByHand {
  protected:
    UseTouchButtons() : CompoundByHand("lab") {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        CompoundByHand::SetUp();
    }
    void TearDown() override {
        CompoundByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }

    // A finger on the middle of the named button for `frames` frames.
    void press(const std::string& name, int frames = 2) {
        testing_support::pressTouchButton(name, frames, [this](int n) { step(n); });
    }
    template <class T>
    static T& part(const char* name) {
        SceneObject* o = SceneObject::find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->getComponent<T>();
    }
};

TEST_F(UseTouchButtons, TheExaminesButtonsShowWhileTheCompassIsExaminedAndZoomResetAndPutItBack) {
    auto& compass = part<examineObjectSystem>("Old Compass");
    auto& mover = part<moveDeviceToCamera>("Old Compass");
    for (const char* name : {"Zoom In Button", "Zoom Out Button", "Reset View Button",
                             "Cancel Button", "Reset Puzzle Button"})
        EXPECT_FALSE(shown(name)) << name << " is on the screen with nothing in use";
    standAt(Vector3(0, 0, 3.8f), "Old Compass", Vector3(0, 1.05f, 5.2f));
    press("Use Button");
    step(90);
    ASSERT_TRUE(compass.usingDevice);
    for (const char* name :
         {"Zoom In Button", "Zoom Out Button", "Reset View Button", "Cancel Button"})
        EXPECT_TRUE(shown(name)) << name << " is not on the screen while the compass is examined";
    EXPECT_FALSE(shown("Reset Puzzle Button"));

    // Held, the zoom moves it along the view; the reset turns it back and puts it back at the
    // first distance.
    const float first = mover.distanceFromCamera;
    press("Zoom In Button", 30);
    step(30);
    EXPECT_GT(mover.distanceFromCamera, first + 0.2f);
    compass.transform().setLocalRotation(engine::Quaternion::euler(0, 60, 0));
    press("Reset View Button");
    step(60);
    EXPECT_LT(engine::Quaternion::angle(engine::Quaternion::identity(),
                                        compass.transform().localRotation()),
              1.0f);
    EXPECT_NEAR(compass.transform().localPosition().z, first, 0.02f);

    press("Cancel Button");
    step(90);
    EXPECT_FALSE(compass.usingDevice);
    EXPECT_FALSE(compass.getComponent<electronicDevice>()->usingDevice);
    EXPECT_FALSE(shown("Cancel Button"));
    EXPECT_FALSE(shown("Zoom In Button"));
}

TEST_F(UseTouchButtons, ThePuzzlesResetShowsWhileThePuzzleIsPlayedAndPutsTheGearBack) {
    auto& puzzle = part<puzzleSystem>("Puzzle Table");
    SceneObject* gear = SceneObject::find("Puzzle Gear");
    ASSERT_NE(gear, nullptr);
    const Vector3 lay = gear->transform().position();
    standAt(Vector3(-4, 0, 3.8f), "Puzzle Table", Vector3(-4, 0.9f, 5.6f));
    press("Use Button");
    step(90);
    ASSERT_TRUE(puzzle.usingPuzzle);
    ASSERT_TRUE(shown("Reset Puzzle Button"));
    EXPECT_FALSE(shown("Cancel Button"));

    // Pushed along the table, as a drag leaves it.
    gear->transform().setPosition(lay + Vector3(0.3f, 0, 0));
    step(30);
    press("Reset Puzzle Button");
    step(10);
    Vector3 away = gear->transform().position() - lay;
    away.y = 0;
    EXPECT_LT(away.magnitude(), 0.02f);
}

TEST_F(UseTouchButtons, TheControlButtonShowsWhileSomethingMayBeControlledAndTakesItAndLetsGo) {
    auto* remote = registry->getOverrideElementControlSystem();
    ASSERT_NE(remote, nullptr);
    EXPECT_FALSE(shown("Control Button")) << "on the screen with nothing to control";

    // A yard camera where the view looks, that allows a player to control it.
    engine::Transform& eye = *registry->getPlayerCamera()->getCameraTransform();
    SceneObject& post = SceneObject::create("Yard Camera");
    post.transform().setPosition(eye.position() + eye.forward() * 8);
    post.addComponent<engine::BoxCollider>(Vector3(0.6f, 0.6f, 0.6f));
    auto& source = post.addComponent<overrideInputManager>();
    SceneObject& rigObject = SceneObject::create("Yard Camera Rig", &post.transform());
    auto& rig = rigObject.addComponent<overrideCameraController>();
    SceneObject& lens = SceneObject::create("Yard Camera Lens", &rigObject.transform());
    rig.cameraTransform = &lens.transform();
    rig.targetToFollow = &post.transform();
    rig.overrideInput = &source;
    source.overrideCameraControllerManager = &rig;
    post.addComponent<objectToOverrideSystem>().objectToOverride = &post;
    step(40);
    ASSERT_TRUE(shown("Control Button"));

    press("Control Button");
    for (int frame = 0; frame < 300 && !remote->isUsingOverride(); ++frame) step(1);
    ASSERT_TRUE(remote->isUsingOverride()) << "the button took no control of the yard camera";
    EXPECT_TRUE(source.inputEnabled);
    step(10);
    ASSERT_TRUE(shown("Control Button")) << "the button is gone while in control";
    press("Control Button");
    EXPECT_FALSE(remote->isUsingOverride()) << "the button did not let go";
}

}  // namespace
