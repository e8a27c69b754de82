// Surface following past a ledge and along the movement, the turn in place, the zero-gravity
// glide onto a facing surface (including a speed that would never arrive), and the rooms that
// give an area zero gravity.
#include "engine/physics/rigidbody.h"
#include "src/character/gravity/zeroGravityRoomSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "tests/src/character/gravityScene.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Tests of how gravity picks and takes a new up direction, each building its scene by hand and
// stepping frames. Gravity and the motor each keep their own normal and zero-gravity flag, so many
// tests read both after a step: a change that reaches one and not the other would leave the body
// steered by two different ups. Settings are written straight into the components' fields before
// the step that has to see them.
class GravityFloating : public GravityScene {
  protected:
    // A platform 4 m square whose top is at height 0, with nothing below it.
    void platform() { wall({0, -0.5f, 0}, {4, 1, 4}); }

    // A character that follows every surface it stands on, with the extra rays' parent and a
    // below-ledge ray that starts ahead of and below the feet and looks back under the ledge.
    engine::Transform& followingCharacter(Vector3 feet, float yaw) {
        // Has to come first, because the lines below work through the character and gravity that
        // this call sets up.
        characterWithGravity(feet);
        character->transform().setRotation(Quaternion::euler(0, yaw, 0));
        gravity->circumnavigateCurrentSurfaceActive = true;
        gravity->allowCircumnavigationOnAllSurfacesWithIgnoretagList = true;
        engine::SceneObject& rays = object("Adherence Rays", &character->transform());
        rays.transform().setLocalPosition({0, 0, 0});
        engine::SceneObject& below = object("Below Ledge Ray", &rays.transform());
        // The offset is in the character's frame and the half turn below makes the ray point
        // backwards. Standing over the platform the ray starts inside or under it; past an edge it
        // starts in open air and looks back at the side face.
        below.transform().setLocalPosition({0, -0.4f, 0.6f});
        below.transform().setLocalRotation(Quaternion::euler(0, 180, 0));
        gravity->gravityAdherenceRaycastParent = &rays.transform();
        gravity->surfaceBelowRaycastTransform = &below.transform();
        // The caller gets the rays' parent so that it can read how gravity turns it relative to
        // the character.
        return rays.transform();
    }
};

}  // namespace

TEST_F(GravityFloating, AtALedgeTheRayBelowFindsTheSideFaceAndTheCharacterTurnsOntoIt) {
    platform();
    // The platform's edge is at x = 2, so the feet are 0.15 m short of it. At yaw 90 forward is
    // +x, which puts the lower ray's start at about x = 2.45, y = -0.38, pointing toward -x. It
    // meets the side face at x = 2, whose normal is right.
    followingCharacter({1.85f, 0.02f, 0}, 90);
    step(10);
    ASSERT_TRUE(motor->playerOnGround);
    ASSERT_TRUE(gravity->recalculatingSurface);
    EXPECT_EQ(gravity->surfaceNormal, Vector3::up()) << "no ledge ray without the setting";

    gravity->checkSurfaceBelowLedge = true;
    step(1);
    // surfaceNormal is the target and jumps to the side face within one frame. currentNormal
    // follows it gradually, which is why it is checked after five more frames.
    EXPECT_LT(Vector3::angle(gravity->surfaceNormal, Vector3::right()), 0.01f);
    EXPECT_EQ(gravity->currentCircumnagivateRotationSpeed, gravity->belowLedgeRotationSpeed);
    step(5);
    EXPECT_GT(Vector3::angle(gravity->currentNormal, Vector3::up()), 10.0f);
    // The right-hand side is 90 degrees. Together with the check above, this asks for a turn that
    // is under way, without demanding that it has finished.
    EXPECT_LT(Vector3::angle(gravity->currentNormal, Vector3::right()),
              Vector3::angle(Vector3::up(), Vector3::right()))
        << "the normal turns toward the side face";
    EXPECT_EQ(motor->currentNormal, gravity->currentNormal);
}

TEST_F(GravityFloating, TheExtraRaysTurnTowardTheMovementWhileLookingInTheCameraDirection) {
    platform();
    engine::Transform& rays = followingCharacter({0, 0.02f, 0}, 0);
    gravity->checkSurfaceInFront = true;
    step(10);
    ASSERT_TRUE(gravity->recalculatingSurface);
    struct Case {
        bool lookInCamera;
        Vector2 axis;
        float angle;
    };
    // In the last row the axis that gave 90 degrees in the first row must give 0, since the camera
    // setting is off. The row before it has already brought the angle back to 0, so the last one
    // shows that the input is ignored.
    for (const Case& c : {Case{true, {1, 0}, 90}, Case{true, {0, -1}, 180}, Case{true, {0, 0}, 0},
                          Case{false, {1, 0}, 0}}) {
        motor->setLookAlwaysInCameraDirectionState(c.lookInCamera);
        motor->unroutedRawMovementAxis = c.axis;
        step(1);
        // A half turn may be stored as 180 or -180, so the sign is dropped here. The rotation
        // check below restores the direction: 90 and -90 differ there by a half turn, while 180
        // and -180 are the same rotation.
        EXPECT_NEAR(std::fabs(gravity->gravityAdherenceRaycastParentAngleRotation), c.angle, 0.01f);
        EXPECT_LT(
            Quaternion::angle(rays.localRotation(), Quaternion::angleAxis(c.angle, Vector3::up())),
            0.1f);
    }
}

TEST_F(GravityFloating, TheTurnInPlaceReachesTheNormalAndGivesTwiceTheKeptVelocity) {
    playerController& m = characterWithGravity({0, 5, 0});
    m.setGravityForcePuase(true);
    // The kept velocity is planted by hand instead of being measured from the body. The turn from
    // up to (0, 0, -1) is about the x axis, so a velocity along x is not changed by the turning
    // itself, and 1 m/s must come back as 2.
    gravity->preservingVelocity = true;
    gravity->previousRigidbodyVelocity = Vector3(1, 0, 0);
    gravity->checkRotateToSurfaceWithoutParent(Vector3(0, 0, -1), 4);
    EXPECT_TRUE(gravity->isCharacterRotatingToSurface());
    EXPECT_TRUE(m.characterRotatingToSurface);
    // The second argument limits the frames. The check that follows tells a finished turn from one
    // that ran out of time.
    stepUntil([&] { return !gravity->rotating; }, 120);
    EXPECT_FALSE(gravity->rotating);
    EXPECT_EQ(gravity->currentNormal, Vector3(0, 0, -1));
    EXPECT_EQ(m.currentNormal, Vector3(0, 0, -1));
    EXPECT_LT(Vector3::angle(character->transform().up(), Vector3(0, 0, -1)), 0.01f);
    EXPECT_EQ(character->transform().parent(), nullptr) << "no temporary parent for this turn";
    EXPECT_NEAR(m.mainRigidbody->velocity().x, 2, 1e-4f);
    // The flag has to drop once the velocity is handed back, or a later turn could apply the old
    // value again.
    EXPECT_FALSE(gravity->preservingVelocity);
}

TEST_F(GravityFloating, InZeroGravityTheAdjustInputGlidesOntoTheFacingWall) {
    playerController& m = characterWithGravity({0, 5, 0});
    // The wall is 1 m deep, so its near face is at z = 4, well within the 10 m reach set below. It
    // spans heights 1 to 9, and the ray starts at about 6.
    wall({0, 5, 4.5f}, {8, 8, 1});
    engine::SceneObject& eye = object("Forward Ray", &character->transform());
    eye.transform().setLocalPosition({0, 1, 0});
    gravity->forwardSurfaceRayPosition = &eye.transform();
    gravity->canAdjustToForwardSurface = true;
    gravity->maxDistanceToAdjust = 10;
    gravity->adjustToForwardSurfaceSpeed = 4;
    gravity->resetRotationZeroGravitySpeed = 2;
    gravity->setZeroGravityModeOnState(true);
    step(5);
    ASSERT_FALSE(m.playerOnGround);

    // Upright, the normal is the regular one: the input does nothing.
    gravity->inputAdjustToSurfaceOnZeroGravity();
    EXPECT_FALSE(gravity->isTeleportInProcess());

    // A roll about the forward axis takes up away from the regular normal and leaves forward on
    // +z, so the ray still meets the wall.
    character->transform().setRotation(Quaternion::euler(0, 0, 10));
    step(1);
    gravity->inputAdjustToSurfaceOnZeroGravity();
    ASSERT_TRUE(gravity->isTeleportInProcess());
    EXPECT_FALSE(m.canMove) << "the glide takes the controls";
    stepUntil([&] { return !gravity->isTeleportInProcess(); }, 600);
    EXPECT_FALSE(gravity->isTeleportInProcess());
    EXPECT_TRUE(m.canMove);
    EXPECT_FALSE(gravity->rotating);
    EXPECT_LT(Vector3::angle(character->transform().up(), Vector3(0, 0, -1)), 1.0f);
    EXPECT_EQ(character->transform().parent(), nullptr);
    // The turning centre must end as the character's child again while the character itself has no
    // parent, so that the next turn starts from the same hierarchy.
    EXPECT_EQ(gravity->externalGravityCenter->parent(), &character->transform());
}

TEST_F(GravityFloating, ATeleportWithASpeedThatNeverArrivesIsMadeAtOnce) {
    playerController& m = characterWithGravity({0, 5, 0});
    step(2);
    // The normal lies along the character's right axis, where no aligned rotation exists.
    gravity->teleportPlayer(Vector3(3, 5, 0), 0, Vector3(-1, 0, 0), 0);
    // Both numbers passed to the teleport are 0, so moving by speed would never reach the target.
    // Three frames must still be enough.
    step(3);
    EXPECT_FALSE(gravity->isTeleportInProcess()) << "control would otherwise stay off for good";
    EXPECT_TRUE(m.canMove);
    // With up now (-1, 0, 0) and the centre at (3, 5, 0), the feet lie one metre against up, at
    // (4, 5, 0), which the next check expects.
    EXPECT_LT(Vector3::angle(character->transform().up(), Vector3(-1, 0, 0)), 1.0f);
    // The turn's centre, a metre above the feet, was carried to the target.
    EXPECT_LT(Vector3::distance(character->transform().position(), Vector3(4, 5, 0)), 0.05f);
    EXPECT_EQ(gravity->externalGravityCenter->parent(), &character->transform());
}

TEST_F(GravityFloating, AZeroGravityRoomFloatsThePlayerAndItsObjectsUntilTheyLeaveIt) {
    playerController& m = characterWithGravity({0, 0.02f, 0});
    character->setTag("Player");
    auto& registry = character->addComponent<playerComponentsManager>();
    // The room is handed just the character object; this component on it holds the links to its
    // motor and gravity.
    registry.mainPlayerController = &m;
    registry.mainGravitySystem = gravity;

    auto& room = objectWith<zeroGravityRoomSystem>("Room");
    // The corners go round the square in order, since neighbouring points form the border.
    // Swapping two would make the outline cross itself and change what counts as inside.
    for (Vector3 corner :
         {Vector3(-5, 0, -5), Vector3(5, 0, -5), Vector3(5, 0, 5), Vector3(-5, 0, 5)}) {
        engine::SceneObject& point = object("Point");
        point.transform().setPosition(corner);
        room.roomPointsList.emplace_back(&point.transform());
    }
    engine::SceneObject& low = object("Low");
    low.transform().setPosition({0, -1, 0});
    engine::SceneObject& high = object("High");
    high.transform().setPosition({0, 10, 0});
    room.lowestPointPosition = &low.transform();
    room.highestPointPoisition = &high.transform();
    room.roomHasZeroGravity = true;
    room.charactersTagList = {"Player"};
    // The player's tag is in both lists: it enters as a character and is kept from being handled
    // as a loose object too.
    room.nonAffectedObjectsTagList = {"Player"};
    room.playerTag = "Player";
    engine::SceneObject& crate = object("Crate");
    crate.transform().setPosition({1, 2, 1});
    crate.addComponent<engine::Rigidbody>();
    crate.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
    step(2);

    // The even-odd rule: the left border is in, the right border out; marker heights are out.
    struct Probe {
        Vector3 at;
        bool inside;
    };
    // Neither test is enough alone. (0, 10, 0) passes the outline, which sees x and z, and fails
    // on height; (6, 1, 0) does the reverse.
    for (const Probe& p :
         {Probe{{0, 1, 0}, true}, Probe{{-5, 1, 0}, true}, Probe{{5, 1, 0}, false},
          Probe{{6, 1, 0}, false}, Probe{{0, 10, 0}, false}, Probe{{0, -1, 0}, false}})
        EXPECT_EQ(room.ContainsPoint({p.at.x, p.at.z}) && room.checkInsideFarthestPosition(p.at),
                  p.inside)
            << p.at.x << "," << p.at.y;

    room.checkObjectToAdd(character);
    EXPECT_TRUE(gravity->zeroGravityModeOn);
    EXPECT_TRUE(m.zeroGravityModeOn);
    EXPECT_TRUE(gravity->isPlayerInsiderGravityRoom());
    EXPECT_EQ(gravity->getCurrentZeroGravityRoom(), &room);
    EXPECT_FALSE(room.objectInsideRoom(character)) << "the player's tag is kept out of the objects";

    // The character hands a loose object to its room.
    gravity->addObjectToCurrentZeroGravityRoomSystem(&crate);
    EXPECT_TRUE(room.objectInsideRoom(&crate));
    EXPECT_FALSE(crate.getComponent<engine::Rigidbody>()->useGravity());
    // The test never adds this component to the crate, so entering the room must have done it. The
    // assertion stops the test before the next line would dereference null.
    ASSERT_NE(crate.getComponent<grabbedObjectState>(), nullptr);
    EXPECT_TRUE(crate.getComponent<grabbedObjectState>()->insideZeroGravityRoom);

    // A leaving call while still inside changes nothing.
    room.checkObjectToRemove(character);
    EXPECT_TRUE(gravity->zeroGravityModeOn);
    room.checkObjectToRemove(&crate);
    EXPECT_TRUE(room.objectInsideRoom(&crate));

    // Removal goes by the position at the time of the call, so the move comes first. x = 8 lies
    // beyond the border at 5.
    character->transform().setPosition({8, 0.02f, 0});
    room.checkObjectToRemove(character);
    EXPECT_FALSE(gravity->zeroGravityModeOn);
    EXPECT_FALSE(gravity->isPlayerInsiderGravityRoom());
    EXPECT_TRUE(room.charactersInsideList.empty());

    crate.transform().setPosition({8, 2, 0});
    room.checkObjectToRemove(&crate);
    EXPECT_FALSE(room.objectInsideRoom(&crate));
    EXPECT_TRUE(crate.getComponent<engine::Rigidbody>()->useGravity());
    EXPECT_FALSE(crate.getComponent<grabbedObjectState>()->insideZeroGravityRoom);
}

TEST_F(GravityFloating, TheFirstFrameAppliesTheStartNormalOrZeroGravity) {
    // Placed on a wall, the character keeps standing as placed rather than being flipped.
    const Quaternion onWall = Quaternion::euler(-90, 0, 0);
    struct Case {
        bool usePlayerRotation;
        Vector3 configured;
        Vector3 expected;
    };
    // The first row leaves the configured normal at zero, so the result, (0, 0, -1), can come from
    // nothing but the placed rotation. The second starts from the same rotation and must end on
    // the configured normal instead.
    for (const Case& c : {Case{true, Vector3::zero(), onWall * Vector3::up()},
                          Case{false, Vector3(1, 0, 0), Vector3(1, 0, 0)}}) {
        playerController& m = characterWithGravity({0, 5, 0});
        character->transform().setRotation(onWall);
        gravity->startWithNewGravity = true;
        gravity->usePlayerRotation = c.usePlayerRotation;
        gravity->newGravityToStart = c.configured;
        step(1);
        EXPECT_LT(Vector3::angle(gravity->currentNormal, c.expected), 0.01f);
        EXPECT_EQ(m.currentNormal, gravity->currentNormal);
        EXPECT_LT(Vector3::angle(character->transform().up(), c.expected), 0.01f);
        EXPECT_TRUE(gravity->isGravityPowerActive());
        // The old character goes before the next case places another at the same spot. Until
        // characterWithGravity runs again, gravity and m still refer to the destroyed one and must
        // not be used.
        engine::Object::destroy(character);
        step(1);
    }

    characterWithGravity({0, 5, 0});
    // Set before the first step, because the start settings take effect in the character's first
    // frame.
    gravity->startWithZeroGravityMode = true;
    step(1);
    EXPECT_TRUE(gravity->zeroGravityModeOn);
    EXPECT_TRUE(motor->zeroGravityModeOn);
}
