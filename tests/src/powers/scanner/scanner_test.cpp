// The scan visor: its ray finds scannable elements within its range (longer while zooming, and
// unlimited when asked), holding the scan fills the progress until the element's texts show,
// an element scanned before shows them at once, a tap while the ray rests on an element clears
// it instead of closing the visor, and a character's weak spots get markers with their
// multipliers.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/health/health.h"
#include "src/powers/scanner/scanElementInfo.h"
#include "src/powers/scanner/scannerSystem.h"
#include "src/powers/scanner/simpleScannerSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// A camera that looks along +z, and a scanner on a separate player object with the slider and
// texts it writes to. Targets are placed straight ahead on the z axis, so each test decides by
// distance alone whether the ray meets them.
class Scanner : public testing_support::SceneFixture {
  protected:
    scannerSystem* scanner = nullptr;
    engine::Slider* progress = nullptr;
    engine::Text* name = nullptr;
    engine::Text* info = nullptr;
    engine::Text* status = nullptr;

    void SetUp() override {
        engine::Screen::setSize(800, 600);
        auto& eye = object("Main Camera").addComponent<engine::Camera>();
        auto& player = object("Player");
        scanner = &player.addComponent<scannerSystem>();
        scanner->scannerSystemEnabled = true;
        scanner->scanDistance = 10;
        // All bits set, so targets are hit whatever layer they are on.
        scanner->layer = ~0;
        // Two per second on a bar that ends at 1, slow enough for a test to look at the progress
        // half way.
        scanner->scanSpeed = 2;
        scanner->mainCamera = &eye;
        scanner->mainCameraTransform = &eye.transform();
        progress = &object("Progress").addComponent<engine::Slider>();
        scanner->slider = progress;
        name = &object("Name").addComponent<engine::Text>();
        info = &object("Info").addComponent<engine::Text>();
        status = &object("Status").addComponent<engine::Text>();
        scanner->objectName = name;
        scanner->objectInfo = info;
        scanner->scanStatus = status;
    }
    // The box is 1 m deep, so the ray meets its front face half a metre before `distance`: an
    // element at 11 is hit at 10.5, just out of a range of 10.
    scanElementInfo& element(const char* label, float distance) {
        auto& target = object(label);
        target.transform().setPosition(Vector3(0, 0, distance));
        target.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        auto& e = target.addComponent<scanElementInfo>();
        e.dataObject.name = label;
        e.dataObject.info = std::string(label) + " info";
        return e;
    }
    // Both parts are needed: `scannedObject` names the element, and `lookingObject` tells that the
    // ray still rests on one.
    bool found(scanElementInfo& e) const {
        return scanner->scannedObject.get() == &e.sceneObject() && scanner->lookingObject;
    }
};

// Range is 10, or 15 with zoom. Counting to the front faces, 8.5 is in reach and 10.5 is not; with
// zoom 12.5 is in reach and 15.5 is not. Without a limit, 500 m is found whether zoomed or not.
TEST_F(Scanner, TheRayReachesItsRangeLongerWhileZoomingAndWithoutLimitWhenAsked) {
    struct Case {
        float distance;
        bool zoom;
        bool infinite;
        bool expected;
    };
    const Case cases[] = {
        {9, false, false, true},  {11, false, false, false}, {13, true, false, true},
        {16, true, false, false}, {500, false, true, true},  {500, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.distance << " m, zoom " << c.zoom << ", infinite " << c.infinite);
        scanner->scanDistanceAffectedByZoom = true;
        scanner->scanDistanceExtraWithZoom = 5;
        scanner->infiniteScanDistance = c.infinite;
        scanElementInfo& e = element("Target", c.distance);
        step(1);
        // The one scanner serves all rows, and its settings have just been changed, so it is
        // started again by hand before it is switched on.
        scanner->start();
        scanner->enableScanner();
        ASSERT_TRUE(scanner->isScannerActivated());
        // Zoom toggled on twice sets the longer range once.
        if (c.zoom) {
            scanner->enableOrDisableScannerZoom(true);
            // If the extra 5 were added on each call, the range would be 20 and the element at 16
            // m would be found, which its row forbids.
            scanner->enableOrDisableScannerZoom(true);
        }
        step(3);
        EXPECT_EQ(found(e), c.expected);
        if (c.zoom) {
            scanner->enableOrDisableScannerZoom(false);
            // Leaving zoom must give back the plain range of 10, not 15 less something or a sum
            // from earlier rows. With the infinite option on, the range stays unlimited after
            // zooming too.
            EXPECT_EQ(scanner->getDistanceToScan(), c.infinite ? engine::Physics::infinity : 10.0f);
        }
        scanner->disableScanner();
        // Cleared by hand, so that a hit from this row cannot count as a find in the next one.
        scanner->lookingObject = false;
        // The target is switched off before it is destroyed, and a frame follows. A box left over
        // at 9 m would otherwise stop the ray in front of the next row's target at 11 m.
        e.sceneObject().setActive(false);
        engine::Object::destroy(&e.sceneObject());
        step(1);
    }
}

// The hold is never released here, so the progress runs on by itself from frame to frame. Until it
// is full the name and info stay hidden, the info showing "..." instead.
TEST_F(Scanner, HoldingTheScanFillsTheProgressUntilTheTextsShow) {
    scanElementInfo& e = element("Crate", 5);
    step(1);
    scanner->enableScanner();
    step(2);
    ASSERT_TRUE(found(e));
    EXPECT_EQ(status->text, "SCAN VISOR ACTIVE");
    EXPECT_EQ(info->text, "...");
    scanner->inputHoldScanner();
    // Few enough frames to catch the bar between empty and full; the element must not count as
    // scanned before the end is reached.
    step(6);
    EXPECT_EQ(status->text, "SCANNING...");
    EXPECT_GT(progress->value(), 0);
    EXPECT_LT(progress->value(), 1);
    EXPECT_FALSE(e.isScanned());
    // Two per second onto a bar of 1: half a second in all.
    step(30);
    EXPECT_TRUE(e.isScanned());
    EXPECT_EQ(status->text, "SCAN COMPLETED");
    EXPECT_EQ(name->text, "Crate");
    EXPECT_EQ(info->text, "Crate info");
    EXPECT_FLOAT_EQ(progress->value(), 1);
}

TEST_F(Scanner, AnElementScannedBeforeShowsItsTextsAtOnce) {
    scanElementInfo& e = element("Drone", 5);
    // Marks the element as read before the visor finds it, which is what lets the scan skip the
    // progress.
    e.dataObject.read = true;
    step(1);
    scanner->enableScanner();
    step(2);
    // No input is held and no frame runs after this call, so the status and the name must be set
    // inside it.
    scanner->executeScanner();
    EXPECT_EQ(status->text, "SCAN COMPLETED");
    EXPECT_EQ(name->text, "Drone");
}

// The same tap does three things depending on the state: it opens a closed visor, clears the
// element the ray rests on, and closes the visor when the ray rests on nothing.
TEST_F(Scanner, ATapWhileTheRayRestsOnAnElementClearsItAndKeepsTheVisorOpen) {
    scanElementInfo& e = element("Crate", 5);
    step(1);
    scanner->inputReleaseScanner();
    ASSERT_TRUE(scanner->isScannerActivated());
    step(2);
    ASSERT_TRUE(found(e));
    // The check on the next line is the point: a tap that cleared the element and closed the visor
    // as well would throw the player out while he is still looking at something.
    scanner->inputReleaseScanner();
    EXPECT_TRUE(scanner->isScannerActivated());
    EXPECT_FALSE(scanner->objectToScanLocated);
    EXPECT_EQ(scanner->scannedObject.get(), nullptr);
    // Looking away, a tap closes it.
    scanner->mainCameraTransform->setRotation(engine::Quaternion::euler(0, 180, 0));
    step(3);
    // Reset by hand to make sure that the tap finds nothing in view, whatever the frames before
    // have left in this flag.
    scanner->lookingObject = false;
    scanner->inputReleaseScanner();
    EXPECT_FALSE(scanner->isScannerActivated());
}

// One marker is made from the template for each weak spot, placed under `healthInfoParent`, and
// its label filled in from the spot's data.
TEST_F(Scanner, ACharactersWeakSpotsGetMarkersWithTheirMultipliers) {
    scanner->useWeakSpotScanner = true;
    auto& parent = object("Weak Spots");
    scanner->healthInfoParent = &parent.transform();
    engine::SceneObject& marker = engine::SceneObject::createTemplate("Marker");
    // The label has to be a text on a child of the marker, since the scanner takes its
    // `healthSpot` from within the copy it makes.
    engine::SceneObject::createTemplate("Label", &marker.transform()).addComponent<engine::Text>();
    scanner->healthElement = &marker;
    auto& healthName = object("Health Name").addComponent<engine::Text>();
    auto& healthAmount = object("Health Amount").addComponent<engine::Text>();
    scanner->objectScannedHealthNameText = &healthName;
    scanner->objectScannedHealthAmountText = &healthAmount;

    auto& bandit = object("Bandit");
    bandit.transform().setPosition(Vector3(0, 0, 6));
    auto& life = bandit.addComponent<health>();
    auto& head = object("Head", &bandit.transform());
    head.transform().setLocalPosition(Vector3(0, 0.8f, 0));
    auto& chest = object("Chest", &bandit.transform());
    // The head has a multiplier of 2 but is flagged as deadly, so its marker reads "Death" and not
    // "x2". The chest is not, so its 1.5 is shown as "x1.5".
    life.addWeakSpot(&head.transform(), "Head", 2, true, 10);
    life.addWeakSpot(&chest.transform(), "Chest", 1.5f, false, 7);
    scanElementInfo& e = element("Scanned Bandit", 6);
    // The scanned element and the character are two objects here: the ray hits the element, and
    // this link leads from it to the health whose weak spots are shown.
    e.dataGameObject = &bandit;
    step(1);
    scanner->enableScanner();
    step(2);
    ASSERT_TRUE(found(e));
    ASSERT_EQ(scanner->healtWeakSpotList.size(), 2u);
    EXPECT_EQ(scanner->healtWeakSpotList[0].healthSpot->text, "Death");
    EXPECT_EQ(scanner->healtWeakSpotList[1].healthSpot->text, "x1.5");
    EXPECT_EQ(scanner->healtWeakSpotList[0].healthElement->transform().parent(),
              &parent.transform());
    // No amount is set in this test, so the 100 is what a new health component starts with.
    EXPECT_EQ(healthAmount.text, "100");
    // On screen, the head's marker is shown where the camera sees the head.
    EXPECT_TRUE(scanner->healtWeakSpotList[0].healthElement->activeSelf());
}

// An element can vanish in the middle of a scan. The scanner has to notice, end the hold and let
// go of the element, or it would go on filling the progress for something no longer there.
TEST_F(Scanner, AnElementSwitchedOffWhileLocatedIsDropped) {
    scanElementInfo& e = element("Drone", 5);
    step(1);
    scanner->enableScanner();
    step(2);
    ASSERT_TRUE(found(e));
    scanner->inputHoldScanner();
    // Switched off while the hold is active and the element still located, so both have to be
    // undone by the frames that follow.
    e.sceneObject().setActive(false);
    step(2);
    EXPECT_FALSE(scanner->holdScannerInputActive);
    EXPECT_FALSE(scanner->objectToScanLocated);
    EXPECT_EQ(scanner->scannedObject.get(), nullptr);
    // The ray still rested on it when it went: the visor stays open.
    EXPECT_TRUE(scanner->isScannerActivated());
}

TEST_F(Scanner, TheSimpleScannerSwitchesTheCameraBetweenItsMasks) {
    auto& eye = object("Scanner Camera").addComponent<engine::Camera>();
    auto& simple = objectWith<simpleScannerSystem>("Simple Scanner");
    simple.mainCamera = &eye;
    simple.regularLayerMask = 0b0011;
    simple.scannerLayerMask = 0b1111;
    simple.useEventsOnCameraStateChange = true;
    int on = 0, off = 0;
    simple.eventOnCameraActive.addListener([&] { ++on; });
    simple.eventOnCameraDeactivate.addListener([&] { ++off; });
    simple.toggleCameraEnabledState();
    EXPECT_EQ(eye.cullingMask, 0b1111);
    // The camera is already on, so this call must not fire the event again: after a toggle and
    // this, the count is still 1.
    simple.enableOrDisableCamera(true);
    EXPECT_EQ(on, 1);
    simple.toggleCameraEnabledState();
    EXPECT_EQ(eye.cullingMask, 0b0011);
    EXPECT_EQ(off, 1);
    // With the scanner disabled a toggle has to be ignored. The camera is off at this point, so a
    // toggle that got through would show as 0b1111.
    simple.simpleScannerCameraEnabled = false;
    simple.toggleCameraEnabledState();
    EXPECT_EQ(eye.cullingMask, 0b0011);
}

TEST_F(Scanner, TheCameraTellsItsZoomAndClearingTheStatesPutsTheVisorAway) {
    scanner->scanDistanceAffectedByZoom = true;
    scanner->scanDistanceExtraWithZoom = 5;
    // The rig only relays here: kept inactive, it does not run.
    auto& rigs = object("Rigs");
    rigs.setActive(false);
    auto& rig = object("Rig", &rigs.transform()).addComponent<playerCamera>();
    rig.scannerManager = scanner;
    step(1);
    scanner->start();
    // The rig passes its zoom on to the scanner, which moves from 10 to 10 + 5 = 15 inside the
    // call; no frame runs before the check.
    rig.setUsingZoomOnValue(true);
    EXPECT_FLOAT_EQ(scanner->distanceToScan, 15);
    // Just `scannerManager` was set by hand; the flag that a scanner is there is worked out by the
    // rig during the call above.
    EXPECT_TRUE(rig.scannerLocated);
    rig.setUsingZoomOnValue(false);
    EXPECT_FLOAT_EQ(scanner->distanceToScan, 10);

    auto& states = object("States").addComponent<playerStatesManager>();
    states.scannerManager = scanner;
    scanner->enableScanner();
    ASSERT_TRUE(scanner->scannerModeIsActivated);
    // Clearing the player's states has to reach the scanner through `scannerManager` and switch
    // the mode off in the same call, with no frame in between.
    states.checkPlayerStates(false, false, false, true, false, false, false, false);
    EXPECT_FALSE(scanner->scannerModeIsActivated);
}

}  // namespace
