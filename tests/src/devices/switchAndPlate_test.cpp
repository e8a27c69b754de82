// Switches (single and dual, callback lists or a message to a target) and pressure plates
// (who counts, the pressed height, the one-second watch after the last object leaves).
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animationClip.h"
#include "src/devices/doors/pressurePlate.h"
#include "src/devices/doors/simpleSwitch.h"
#include "tests/src/devices/devicesScene.h"

namespace {

// A target that records the messages a switch sends it.
class switchTarget : public engine::Behaviour {
  public:
    // The handlers dereference this without a check, so lever() points it at the fixture's list
    // right after adding the component, before a switch can send anything.
    std::vector<std::string>* calls = nullptr;
    void setCurrentUser(SceneObject* user) { calls->push_back("user " + user->name()); }
    void openGate() { calls->push_back("openGate"); }
    void fromButton(SceneObject* button) { calls->push_back("from " + button->name()); }
    // The table is built once, on the first call, and starts from the base class's entries so that
    // inherited messages stay answerable. A switch finds a handler by the string given here, which
    // has to match the test's activeFunctionName exactly.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("setCurrentUser", &switchTarget::setCurrentUser)
                .add("openGate", &switchTarget::openGate)
                .add("fromButton", &switchTarget::fromButton);
        return &table;
    }
};

// The recorder and the target write into the same inherited list, so a test can check the order of
// events across both. The pointers are null until lever() runs, and `clips` stays null when it is
// asked for no clip.
class Switches : public DevicesScene {
  protected:
    recordingDevice* recorder = nullptr;
    switchTarget* target = nullptr;
    engine::Animation* clips = nullptr;

    // A switch 1 m ahead of the player, with a 1 s press clip unless `withClip` is off.
    simpleSwitch& lever(bool withClip = true) {
        SceneObject& o = device("Lever", Vector3(0, 0, 1));
        o.getComponent<deviceStringAction>()->secondaryDeviceAction = "Turn off";
        o.getComponent<deviceStringAction>()->deviceAction = "Turn on";
        if (withClip) {
            auto& clip = engine.createAsset<engine::AnimationClip>("press");
            clip.length = 1;
            clips = &o.addComponent<engine::Animation>();
            // A clip that started by itself could still be running at the first press, and the
            // switch would refuse that press.
            clips->playAutomatically = false;
            // The tests look the clip up under "simpleSwitch", the name given here, not under the
            // asset's own name "press".
            clips->addClip(&clip, "simpleSwitch");
        }
        recorder = &object("Recorder").addComponent<recordingDevice>();
        recorder->calls = &calls;
        target = &object("Gate").addComponent<switchTarget>();
        target->calls = &calls;
        // The switch is added last, with its prompts and clip already in place, and no frame has
        // run yet. A test can therefore still change its fields before the first step.
        return o.addComponent<simpleSwitch>();
    }
};

TEST_F(Switches, ASingleSwitchRaisesItsListOnEachPressOutsideItsClip) {
    simpleSwitch& s = lever();
    s.objectToCallFunctions.addPersistentListener(*recorder, &recordingDevice::used);
    s.objectToActive = &target->sceneObject();
    s.activeFunctionName = "openGate";  // never sent while the callback lists are used
    settle();
    ASSERT_EQ(selectedName(), "Lever");
    pressUse();
    EXPECT_EQ(s.currentPlayer.get(), player);
    EXPECT_TRUE(clips->isPlaying("simpleSwitch"));
    pressUse();  // refused: the clip still plays
    EXPECT_EQ(calls, (std::vector<std::string>{"functionToUseDevice"}));
    // At 60 frames a second, 70 frames are about 1.17 s, enough for the 1 s clip to end and the
    // switch to accept a press again.
    step(70);
    pressUse();
    EXPECT_EQ(calls.size(), 2u);

    // With presses allowed during the clip, each one counts.
    s.notUsableWhileAnimationIsPlaying = false;
    // No frame passes between these two calls, so the second arrives while the clip started by the
    // first is playing. Both count, taking the list from 2 entries to 4.
    s.activateDevice();
    s.activateDevice();
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(Switches, ASwitchMissingItsClipRefusesEveryPress) {
    simpleSwitch& s = lever(/*withClip=*/false);
    s.objectToCallFunctions.addPersistentListener(*recorder, &recordingDevice::used);
    step();
    s.activateDevice();
    EXPECT_TRUE(calls.empty());
    // The missing clip matters only while the switch is told to use one. With this off the same
    // press goes through.
    s.buttonUsesAnimation = false;
    s.activateDevice();
    EXPECT_EQ(calls.size(), 1u);
    s.setButtonEnabledState(false);
    s.activateDevice();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Switches, ADualSwitchAlternatesItsListsClipDirectionAndPrompt) {
    simpleSwitch& s = lever();
    s.useSingleSwitch = false;
    s.notUsableWhileAnimationIsPlaying = false;
    s.turnOnEvent.addPersistentListener(*recorder, &recordingDevice::started);
    s.turnOffEvent.addPersistentListener(*recorder, &recordingDevice::stopped);
    auto* prompt = s.sceneObject().getComponent<deviceStringAction>();
    step();
    s.activateDevice();
    EXPECT_TRUE(s.switchTurnedOn);
    EXPECT_EQ(prompt->getDeviceAction(), "Turn off");
    EXPECT_FLOAT_EQ(clips->state("simpleSwitch")->speed, 1);
    // If this call toggled the switch, or raised the list again, the next press would go the wrong
    // way and the final list would not be one start followed by one stop.
    s.turnSwitchOn();  // already on: no press
    s.activateDevice();
    EXPECT_FALSE(s.switchTurnedOn);
    EXPECT_EQ(prompt->getDeviceAction(), "Turn on");
    EXPECT_FLOAT_EQ(clips->state("simpleSwitch")->speed, -1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event", "stop event"}));
}

TEST_F(Switches, AMessageSwitchPassesTheUserAndItselfToItsTarget) {
    simpleSwitch& s = lever();
    s.useCallbackEvents = false;
    s.objectToActive = &target->sceneObject();
    s.activeFunctionName = "openGate";
    s.sendCurrentUser = true;
    s.notUsableWhileAnimationIsPlaying = false;
    step();
    // The user is sent ahead of the function message, and only once one is stored. The three
    // presses give "openGate", then "user Player" and "from Lever", then "user Player" alone,
    // because the target has no handler for the last name.
    s.activateDevice();  // no user stored yet: only the message
    s.setCurrentUser(player);
    s.activeFunctionName = "fromButton";
    s.sendThisButton = true;
    s.activateDevice();
    s.activeFunctionName = "nobodyAnswers";  // ignored by the target
    s.activateDevice();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"openGate", "user Player", "from Lever", "user Player"}));
}

class Plates : public DevicesScene {
  protected:
    pressurePlate* plate = nullptr;
    SceneObject* top = nullptr;
    recordingDevice* recorder = nullptr;

    // A plate at x = 5 whose top sits at `height` + 0.1 with its pressed marker at `height`.
    void build(float height = 0, float minDistance = 0) {
        SceneObject& base = object("Plate");
        base.transform().setPosition(Vector3(5, height, 0));
        base.addComponent<engine::BoxCollider>(Vector3(1, 1, 1)).setIsTrigger(true);
        top = &object("Top", &base.transform());
        // The marker stays at the base's origin, so the top's local height is also its height
        // above the marker, wherever the base stands.
        top->transform().setLocalPosition(Vector3(0, 0.1f, 0));
        top->addComponent<engine::BoxCollider>(Vector3(1, 0.1f, 1));
        SceneObject& marker = object("Pressed", &base.transform());
        plate = &base.addComponent<pressurePlate>();
        plate->plate = top;
        plate->finalPosition = &marker.transform();
        plate->minDistance = minDistance;
        recorder = &object("Recorder").addComponent<recordingDevice>();
        recorder->calls = &calls;
        plate->unlockFunctionCall.addPersistentListener(*recorder, &recordingDevice::started);
        plate->lockFunctionCall.addPersistentListener(*recorder, &recordingDevice::stopped);
        step();
    }

    // The body is kinematic so that gravity does not move the crate from where the test puts it.
    // At a height of 0.3 it spans 0.05 to 0.55 and so overlaps the plate's trigger, which reaches
    // up to 0.5 when the base is at zero.
    SceneObject& crate(Vector3 at) {
        SceneObject& o = object("Crate");
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        o.addComponent<engine::Rigidbody>().setIsKinematic(true);
        return o;
    }
};

TEST_F(Plates, ACrateCountsThePlayerDoesNot) {
    build();
    player->transform().setPosition(Vector3(5, 0, 0));
    step(2);
    EXPECT_FALSE(plate->usingPlate);
    EXPECT_TRUE(plate->objects.empty());
    // The player leaves before the crate arrives, so the single entry expected below can only come
    // from the crate.
    player->transform().setPosition(Vector3(-5, 0, 0));
    SceneObject& box = crate(Vector3(5, 0.3f, 0));
    step(2);
    EXPECT_TRUE(plate->usingPlate);
    ASSERT_EQ(plate->objects.size(), 1u);
    EXPECT_EQ(plate->objects[0].get(), &box);
}

TEST_F(Plates, ThePressedHeightRaisesEachListOnce) {
    build();
    crate(Vector3(5, 0.3f, 0));
    step(2);
    top->transform().setLocalPosition(Vector3(0, 0, 0));  // at the marker: not below it
    step(3);
    EXPECT_TRUE(calls.empty());
    // The plate counts as pressed for three frames here, yet its list is raised once. The same
    // holds for the release at 0.1 below.
    top->transform().setLocalPosition(Vector3(0, -0.01f, 0));
    step(3);
    EXPECT_TRUE(plate->activeFunctionCalled);
    top->transform().setLocalPosition(Vector3(0, 0.1f, 0));
    step(3);
    EXPECT_TRUE(plate->disableFunctionCalled);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event", "stop event"}));
}

// Heights compared signed: a plate 0.05 above its marker below the world's zero is not pressed
// with a tolerance of 0.01, and one within the tolerance is.
TEST_F(Plates, TheToleranceHoldsBelowTheWorldsZeroHeight) {
    build(/*height=*/-0.03f, /*minDistance=*/0.01f);
    crate(Vector3(5, 0.3f, 0));
    // The top is now at 0.02 in the world and the marker at -0.03, a gap of 0.05. Compared without
    // their signs, 0.02 would seem lower than 0.03 and the plate would wrongly count as pressed.
    top->transform().setLocalPosition(Vector3(0, 0.05f, 0));
    step(3);
    EXPECT_TRUE(calls.empty());
    top->transform().setLocalPosition(Vector3(0, 0.005f, 0));
    step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event"}));
}

TEST_F(Plates, TheWatchEndsOneSecondAfterTheLastObjectLeaves) {
    build();
    SceneObject& box = crate(Vector3(5, 0.3f, 0));
    step(2);
    box.transform().setPosition(Vector3(20, 0, 0));
    step(30);
    EXPECT_TRUE(plate->usingPlate);
    box.transform().setPosition(Vector3(5, 0.3f, 0));  // back within the second
    step(2);
    box.transform().setPosition(Vector3(20, 0, 0));
    // The crate first left 72 frames ago, or 1.2 s, so a countdown that had not restarted would be
    // over by now. The later 25 frames bring the new one to 65, just past the second.
    step(40);
    EXPECT_TRUE(plate->usingPlate);  // the countdown started again
    step(25);
    EXPECT_FALSE(plate->usingPlate);
    // Outside the watch the state stays as it was.
    top->transform().setLocalPosition(Vector3(0, -0.05f, 0));
    // The top is below its marker, which would raise the unlock list during a watch. An empty list
    // shows that heights are not compared once the watch has ended.
    step(3);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
