// The head is hidden while the view is from inside it: in first person, when the camera is
// pulled in to the head (swimming against a pool's side), and in a car's first-person view.
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "tests/src/character/motorScene.h"

// Checks when the character's head is scaled to zero, by placing a camera by hand and stepping the
// motor frame by frame. viewedCharacter builds the scene and fills in head and lens, which start
// null, so a test calls it before anything else. Two tests set flags on the motor and read the
// head after a step. The car test calls the car camera's methods instead and expects the head to
// change at once, before a frame has run.
class HeadForView : public MotorScene {
  protected:
    engine::Transform* head = nullptr;
    engine::Transform* lens = nullptr;

    playerController& viewedCharacter() {
        addFloor();
        playerController& m = addCharacter({0, 0.02f, 0}, false);
        head = &object("Head", &character->transform()).transform();
        // The character stands at 0.02, so the head is at 1.62 in the world: a lens at (0, 1.75,
        // -0.3) is about 0.33 m away, one at (0, 2, -3) about 3 m.
        head->setLocalPosition(engine::Vector3(0, 1.6f, 0));
        m.head = head;
        engine::Camera& view = objectWith<engine::Camera>("View");
        lens = &view.transform();
        // The rig only names the view; its own moves are off, so the test places the lens.
        playerCamera& rig = objectWith<playerCamera>("Rig");
        rig.mainCamera = &view;
        rig.setEnabled(false);
        m.playerCameraManager = &rig;
        return m;
    }
    // Hidden means a zero scale, so a head that is merely shrunk counts as visible.
    bool headHidden() const { return head->localScale() == engine::Vector3::zero(); }
};

TEST_F(HeadForView, TheHeadHidesWhileTheViewIsInsideItAndShowsAgainOutside) {
    playerController& m = viewedCharacter();
    const struct {
        const char* view;
        engine::Vector3 lensAt;
        bool firstPerson;
        bool hidden;
    } cases[] = {
        {"third person, 3 m behind", {0, 2, -3}, false, false},
        {"pulled in to the head", {0, 1.75f, -0.3f}, false, true},
        {"back out again", {0, 2, -3}, false, false},
        {"first person", {0, 2, -3}, true, true},
        {"third person after first", {0, 2, -3}, false, false},
    };
    // One character runs through the cases in order, so a hidden head must also get its scale back
    // in the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        lens->setPosition(c.lensAt);
        // The first-person case leaves the lens 3 m away: the flag alone has to hide the head.
        m.firstPersonActive = c.firstPerson;
        step(1);
        EXPECT_EQ(headHidden(), c.hidden);
        EXPECT_EQ(m.isHeadScaleChanged(), c.hidden);
    }
}

TEST_F(HeadForView, NoHeadIsHiddenForAnAICharacterOrTheFullBodyView) {
    playerController& m = viewedCharacter();
    // At 0.08 m from the head this lens would hide it, so a visible head is owed to the flag under
    // test.
    lens->setPosition(engine::Vector3(0, 1.7f, 0));
    m.usedByAI = true;
    step(1);
    EXPECT_FALSE(headHidden());
    m.usedByAI = false;
    m.fullBodyAwarenessActive = true;
    step(1);
    EXPECT_FALSE(headHidden());
}

TEST_F(HeadForView, ACarsFirstPersonViewHidesTheDriversHeadAndGettingOutShowsIt) {
    playerController& m = viewedCharacter();
    lens->setPosition(engine::Vector3(0, 2, -3));
    auto& rig = objectWith<vehicleCameraController>("Car Camera");
    rig.playerManager = &m;
    // Third person is pushed first, which makes first person index 1.
    for (const bool firstPerson : {false, true}) {
        vehicleCameraController::vehicleCameraStateInfo state;
        state.name = firstPerson ? "First Person" : "Third Person";
        state.firstPersonCamera = firstPerson;
        rig.vehicleCameraStates.push_back(state);
    }
    rig.setCameraPosition(true);
    rig.changeCameraDrivingState(true, false);
    m.driving = true;
    EXPECT_TRUE(headHidden());
    // The lens is 3 m off and firstPersonActive is unset, so the motor's own update would show the
    // head here if it did not leave a driver alone.
    step(1);
    EXPECT_TRUE(headHidden()) << "the car's camera owns a driver's head";
    rig.setCameraPosition(false);
    EXPECT_FALSE(headHidden());
    rig.setCameraPosition(true);
    EXPECT_TRUE(headHidden());
    // Getting out happens while the car is still in first person, so leaving must restore the head
    // by itself.
    rig.changeCameraDrivingState(false, false);
    EXPECT_FALSE(headHidden());
}
