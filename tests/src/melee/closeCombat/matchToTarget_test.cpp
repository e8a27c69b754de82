// Matching to a target: which character an attack turns to, where the fighter ends and how
// long it takes, and the target volumes that fill the list.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "src/combat/melee/closeCombat/objectToUseMatchTargetSystem.h"
#include "src/input/playerInputManager.h"
#include "tests/support/sceneFixture.h"

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

class MatchToTarget : public testing_support::SceneFixture {
  protected:
    SceneObject* fighter = nullptr;
    matchPlayerToTargetSystem* match = nullptr;

    void SetUp() override {
        fighter = &object("Fighter");
        match = &fighter->addComponent<matchPlayerToTargetSystem>();
        match->playerTransform = &fighter->transform();
        match->minDistanceToMatchPosition = 0.1f;
        match->maxDistanceToMatchPosition = 10;
        match->minAngleToMatchRotation = 1;
        match->maxAngleToMatchRotation = 180;
    }
    Transform& target(const char* name, Vector3 at) {
        SceneObject& t = object(name);
        t.transform().setPosition(at);
        return t.transform();
    }
};

}  // namespace

TEST_F(MatchToTarget, TheNearestWinsUnlessTheMoveInputPointsAtAnother) {
    Transform& ahead = target("Ahead", Vector3(0, 0, 2));
    // At 3 m this one loses to the 2 m target on distance alone, so it can only be picked through
    // the input direction.
    Transform& right = target("Right", Vector3(3, 0, 0));
    match->addCharacterAround(&ahead);
    match->addCharacterAround(&right);
    match->addCharacterAround(&ahead);  // listed once
    EXPECT_EQ(match->charactersAround.size(), 2u);
    EXPECT_EQ(match->getCurrentTargetToMatchPosition(), &ahead);

    // The stick pushed right, as seen from a camera looking down +z.
    SceneObject& cameraObject = object("Camera");
    match->mainCamera = &cameraObject.addComponent<engine::Camera>();
    auto& input = fighter->addComponent<playerInputManager>();
    match->mainPlayerInputManager = &input;
    // With this flag the direction of the stick outranks distance, so the target 3 m to the right
    // beats the one 2 m ahead.
    match->useMoveInputAsDirectionToClosestTarget = true;
    input.rawMovementAxis = engine::Vector2(1, 0);
    EXPECT_EQ(match->getCurrentTargetToMatchPosition(), &right);
    // The plain nearest-character switch ignores the input.
    match->setGetClosestTargetWithoutConditionsActiveState(true);
    EXPECT_EQ(match->getCurrentTargetToMatchPosition(), &ahead);
}

TEST_F(MatchToTarget, HeightAndObstaclesRuleTargetsOut) {
    // High is about 3.6 m away, Hidden 2.5 m and Far 4 m. Far is the most distant, so it wins only
    // if both of the others are ruled out.
    Transform& high = target("High", Vector3(0, 3, 2));
    Transform& hidden = target("Hidden", Vector3(2.5f, 0, 0));
    Transform& far = target("Far", Vector3(-4, 0, 0));
    for (Transform* t : {&high, &hidden, &far}) match->addCharacterAround(t);
    SceneObject& wall = object("Wall");
    // The wall spans x from 1.1 to 1.3, between the fighter at 0 and Hidden at 2.5. The lines to
    // High (x stays 0) and to Far (negative x) miss it, so High has to fall to the height check.
    wall.transform().setPosition(Vector3(1.2f, 1, 0));
    wall.addComponent<engine::BoxCollider>(Vector3(0.2f, 3, 3));
    step();
    match->checkMaxVerticalDistanceWithTarget = true;
    // High stands 3 m above the fighter, over this limit of 1; the other two are level with it.
    match->maxVerticalDistanceWithTarget = 1;
    match->checkIfObstaclesToTarget = true;
    match->layerToCheckTarget = LayerMask(1);
    EXPECT_EQ(match->getCurrentTargetToMatchPosition(), &far);
}

TEST_F(MatchToTarget, ADeadTargetIsDroppedAndTheLastTargetEventFires) {
    Transform& only = target("Only", Vector3(0, 0, 2));
    // The target is already dead when it is listed. Adding it still succeeds and fires the
    // first-target event; it is dropped only when the match is activated.
    only.sceneObject().addComponent<health>().dead = true;
    int lastRemoved = 0, firstDetected = 0;
    // Both events are gated by their own flag, so both flags are set before the list changes.
    match->useEventOnLastTargetRemoved = match->useEventOnFirstTargetDetected = true;
    match->eventOnLastTargetRemoved.addListener([&] { ++lastRemoved; });
    match->eventOnFirstTargetDetected.addListener([&] { ++firstDetected; });
    match->addCharacterAround(&only);
    EXPECT_EQ(firstDetected, 1);
    // The dead target is removed inside this call, which empties the list, fires the last-target
    // event and leaves nobody to move to.
    match->activateMatchPosition(0.0f);
    EXPECT_TRUE(match->charactersAround.empty());
    EXPECT_EQ(lastRemoved, 1);
    EXPECT_FALSE(match->movementActive);
}

TEST_F(MatchToTarget, TheFighterStopsItsOffsetAndBothRadiiShortOfTheTarget) {
    // The distance travelled is 4 m less the offset and both radii: 4 - 0.5 - 0.6 = 2.9; a quarter
    // of 4 is 1, so 4 - 1 - 0.6 = 2.4. The caller's 2 replaces the 0.5 instead of adding to it: 4
    // - 2 - 0.6 = 1.4.
    struct Case {
        const char* what;
        float positionOffset, percentage, customOffset;
        bool useShare;
        float travelled;  // metres the fighter moves toward a target 4 m away
    } cases[] = {
        {"offset 0.5 and radii 0.3 each", 0.5f, 0, 0, false, 2.9f},
        {"a quarter of the distance and the radii", 0, 0.25f, 0, true, 2.4f},
        {"the caller's offset", 0.5f, 0, 2.0f, false, 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fighter, so its position, rotation and target list are reset before
        // each; otherwise the previous approach would change the distance and the turn.
        fighter->transform().setPosition(Vector3(0, 0, 0));
        fighter->transform().setRotation(Quaternion::identity());
        match->charactersAround.clear();
        // The controller is added in the first case and reused afterwards, so the fighter never
        // carries two.
        auto& own = fighter->getComponent<playerController>()
                        ? *fighter->getComponent<playerController>()
                        : fighter->addComponent<playerController>();
        own.characterRadius = 0.3f;
        match->mainPlayerController = &own;
        Transform& foe = target("Foe", Vector3(4, 0, 0));
        foe.sceneObject().addComponent<playerController>().characterRadius = 0.3f;
        match->positionOffset = c.positionOffset;
        match->useDistancePercentageAsOffset = c.useShare;
        match->positionOffsetPercentage = c.percentage;
        match->addCharacterAround(&foe);
        match->activateMatchPosition(c.customOffset);
        EXPECT_TRUE(match->movementActive);
        // The approach takes distance / speed (10 m/s), give or take a frame.
        const int frames = int(c.travelled / 10 * 60) + 3;
        // For 2.9 m this is int(17.4) + 3 = 20 frames. The spare frames matter because the
        // approach must have finished by the next check.
        step(frames);
        EXPECT_FALSE(match->movementActive);
        EXPECT_NEAR(fighter->transform().position().x, c.travelled, 0.02f);
        EXPECT_NEAR(fighter->transform().position().y, 0, 1e-4f);
        // Turned to face the foe (+x) about its up axis only.
        EXPECT_NEAR(fighter->transform().forward().x, 1, 0.01f);
        EXPECT_NEAR(fighter->transform().forward().y, 0, 1e-4f);
        // The foe is destroyed and a frame run, so that the next case meets only its own foe at
        // the same spot.
        engine::Object::destroy(foe.sceneObject());
        step();
    }
}

TEST_F(MatchToTarget, ATargetOutsideBothRangesEndsTheApproachAtOnce) {
    // The distance of 20 is over the 10 m limit, and the angle of 0 is under the 1 degree minimum,
    // so neither a move nor a turn applies.
    Transform& far = target("Far", Vector3(0, 0, 20));
    // Straight ahead (no turn) and beyond the move range: done within the call.
    match->activateMatchPosition(&far, 1);
    EXPECT_FALSE(match->movementActive);
    // A frame is run to show that nothing was left behind that would still move the fighter.
    step();
    EXPECT_EQ(fighter->transform().position(), Vector3(0, 0, 0));
}

TEST_F(MatchToTarget, AVolumeAddsItsCharacterOnceAndRemovesItOnExit) {
    SceneObject& foe = object("Foe");
    SceneObject& volumeObject = object("Foe Volume", &foe.transform());
    auto& volume = volumeObject.addComponent<objectToUseMatchTargetSystem>();
    // The character to be listed is the foe that owns the volume, not the object that enters it.
    volume.mainCharacterTransform = &foe.transform();
    volume.checkObjectTag = true;
    volume.tagsToLocate = {"Player"};
    fighter->setTag("Player");
    auto& registry = fighter->addComponent<playerComponentsManager>();
    // The entering object carries this registry, which links it to the match system that receives
    // the foe.
    registry.mainMatchPlayerToTargetSystem = match;

    volume.checkTriggerInfo(fighter, true);
    // A repeated entry must change neither list: both the system's and the volume's own stay at
    // one.
    volume.checkTriggerInfo(fighter, true);
    EXPECT_EQ(match->charactersAround.size(), 1u);
    EXPECT_EQ(volume.currentMatchPlayerToTargetSystemList.size(), 1u);
    volume.checkTriggerInfo(fighter, false);
    // A second exit finds nothing left to remove and is harmless.
    volume.checkTriggerInfo(fighter, false);
    EXPECT_TRUE(match->charactersAround.empty());
    // An object that passes no check is ignored.
    fighter->setTag("Untagged");
    volume.checkTriggerInfo(fighter, true);
    EXPECT_TRUE(match->charactersAround.empty());
    fighter->setTag("Player");
    volume.checkTriggerInfo(fighter, true);
    // Clearing works on both sides: the foe leaves the system's list and the system leaves the
    // volume's.
    volume.removeAllMatchTargetList();
    EXPECT_TRUE(match->charactersAround.empty());
    EXPECT_TRUE(volume.currentMatchPlayerToTargetSystemList.empty());
}
