// Placement mode: the preview follows the aimed surface when it is not too steep, turns in
// quarter steps, and is replaced by the real object on confirm; placed objects are taken back
// into the inventory; placed stations are linked and unlinked; a crafting zone pauses placement.
#include <string>
#include <vector>

#include "engine/core/objectQueries.h"
#include "engine/physics/boxCollider.h"
#include "src/items/crafting/craftedObjectPlacedHelper.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/crafting/craftingSocket.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/stations/craftingStationSystem.h"
#include "src/items/stations/craftingZoneSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

// A station that records the link operations it receives.
class recordingStation : public craftingStationSystem {
  public:
    // Not owned, and shared by the stations of a test so that the order of calls across stations
    // can be compared. While it is null, nothing is noted.
    std::vector<std::string>* journal = nullptr;
    // These four overrides only write a note; the base class's own reaction to a link change does
    // not run. Their spelling has to match the base methods.
    void checkStateOnSetInput() override { note("input set"); }
    void checkStateOnSetOuput() override { note("output set"); }
    void checkStateOnRemoveInput() override { note("input removed"); }
    void checkStateOnRemoveOuput() override { note("output removed"); }

  private:
    // Puts the station's name first, giving lines such as "A output set".
    void note(const std::string& what) {
        if (journal) journal->push_back(stationName + " " + what);
    }
};

// Wires a character, the crafting facade, its menu and the placement component by hand, with a
// floor and a wall to aim at. Tests turn the eye, step so that the preview follows, and then call
// the input methods directly in place of key presses.
class Placement : public ItemsScene {
  protected:
    itemsCharacter hero;
    // These pointers refer to components that belong to the scene; the fixture does not delete
    // them.
    craftingSystem* facade = nullptr;
    craftingUISystem* menu = nullptr;
    craftingPlacementSystem* placement = nullptr;
    engine::Transform* eye = nullptr;
    // Kept as members because camp and the menu hold their addresses after SetUp has returned.
    craftingBlueprintInfoTemplate can;
    craftingBlueprintInfoTemplateData camp;
    std::vector<std::string> journal;

    void SetUp() override {
        buildCatalog();
        hero = character(4, 10);
        // Five units behind the origin, so the character is out of the way of the views that look
        // down at the origin.
        hero.object->transform().setPosition(engine::Vector3(0, 0, -5));
        auto& registry = *hero.object->getComponent<playerComponentsManager>();
        facade = &hero.object->addComponent<craftingSystem>();
        facade->craftingSystemEnabled = true;
        facade->mainInventorymanager = hero.inventory;
        facade->playerGameObject = hero.object;
        facade->positionToSpawnObjectsIfNotSpaceOnInventory = &hero.object->transform();
        registry.mainCraftingSystem = facade;
        menu = &object("Crafting Menu").addComponent<craftingUISystem>();
        // Facade and menu point at each other, and both assigned flags are set because the links
        // are made here by hand.
        menu->mainCraftingSystem = facade;
        menu->componentsAssigned = true;
        facade->mainCraftingUISystem = menu;
        facade->mainCraftingUISystemAssigned = true;
        placement = &hero.object->addComponent<craftingPlacementSystem>();
        placement->mainCraftingSystem = facade;
        // All layer bits set, so floor, wall, stations and placed cans can be hit whatever layer
        // they are on.
        placement->layerToPlaceObjects = ~0;
        placement->layerToTakeObjectsBack = ~0;
        placement->maxRaycastDistance = 20;
        // Lies between the two test surfaces: the floor's slope is 0 degrees, the wall's 90.
        placement->maxSurfaceAngleToPlaceObjects = 45;
        placement->playerControllerGameObject = hero.object;
        facade->mainCraftingPlacementSystem = placement;
        // A bare object takes the camera's part; turning it is how the tests aim.
        eye = &object("Eye").transform();
        placement->mainCameraTransform = eye;

        // The collider lets a placed can be hit when it is taken back. The template carries no
        // craftedObjectPlacedHelper, so the one that placed() finds comes from the placing itself.
        auto& placedTemplate = engine::SceneObject::createTemplate("Placed Can");
        placedTemplate.addComponent<engine::BoxCollider>(engine::Vector3(0.5f, 0.5f, 0.5f));
        // The same name as the inventory item; it ties the blueprint to the units that held()
        // counts.
        can.Name = content::kFuelCan;
        can.useObjectToPlace = true;
        can.objectToPlace = &placedTemplate;
        camp.Name = "Parts";
        camp.craftingBlueprintInfoTemplateList = {&can};
        menu->craftingBlueprintInfoTemplateDataList = {&camp};

        // A box 1 high centred at -0.5 has its top at y 0, the height the preview checks expect.
        object("Floor").addComponent<engine::BoxCollider>(engine::Vector3(40, 1, 40),
                                                          engine::Vector3(0, -0.5f, 0));
        auto& wall = object("Wall");
        // Spans y 0 to 10 with its near face at z 9.5, well inside the raycast distance of 20.
        wall.transform().setPosition(engine::Vector3(0, 5, 10));
        wall.addComponent<engine::BoxCollider>(engine::Vector3(40, 10, 1));
        step(1);
    }
    // The position is set first, since lookAt works out the direction from where the eye stands at
    // that moment.
    void look(const engine::Vector3& from, const engine::Vector3& at) {
        eye->setPosition(from);
        eye->lookAt(at);
    }
    engine::SceneObject* preview() { return placement->currentObjectToPlaceMesh.get(); }
    // An item that is not carried may be answered with -1 instead of 0, as the workshop test
    // expects for its used campfire kit. A check for "none left" has to allow for that.
    int held() { return hero.inventory->getInventoryObjectAmountByName(content::kFuelCan); }
    // Finds the markers in the whole scene, including those a test adds itself.
    std::vector<craftedObjectPlacedHelper*> placed() {
        return engine::findObjectsOfType<craftedObjectPlacedHelper>();
    }
};

TEST_F(Placement, thePreviewStandsOnAFloorButNotOnAWallAndSeesThroughTheCharacter) {
    hero.inventory->tryToPickUpObjectByName(content::kFuelCan, 2);
    facade->setPlacementActiveStateExternally(true);
    ASSERT_TRUE(placement->placementActive);
    ASSERT_NE(preview(), nullptr);
    look(engine::Vector3(0, 3, 0), engine::Vector3(0, 0, 0.01f));
    step(1);
    EXPECT_TRUE(preview()->activeSelf());
    EXPECT_NEAR(preview()->transform().position().y, 0, 1e-3f);

    look(engine::Vector3(0, 3, 0), engine::Vector3(0, 3, 10));
    step(1);
    EXPECT_FALSE(preview()->activeSelf()) << "the wall is steeper than 45 degrees";

    // The character stands between the eye and the floor.
    placement->mainPlayerCollider = hero.object->getComponent<engine::Collider>();
    // Looks down through the character, who stands at z -5. Without mainPlayerCollider set, the
    // ray would meet the character first and not the floor at y 0.
    look(engine::Vector3(0, 4, -5), engine::Vector3(0, 0, -5.001f));
    step(1);
    EXPECT_TRUE(preview()->activeSelf());
    EXPECT_NEAR(preview()->transform().position().y, 0, 1e-3f);
}

TEST_F(Placement, quarterTurnsRunToThreeSixtyAndBackToZero) {
    hero.inventory->tryToPickUpObjectByName(content::kFuelCan, 1);
    facade->setPlacementActiveStateExternally(true);
    std::vector<float> angles;
    for (int i = 0; i < 5; ++i) {
        placement->inputRotateObjectToRightOrLeft(true);
        angles.push_back(placement->currentObjectRighRotation);
    }
    // 360 is a stop of its own on the way right, and the fifth turn gives 0. Going left from 0
    // leads to 270, so the two directions do not pass the same values.
    EXPECT_EQ(angles, (std::vector<float>{90, 180, 270, 360, 0}));
    placement->inputRotateObjectToRightOrLeft(false);
    EXPECT_FLOAT_EQ(placement->currentObjectRighRotation, 270);
    // A turn up replaces the turn about the vertical axis.
    placement->inputRotateObjectToUpOrDown(true);
    // The vertical turn stood at 270 before; y back at 0 and x at 90 show that the two turns are
    // not added together.
    const engine::Vector3 angles3 = preview()->transform().eulerAngles();
    EXPECT_NEAR(angles3.y, 0, 1e-3f);
    EXPECT_NEAR(angles3.x, 90, 1e-3f);
}

TEST_F(Placement, placingTakesAUnitAndTakingBackGivesItAgainForTheNextPlacement) {
    hero.inventory->tryToPickUpObjectByName(content::kFuelCan, 2);
    look(engine::Vector3(0, 3, 0), engine::Vector3(0, 0, 0.01f));
    facade->setPlacementActiveStateExternally(true);
    // The preview is set on the aimed surface during a step, so one is needed between aiming and
    // confirming.
    step(1);
    placement->inputConfirmToPlaceObject();
    // One of the two cans now stands in the scene. The count then goes 1, 2 after taking back, 2
    // while the preview is merely shown, and 1 after the second placing.
    EXPECT_EQ(held(), 1);
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_EQ(placed()[0]->objectName, content::kFuelCan);
    EXPECT_TRUE(placed()[0]->isObjectPlaced());
    // Started directly: the mode stays on with the next can as preview.
    EXPECT_TRUE(placement->placementActive);
    ASSERT_NE(preview(), nullptr);

    placement->inputCancelPlaceObject();
    EXPECT_EQ(preview(), nullptr);
    EXPECT_TRUE(placement->placementActive) << "cancel first drops the preview only";
    step(2);
    // The eye has not moved since the can was placed, so the same view now meets that can.
    placement->inputConfirmToTakeObjectBackToInventory();
    step(1);
    EXPECT_EQ(held(), 2);
    EXPECT_TRUE(placed().empty());
    EXPECT_TRUE(placement->objectTakenBack);

    placement->inputConfirmToPlaceObject();
    EXPECT_NE(preview(), nullptr) << "the first confirm shows what was taken back";
    EXPECT_EQ(held(), 2);
    step(1);
    placement->inputConfirmToPlaceObject();
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(placed().size(), 1u);
}

TEST_F(Placement, linkingAgainMovesTheLinkAndTakingAStationUpUndoesItsLinks) {
    auto station = [&](const std::string& name, float x) -> recordingStation& {
        auto& s = objectWith<recordingStation>(name);
        // Unit boxes centred at y 0.5 rest on the floor, and at 3 apart a ray from above meets one
        // station alone.
        s.transform().setPosition(engine::Vector3(x, 0.5f, 3));
        s.sceneObject().addComponent<engine::BoxCollider>(engine::Vector3(1, 1, 1));
        // Makes the station count as an object already placed. Its name is that of the fuel can,
        // so taking the station up adds a can to the inventory.
        auto& marker = s.sceneObject().addComponent<craftedObjectPlacedHelper>();
        marker.mainGameObject = &s.sceneObject();
        marker.objectName = content::kFuelCan;
        marker.objectPlaced = true;
        s.stationName = name;
        s.journal = &journal;
        s.inputSocket = &object(name + " In", &s.transform()).addComponent<craftingSocket>();
        s.outputSocket = &object(name + " Out", &s.transform()).addComponent<craftingSocket>();
        return s;
    };
    recordingStation& a = station("A", -3);
    recordingStation& b = station("B", 0);
    recordingStation& c = station("C", 3);
    // B and C get no such list, which is what makes the attempt to link those two fail later.
    a.stationToConnectNameList = {"B", "C"};
    step(1);
    // Puts the eye straight above the station. No step follows, so the input methods have to cast
    // their ray from the eye's present pose.
    auto aimAt = [&](craftingStationSystem& s) {
        look(engine::Vector3(s.transform().position().x, 4, 3), s.transform().position());
    };
    // The first press chooses the station that gives its output, the second the one that takes it
    // on its input.
    auto connect = [&](craftingStationSystem& from, craftingStationSystem& to) {
        aimAt(from);
        placement->inputCheckConnectStationInput();
        aimAt(to);
        placement->inputCheckConnectStationInput();
    };
    placement->setPlacementActiveState(true);
    connect(a, b);
    // Drops the notes of the first link, so that the list below holds the move from B to C alone.
    journal.clear();
    connect(a, c);
    // The old link is undone on both its ends before the new one is set; otherwise B would keep an
    // input from a station that now feeds C.
    EXPECT_EQ(journal, (std::vector<std::string>{"A output removed", "B input removed",
                                                 "A output set", "C input set"}));
    EXPECT_EQ(a.stationOnOutput(), &c);

    // B and C do not name each other.
    journal.clear();
    connect(b, c);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(b.stationOnOutput(), nullptr);

    // Remove while a first station is chosen: the choice is cancelled, the links stay.
    aimAt(a);
    placement->inputCheckConnectStationInput();
    // With a first station chosen, this input ends the choice and does not unlink, even though the
    // eye is on A, which has a link.
    placement->inputCheckRemoveStationInput();
    EXPECT_FALSE(placement->connectingStationsActive);
    EXPECT_EQ(a.stationOnOutput(), &c);

    journal.clear();
    aimAt(c);
    placement->inputConfirmToTakeObjectBackToInventory();
    // C first clears both its own sides, though nothing hangs on its output. Then the link is
    // undone from A's side, which notes C's input a second time.
    EXPECT_EQ(journal, (std::vector<std::string>{"C input removed", "C output removed",
                                                 "A output removed", "C input removed"}));
    EXPECT_EQ(a.stationOnOutput(), nullptr);
    EXPECT_EQ(held(), 1);
}

TEST_F(Placement, aZoneThatForbidsPlacementEndsItAndLeavingLetsItStartAgain) {
    hero.inventory->tryToPickUpObjectByName(content::kFuelCan, 1);
    auto& zone = objectWith<craftingZoneSystem>("No Building");
    zone.tagToCheck = "Player";
    zone.setCraftingZoneEnabledState = true;
    zone.craftingZoneEnabledState = false;
    engine::Collider& body = *hero.object->getComponent<engine::Collider>();
    facade->setPlacementActiveStateExternally(true);
    ASSERT_TRUE(placement->placementActive);
    // Called directly with true for entering and false for leaving, so no physics step is needed.
    zone.checkTrigger(body, true);
    EXPECT_FALSE(placement->placementActive);
    facade->setPlacementActiveStateExternally(true);
    EXPECT_FALSE(placement->placementActive) << "paused inside the zone";
    zone.checkTrigger(body, false);
    // Leaving lifts the pause; the test then starts the mode again itself.
    facade->setPlacementActiveStateExternally(true);
    EXPECT_TRUE(placement->placementActive);

    // Another tag changes nothing.
    placement->setPlacementActiveState(false);
    zone.tagToCheck = "enemy";
    zone.checkTrigger(body, true);
    EXPECT_FALSE(placement->isPlacementActivePaused());
}

}  // namespace
