// The IK hub: its add-on clients in their fixed order, the temporary client's one slot, the
// power arm's reach against walls, and the named body states.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/OnAnimatorIKComponent.h"
#include "src/devices/zipline.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;

namespace {

// Writes every call it receives into a shared log. Several clients append to the same vector, so
// the order of its entries is the order in which the hub reached them.
class LoggingClient : public OnAnimatorIKComponent {
  public:
    // Not owned. Both overrides dereference it without a check, so it must be set before the hub
    // can reach the client; client() does that right after adding the component.
    std::vector<std::string>* log = nullptr;
    std::string label;
    void updateOnAnimatorIKState() override { log->push_back(label); }
    void setActiveState(bool state) override { log->push_back(label + (state ? " on" : " off")); }
};

}  // namespace

class IKHub : public testing_support::SceneFixture {
  protected:
    // One log for all clients of a test. Anything that may call a client also writes here, so
    // tests clear it just before the call they want to measure.
    std::vector<std::string> calls;
    IKSystem* ik = nullptr;
    LoggingClient *surface = nullptr, *foot = nullptr, *head = nullptr, *bullet = nullptr,
                  *temporary = nullptr;

    LoggingClient* client(engine::SceneObject& o, const char* label) {
        auto& c = o.addComponent<LoggingClient>();
        c.log = &calls;
        c.label = label;
        return &c;
    }

    // Wires four of the five clients to the hub. The temporary one is created but not assigned, so
    // each test decides whether it takes the slot.
    void build() {
        engine::SceneObject& c = object("Character");
        c.addComponent<engine::Animator>();
        ik = &c.addComponent<IKSystem>();
        surface = client(c, "surface");
        foot = client(c, "foot");
        head = client(c, "head");
        bullet = client(c, "bullet");
        temporary = client(c, "temporary");
        ik->handsOnSurfaceIKComponent = surface;
        ik->IKFootSystemComponent = foot;
        ik->headTrackIKComponent = head;
        ik->bulletTimeIKComponent = bullet;
        // The clients must be in place before these frames run: one assigned after the first frame
        // is not served, as a test below shows. The log is then cleared so that setup calls do not
        // count.
        step(2);
        calls.clear();
    }
};

TEST_F(IKHub, ClientsAreServedInTheirFixedOrder) {
    build();
    ik->setTemporalOnAnimatorIKComponentActive(temporary);
    // Drops whatever the assignment itself logged, leaving just the one pass that follows.
    calls.clear();
    ik->onAnimatorIK(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"surface", "foot", "head", "bullet", "temporary"}));

    // Surface and foot test their own switches; the others are skipped while switched off.
    for (LoggingClient* c : {surface, foot, head, bullet, temporary}) c->updateIKEnabled = false;
    calls.clear();
    ik->onAnimatorIK(0);
    // LoggingClient never looks at updateIKEnabled, so surface and foot appearing here shows that
    // the hub still calls them and leaves the test of the switch to them.
    EXPECT_EQ(calls, (std::vector<std::string>{"surface", "foot"}));

    // In full-body awareness the head comes first, before the hands.
    for (LoggingClient* c : {head, bullet, temporary}) c->updateIKEnabled = true;
    // Surface and foot are still switched off at this point; they appear in the next log for the
    // same reason as before.
    ik->setFullBodyAwarenessActiveState(true);
    calls.clear();
    ik->onAnimatorIK(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"head", "surface", "foot", "bullet", "temporary"}));
}

TEST_F(IKHub, AClientSetAfterTheFirstFrameIsNotServed) {
    engine::SceneObject& c = object("Character");
    c.addComponent<engine::Animator>();
    ik = &c.addComponent<IKSystem>();
    step(2);
    // The same assignment as in build(), but after two frames instead of before them, which is the
    // only difference that keeps the log empty.
    ik->headTrackIKComponent = client(c, "head");
    ik->onAnimatorIK(0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(IKHub, TheTemporarySlotHoldsOneClient) {
    build();
    engine::SceneObject& other = object("Other");
    LoggingClient* second = client(other, "second");

    ik->setTemporalOnAnimatorIKComponentActiveIfNotInUse(temporary);
    ik->setTemporalOnAnimatorIKComponentActiveIfNotInUse(second);
    EXPECT_TRUE(ik->checkIfTemporalOnAnimatorIKComponentIfIsCurrent(temporary))
        << "an assigned client stays";
    ik->setTemporalOnAnimatorIKComponentActiveIfNotInUse(temporary);
    // Removing a client that does not hold the slot changes nothing, so the slot must still be
    // assigned afterwards.
    ik->removeThisTemporalOnAnimatorIKComponentIfIsCurrent(second);
    EXPECT_TRUE(ik->temporalOnAnimatorIKComponentAssigned);
    ik->removeThisTemporalOnAnimatorIKComponentIfIsCurrent(temporary);
    EXPECT_FALSE(ik->temporalOnAnimatorIKComponentAssigned);
    // The refused client leaves no entry at all, neither on nor off. Offering the slot to its
    // current holder again does log a second "temporary on".
    EXPECT_EQ(calls, (std::vector<std::string>{"temporary on", "temporary on", "temporary off"}));
}

TEST_F(IKHub, ThePowerHandSlidesBackFromAWallAndTheArmEndsAtZeroWeight) {
    build();
    engine::SceneObject& hand = object("Hand", &ik->transform());
    hand.transform().setLocalPosition({0.3f, 1.0f, 0});
    ik->rightHandIKPos = &hand.transform();
    engine::SceneObject& current = object("Current Hand", &ik->transform());
    ik->currentHandIKPos = &current.transform();
    ik->changeArmSide(true);
    // The reach equals the hand's local height of 1.0, not the length of its whole offset, which
    // would be about 1.044.
    EXPECT_EQ(ik->originalDist, 1.0f);
    // With a frame of 1/60 s the step is 1000 / 60, about 16.7, well past the full range of 1, so
    // a single pass is enough for each check below.
    ik->IKSpeed = 1000;  // each pass lands on its targets
    // All bits set, so the wall counts whatever layer it is on.
    ik->layer = ~0;

    engine::SceneObject& wall = object("Wall");
    // The wall is 0.2 thick and centred at z 0.5, so its near face is at 0.4. The hand is at z 0,
    // which gives the expected hit distance of 0.4.
    wall.transform().setPosition({0, 1, 0.5f});
    wall.addComponent<engine::BoxCollider>(Vector3(4, 4, 0.2f));
    ik->changeArmState(1);
    step();
    ik->onAnimatorIK(0);
    EXPECT_EQ(ik->IKWeight, 1);
    EXPECT_NEAR(ik->hitDist, 0.4f, 1e-3f) << "the hit distance from the hand to the wall";
    EXPECT_NEAR(current.transform().localPosition().y, 0.4f, 1e-3f);

    // The near face is now at 0.15 - 0.1 = 0.05, closer than the lower limit, so the result is 0.1
    // and not 0.05.
    wall.transform().setPosition({0, 1, 0.15f});
    step();
    ik->onAnimatorIK(0);
    EXPECT_EQ(ik->hitDist, 0.1f) << "never nearer than 0.1";

    ik->changeArmState(0);
    ik->onAnimatorIK(0);
    EXPECT_EQ(ik->IKWeight, 0);
    EXPECT_FALSE(ik->usingArms);
}

TEST_F(IKHub, ABodyStateThatFinishesFadingServesNoClientThatFrame) {
    build();
    engine::SceneObject& target = object("Limb Target", &ik->transform());
    IKSystem::IKBodyInfoState first, second;
    // Both entries share one name, so the lookup has to choose. Only the second has a limb, which
    // the weight checks need.
    first.Name = second.Name = "Flying Mode";
    second.IKBodyInfoList.resize(1);
    second.IKBodyInfoList[0].targetToFollow = &target.transform();
    second.IKBodyInfoList[0].weightLerpSpeed = 1000;
    // The list receives copies. The hub works on these, so the checks read the list's entries and
    // not the local second.
    ik->IKBodyInfoStateList = {first, second};
    ik->setIKBodyState(true, "Flying Mode");
    EXPECT_EQ(ik->currentIKBodyInfoState, &ik->IKBodyInfoStateList[1]) << "the later entry wins";
    EXPECT_TRUE(ik->IKBodyInfoActive);

    step();
    ik->onAnimatorIK(0);  // the limb's weight steps up to 1
    EXPECT_EQ(ik->IKBodyInfoStateList[1].IKBodyInfoList[0].currentIKWeight, 1);

    ik->setIKBodyState(false, "Flying Mode");
    ik->onAnimatorIK(0);  // the weight steps back to 0
    // The fading pass above may still have served the clients, so the log is emptied to measure
    // only the pass that ends the state.
    calls.clear();
    ik->onAnimatorIK(0);  // every limb finished: the state ends and the pass stops there
    EXPECT_FALSE(ik->IKBodyInfoActive);
    EXPECT_TRUE(calls.empty());
    ik->onAnimatorIK(0);
    // Service resumes on the very next pass. The temporary client is missing because build()
    // leaves its slot empty.
    EXPECT_EQ(calls, (std::vector<std::string>{"surface", "foot", "head", "bullet"}));
}

// A seated driver: the seat's goals put the hands on the wheel and the feet on the pedals with
// the drive weight, the body stays on the seat, the steering float waits one pass for its hash,
// and leaving (or losing the vehicle) drops the goals.
TEST_F(IKHub, ASeatedDriverHoldsTheWheelAndPedalsWithTheDriveWeight) {
    build();
    engine::Animator* anim = ik->getComponent<engine::Animator>();
    engine::SceneObject& car = object("Car");
    auto& rider = car.addComponent<IKDrivingSystem>();
    // Places a point in world space but parents it to the car, so the seat's goals belong to the
    // vehicle that is destroyed later in the test.
    auto point = [&](const char* name, Vector3 at) {
        engine::SceneObject& o = object(name, &car.transform());
        o.transform().setPosition(at);
        return &o.transform();
    };
    IKDrivingSystem::IKDrivingInformation seat;
    seat.IKDrivingPos.push_back(
        {"Right Hand", engine::AvatarIKGoal::RightHand, point("Wheel Right", {0.2f, 1.1f, 0.5f})});
    seat.IKDrivingPos.push_back(
        {"Left Foot", engine::AvatarIKGoal::LeftFoot, point("Pedal", {-0.1f, 0.3f, 0.8f})});
    seat.IKDrivingKneePos.push_back(
        {"Left Knee", engine::AvatarIKHint::LeftKnee, point("Knee", {-0.1f, 0.7f, 0.6f})});
    // adjustPassengerPositionActive keeps its default here, and the pass moves the character onto
    // this point at height 0.5.
    seat.vehicleSeatInfo.seatTransform = point("Seat", {0, 0.5f, 0});
    seat.setSteeringWheelAnimationFromInput = true;
    seat.currentSteeringWheelInputValue = 1;
    seat.currentDriveIkWeightValue = 0.5f;

    // The hub keeps working on this record through the pointer: the eased weight and the hash are
    // read back from seat itself, so it must outlive the driving state.
    ik->setDrivingState(true, &seat, &rider);
    ik->onAnimatorIK(0);
    EXPECT_TRUE(ik->getUsingHands());
    EXPECT_GT(seat.currentDriveIkWeightValue, 0.5f) << "the weight eases toward 1";
    EXPECT_EQ(anim->getIKPosition(engine::AvatarIKGoal::RightHand), Vector3(0.2f, 1.1f, 0.5f));
    EXPECT_EQ(anim->getIKPosition(engine::AvatarIKGoal::LeftFoot), Vector3(-0.1f, 0.3f, 0.8f));
    EXPECT_FLOAT_EQ(anim->getIKPositionWeight(engine::AvatarIKGoal::LeftFoot),
                    seat.currentDriveIkWeightValue);
    EXPECT_EQ(anim->getIKHintPosition(engine::AvatarIKHint::LeftKnee), Vector3(-0.1f, 0.7f, 0.6f));
    EXPECT_EQ(ik->transform().position(), Vector3(0, 0.5f, 0)) << "kept on the seat";
    EXPECT_EQ(seat.horizontalAnimatorID, engine::Animator::stringToHash("Horizontal Action"))
        << "hashed on the first pass, written from the next";

    // The exit fades the weight out.
    seat.disableIKOnPassengerSmoothly = true;
    const float before = seat.currentDriveIkWeightValue;
    ik->onAnimatorIK(0);
    EXPECT_LT(seat.currentDriveIkWeightValue, before);

    ik->setDrivingState(false, &seat);
    EXPECT_EQ(seat.horizontalAnimatorID, -1);
    EXPECT_FALSE(ik->driving);

    // A vehicle destroyed under a seated driver leaves its record unread.
    seat.disableIKOnPassengerSmoothly = false;
    ik->setDrivingState(true, &seat, &rider);
    engine::Object::destroyImmediate(&car);
    // The record is a local of the test and survives the car, so its weight can still be compared
    // after the pass.
    const float weight = seat.currentDriveIkWeightValue;
    ik->onAnimatorIK(0);
    EXPECT_EQ(seat.currentDriveIkWeightValue, weight);
}

// On a zipline the hands and elbows take the line's goals and hints at the ramped weight and the
// body hangs at the line's body place; clearing every state drops the line.
TEST_F(IKHub, AZiplineRiderHangsFromTheLineWithTheRampedWeight) {
    build();
    engine::Animator* anim = ik->getComponent<engine::Animator>();
    auto point = [&](const char* name, Vector3 at) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(at);
        return &o.transform();
    };
    engine::SceneObject& line = object("Zipline");
    auto& rope = line.addComponent<zipline>();
    rope.IKZipline.IKGoals.push_back(
        {engine::AvatarIKGoal::RightHand, point("Grip", {0.1f, 2.2f, 0}), "Grip"});
    rope.IKZipline.IKHints.push_back(
        {engine::AvatarIKHint::RightElbow, point("Elbow", {0.4f, 1.8f, 0}), "Elbow"});
    rope.IKZipline.bodyPosition = point("Body", {3, 0.4f, 2});
    // Slow on purpose of the check: one frame of 1/60 s gives a weight of 2 / 60, about 0.033, so
    // the ramp is visible where a high speed would land on 1 at once.
    ik->IKSpeed = 2;
    ik->ziplineState(true, &rope.IKZipline, &rope);
    step();
    ik->onAnimatorIK(0);
    const float dt = engine::Time::deltaTime();
    EXPECT_TRUE(ik->getUsingHands());
    EXPECT_FLOAT_EQ(ik->IKWeight, 2 * dt);
    EXPECT_FLOAT_EQ(anim->getIKPositionWeight(engine::AvatarIKGoal::RightHand), 2 * dt);
    EXPECT_EQ(anim->getIKPosition(engine::AvatarIKGoal::RightHand), Vector3(0.1f, 2.2f, 0));
    EXPECT_EQ(anim->getIKHintPosition(engine::AvatarIKHint::RightElbow), Vector3(0.4f, 1.8f, 0));
    // The character starts away from the body point, so matching all three coordinates shows that
    // the pass moved it there.
    EXPECT_EQ(ik->transform().position(), Vector3(3, 0.4f, 2));

    // Clears the pointer to the settings as well as the flag; the settings are a member of the
    // zipline component, so the hub must not hold them past the ride.
    ik->disableAllIKStates();
    EXPECT_FALSE(ik->usingZipline);
    EXPECT_EQ(ik->IKZiplineSettings, nullptr);
}
