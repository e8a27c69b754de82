// The full-body awareness view: the pivot on the head bone, the separate pivot, the extra follow
// offset and the head collider's events.
#include <gtest/gtest.h>

#include "cameraScene.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/controller/playerController.h"

namespace {

using engine::Vector3;

// Builds a rig whose only addition is a "Full Body Awareness" state following a head bone, so the
// tests can move the bone or the character and read the result from the pivot, the holder or the
// collider events. The rig starts in third person, and a test that needs the view calls
// changeCameraView first.
class FullBodyAwareness : public CameraScene {
  protected:
    engine::Transform* head = nullptr;

    void addViewRig() {
        addRig([this](playerCamera& c) {
            // The head is made inside the callback because it hangs on the character that belongs
            // to this rig. The last test destroys the character and calls addViewRig again, so the
            // parent has to be looked up anew each time.
            head = &object("Head", &character->transform()).transform();
            head->setLocalPosition(Vector3(0, 1.7f, 0.1f));
            c.fullBodyAwarenessEnabled = true;
            cameraStateInfo fba = state("Full Body Awareness", {0, 0, 0});
            fba.followTransformPosition = true;
            fba.transformToFollow = head;
            c.playerCameraStates.push_back(fba);
        });
    }
};

TEST_F(FullBodyAwareness, thePivotRidesOnTheHeadThroughTheUpdateTask) {
    addViewRig();
    camera->changeCameraView();
    ASSERT_TRUE(camera->fullBodyAwarenessActive);
    camera->startOrStopUpdatePivotPositionOnFBA(true);
    camera->startOrStopUpdatePivotPositionOnFBA(true);  // a restart leaves one task running
    // The head is a child of the character, so its world place becomes (2, 1.7, 0.1) without being
    // touched, and the pivot must follow it there.
    character->transform().setPosition(Vector3(2, 0, 0));
    stepPhysics(2);
    EXPECT_EQ(pivot->position(), Vector3(2, 1.7f, 0.1f));
    camera->startOrStopUpdatePivotPositionOnFBA(false);
    head->setLocalPosition(Vector3(0, 1.2f, 0.1f));  // a crouch the stopped pivot no longer sees
    stepPhysics(2);
    EXPECT_NEAR(pivot->position().y, 1.7f, 1e-5);
}

TEST_F(FullBodyAwareness, aZeroExtraOffsetBlendsBackAndThenStops) {
    addViewRig();
    camera->changeCameraView();
    camera->startOrStopUpdatePivotPositionOnFBA(true);
    camera->setExtraFollowTransformPositionOffsetFBA(Vector3(0, 0.5f, 0));
    stepPhysics(60);
    EXPECT_NEAR(pivot->position().y, 2.2f, 1e-3);
    // Zero does not cut the offset off at once. The pivot first travels back from 2.2 to 1.7, and
    // the flag checked below drops only when that is over.
    camera->setExtraFollowTransformPositionOffsetFBA(Vector3::zero());
    stepPhysics(60);
    EXPECT_FALSE(camera->useExtraFollowTransformPositionOffsetActiveFBA);
    EXPECT_NEAR(pivot->position().y, 1.7f, 0.05f);
}

TEST_F(FullBodyAwareness, theSeparatePivotCarriesTheCameraAndOnlyMovesInTheView) {
    addViewRig();
    camera->setFBAPivotCameraTransformActiveState(true);
    ASSERT_NE(camera->FBAPivotCameraTransform.get(), nullptr);
    EXPECT_EQ(camera->FBAPivotCameraTransform->sceneObject().name(), "FBAPivotCameraTransform");
    EXPECT_EQ(holder->parent(), camera->FBAPivotCameraTransform.get());
    engine::Transform& carrier = object("Carrier").transform();
    // The view was never entered in this test, so the request to hang the separate pivot on the
    // carrier must leave it without a parent.
    camera->setFBAPivotCameraTransformParent(&carrier);
    EXPECT_EQ(camera->FBAPivotCameraTransform->parent(), nullptr);
    // Switching the separate pivot off must give the holder back to the ordinary pivot, or the
    // camera would stay behind on an unused transform.
    camera->setFBAPivotCameraTransformActiveState(false);
    EXPECT_EQ(holder->parent(), pivot);
}

TEST_F(FullBodyAwareness, headColliderEventsFireOnlyWhenTheWantedStateChanges) {
    addViewRig();
    std::vector<std::string> calls;
    camera->useHeadColliderOnFBA = true;
    camera->eventToActivateHeadColliderOnFBA.addListener([&] { calls.push_back("on"); });
    camera->eventToDeactivateHeadColliderOnFBA.addListener([&] { calls.push_back("off"); });
    camera->checkActivateOrDeactivateHeadColliderOnFBA(true);  // third person: not wanted
    camera->changeCameraView();
    // Inside the view but asked for off, which is already the state, so no event may fire. The
    // next call is the first that changes anything.
    camera->checkActivateOrDeactivateHeadColliderOnFBA(false);
    camera->checkActivateOrDeactivateHeadColliderOnFBA(true);
    camera->changeCameraView();
    camera->checkActivateOrDeactivateHeadColliderOnFBA(true);
    // Five requests and view changes give one "on" and one "off". The "off" comes although the
    // last argument is true, because third person does not want the collider here.
    EXPECT_EQ(calls, (std::vector<std::string>{"on", "off"}));

    auto& collider = character->addComponent<engine::SphereCollider>();
    camera->headColliderOnFBA = &collider;
    // A generic model overrules the request: asking for true still leaves the collider disabled
    // until the flag is cleared.
    camera->usingGenericModelActive = true;
    camera->setHeadColliderStateOnFBA(true);
    EXPECT_FALSE(collider.enabled());
    camera->usingGenericModelActive = false;
    camera->setHeadColliderStateOnFBA(true);
    EXPECT_TRUE(collider.enabled());
}

// A player that starts in third person asks its camera for the third-person head collider; one
// that starts in the full-body view gets the view instead, and a computer-run one asks nothing.
TEST_F(FullBodyAwareness, ThePlayersFirstFrameAsksTheCameraForItsHeadCollider) {
    struct Case {
        bool fullBodyAtStart, computerRun;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, false, {"on"}},
        {true, false, {}},
        {false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fullBodyAtStart << c.computerRun);
        addViewRig();
        std::vector<std::string> calls;
        camera->useHeadColliderOnThirdPerson = true;
        camera->eventToActivateHeadColliderOnFBA.addListener([&] { calls.push_back("on"); });
        // The character is off while the controller is added and filled in, so the step after it
        // is switched on is the controller's first frame with these values.
        character->setActive(false);
        auto& motor = character->addComponent<playerController>();
        motor.playerCameraManager = camera;
        motor.fullBodyAwarenessActiveAtStart = c.fullBodyAtStart;
        motor.usedByAI = c.computerRun;
        character->setActive(true);
        stepPhysics(1);
        EXPECT_EQ(calls, c.calls);
        // The listener holds a reference to this round's list, so the rig must be gone before the
        // list goes out of scope and the next round builds its own.
        engine::Object::destroy(character);
        engine::Object::destroy(rigObject);
        stepPhysics(1);
    }
}

}  // namespace
