// Ramps at every angle around the walkable limit, kerbs below and at the stair height, air time
// of a character created in the air late in a game, and the footstep and head-bob states.
#include <cmath>
#include <string>
#include <vector>

#include "src/ai/senses/footStepManager.h"
#include "src/camera/headBob.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "tests/src/character/motorScene.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Counts the fall damage that reaches the character.
class countingReceiver : public healthManagement {
  public:
    float total = 0;
    float getCurrentHealthAmount() override { return 100; }
    void setDamageWithHealthManagement(float damageAmount, Vector3, Vector3, engine::SceneObject*,
                                       engine::SceneObject*, bool, bool, bool, bool, bool, bool,
                                       int, int) override {
        total += damageAmount;
    }
};

}  // namespace

class RampsAndKerbs : public MotorScene {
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

    // A ramp rising toward +z by `degrees`, its foot on the floor at z = `footZ`.
    engine::SceneObject& addRamp(float degrees, float footZ) {
        const float length = 6;
        const float thickness = 0.2f;
        engine::SceneObject& r = object("Ramp");
        r.addComponent<engine::BoxCollider>(Vector3(4, thickness, length));
        const engine::Quaternion tilt = engine::Quaternion::euler(Vector3(-degrees, 0, 0));
        r.transform().setRotation(tilt);
        const Vector3 along = tilt * Vector3::forward();
        const Vector3 normal = tilt * Vector3::up();
        r.transform().setPosition(Vector3(0, 0, footZ) + along * (length * 0.5f) -
                                  normal * (thickness * 0.5f));
        return r;
    }

    // A kerb across the path whose top is `height` and whose near face is at z = `z`.
    void addKerb(float height, float z) {
        engine::SceneObject& s = object("Kerb");
        s.addComponent<engine::BoxCollider>(Vector3(4, height, 4));
        s.transform().setPosition({0, height * 0.5f, z + 2});
    }
};

TEST_F(RampsAndKerbs, RampsSteeperThanTheWalkLimitAreRefusedAtEveryAngle) {
    struct Case {
        float degrees;
        bool climbed;
    };
    const Case cases[] = {{30, true},  {50, false}, {55, false}, {60, false},
                          {65, false}, {70, false}, {80, false}};
    // The foot of the ramp is moved by a centimetre at a time, so that the stair probe meets
    // the ramp at every height of its window in one of the runs.
    for (const Case& c : cases) {
        for (int offset = 0; offset < 5; ++offset) {
            playerController& m = walker();
            m.useMaxWalkSurfaceAngle = true;
            m.maxWalkSurfaceAngle = 45;
            m.noAnimatorAirSpeed = 2;
            engine::SceneObject& ramp = addRamp(c.degrees, 0.6f + 0.01f * offset);
            step(5);
            pushForward(m);
            float highest = 0;
            for (int i = 0; i < 180; ++i) {
                step(1);
                highest = std::max(highest, character->transform().position().y);
            }
            if (c.climbed)
                EXPECT_GT(highest, 1.0f) << c.degrees << " degrees, offset " << offset;
            else
                EXPECT_LT(highest, 0.6f) << c.degrees << " degrees, offset " << offset;
            engine::Object::destroy(*character);
            engine::Object::destroy(ramp);
            engine::Object::destroy(*floor);
            step(1);
        }
    }
}

TEST_F(RampsAndKerbs, KerbsUpToTheStairHeightAreWalkedOverWithoutStopping) {
    for (float height : {0.04f, 0.08f, 0.1f, 0.15f, 0.2f, 0.25f}) {
        playerController& m = walker();
        addKerb(height, 1.0f);
        step(5);
        pushForward(m);
        // At 2 m/s the body reaches z = 3 in a second and a half of walking; a stall shows as more.
        int frames = 0;
        while (frames < 100 && character->transform().position().z < 3) {
            step(1);
            ++frames;
        }
        EXPECT_GE(character->transform().position().z, 3) << height << " m";
        EXPECT_NEAR(character->transform().position().y, height, 0.05f) << height << " m";
        EXPECT_TRUE(m.playerOnGround) << height << " m";
        engine::Object::destroy(*character);
        engine::SceneObject* kerb = engine::SceneObject::find("Kerb");
        if (kerb) engine::Object::destroy(*kerb);
        engine::Object::destroy(*floor);
        step(1);
    }
}

TEST_F(RampsAndKerbs, ALateSpawnInTheAirCountsItsAirTimeFromItsCreation) {
    addFloor();
    step(600);  // ten seconds of game before the character appears
    const float spawnTime = engine::Time::time();
    playerController& m = addCharacter({0, 1.5f, 0}, false);
    countingReceiver& receiver = character->addComponent<countingReceiver>();
    m.healthManager = &receiver;
    m.maxVelocityChange = 100;
    m.fallDamageEnabled = true;
    m.maxTimeInAirBeforeGettingDamage = 1;
    m.airDashEnabled = true;
    m.minTimeOnAirToUseAirDash = 0.5f;
    step(2);
    EXPECT_NEAR(m.getLastTimeFalling(), spawnTime, 0.05f);
    // The air dash waits for its air time, counted from the spawn.
    const Vector3 before = body->velocity();
    m.doAirDash();
    EXPECT_NEAR(body->velocity().z, before.z, 1e-4f) << "no dash right after the spawn";
    for (int i = 0; i < 200 && !m.playerOnGround; ++i) step(1);
    ASSERT_TRUE(m.playerOnGround);
    EXPECT_EQ(receiver.total, 0) << "a fall of half a second does no damage";
}

TEST_F(RampsAndKerbs, TheGroundTestReportsFootstepAndHeadBobStates) {
    using foot = playerController::footStepState;
    using bob = playerController::headbobState;
    playerController& m = walker();
    m.updateHeadbobState = true;
    std::vector<std::string> footNames, bobNames;
    m.onFootStepStateChanged = [&](const std::string& name) { footNames.push_back(name); };
    m.onHeadbobStateChanged = [&](const std::string& name) { bobNames.push_back(name); };
    m.noAnimatorCanRun = true;
    step(20);
    EXPECT_EQ(m.getCurrentFootStepState(), foot::Walking);
    EXPECT_EQ(m.getCurrentHeadbobState(), bob::Static_Idle);
    pushForward(m);
    step(10);
    EXPECT_EQ(m.getCurrentHeadbobState(), bob::Walking);
    m.running = true;
    step(2);  // a frame of 1/60 s may hold no physics step
    EXPECT_EQ(m.getCurrentFootStepState(), foot::Running);
    EXPECT_EQ(m.getCurrentHeadbobState(), bob::Running);
    m.crouching = true;
    step(2);
    EXPECT_EQ(m.getCurrentFootStepState(), foot::Run_Crouching);
    EXPECT_EQ(m.getCurrentHeadbobState(), bob::Run_Crouching);
    m.running = false;
    m.crouching = false;
    // Off the ground: the head bob reports the air, the landing reports both landing states.
    body->setPosition(character->transform().position() + Vector3(0, 2, 0));
    footNames.clear();
    bobNames.clear();
    step(3);
    EXPECT_EQ(m.getCurrentHeadbobState(), bob::Air);
    for (int i = 0; i < 120 && !m.playerOnGround; ++i) step(1);
    ASSERT_TRUE(m.playerOnGround);
    EXPECT_EQ(m.getCurrentFootStepState(), foot::Walking) << "the upkeep follows the landing";
    EXPECT_EQ(m.getCurrentHeadbobState(), bob::Walking) << "the stick is still pushed";
    EXPECT_EQ(footNames, (std::vector<std::string>{"Air Landing", "Walking"}));
    EXPECT_EQ(bobNames, (std::vector<std::string>{"Air", "Jump End", "Walking"}));
}

// Walking and running reach the camera's head bob and the footstep sounds by their state names:
// both come from the character's component registry.
TEST_F(RampsAndKerbs, TheWalkStatesReachTheHeadBobAndTheFootsteps) {
    playerController& m = walker();
    m.updateHeadbobState = true;
    m.noAnimatorCanRun = true;
    auto& bob = object("Head Bob").addComponent<headBob>();
    bob.headBobEnabled = true;
    for (const char* name : {"Static Idle", "Walking", "Running"}) {
        headBob::bobStates state;
        state.Name = name;
        bob.bobStatesList.push_back(state);
    }
    auto& steps = object("Feet").addComponent<footStepManager>();
    steps.useFootStepStateList = true;
    for (const char* name : {"Walking", "Running"}) {
        footStepManager::footStepState state;
        state.Name = name;
        steps.footStepStateList.push_back(state);
    }
    auto& registry = character->addComponent<playerComponentsManager>();
    registry.mainHeadBob = &bob;
    registry.mainFootStepManager = &steps;
    // The head bob takes no state in the first second of play.
    step(70);
    pushForward(m);
    step(10);
    EXPECT_EQ(bob.currentState, "Walking");
    EXPECT_EQ(steps.currentFootStepStateName, "Walking");
    m.running = true;
    step(2);
    EXPECT_EQ(bob.currentState, "Running");
    EXPECT_EQ(steps.currentFootStepStateName, "Running");
}
