// Detection behaviours: contacts turned into lists and messages, the detection ray's once-per-
// object events, the laser beam's length, placement on a surface and the weapons watch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/lineRenderer.h"
#include "src/character/controller/playerController.h"
#include "src/core/behaviours/detection/checkCollisionType.h"
#include "src/core/behaviours/detection/checkIfCharacterUsingWeaponsToChangeMode.h"
#include "src/core/behaviours/detection/eventObjectFoundOnRaycastSystem.h"
#include "src/core/behaviours/detection/simpleLaserObjectDetectorSystem.h"
#include "src/core/behaviours/detection/simpleRaycastPlacementDetector.h"
#include "src/core/events/eventObjectFoundOnCaptureSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Time;

// Answers one engine message and records the object it carried.
class hitReceiver : public engine::Behaviour {
  public:
    // Must point at the test's own vector before the first message arrives, because onHit writes
    // through it without a null check.
    std::vector<std::string>* calls = nullptr;
    void onHit(Ref<SceneObject> other) { calls->push_back(other ? other->name() : "none"); }
    // The table is a function static, so it is built once and shared by every instance. Only the
    // name "onHit" is listed, so any other message name finds no handler on this behaviour.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable().add("onHit", &hitReceiver::onHit);
        return &table;
    }
};

class DetectionTest : public testing_support::SceneFixture {
  protected:
    // The box is one metre wide and centred on the given point, so its near face lies half a metre
    // closer: a wall at z = 8.5 is hit at z = 8.
    SceneObject& wall(const char* name, Vector3 at) {
        SceneObject& w = object(name);
        w.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        w.transform().setPosition(at);
        return w;
    }
    // Counts entries equal to the whole line; a message that merely contains the text is not
    // counted.
    int countLog(const std::string& line) const {
        const auto m = log.messages();
        return static_cast<int>(std::count(m.begin(), m.end(), line));
    }
};

// Expects a fixed order for each contact: the listener list first, then the named message to the
// parent. The filter object guards entries, while exits go through for any object.
TEST_F(DetectionTest, ContactsRaiseListsAndMessagesWithTheFilterOnEntriesOnly) {
    std::vector<std::string> calls;
    SceneObject& receiver = object("Receiver");
    receiver.addComponent<hitReceiver>().calls = &calls;
    checkCollisionType& c = objectWith<checkCollisionType>("Sensor");
    c.parent = &receiver;
    c.onTriggerEnter = c.onTriggerExit = true;
    c.useEvents = true;
    c.useOnTriggerExitEventWithObject = true;
    c.onTriggerEnterFunctionName = "onHit";
    c.onTriggerExitFunctionName = "onHit";
    c.onTriggerEnterEvent.addListener([&] { calls.push_back("enter list"); });
    c.onTriggerExitEventWithObject.addListener(
        [&](SceneObject* o) { calls.push_back("exit list " + o->name()); });
    SceneObject& key = object("Key");
    SceneObject& stranger = object("Stranger");
    // From here on only Key may enter. Stranger serves as the object that the filter turns away.
    c.objectToCollide = &key;

    // A filtered entry must leave no trace at all: no list, no message, and active stays false.
    c.checkTriggerWithGameObject(&stranger, true);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(c.active);
    c.checkTriggerWithGameObject(&key, true);
    // Stranger never counted as entered, yet its exit is still reported, because the filter is not
    // applied on the way out. Afterwards active is still true from Key's entry.
    c.checkTriggerWithGameObject(&stranger, false);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"enter list", "Key", "exit list Stranger", "Stranger"}));
    EXPECT_TRUE(c.active);

    // An empty name sends nothing; a name no component answers is ignored.
    calls.clear();
    c.onTriggerExitFunctionName = "";
    c.onTriggerEnterFunctionName = "nobodyAnswers";
    // The lists do not depend on the message names, so both still fire here, while neither contact
    // adds a message line to calls.
    c.checkTriggerWithGameObject(&key, true);
    c.checkTriggerWithGameObject(&key, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter list", "exit list Key"}));
}

TEST_F(DetectionTest, RealTriggerEntriesReachTheHandlersWhileEnabled) {
    checkCollisionType& c = objectWith<checkCollisionType>("Zone");
    // The trigger covers -1 to 1 on each axis, so the ball is well clear of it at z = 10 and fully
    // inside it at the origin.
    c.sceneObject().addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    c.onTriggerEnter = true;
    c.useEvents = true;
    c.useOnTriggerEnterEventWithObject = true;
    std::vector<std::string> entered;
    c.onTriggerEnterEventWithObject.addListener(
        [&](SceneObject* o) { entered.push_back(o->name()); });

    SceneObject& ball = wall("Ball", {0, 0, 10});
    // A kinematic body is not moved by gravity or contacts, so only the setPosition calls take the
    // ball in and out of the zone.
    ball.addComponent<engine::Rigidbody>().setIsKinematic(true);
    // Physics first has to see the ball outside; the later move to the origin is then a fresh
    // entry.
    step(2, 0.02f);
    ball.transform().setPosition({0, 0, 0});
    step(2, 0.02f);
    EXPECT_EQ(entered, std::vector<std::string>{"Ball"});

    // With checking off, the ball leaves and enters once more. The count stays at 1, so the second
    // entry did not reach the list.
    c.setCheckCollisionsEnabledState(false);
    ball.transform().setPosition({0, 0, 10});
    step(2, 0.02f);
    ball.transform().setPosition({0, 0, 0});
    step(2, 0.02f);
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(DetectionTest, DetectionRayRaisesEventsOncePerNewObject) {
    SceneObject& target = wall("Target", {0, 0, 5});
    remoteEventSystem& remote = target.addComponent<remoteEventSystem>();
    remote.eventInfoList.resize(1);
    // This name has to match remoteEventToCall on the ray below, since the event is looked up by
    // name.
    remote.eventInfoList[0].Name = "spotted";
    int remoteCalls = 0;
    remote.eventInfoList[0].eventToActive.addListener([&] { ++remoteCalls; });
    eventObjectFoundOnCaptureSystem& capture =
        target.addComponent<eventObjectFoundOnCaptureSystem>();
    // Repeats are allowed on the capturing side, so the single capture counted after two casts
    // comes from the ray not reporting the same object twice.
    capture.callEventMultipleTimes = true;
    capture.useEventToSendObject = true;
    int captures = 0;
    SceneObject* sent = nullptr;
    capture.eventToCallOnCapture.addListener([&] { ++captures; });
    capture.eventToSendObject.addListener([&](SceneObject* o) { sent = o; });

    eventObjectFoundOnRaycastSystem& r = objectWith<eventObjectFoundOnRaycastSystem>("Eye");
    r.raycastTransform = &r.transform();
    // The ray starts at the origin and meets the target's near face at z = 4.5, well within these
    // 10 metres.
    r.rayDistanceToCheckObjectFound = 10;
    r.layerToCheckObjectFound = ~0;
    r.checkEventsOnRemoteEventSystem = true;
    r.remoteEventToCall = "spotted";
    r.sendObjectOnSurfaceDetected = true;
    r.objectToSendOnSurfaceDetected = &r.sceneObject();
    int detections = 0;
    r.useEventToCallObjecObjectDetected = true;
    r.eventToCallOnObjectDetected.addListener([&] { ++detections; });

    r.checkObjectWithRaycast();
    // The second cast hits the object already held in currentObjectDetected, so no counter moves.
    r.checkObjectWithRaycast();
    EXPECT_EQ(detections, 1);
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(remoteCalls, 1);
    // The capture listener receives the object configured on the ray, here the eye itself, and not
    // the target that was hit.
    EXPECT_EQ(sent, &r.sceneObject());
    EXPECT_EQ(r.currentObjectDetected.get(), &target);

    // A miss forgets the object; hitting it again is a new detection.
    target.transform().setPosition({0, 20, 5});
    r.checkObjectWithRaycast();
    EXPECT_FALSE(r.currentObjectDetected);
    target.transform().setPosition({0, 0, 5});
    r.checkObjectWithRaycast();
    EXPECT_EQ(detections, 2);
}

// Starting the check twice does not replace the first task: both keep running, and 2 tasks over 3
// physics steps give 6 log lines.
TEST_F(DetectionTest, EachStartedCheckingTaskChecksOncePerPhysicsStep) {
    eventObjectFoundOnRaycastSystem& r = objectWith<eventObjectFoundOnRaycastSystem>("Eye");
    r.raycastTransform = &r.transform();
    // Each check writes its log line only for this switch, and the count below relies on those
    // lines.
    r.showDebugPrint = true;
    step();
    r.activateRaycastDetectionOnUpdate();
    r.activateRaycastDetectionOnUpdate();
    // Drops whatever was logged while starting, so that the count covers just the next three
    // steps.
    log.clear();
    step(3, 0.02f);
    EXPECT_EQ(countLog("checkObjectWithRaycast called"), 6);
}

TEST_F(DetectionTest, LaserEndsAtTheFirstObstacleOrAThousandMetresAhead) {
    wall("Wall", {0, 0, 8.5f});
    SceneObject& emitter = object("Laser");
    auto& line = emitter.addComponent<engine::LineRenderer>();
    auto& l = emitter.addComponent<simpleLaserObjectDetectorSystem>();
    l.obstacleLayermask = ~0;
    l.laserTransform = &emitter.transform();
    step();
    // The test never assigns lRenderer; the laser has picked up the line renderer on its own
    // object by the end of the first step.
    EXPECT_EQ(l.lRenderer.get(), &line);
    EXPECT_FLOAT_EQ(l.laserDistance, 8);
    EXPECT_EQ(line.getPosition(1), Vector3(0, 0, 8));
    EXPECT_GT(line.startWidth, 0);

    // Half a turn points the laser along -z, where nothing stands, so the full 1000 metres apply.
    // The end point is in world space: it moves to z = -1000 with the turn.
    emitter.transform().setRotation(Quaternion::euler(0, 180, 0));
    step();
    EXPECT_FLOAT_EQ(l.laserDistance, 1000);
    // The rotated direction carries rounding error that a length of 1000 magnifies, hence a
    // tolerance instead of exact equality.
    EXPECT_NEAR(Vector3::distance(line.getPosition(1), {0, 0, -1000}), 0, 1e-3f);
}

TEST_F(DetectionTest, PlacementFacesOutOfTheSurface) {
    wall("Wall", {0, 1, 1.5f});
    simpleRaycastPlacementDetector& p = objectWith<simpleRaycastPlacementDetector>("Placer");
    p.transform().setPosition({0, 1, 0});
    Transform& poster = object("Poster").transform();
    p.raycastDirection = &p.transform();
    p.mainTransform = &poster;
    p.raycastLayermask = ~0;
    p.activePlacement();
    // The wall's near face is at z = 1 and the poster ends at 0.9, a tenth of a metre in front of
    // it. Its forward is the surface normal, pointing back at the placer.
    EXPECT_EQ(poster.position(), Vector3(0, 1, 0.9f));
    EXPECT_EQ(poster.forward(), Vector3(0, 0, -1));

    // Out of reach: nothing moves.
    p.raycastDistance = 0.5f;
    poster.setPosition({9, 9, 9});
    p.activePlacement();
    EXPECT_EQ(poster.position(), Vector3(9, 9, 9));
}

TEST_F(DetectionTest, WeaponsWatchFiresOncePerStretchAfterTheBusyGrace) {
    playerController& character = objectWith<playerController>("Player");
    checkIfCharacterUsingWeaponsToChangeMode& w =
        objectWith<checkIfCharacterUsingWeaponsToChangeMode>("Watch");
    w.mainPlayerController = &character;
    int events = 0;
    w.eventOnNotCarryingWeapons.addListener([&] { ++events; });
    step();

    // Busy, then free: the first half second after is ignored.
    character.usingDevice = true;
    w.updateCheck();
    character.usingDevice = false;
    const float freed = Time::time();
    // Follows the engine clock instead of counting steps, so rounding in the 0.1 second steps
    // cannot shift the edge of the grace period.
    while (Time::time() <= freed + 0.5f) {
        w.updateCheck();
        EXPECT_EQ(events, 0);
        step(1, 0.1f);
    }
    w.updateCheck();
    EXPECT_EQ(events, 1);  // a minimum time of 0 fires at the first free evaluation
    // The same free stretch is evaluated again and must not fire a second time.
    w.updateCheck();
    EXPECT_EQ(events, 1);

    // Carrying again starts a new stretch that waits the minimum time.
    w.minTimeToCallEventsOnNoCarryingWeapons = 1;
    // A single busy evaluation ends the old stretch and arms the event again.
    character.actionActive = true;
    w.updateCheck();
    character.actionActive = false;
    w.updateCheck();
    // Half a second after being freed is less than the minimum of 1, so nothing fires yet.
    step(5, 0.1f);
    w.updateCheck();
    EXPECT_EQ(events, 1);
    // Now 1.1 seconds have passed since the character was freed. The event fires, so the minimum
    // time is not added on top of the half-second grace, which would need 1.5.
    step(6, 0.1f);
    w.updateCheck();
    EXPECT_EQ(events, 2);
}

}  // namespace
