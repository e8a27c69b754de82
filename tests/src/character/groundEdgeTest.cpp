// The ground test at its edges: stair steps inside and outside the step limits, ground too steep
// to stand on, standing still on a slope, terrain below, and the landing marker in the air.
#include <cmath>

#include "engine/physics/terrainCollider.h"
#include "tests/src/character/motorScene.h"

using engine::Vector2;
using engine::Vector3;

class GroundEdges : public MotorScene {
  protected:
    // A physics-only walker on the floor that moves along +z at 2 m/s under forward input.
    playerController& walker() {
        addFloor();
        playerController& m = addCharacter({0, 0.02f, 0}, false);
        m.noAnimatorSpeed = 1;
        m.noAnimatorWalkMovementSpeed = 2;
        m.maxVelocityChange = 10;
        return m;
    }

    void pushForward(playerController& m) {
        m.unroutedMovementAxis = Vector2(0, 1);
        m.unroutedRawMovementAxis = Vector2(0, 1);
    }

    // A block across the path whose top is `height` and whose near face is at z = `z`.
    void addStep(float height, float z) {
        engine::SceneObject& s = object("Step");
        s.addComponent<engine::BoxCollider>(Vector3(4, height, 4));
        s.transform().setPosition({0, height * 0.5f, z + 2});
    }

    // A plane tilted by `degrees` about x (rising toward +z), centred at the origin.
    engine::SceneObject& addSlope(float degrees) {
        engine::SceneObject& s = object("Slope");
        s.addComponent<engine::BoxCollider>(Vector3(10, 0.2f, 10));
        s.transform().setRotation(engine::Quaternion::euler(Vector3(-degrees, 0, 0)));
        s.transform().setPosition({0, -0.1f / std::cos(degrees * 0.017453292f), 0});
        return s;
    }
};

TEST_F(GroundEdges, AStepWithinTheLimitsIsClimbedWithTheStairPull) {
    playerController& m = walker();
    addStep(0.22f, 1.0f);
    step(10);
    pushForward(m);
    bool stepSeen = false;
    float pull = 0;
    for (int i = 0; i < 120; ++i) {
        step(1);
        if (m.stairStepDetected && !stepSeen) {
            stepSeen = true;
            pull = m.currentGroundAdherence;
        }
    }
    EXPECT_TRUE(stepSeen);
    EXPECT_FLOAT_EQ(pull, 2) << "physics-only movement uses its own stair pull";
    EXPECT_NEAR(character->transform().position().y, 0.22f, 0.05f);
    EXPECT_GT(character->transform().position().z, 2);
    EXPECT_TRUE(m.playerOnGround);
}

TEST_F(GroundEdges, AStepAboveTheLimitsIsNotClimbed) {
    playerController& m = walker();
    addStep(0.3f, 1.0f);
    step(10);
    pushForward(m);
    bool stepSeen = false;
    for (int i = 0; i < 120; ++i) {
        step(1);
        stepSeen = stepSeen || m.stairStepDetected;
    }
    EXPECT_FALSE(stepSeen);
    EXPECT_LT(character->transform().position().y, 0.1f);
    EXPECT_LT(character->transform().position().z, 1.0f);
}

TEST_F(GroundEdges, GroundSteeperThanTheWalkAngleIsNotGroundUnlessItIsClose) {
    struct Case {
        bool useDistance;
        bool grounded;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        engine::SceneObject& slope = addSlope(50);
        playerController& m = addCharacter({0, 0.0f, 0}, false);
        m.useMaxWalkSurfaceAngle = true;
        m.maxWalkSurfaceAngle = 45;
        m.useMaxDistanceToCheckSurfaceAngle = c.useDistance;
        m.maxDistanceToCheckSurfaceAngle = 0.5f;
        step(3);
        EXPECT_NEAR(m.hitAngle, 50, 0.5f);
        EXPECT_EQ(m.playerOnGround, c.grounded) << c.useDistance;
        engine::Object::destroy(*character);
        engine::Object::destroy(slope);
        step(1);
    }
}

TEST_F(GroundEdges, StandingStillOnASlopeAimsThePullAtTheBodyItself) {
    addSlope(20);
    playerController& m = addCharacter({0, 0.01f, 0}, false);
    step(30);
    ASSERT_TRUE(m.playerOnGround);
    EXPECT_NEAR(m.hitAngle, 20, 0.5f);
    EXPECT_TRUE(m.adhereToGround);
    EXPECT_EQ(m.groundPoint, m.currentPlayerPosition);
}

TEST_F(GroundEdges, ATerrainBelowIsDetected) {
    engine::SceneObject& t = object("Terrain");
    auto& terrain = t.addComponent<engine::TerrainCollider>();
    terrain.setHeights(2, 2, 40, 40, {0, 0, 0, 0});
    t.transform().setPosition({-20, 0, -20});
    playerController& m = addCharacter({0, 0.02f, 0}, false);
    step(5);
    ASSERT_TRUE(m.playerOnGround);
    EXPECT_TRUE(m.isTerrainDetected());
    EXPECT_EQ(m.currentSurfaceBelowPlayer.get(), &t.transform());
}

TEST_F(GroundEdges, TheLandingMarkerShowsBelowInTheAirAndHidesOnTheGround) {
    addFloor();
    engine::SceneObject& mark = object("Land Mark");
    engine::SceneObject& holder = object("Holder");
    mark.transform().setParent(&holder.transform());
    playerController& m = addCharacter({0, 6, 0}, false);
    m.useLandMark = true;
    m.landMark = &mark;
    m.maxLandDistance = 20;
    m.minDistanceShowLandMark = 1;
    step(1);
    EXPECT_EQ(mark.transform().parent(), nullptr) << "detached on the first frame";
    step(5);
    ASSERT_FALSE(m.playerOnGround);
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_NEAR(mark.transform().position().y, 0.08f, 1e-3);
    EXPECT_NEAR(mark.transform().position().x, 0, 1e-3);
    // Close to the ground the marker goes away, and it stays away after landing.
    for (int i = 0; i < 200 && !m.playerOnGround; ++i) step(1);
    ASSERT_TRUE(m.playerOnGround);
    step(1);
    EXPECT_FALSE(mark.activeSelf());
}

TEST_F(GroundEdges, FallbackRaysAcceptGroundJustBelowTheMainRay) {
    struct Case {
        float gap;  // floor below the feet
        bool sphereDetection;
        bool previouslyOnGround;
        bool grounded;
    };
    // The main ray reaches 0.1 below the feet; the long ray accepts 0.2 more, and 0.4 more
    // right after a grounded step.
    for (Case c : {Case{0.2f, true, false, true}, Case{0.2f, false, false, false},
                   Case{0.4f, true, false, false}, Case{0.4f, true, true, true}}) {
        addFloor();
        playerController& m = addCharacter({0, c.gap, 0}, false);
        body->setIsKinematic(true);
        m.useSphereRaycastForGroundDetection = c.sphereDetection;
        m.sphereCastRadius = 0.01f;  // the sphere cast stays out of it
        step(1);                     // first frame, no physics step yet
        m.playerOnGround = c.previouslyOnGround;
        m.onGroundChecked = c.previouslyOnGround;
        step(1);  // one physics step
        EXPECT_EQ(m.playerOnGround, c.grounded)
            << c.gap << " " << c.sphereDetection << " " << c.previouslyOnGround;
        engine::Object::destroy(*character);
        engine::Object::destroy(*floor);
        step(1);
    }
}

TEST_F(GroundEdges, RisingFasterThanHalfTheJumpPowerSkipsTheGroundTest) {
    playerController& m = walker();
    step(1);
    body->setVelocity({0, 7, 0});  // above 12 / 2
    step(1);
    EXPECT_FALSE(m.playerOnGround) << "standing on the floor, but the test did not run";
}
