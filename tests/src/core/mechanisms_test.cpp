// Rails, gears and sockets, rotors, rotators, smooth turns and material swaps.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/physics/mechanismPart.h"
#include "src/core/physics/putGear.h"
#include "src/core/physics/railMechanism.h"
#include "src/core/physics/replaceMaterialSystem.h"
#include "src/core/physics/rotateObjectSmoothlySystem.h"
#include "src/core/physics/rotateObjects.h"
#include "src/core/physics/rotatoryGear.h"
#include "src/devices/electronicDevice.h"
#include "tests/support/sceneFixture.h"

namespace {

// Shared helpers for the mechanism tests. The references they return point at objects that belong
// to the scene, so a test keeps them just as long as the scene lives.
class MechanismsTest : public testing_support::SceneFixture {
  protected:
    Transform& point(const std::string& name, Vector3 position) {
        Transform& t = object(name).transform();
        t.setPosition(position);
        return t;
    }
    // A character that holds `held`, as the grab system leaves them.
    grabObjects& holder(SceneObject& held) {
        // Both ends of the link are set. The tests do not hand the holder to a mechanism, so the
        // held object's grabbedObjectState is what leads from that object back to the character
        // who must let go.
        auto& grab = objectWith<grabObjects>("Holder");
        grab.objectHeld = &held;
        held.addComponent<grabbedObjectState>().currentHolder = &grab.sceneObject();
        return grab;
    }
};

// Stands in for a real device and counts the unlock calls, so a test can tell one call from a
// repeated one.
class recordingDevice : public electronicDevice {
  public:
    int unlocks = 0;
    void unlockObject() override { ++unlocks; }
};

// A rail along +z: start at 0, final point at 5, end point at 6, stop point at -1 and the
// point the object is pushed back to at 1.
class RailTest : public MechanismsTest {
  protected:
    railMechanism* rail = nullptr;
    Transform* slider = nullptr;
    // Event names in the order they were raised. Comparing the whole list also catches an event
    // that should not have come.
    std::vector<std::string> events;

    // All five points and the listeners are in place before the first step, so the rail's first
    // frame already sees a complete setup. The tests then start with the slider at the origin,
    // which is also the rail's start.
    void SetUp() override {
        rail = &objectWith<railMechanism>("Rail");
        slider = &object("Slider").transform();
        rail->objectOnRail = slider;
        rail->initialPositionTransform = &point("Start", {0, 0, 0});
        rail->finalPosition = &point("Final", {0, 0, 5});
        rail->positionToMoveOnFinal = &point("End", {0, 0, 6});
        rail->stopPosition = &point("Stop", {0, 0, -1});
        rail->positionToMoveOnStop = &point("Back", {0, 0, 1});
        rail->eventOnMechanismConnected.addListener([&] { events.push_back("connected"); });
        rail->eventOnMechanismStopped.addListener([&] { events.push_back("stopped"); });
        rail->useEventOnDropRail = true;
        rail->eventOnDropRail.addListener([&] { events.push_back("dropped"); });
        step();
    }
};

TEST_F(RailTest, NearTheStopPointTheObjectIsPushedBack) {
    grabObjects& grab = holder(slider->sceneObject());
    rail->setUsingRailState(true);
    // The slider is 0.04 short of the stop point at -1, which is near enough to count as reaching
    // it.
    slider->setPosition({0, 0, -0.96f});
    step();
    EXPECT_FALSE(grab.isGrabbedObject()) << "the character lets go of the pushed-back object";
    // The push back is a movement over many frames, from -0.96 to the point at 1, so the position
    // is checked after 120 steps and the release after one.
    step(120);
    EXPECT_NEAR(slider->position().z, 1, 0.011f);
    // A single "stopped" shows that the event is raised once for the whole push back, and that the
    // forced release raises no "dropped".
    EXPECT_EQ(events, std::vector<std::string>{"stopped"});
    EXPECT_FALSE(rail->activated);
}

TEST_F(RailTest, ReachingTheFinalPointEngagesOrPushesBack) {
    // With engaging switched off, the far end acts like the stop point: at 4.97, which is 0.03
    // from the final point, the rail reports "stopped" and stays inactive.
    rail->mechanismCanBeEngaged = false;
    rail->setUsingRailState(true);
    slider->setPosition({0, 0, 4.97f});
    step();
    EXPECT_FALSE(rail->activated);
    EXPECT_EQ(events, std::vector<std::string>{"stopped"});

    // The first half left "stopped" in the list, which would spoil the comparison below.
    events.clear();
    rail->mechanismCanBeEngaged = true;
    rail->usePositionToMoveOnFinal = true;
    // The slider is placed again because the push back has been moving it. The rail is still in
    // use from the first half, so setUsingRailState is not repeated.
    slider->setPosition({0, 0, 4.97f});
    step(120);
    EXPECT_TRUE(rail->activated);
    EXPECT_EQ(rail->sceneObject().tag(), "Untagged");
    EXPECT_EQ(events, std::vector<std::string>{"connected"});
    // Engaging happens near 5, and usePositionToMoveOnFinal then carries the slider on to the end
    // point at 6.
    EXPECT_NEAR(slider->position().z, 6, 0.011f);
}

TEST_F(RailTest, ReleasedUnengagedItReturnsToTheStartAndEngagedItStays) {
    rail->resetToInitialPositionOndrop = true;
    // From 3 back to 0 at a speed of 4 is about 0.75 s, well inside the 120 steps allowed below.
    rail->resetToInitialPositionSpeed = 4;
    rail->setUsingRailState(true);
    slider->setPosition({0, 0, 3});
    step();
    rail->setUsingRailState(false);
    step(120);
    EXPECT_NEAR(slider->position().z, 0, 0.011f);
    EXPECT_EQ(events, std::vector<std::string>{"dropped"});

    // This drives the slider from the start to the final point with nobody holding it, so the end
    // is reached without any drag.
    rail->engageRailAutomatically();
    step(180);
    EXPECT_TRUE(rail->activated);
    // The return on drop is still switched on, so the slider staying at 5 shows that being engaged
    // takes precedence over it.
    rail->setUsingRailState(false);
    step(60);
    EXPECT_NEAR(slider->position().z, 5, 0.011f);
}

TEST_F(RailTest, FollowersTakeTheProgressAsTheirDepthWithinTheRail) {
    Transform& follower = object("Follower").transform();
    // The three values differ so that a mix-up of axes would show. The depth of 9 lies beyond the
    // rail, so the first case already has to overwrite it.
    follower.setLocalPosition({2, 3, 9});
    rail->objectsToMoveList = {&follower};
    rail->moveObjectsWhileRailIsMoving = true;
    // Otherwise the last case, 0.04 from the final point, could engage the rail, which would then
    // move the slider by itself.
    rail->checkIfFinalPositionReached = false;
    rail->setUsingRailState(true);
    struct Case {
        float sliderZ, depth;
    };
    // The depth is the distance from the start, held within the rail: 2 gives 2, while -0.5 gives
    // 0. That case follows the one at 2, so the follower really has to move back to 0.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{-0.5f, 0}, Case{4.96f, 4.96f}}) {
        slider->setPosition({0, 0, c.sliderZ});
        step();
        EXPECT_NEAR(follower.localPosition().z, c.depth, 1e-4) << "at " << c.sliderZ;
        EXPECT_EQ(follower.localPosition().x, 2);
    }
}

TEST_F(MechanismsTest, AGearEngagesOnlyWhenAlignedWithItsSocket) {
    auto& socket = objectWith<mechanismPart>("Socket");
    socket.mechanimType = 1;
    socket.enableRotation = true;
    socket.rotor = &object("Rotor");
    SceneObject& gearObject = object("Gear");
    gearObject.addComponent<rotatoryGear>();
    socket.gear = &gearObject;
    auto& device = socket.sceneObject().addComponent<recordingDevice>();
    grabObjects& grab = holder(gearObject);
    // Activating the socket prepares its gear: rotation is enabled and the tag becomes "box".
    socket.setGearActivatedState(true);
    EXPECT_TRUE(gearObject.getComponent<rotatoryGear>()->rotationEnabled);
    EXPECT_EQ(gearObject.tag(), "box");

    // At 10.5 degrees the gear stays free even over several frames, and at 9 it engages in one.
    // The alignment limit lies between the two.
    gearObject.transform().setEulerAngles({10.5f, 0, 0});
    step(3);
    EXPECT_FALSE(socket.rotatoryGearEngaged);
    EXPECT_TRUE(grab.isGrabbedObject());
    EXPECT_EQ(device.unlocks, 0);
    gearObject.transform().setEulerAngles({9, 0, 0});
    step();
    EXPECT_TRUE(socket.rotatoryGearEngaged);
    EXPECT_EQ(gearObject.tag(), "Untagged");
    EXPECT_FALSE(grab.isGrabbedObject()) << "the character lets go of the engaged gear";
    // The socket keeps the gear's grab state after the character has let go.
    EXPECT_EQ(socket.currentGrabbedObject.get(), gearObject.getComponent<grabbedObjectState>());
    // The gear stays aligned during these frames, so the count would climb if engaging were
    // repeated each frame.
    step(10);
    EXPECT_EQ(device.unlocks, 1) << "the device on the socket unlocks once";
}

TEST_F(MechanismsTest, ASocketSeatsADroppedGearInTwoStages) {
    SceneObject& socketObject = object("Socket");
    // The socket notices the gear through a trigger contact, for which the gear brings its own
    // collider and a Rigidbody.
    socketObject.addComponent<engine::BoxCollider>().setIsTrigger(true);
    auto& socket = socketObject.addComponent<putGear>();
    socket.parent = &socketObject;
    // The seat at height 1 is the first stage and the final seat at height 0 the second.
    socket.initPos = &object("Seat");
    socket.initPos->transform().setPosition({0, 1, 0});
    socket.finalPos = &object("Final Seat");
    socket.finalPos->transform().setPosition({0, 0, 0});
    socket.finalPos->transform().setEulerAngles({0, 0, 45});
    int placed = 0;
    socket.eventOnGearPlaced.addListener([&] { ++placed; });

    SceneObject& gearObject = object("Gear");
    gearObject.transform().setPosition({0, 0.2f, 0});
    gearObject.addComponent<engine::BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
    // With gravity on, the gear could fall away from the socket while the test waits for the
    // contact.
    gearObject.addComponent<Rigidbody>().setUseGravity(false);
    gearObject.addComponent<rotatoryGear>();
    grabObjects& grab = holder(gearObject);
    step(3);
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(grab.isGrabbedObject()) << "the character lets go of the gear it put in";
    // The Rigidbody is removed so that physics no longer moves the seated gear. Pointers to it
    // must not be kept across the placement.
    EXPECT_EQ(gearObject.getComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(gearObject.transform().parent(), &socketObject.transform());
    // The final rotation is already there after three steps, whereas the position is checked once
    // the slide into the seat has had 60 more.
    EXPECT_NEAR(gearObject.transform().eulerAngles().z, 45, 1e-3);
    step(60);
    EXPECT_EQ(gearObject.transform().position(), Vector3(0, 0, 0));
    // The socket switches itself off when the gear is seated, so it takes no further gear.
    EXPECT_FALSE(socket.enabled());
}

TEST_F(MechanismsTest, ARotorTurnsEachPhysicsStepAndResetsSmoothly) {
    auto& rotator = objectWith<rotateObjects>("Fan");
    rotator.direccion = {0, 1, 0};
    rotator.speed = 90;
    // Ten steps of 0.02 s are 0.2 s, and at 90 degrees a second that is 18 degrees.
    step(10, 0.02f);
    EXPECT_NEAR(rotator.transform().eulerAngles().y, 18, 1e-2);

    // Rotation is switched off first, because the turn added in each step would work against the
    // reset.
    rotator.setRotationEnabledState(false);
    rotator.resetRotation();
    step(400, 0.02f);
    // The dot product of two unit quaternions nears 1 as the rotations agree, so passing the
    // engine's own equality limit means the rotor is back at rest.
    EXPECT_GT(Quaternion::dot(rotator.transform().localRotation(), Quaternion::identity()),
              Quaternion::kEqualDot);
    EXPECT_FALSE(rotator.rotationCoroutine.running());
}

TEST_F(MechanismsTest, SmoothTurnsReachTheirTargetAndGiveUpAfterFiveSeconds) {
    auto& turner = objectWith<rotateObjectSmoothlySystem>("Door");
    // The huge last value makes "Stuck" turn so slowly that it cannot arrive, which leaves the
    // time limit as its one way to end.
    turner.objectRotationStateInfoList = {{"Open", {0, 90, 0}, 0.5f}, {"Stuck", {0, 180, 0}, 1e9f}};
    turner.rotateObjectToRotation("Open");
    EXPECT_TRUE(turner.rotationInProcess);
    // Paused part way, it turns no further until the game goes on.
    step(5);
    const Quaternion paused = turner.transform().rotation();
    // Frames still run at a time scale of 0, but no game time passes. The scale is global, so it
    // is set back to 1 before the test goes on.
    engine::Time::setTimeScale(0);
    step(30);
    engine::Time::setTimeScale(1);
    EXPECT_EQ(turner.transform().rotation(), paused);
    EXPECT_TRUE(turner.rotationInProcess);
    step(120);
    EXPECT_FALSE(turner.rotationInProcess);
    EXPECT_NEAR(turner.transform().eulerAngles().y, 90, 1e-3);

    // A turn that can never arrive ends after 5 s at the exact target.
    turner.rotateObjectToRotation("Stuck");
    // The time limit falls between 295 and 305 steps. With frames of 1/60 s that is between about
    // 4.92 s and 5.08 s.
    step(295);
    EXPECT_TRUE(turner.rotationInProcess);
    step(10);
    EXPECT_FALSE(turner.rotationInProcess);
    EXPECT_NEAR(turner.transform().eulerAngles().y, 180, 1e-3);

    // An unknown name ends at once.
    turner.rotateObjectToRotation("Missing");
    EXPECT_FALSE(turner.rotationInProcess);
}

TEST_F(MechanismsTest, ARandomTurnCanChooseEveryEntry) {
    auto& turner = objectWith<rotateObjectSmoothlySystem>("Dial");
    turner.objectRotationStateInfoList = {{"A", {0, 10, 0}, 0.1f}, {"B", {0, 20, 0}, 0.1f}};
    // A fixed seed makes the draws the same in each run, so the test cannot fail by chance.
    engine::Random::initState(7);
    std::set<std::string> chosen;
    for (int i = 0; i < 40; ++i) {
        // No step() runs between the calls, so each new choice is made while the previous turn is
        // unfinished.
        turner.rotateObjectToRandomRotationState();
        chosen.insert(turner.currentObjectRotationStateInfo.Name);
    }
    // A random range that left out its last index would choose "A" alone and fail here.
    EXPECT_EQ(chosen, (std::set<std::string>{"A", "B"}));
}

TEST_F(MechanismsTest, SwappedMaterialsComeBackAsRecordedAtTheFirstUse) {
    SceneObject& statue = object("Statue");
    auto& renderer = statue.addComponent<engine::MeshRenderer>();
    Material& stone = *Material::create(nullptr);
    Material& glow = *Material::create(nullptr);
    renderer.setSharedMaterials({&stone, &stone});
    auto& swapper = objectWith<replaceMaterialSystem>("Swapper");
    swapper.objectToUse = &statue;
    swapper.materialToReplace = &glow;

    // Switching back before any swap must leave the stone in place. This needs the originals to be
    // recorded at the first call, whichever state it asks for.
    swapper.setMaterialState(false);
    EXPECT_EQ(renderer.sharedMaterials(), (std::vector<Ref<Material>>{&stone, &stone}));
    // The one replacement fills both slots, so the number of materials stays the same.
    swapper.setMaterialState(true);
    EXPECT_EQ(renderer.sharedMaterials(), (std::vector<Ref<Material>>{&glow, &glow}));
    swapper.setMaterialState(false);
    EXPECT_EQ(renderer.sharedMaterials(), (std::vector<Ref<Material>>{&stone, &stone}));
}

}  // namespace
