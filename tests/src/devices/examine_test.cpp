// Examining objects: the mover starts and stops examining, the player's relay follows, places
// pressed in order, the message toggle, the cancel guard, zoom gating, and the padlock's switch.
#include <gtest/gtest.h>

#include "src/devices/examine/examineObjectSystem.h"
#include "src/devices/examine/examineObjectSystemPlayerManagement.h"
#include "src/devices/moveDeviceToCamera.h"
#include "tests/src/devices/devicesScene.h"

namespace {

// Counts the calls that scene data binds to the places.
class pressRecorder : public engine::Behaviour {
  public:
    // Not owned. build() points it at the fixture's `calls`, and the handlers dereference it
    // unchecked, so it has to be set before an event can fire.
    std::vector<std::string>* calls = nullptr;
    void pressedA() { calls->push_back("A"); }
    void pressedB() { calls->push_back("B"); }
    void pressedC() { calls->push_back("C"); }
    void cancelled() { calls->push_back("cancel"); }
    // A null player is written down as "none", so an event sent without its player shows up in the
    // compared list instead of crashing the test.
    void player(SceneObject* p) { calls->push_back("player " + (p ? p->name() : "none")); }
};

// The pointers stay null until build() fills them, so each test calls build() first and returns
// from it with the relic already being examined. Everything they point to is a component or object
// of the scene, which the fixture does not own through them.
class Examine : public DevicesScene {
  protected:
    SceneObject* relic = nullptr;
    examineObjectSystem* examine = nullptr;
    examineObjectSystemPlayerManagement* relay = nullptr;
    moveDeviceToCamera* mover = nullptr;
    pressRecorder* recorder = nullptr;
    engine::Text* panelText = nullptr;
    SceneObject* panel = nullptr;
    // Same order as examinePlaceList: index 0 is A, 1 is B, 2 is C. The tests use one index for
    // both.
    std::vector<Transform*> places;

    // A relic 1 m ahead with three places A, B, C; `configure` sets the examine component
    // before the first frame.
    template <typename F>
    void build(F&& configure) {
        panel = &object("Message Panel");
        panelText = &object("Message Text", &panel->transform()).addComponent<engine::Text>();
        devices->interactionMessageGameObject = panel;
        devices->interactionMessageText = panelText;
        relay = &player->addComponent<examineObjectSystemPlayerManagement>();
        registry->mainExamineObjectSystemPlayerManagement = relay;
        recorder = &object("Recorder").addComponent<pressRecorder>();
        recorder->calls = &calls;

        relic = &device("Relic", Vector3(0, 0.2f, 1), 3);
        auto& d = relic->addComponent<electronicDevice>();
        d.useMoveCameraToDevice = true;
        mover = &relic->addComponent<moveDeviceToCamera>();
        // The start distance lies halfway between the zoom limits 1 and 2, which leaves half a
        // metre of room either way. The zoom test needs that room to see the distance change.
        mover->distanceFromCamera = 1.5f;
        mover->minZoomDistance = 1;
        mover->maxZoomDistance = 2;
        mover->zoomSpeed = 3;
        mover->activateExaminateObjectSystem = true;
        // The same collider that the place test looks up on the relic later, to see whether the
        // device can still be triggered after the use has ended.
        mover->deviceTrigger = relic->getComponent<engine::BoxCollider>();
        examine = &relic->addComponent<examineObjectSystem>();
        // An array of member function pointers lets the loop give each place its own handler:
        // handlers[0] writes "A", handlers[2] writes "C".
        void (pressRecorder::*handlers[])() = {&pressRecorder::pressedA, &pressRecorder::pressedB,
                                               &pressRecorder::pressedC};
        for (int i = 0; i < 3; ++i) {
            SceneObject& p = object(std::string(1, char('A' + i)), &relic->transform());
            places.push_back(&p.transform());
            examineObjectSystem::examinePlaceInfo info;
            info.Name = p.name();
            info.examinePlaceTransform = &p.transform();
            info.useEventOnPress = true;
            info.eventOnPress.addPersistentListener(*recorder, handlers[i]);
            // Pushed once it is complete with its listener, because later changes to the local
            // `info` would not reach the list. Tests adjust the stored entries through
            // examinePlaceList.
            examine->examinePlaceList.push_back(info);
        }
        // Runs after the three places are listed, so a test may index examinePlaceList in it, and
        // before settle(), so the first frame already sees the chosen switches.
        configure(*examine);
        settle();
        pressUse();
        // ASSERT macros return from the function they stand in, which is why build() has to return
        // void.
        ASSERT_TRUE(examine->usingDevice);
        ASSERT_TRUE(relay->examiningObject);
        ASSERT_EQ(relay->currentExanimeObject.get(), examine);
    }
};

TEST_F(Examine, UseStartsAndEndsExaminingAndTheRelayFollows) {
    build([](examineObjectSystem& e) {
        e.objectCanBeRotated = true;
        e.useExamineMessage = true;
        e.examineMessage = "An old relic";
    });
    // The time doubles as a mark: above zero while an object is examined and back to exactly zero
    // once examining ends, as checked further down.
    EXPECT_GT(relay->lastTimeExaminingObject, 0);
    // Goes through the player's relay and not straight to the relic, so the path from the input to
    // the examined object is tested too.
    relay->examineObjectInputCheckIfMessage();
    step();
    EXPECT_TRUE(examine->showingMessage);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panelText->text, "An old relic");
    step(200);  // shown with no time limit
    EXPECT_TRUE(panel->activeSelf());

    // Pauses the rotation by hand, so that the check after the use shows that ending it clears the
    // pause and the next use does not begin with a relic that cannot be turned.
    examine->setRotationState(false);
    EXPECT_TRUE(examine->rotationPaused);
    pressUse();  // the mover returns the relic and ends examining, hiding the message
    EXPECT_FALSE(examine->usingDevice);
    EXPECT_FALSE(examine->showingMessage);
    EXPECT_FALSE(examine->rotationPaused);
    EXPECT_FALSE(relay->examiningObject);
    EXPECT_EQ(relay->lastTimeExaminingObject, 0);
    EXPECT_FALSE(panel->activeSelf());
    // Not examining: the toggle does nothing.
    relay->examineObjectInputCheckIfMessage();
    EXPECT_FALSE(examine->showingMessage);
}

TEST_F(Examine, PlacesPressedOutOfOrderStartOverWithTheWrongOrderMessage) {
    build([](examineObjectSystem& e) {
        e.pressPlacesInOrder = true;
        e.useIncorrectPlacePressedMessage = true;
        e.incorrectPlacePressedMessage = "Wrong order";
        e.incorrectPlacePressedMessageDuration = 1;
    });
    // A is the expected first place and is counted. C then comes where B is due, so its event does
    // not fire and the index falls back to 0, leaving just "A" in the list.
    examine->checkExaminePlaceInfo(places[0]);
    examine->checkExaminePlaceInfo(places[2]);
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
    EXPECT_EQ(examine->currentPlacePressedIndex, 0);
    step();
    EXPECT_EQ(panelText->text, "Wrong order");
    EXPECT_TRUE(panel->activeSelf());
    // 70 frames at 60 a second are about 1.17 s, a little over the message's duration of 1 s.
    step(70);  // shown for one second
    EXPECT_FALSE(panel->activeSelf());

    // After the mistake A has to be pressed again. The list keeps the first A and gains A, B and
    // C, and the index ends at 3, the number of places.
    for (Transform* p : places) examine->checkExaminePlaceInfo(p);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "B", "C"}));
    EXPECT_EQ(examine->currentPlacePressedIndex, 3);
    // A transform that is no place does nothing.
    examine->checkExaminePlaceInfo(&relic->transform());
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(Examine, PlaceActionsSendThePlayerDisableThePlaceAndTheObject) {
    // `recorder` is captured by reference because it is still null when the lambda is made;
    // build() sets it before calling the lambda.
    build([&](examineObjectSystem& e) {
        examineObjectSystem::examinePlaceInfo& a = e.examinePlaceList[0];
        a.sendPlayerOnEvent = true;
        a.eventToSendPlayer.addPersistentListener(*recorder, &pressRecorder::player);
        a.disableElementPlaceAfterPress = true;
        a.pausePlayerInteractionButtonOnPress = true;
        examineObjectSystem::examinePlaceInfo& b = e.examinePlaceList[1];
        b.disableObjectInteractionOnPress = true;
        b.stopUseObjectOnPress = true;
    });
    examine->checkExaminePlaceInfo(places[0]);
    examine->checkExaminePlaceInfo(places[0]);  // works once
    // The event that carries the player fires before the plain press event, and the second press
    // adds nothing because the first one disabled the place.
    EXPECT_EQ(calls, (std::vector<std::string>{"player Player", "A"}));
    EXPECT_FALSE(devices->useDeviceButtonEnabled);
    devices->setUseDeviceButtonEnabledState(true);

    // C disabled from scene data stays silent; B ends the use and leaves the trigger off.
    examine->setExaminePlaceEnabledState(places[2]);
    examine->checkExaminePlaceInfo(places[2]);
    examine->checkExaminePlaceInfo(places[1]);
    EXPECT_EQ(calls.back(), "B");
    // "player Player", "A" and "B": neither the second press of A nor the press of C left an
    // entry.
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(examine->usingDevice);
    EXPECT_FALSE(relic->getComponent<engine::BoxCollider>()->enabled());
    // Another second of frames, to catch a trigger that is switched on again some time after the
    // use has ended.
    step(60);
    EXPECT_FALSE(relic->getComponent<engine::BoxCollider>()->enabled());
}

TEST_F(Examine, CancelIsIgnoredRightAfterTheStartAndZoomNeedsItsSwitch) {
    build([&](examineObjectSystem& e) {
        e.objectCanBeRotated = true;
        e.useSecundaryCancelExamineFunction = true;
        e.secundaryCancelExamineFunction.addPersistentListener(*recorder,
                                                               &pressRecorder::cancelled);
    });
    relay->examineObjectInputCancelExamine();
    EXPECT_TRUE(calls.empty());
    // 30 frames are 0.5 s, which by itself outlasts the 0.4 s in which a cancel is ignored.
    step(30);  // past 0.4 s
    relay->examineObjectInputCancelExamine();
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});

    const float distance = mover->distanceFromCamera;
    relay->examineObjectInputSetZoomValue(false);
    // An exact comparison is right here, since the refused zoom must leave the value untouched.
    // The check after the switch asks for a change and leaves its direction open.
    EXPECT_EQ(mover->distanceFromCamera, distance);
    examine->zoomCanBeUsed = true;
    relay->examineObjectInputSetZoomValue(false);
    EXPECT_NE(mover->distanceFromCamera, distance);
}

TEST_F(Examine, TheRelayStateListsAndTheDirectSwitch) {
    build([](examineObjectSystem&) {});
    // Bound after build(), so the start of examining inside it is not recorded. The list holds
    // just the two changes made below: B for off, then A for on.
    relay->useEventsOnStateChange = true;
    relay->evenOnStateEnabled.addPersistentListener(*recorder, &pressRecorder::pressedA);
    relay->eventOnStateDisabled.addPersistentListener(*recorder, &pressRecorder::pressedB);
    // Set by hand to stand for a touch in progress, which switching examining off has to clear.
    examine->touching = true;
    examine->setExamineDeviceState(false);
    EXPECT_FALSE(examine->touching);
    EXPECT_FALSE(relay->examiningObject);
    examine->setExamineDeviceState(true);
    EXPECT_TRUE(relay->examiningObject);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
}

}  // namespace
