// Clickable elements: walking to a device's stand point and using it, device buttons, the
// double press, stand-point sides, use and hover lists, and switching an element off.
#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/text.h"
#include "src/devices/deviceStringAction.h"
#include "src/input/navigation/pointAndClickElement.h"
#include "tests/src/navigation/navScene.h"

using namespace nav_scene;

namespace {

// Counts its calls, so a test can tell how many times an event list ran and not merely that it
// ran. That difference matters where one list holds two kinds of listener.
class Counter : public engine::Behaviour {
  public:
    int count = 0;
    void hit() { ++count; }
};

// Every test here starts from the same scene: a baked floor, the player at x = -5 and one device
// element at x = 4. The tests then set flags on nav and element and compare the target, the
// buttons and the list of used devices.
class PointAndClick : public NavScene {
  protected:
    SceneObject* terminal = nullptr;
    pointAndClickElement* element = nullptr;
    engine::BoxCollider* elementCollider = nullptr;
    SceneObject* startButton = nullptr;
    SceneObject* stopButton = nullptr;
    SceneObject* panel = nullptr;

    // The order matters. The floor is baked before the element's box exists, so the box is not
    // part of the mesh and cannot block or reshape the path to the stand point beside it.
    void SetUp() override {
        addFloor();
        bake();
        addPlayer({-5, 0, 0});
        // The device, and its element: a box the player clicks, with a stand point in front
        // of it (toward the player) and the device's prompt naming it.
        terminal = &object("Terminal");
        terminal->addComponent<deviceStringAction>().deviceName = "Terminal A";
        SceneObject& e = box("Terminal Element", {4, 0.5f, 0}, {1, 1, 1}, elementLayer);
        elementCollider = e.getComponent<engine::BoxCollider>();
        element = &e.addComponent<pointAndClickElement>();
        element->objectToUse = terminal;
        SceneObject& stand = object("Stand Point", &e.transform());
        // This is a world position although the stand point is a child of the element. The box
        // reaches from x = 3.5 to 4.5, so the point lies 1 m before its near face, on the side the
        // player comes from.
        stand.transform().setPosition({2.5f, 0.5f, 0});
        element->positionForNavMesh = &stand.transform();

        startButton = &object("Start Button");
        stopButton = &object("Stop Button");
        panel = &object("Panel");
        // All three start hidden, so one found active later was shown by the code under test and
        // not left on by the scene.
        for (SceneObject* o : {startButton, stopButton, panel}) o->setActive(false);
        nav->startUseDeviceButton = startButton;
        nav->stopToUseDeviceButton = stopButton;
        nav->startUseDeviceButtonText = &object("Start Caption").addComponent<engine::Text>();
        nav->stopToUseDeviceButtonText = &object("Stop Caption").addComponent<engine::Text>();
        nav->pointAndClickPanel = panel;
        step(1);
    }

    // A press straight down onto the element's top.
    void pressElement() { nav->checkRaycastPositionWithVector3({4, 2, 0}); }
};

TEST_F(PointAndClick, APressOnADeviceWalksToItsStandPointAndTheStartButtonUsesIt) {
    nav->useDeviceButtons = true;
    nav->usePointAndClickPanel = true;
    nav->useElementNameText = true;
    nav->elementNameText = &object("Name").addComponent<engine::Text>();
    element->useElementTextInfo = true;
    devices->currentDeviceActionText = "Use";

    pressElement();
    ASSERT_NE(nav->targetToReach.get(), nullptr);
    EXPECT_TRUE(nav->targetIsObject);
    EXPECT_EQ(nav->currentElementToUse.get(), terminal);
    // The press was at x = 4, but the target must lie at the stand point's x = 2.5: a device is
    // walked to by its stand point and not by the place that was hit.
    EXPECT_LT(across(nav->targetToReach->position(), {2.5f, 0, 0}), 0.05f);
    EXPECT_EQ(nav->elementNameText->text, "Terminal A");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(startButton->activeSelf());  // not in reach yet

    // This has to come before the walk. The start button is checked right after arrival, with no
    // further frame in which a device added later could be noticed.
    devices->inReach.push_back(terminal);  // the device's own trigger would add it
    // A null target is how these tests recognise arrival, since nav drops its target when the walk
    // is over.
    ASSERT_TRUE(runUntil([&] { return nav->targetToReach.get() == nullptr; }, 15));
    EXPECT_LT(across(position(), {2.5f, 0, 0}), 0.2f);
    EXPECT_TRUE(startButton->activeSelf());
    EXPECT_FALSE(stopButton->activeSelf());
    EXPECT_EQ(nav->startUseDeviceButtonText->text, "Use");

    // The start button's press, bound by name as scene data binds it.
    Event<> onStartPressed;
    // The method is looked up by its text name, so renaming it without changing this string still
    // compiles and shows up as a failure of the checks below.
    onStartPressed.addPersistentListener(*nav, "startToUseDevice");
    onStartPressed.invoke();
    ASSERT_EQ(devices->used.size(), 1u);
    EXPECT_EQ(devices->used[0], terminal);
}

TEST_F(PointAndClick, AnOnOffDeviceInReachShowsTheStartButtonWithoutWalkingThenTheCancelCaption) {
    nav->useDeviceButtons = true;
    element->useOnOffDeviceState = true;
    // With the device in reach before the press there is nothing to walk to, so the press leaves
    // the target null and goes straight to showing the start button.
    devices->inReach.push_back(terminal);
    pressElement();
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
    EXPECT_TRUE(startButton->activeSelf());
    // For an on/off device the two buttons swap places with each use. Start and stop both pass
    // through the device list, which is why two entries are expected at the end although there is
    // one device.
    nav->startToUseDevice();
    EXPECT_FALSE(startButton->activeSelf());
    EXPECT_TRUE(stopButton->activeSelf());
    EXPECT_EQ(nav->stopToUseDeviceButtonText->text, "Cancel");
    nav->stopToUseDevice();
    EXPECT_TRUE(startButton->activeSelf());
    EXPECT_FALSE(stopButton->activeSelf());
    EXPECT_EQ(devices->used.size(), 2u);  // started, then stopped
}

TEST_F(PointAndClick, ThePanelFollowsDeviceUseAndAPickupElementGoesWhenUsed) {
    nav->usePointAndClickPanel = true;
    element->useElementTextInfo = true;
    element->disablePanelAfterUse = true;
    element->activePanelAfterStopUse = true;
    pressElement();
    ASSERT_TRUE(panel->activeSelf());
    // The flag is set by hand in place of a real device use. The panel is not told directly: it
    // follows the flag over the next frames, hence the steps after each change.
    motor->usingDevice = true;
    step(2);
    EXPECT_FALSE(panel->activeSelf());
    motor->usingDevice = false;
    step(2);
    EXPECT_TRUE(panel->activeSelf());

    // The use and the hidden panel are visible as soon as the call returns, but the element is
    // checked one frame later, when the handle to it must read null.
    element->isPickup = true;
    nav->startToUseDevice();
    EXPECT_EQ(devices->used.size(), 1u);
    EXPECT_FALSE(panel->activeSelf());
    step(1);
    EXPECT_EQ(nav->currentPointAndClickElement.get(), nullptr);  // the element object is gone
}

// At 60 frames a second the first wait of 10 frames is about 0.17 s, inside the 0.5 s window, so
// the second press walks. The later wait of 60 frames is a full second, so that press counts as a
// first one again.
TEST_F(PointAndClick, WithDoublePressOnlyASecondQuickPressOnTheSameDeviceWalks) {
    nav->useDoubleClickToMoveTowardDevices = true;
    nav->timeBetweenClicks = 0.5f;
    pressElement();
    EXPECT_EQ(nav->targetToReach.get(), nullptr);  // selected only
    step(10);
    pressElement();
    EXPECT_NE(nav->targetToReach.get(), nullptr);

    // Too late: the choice is forgotten and the press starts over.
    nav->removeTarget();
    step(60);
    pressElement();
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
}

TEST_F(PointAndClick, ADeviceWithoutAStandPointIsRefused) {
    // SetUp gave the element a stand point, so it is taken away here. The press still hits the
    // same box but leaves no target.
    element->positionForNavMesh = nullptr;
    pressElement();
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
}

// The front is the element's +z side and needs a position strictly ahead of it. A player exactly
// beside it, or at its very position, gets the rear point. Both points sit at the same place, so
// the results are compared by address.
TEST_F(PointAndClick, FrontAndRearStandPointsFollowThePlayersSide) {
    SceneObject& front = object("Front");
    SceneObject& rear = object("Rear");
    element->useFrontRearPositionForNavMesh = true;
    element->frontPositionForNavMesh = &front.transform();
    element->rearPositionForNavMesh = &rear.transform();
    const Vector3 at = element->transform().position();
    EXPECT_EQ(element->getPositionForNavMesh(at + Vector3(0, 0, 2)), &front.transform());
    EXPECT_EQ(element->getPositionForNavMesh(at + Vector3(2, 0, 0)), &rear.transform());
    EXPECT_EQ(element->getPositionForNavMesh(at + Vector3(0, 0, -2)), &rear.transform());
    EXPECT_EQ(element->getPositionForNavMesh(at), &rear.transform());
}

// The counters are never reset, so each expected number includes the earlier steps: on goes 0, 2,
// 3 and off goes 0, 1, 2.
TEST_F(PointAndClick, UseTogglesAndRaisesOnlyBoundListsAndHoverRaisesItsLists) {
    Counter& on = objectWith<Counter>("On");
    Counter& off = objectWith<Counter>("Off");
    // A run-time listener is no scene binding: with none bound only the flag toggles.
    element->activateElementEvent.addListener([&] { on.hit(); });
    element->usePointAndClickElement();
    EXPECT_TRUE(element->usingElement);
    element->usePointAndClickElement();
    EXPECT_FALSE(element->usingElement);
    EXPECT_EQ(on.count, 0);

    element->activateElementEvent.addPersistentListener(on, &Counter::hit);
    element->deactivateElementEvent.addPersistentListener(off, &Counter::hit);
    element->usePointAndClickElement();
    EXPECT_EQ(on.count, 2);  // the bound list runs its run-time listener too
    EXPECT_EQ(off.count, 0);
    element->usePointAndClickElement();
    EXPECT_EQ(off.count, 1);
    EXPECT_FALSE(element->usingElement);

    element->useEventsOnHover = true;
    element->eventOnHoverOn.addPersistentListener(on, &Counter::hit);
    element->eventOnHoverOff.addPersistentListener(off, &Counter::hit);
    nav->useCheckHoverPointAndClickElements = true;
    // The pointer goes to the middle of the box's top, then later to bare floor at z = 5. The
    // button stays down through both moves, so the hover begins and ends within one hold.
    scripted().moveMouse(screenPointOf({4, 1, 0}));
    scripted().pressMouseButton(0);
    step(2);
    EXPECT_TRUE(element->hovervingPointAndClickElement);
    EXPECT_EQ(on.count, 3);
    scripted().moveMouse(screenPointOf({0, 0, 5}));
    step(2);
    EXPECT_FALSE(element->hovervingPointAndClickElement);
    EXPECT_EQ(off.count, 2);
    scripted().releaseMouseButton(0);
    step(1);
}

TEST_F(PointAndClick, SwitchingOffAnElementThePlayerStandsAtHidesItsPanelAndMakesItUnclickable) {
    // The element is its trigger: a volume over the device and its stand point, which counts
    // the player's collider.
    elementCollider->setEnabled(false);
    // The size comes first, then the centre relative to the element at (4, 0.5, 0). The volume
    // therefore covers x from 1 to 5, y from 0 to 2 and z from -2 to 2, which takes in the stand
    // point at x = 2.5.
    auto& zone = element->sceneObject().addComponent<engine::BoxCollider>(Vector3(4, 2, 4),
                                                                          Vector3(-1, 0.5f, 0));
    zone.setIsTrigger(true);
    element->mainCollider = &zone;
    // The field is a bit mask, so the layer number has to be shifted into its bit.
    element->layerForElements = 1 << playerLayer;
    nav->usePointAndClickPanel = true;
    element->useElementTextInfo = true;

    // The zone's top is at y = 2, higher than the box's, so this press starts from y = 5 to be
    // above it.
    nav->checkRaycastPositionWithVector3({4, 5, 0});
    ASSERT_TRUE(nav->targetIsObject);
    ASSERT_TRUE(runUntil([&] { return nav->insideADeviceElement; }, 15));
    step(30);
    // Exactly one entry is required: the player must be in the list while standing inside, and
    // must not be counted twice.
    ASSERT_EQ(element->playerNavMeshSystemList.size(), 1u);
    EXPECT_TRUE(panel->activeSelf());

    // No frame runs between this call and the checks, so the panel, the button and the collider
    // have to be switched off within the call itself.
    element->setElementEnabledState(false);
    EXPECT_FALSE(element->elementEnabled);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(startButton->activeSelf());
    EXPECT_FALSE(zone.enabled());
    // A press there now reaches the ground instead.
    nav->removeTarget();
    // The box's own collider was disabled at the start and the zone is disabled now, so nothing of
    // the element is left to hit above the floor.
    nav->checkRaycastPositionWithVector3({4, 5, 0});
    EXPECT_TRUE(nav->targetIsSurface);
    EXPECT_FALSE(nav->targetIsObject);
}

}  // namespace
