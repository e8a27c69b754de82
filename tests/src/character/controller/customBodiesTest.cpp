// Custom bodies: the manager switches a character into a named body and back (events in order,
// the last enabled entry of a name wins, an unknown name ends the active body), the body's
// movement states follow the ground, the slope tilt is clamped and has a dead band, and a motor
// fed from outside takes the pushed axes.
#include <string>
#include <vector>

#include "src/character/controller/QRNCharacterController.h"
#include "src/character/controller/basicAnimatorController.h"
#include "src/character/states/customCharacterControllerManager.h"
#include "src/character/states/customCharacterControllerSystem.h"
#include "tests/src/character/motorScene.h"

using engine::Quaternion;
using engine::Vector3;

// Puts one character on a floor, gives it a manager, and registers bodies as entries whose start
// and end events write to a single shared log, so the order of events across bodies can be
// compared as one list. In the switching tests build() has to come first, because entry() appends
// to the manager that build() creates. The tests then call the manager, or a body itself, directly
// and read the resulting flags, parents and names without stepping frames in between. The slope
// test borrows only the character and the floor, and the motor test skips the scene and works on
// an object of its own.
class CustomBodies : public MotorScene {
  protected:
    customCharacterControllerManager* manager = nullptr;
    std::vector<std::string> events;
    engine::SceneObject* ownMesh = nullptr;

    // The body stands ten metres off on two axes, away from the character at the origin, and
    // begins at the root. Its mesh starts hidden, so a mesh found active later was shown by the
    // switch.
    basicAnimatorController* body(const std::string& name) {
        engine::SceneObject& o = object(name + " Body");
        o.transform().setPosition({10, 0, 10});
        auto& b = o.addComponent<basicAnimatorController>();
        // The body's own object doubles as its character object, so this is the transform whose
        // parent the switching test checks.
        b.characterGameObject = &o;
        engine::SceneObject& mesh = object(name + " Mesh", &o.transform());
        mesh.setActive(false);
        b.characterMeshesList = {&mesh};
        return &b;
    }
    // The log label carries the entry's position in the list, which tells entries of the same name
    // apart: the second "Wolf" logs as "Wolf1 start". Disabled entries take up a position too.
    void entry(const std::string& name, customCharacterControllerBase* b, bool enabled = true) {
        customCharacterControllerManager::characterControllerStateInfo e;
        e.Name = name;
        e.stateEnabled = enabled;
        e.customCharacterController = b;
        manager->characterControllerStateInfoList.push_back(std::move(e));
        auto& added = manager->characterControllerStateInfoList.back();
        const size_t index = manager->characterControllerStateInfoList.size() - 1;
        // The listeners go on the element already in the list. They copy the name and index
        // because they fire long after this call's reference parameter is gone.
        added.eventOnStateStart.addListener(
            [this, name, index] { events.push_back(name + std::to_string(index) + " start"); });
        added.eventOnStateEnd.addListener(
            [this, name, index] { events.push_back(name + std::to_string(index) + " end"); });
    }
    // The manager gets its motor and parent before the step, so the first frame it lives through
    // already finds them set.
    void build() {
        addFloor();
        addCharacter({0, 0, 0}, false);
        ownMesh = &object("Own Mesh", &character->transform());
        motor->characterMeshGameObject = ownMesh;
        manager = &character->addComponent<customCharacterControllerManager>();
        manager->mainPlayerController = motor;
        manager->customCharacterControllerParent = &character->transform();
        step();
    }
};

// The entries land at positions 0 to 3: two enabled wolves, a disabled wolf, then the bear. "Wolf"
// therefore resolves to position 1, passing over both the first match and the disabled last one.
TEST_F(CustomBodies, SwitchingBodiesEndsTheOldBeforeStartingTheNew) {
    build();
    basicAnimatorController* wolf = body("Wolf");
    basicAnimatorController* later = body("Wolf Later");
    basicAnimatorController* bear = body("Bear");
    wolf->charactetPositionOffset = Vector3(0, 0.1f, 0);
    entry("Wolf", wolf);
    entry("Wolf", later);
    entry("Wolf", body("Disabled"), false);
    entry("Bear", bear);

    manager->setCustomCharacterControllerState("Wolf");
    EXPECT_TRUE(later->characterControllerActive) << "the last enabled entry of the name";
    EXPECT_FALSE(wolf->characterControllerActive);
    EXPECT_TRUE(motor->customCharacterControllerActive);
    EXPECT_EQ(motor->currentCustomCharacterControllerBase.get(), later);
    EXPECT_TRUE(motor->usingGenericModelActive);
    EXPECT_EQ(later->characterGameObject->transform().parent(), &character->transform());
    EXPECT_FALSE(ownMesh->activeSelf()) << "the character's own meshes hide";
    EXPECT_TRUE(later->characterMeshesList[0]->activeSelf()) << "the body's show";

    manager->setCustomCharacterControllerState("Wolf");  // the current name: nothing
    manager->setCustomCharacterControllerState("Bear");
    // The repeated "Wolf" request left no trace in the log; a restart would have added a second
    // end and start pair.
    EXPECT_EQ(events, (std::vector<std::string>{"Wolf1 start", "Wolf1 end", "Bear3 start"}));
    EXPECT_FALSE(later->characterMeshesList[0]->activeSelf());
    EXPECT_EQ(later->characterGameObject->transform().parent(), nullptr) << "left at the root";

    // An unknown name ends the active body but keeps its name: asking for it again is ignored.
    manager->setCustomCharacterControllerState("Crow");
    EXPECT_FALSE(manager->customCharacterControllerActive);
    EXPECT_EQ(manager->currentCharacterControllerName, "Bear");
    manager->setCustomCharacterControllerState("Bear");
    // "Bear" still counts as the current name, so this request is dropped and the body stays off,
    // with the character's own meshes showing.
    EXPECT_FALSE(bear->characterControllerActive);
    EXPECT_TRUE(ownMesh->activeSelf());
    EXPECT_FALSE(motor->customCharacterControllerActive);
}

// With a single entry that entry is still chosen. With two, position 0 is the only possible
// result, so ten draws must all give "Only"; one draw of "Second" would change the name and fail.
TEST_F(CustomBodies, TheRandomBodyNeverDrawsTheLastEntry) {
    build();
    entry("Only", body("Only"));
    manager->setRandomCustomCharacterControllerState();
    EXPECT_EQ(manager->currentCharacterControllerName, "Only");
    // Disabling clears the current name, unlike a request for an unknown name, so the same body
    // can be asked for again afterwards.
    manager->disableCustomCharacterControllerState();
    EXPECT_EQ(manager->currentCharacterControllerName, "");
    entry("Second", body("Second"));
    for (int i = 0; i < 10; ++i) {
        manager->setRandomCustomCharacterControllerState();
        EXPECT_EQ(manager->currentCharacterControllerName, "Only");
    }
}

TEST_F(CustomBodies, TheMovementStateFollowsTheGroundAndTheJump) {
    build();
    basicAnimatorController* b = body("Wolf");
    entry("Wolf", b);
    // Starting off the ground makes the first landing a real change of value.
    b->onGround = false;
    EXPECT_EQ(b->currentState, 0);
    struct Stage {
        const char* what;
        int event;  // 0 leave the ground, 1 land, 2 jump
        int state;
    };
    // The stages run on one body and build on each other. Leaving the ground gives 3 from the
    // grounded state, but after a jump the state stays at 2, so a jump is not mistaken for a fall.
    const Stage stages[] = {{"on the ground", 1, 1}, {"off an edge", 0, 3}, {"landing", 1, 1},
                            {"jump", 2, 2},          {"in the air", 0, 2},  {"landing", 1, 1}};
    for (const Stage& s : stages) {
        if (s.event == 2)
            b->activateJumpAnimatorState();
        else
            b->updateOnGroundValue(s.event == 1);
        EXPECT_EQ(b->currentState, s.state) << s.what;
    }
}

TEST_F(CustomBodies, TheSlopeTiltHasADeadBandAndALimit) {
    build();
    struct Case {
        float slope;
        float expected;
    };
    // A slope of 4 degrees falls in the dead band and gives no tilt, 20 passes through unchanged,
    // and 60 is cut to 40.
    for (const Case c : {Case{4, 0}, Case{20, 20}, Case{60, 40}}) {
        engine::SceneObject& ramp = object("Ramp");
        ramp.addComponent<engine::BoxCollider>(Vector3(6, 0.2f, 6));
        ramp.transform().setRotation(Quaternion::euler(-c.slope, 0, 0));
        // The ramp is 0.2 thick, so lowering its centre by 0.1 keeps its top face close to the
        // origin, where the character stands. The floor is switched off so that it cannot be found
        // instead of the ramp.
        ramp.transform().setPosition({0, -0.1f, 0});
        floor->setActive(false);
        step(2);
        engine::SceneObject& o = object("Lizard");
        auto& lizard = o.addComponent<customCharacterControllerSystem>();
        engine::SceneObject& pivot = object("Pivot", &o.transform());
        lizard.characterPivotTransform = &pivot.transform();
        lizard.rotateCharacterModelToSurfaceEnabled = true;
        lizard.canMove = true;
        // Every layer except the character's, so the character's own collider is not taken for the
        // ground.
        lizard.surfaceRotationLayermask = ~(1 << characterLayer);
        lizard.setPlayerControllerTransform(&character->transform());
        lizard.updateCharacterControllerState();
        // Only the size of the angle is compared; its sign depends on which way the ramp leans.
        EXPECT_NEAR(std::fabs(lizard.currentSurfaceHitAngle), c.expected, 0.05f) << c.slope;
        EXPECT_EQ(lizard.surfaceFound, c.expected != 0) << c.slope;
        // Both objects go at once, because the next case puts its own ramp in the same place.
        engine::Object::destroyImmediate(&ramp);
        engine::Object::destroyImmediate(&o);
    }
}

TEST_F(CustomBodies, AMotorFedFromOutsideTakesThePushedAxes) {
    auto& rider = objectWith<QRNCharacterController>("Creature");
    rider.setCustomAxisValues({0.5f, -0.2f});
    rider.setMainAxisValues();
    rider.setMainRawAxisValues();
    EXPECT_EQ(rider.axisValues, engine::Vector2(0.5f, -0.2f));
    // Raw axes keep only the direction of each pushed value: 0.5 becomes 1 and -0.2 becomes -1.
    EXPECT_EQ(rider.rawAxisValues, engine::Vector2(1, -1));
    rider.setCustomAxisValues({0, 0});
    rider.setMainAIRawAxisValues();
    // Zero stays zero, and it replaces the 1 and -1 left by the earlier call.
    EXPECT_EQ(rider.rawAxisValues, engine::Vector2(0, 0));
}
