// The workshop's campfire placed by hand with the place key and the mouse: a click while the
// preview is hidden (aimed at a wall's upright face) sets nothing down and keeps the kit; a
// campfire set down, turned with the turn key, is there again, where it stood and as it was
// turned, in the course built again from the pause menu's Save then Load; a generator linked
// with the link key to the work lamp it powers stays linked through every load and through a
// level door and back, the unlink key puts the lamp out; and the placement's own keys cancel the
// preview and the placing, choose the next and the previous object to place and turn it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/levels/course/demoWorkshop.h"
#include "content/player/playerCrafting.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/items/crafting/craftedObjectPlacedHelper.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/crafting/craftingSocket.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/stations/energyStationSystem.h"
#include "src/items/stations/simpleDeviceStationSystem.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class WorkshopPlacing : public testing_support::PlayedByHand {
  protected:
    WorkshopPlacing() : PlayedByHand(content::kCourseLevel, {"workshop"}) {}
    void SetUp() override {
        content::AreaDriver::setPlayedByHand(true);
        PlayedByHand::SetUp();
        // On the open strip west of the workshop, a campfire kit in the bag; the placing aim
        // looks down to the south.
        player->transform().setPosition(Vector3(2, player->transform().position().y, -1.5f));
        part<inventoryManager>()->tryToPickUpObjectByName(content::kCampfireKit, 1);
        step(10);
        ASSERT_EQ(kits(), 1);
    }
    void TearDown() override {
        content::AreaDriver::setPlayedByHand(false);
        PlayedByHand::TearDown();
    }

    int kits() const {
        return std::max(
            0, part<inventoryManager>()->getInventoryObjectAmountByName(content::kCampfireKit));
    }
    craftingPlacementSystem& placement() const { return *part<craftingPlacementSystem>(); }
    static std::vector<craftedObjectPlacedHelper*> campfires() {
        return engine::findObjectsOfType<craftedObjectPlacedHelper>();
    }
    void clickTheMouse() {
        auto& input = engine::InputSystem::current()->scripted();
        input.pressMouseButton(0);
        step(1);
        input.releaseMouseButton(0);
        step(2);
    }
    // The next-object key until the preview is of `kit`.
    void chooseToPlace(const char* kit) {
        const craftingUISystem* menu = part<craftingSystem>()->mainCraftingUISystem.get();
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < 4 && menu->currentObjectSelectedName != kit; ++i)
            tap(content::kNextObjectToPlaceKey);
        ASSERT_EQ(menu->currentObjectSelectedName, kit);
        step(5);
        ASSERT_NE(placement().currentObjectToPlaceMesh.get(), nullptr);
    }
    // The place key, and a few frames for the preview to follow the aim.
    void startPlacing() {
        tap(content::kWorkshopPlaceKey);
        ASSERT_TRUE(placement().placementActive);
        step(5);
        ASSERT_NE(placement().currentObjectToPlaceMesh.get(), nullptr);
    }
};

TEST_F(WorkshopPlacing, AClickWithThePreviewHiddenSetsNothingDownAndKeepsTheKit) {
    // A wall just south of the player: the aim meets its upright face, which takes no preview.
    SceneObject& wall = SceneObject::create("Test Wall");
    wall.transform().setPosition(Vector3(2, 1.5f, -2.2f));
    wall.addComponent<engine::BoxCollider>(Vector3(4, 3, 0.4f));
    step(2);
    startPlacing();
    ASSERT_FALSE(placement().currentObjectToPlaceMesh->activeSelf());

    clickTheMouse();
    EXPECT_TRUE(campfires().empty()) << "a campfire was set down where the player never aimed";
    EXPECT_EQ(kits(), 1);

    // Aimed at the ground again, the same click sets it down there.
    SceneObject::destroy(wall);
    step(5);
    ASSERT_NE(placement().currentObjectToPlaceMesh.get(), nullptr);
    ASSERT_TRUE(placement().currentObjectToPlaceMesh->activeSelf());
    clickTheMouse();
    ASSERT_EQ(campfires().size(), 1u);
    const Vector3 at = campfires().front()->transform().position();
    EXPECT_NEAR(at.x, 2, 0.1f);
    EXPECT_LT(at.z, -2.0f);
    EXPECT_EQ(kits(), 0);
}

TEST_F(WorkshopPlacing, ACampfireSetDownIsThereAgainAfterTheLoad) {
    startPlacing();
    tap(content::kWorkshopTurnRightKey);
    clickTheMouse();
    ASSERT_EQ(campfires().size(), 1u);
    const Vector3 at = campfires().front()->transform().position();
    const Vector3 turn = campfires().front()->transform().eulerAngles();
    tap(content::kWorkshopPlaceKey);
    ASSERT_EQ(kits(), 0);

    saveFromThePauseMenu();
    loadFromThePauseMenu();
    step(10);

    const std::vector<craftedObjectPlacedHelper*> standing = campfires();
    ASSERT_EQ(standing.size(), 1u) << "the campfire set down before the save is gone";
    const engine::Transform& fire = standing.front()->transform();
    EXPECT_NEAR((fire.position() - at).magnitude(), 0, 0.01f);
    EXPECT_NEAR(fire.eulerAngles().y, turn.y, 0.5f);
    EXPECT_NEAR(turn.y, 90, 0.5f);
    // Set down as the player left it: he can pick it up again.
    EXPECT_TRUE(standing.front()->isObjectPlaced());
    EXPECT_EQ(standing.front()->objectName, content::kCampfireKit);
    EXPECT_EQ(kits(), 0);
}

// Each kind the workshop sets down, set down with the mouse and taken back with the take-back key,
// standing a little further east each time: one unit back in the bag, the object gone, and the
// next clicks set it down again. The work lamp goes last, when the bag holds nothing else to
// place and no preview is shown: the take-back ray aims at what stands.
TEST_F(WorkshopPlacing, EveryKindSetDownIsTakenBackTheLastOneToo) {
    auto* inventory = part<inventoryManager>();
    inventory->tryToPickUpObjectByName(content::kGeneratorKit, 1);
    inventory->tryToPickUpObjectByName(content::kWorkLampKit, 1);
    step(5);
    const auto carried = [inventory](const char* kit) {
        return std::max(0, inventory->getInventoryObjectAmountByName(kit));
    };
    const auto standing = [](const char* kit) {
        int n = 0;
        for (craftedObjectPlacedHelper* placed : campfires()) n += placed->objectName == kit;
        return n;
    };
    startPlacing();
    float x = 2;
    for (const char* kit : {content::kCampfireKit, content::kGeneratorKit, content::kWorkLampKit}) {
        SCOPED_TRACE(kit);
        player->transform().setPosition(Vector3(x, player->transform().position().y, -1.5f));
        x += 1.3f;
        step(5);
        chooseToPlace(kit);
        clickTheMouse();
        ASSERT_EQ(standing(kit), 1);
        ASSERT_EQ(carried(kit), 0);
        if (kit == content::kWorkLampKit) {
            EXPECT_EQ(placement().currentObjectToPlaceMesh.get(), nullptr)
                << "the bag holds nothing more to place";
        }

        tap(content::kWorkshopTakeBackKey);
        EXPECT_EQ(standing(kit), 0) << "the take-back key left it standing";
        EXPECT_EQ(carried(kit), 1);
        clickTheMouse();  // the one taken back is the preview again
        clickTheMouse();
        EXPECT_EQ(standing(kit), 1);
        EXPECT_EQ(carried(kit), 0);
    }
    // The last one set down is taken back too.
    tap(content::kWorkshopTakeBackKey);
    EXPECT_EQ(standing(content::kWorkLampKit), 0);
    EXPECT_EQ(carried(content::kWorkLampKit), 1);
}

// A generator and a work lamp 2.5 m east of it, placed from their kits with the place key, the
// next-object key and the mouse, and linked with the link key: the generator aimed at, then the
// lamp. Placing has ended.
class WorkshopLinks : public WorkshopPlacing {
  protected:
    Vector3 generatorStand, lampStand;
    void standAt(const Vector3& at) {
        player->transform().setPosition(at);
        step(5);
    }
    void placeAndLinkTheGeneratorAndTheLamp() {
        part<inventoryManager>()->tryToPickUpObjectByName(content::kGeneratorKit, 1);
        part<inventoryManager>()->tryToPickUpObjectByName(content::kWorkLampKit, 1);
        step(5);
        const float y = player->transform().position().y;
        generatorStand = Vector3(2, y, -1.5f);
        lampStand = Vector3(4.5f, y, -1.5f);
        // The place key chooses the campfire kit first; the next-object key the generator, then
        // the lamp once the generator is down.
        startPlacing();
        chooseToPlace(content::kGeneratorKit);
        clickTheMouse();
        ASSERT_EQ(engine::findObjectsOfType<energyStationSystem>().size(), 1u);
        // Taken up again and set down anew: the number the first one took is given to nothing
        // the save keeps, so a load numbers the stations apart from the numbers they were saved
        // under.
        tap(content::kWorkshopTakeBackKey);
        ASSERT_TRUE(engine::findObjectsOfType<energyStationSystem>().empty());
        clickTheMouse();  // the generator taken up is the preview again
        clickTheMouse();
        ASSERT_EQ(engine::findObjectsOfType<energyStationSystem>().size(), 1u);
        standAt(lampStand);
        chooseToPlace(content::kWorkLampKit);
        clickTheMouse();
        ASSERT_EQ(engine::findObjectsOfType<simpleDeviceStationSystem>().size(), 1u);
        EXPECT_EQ(kits(), 1) << "the campfire kit stays in the bag";

        tap(content::kCancelPlacementKey);
        standAt(generatorStand);
        tap(content::kWorkshopLinkKey);
        standAt(lampStand);
        tap(content::kWorkshopLinkKey);
        tap(content::kCancelPlacementKey);
        ASSERT_FALSE(placement().placementActive);
    }
    static void expectLinked(const char* when) {
        SCOPED_TRACE(when);
        const auto generators = engine::findObjectsOfType<energyStationSystem>();
        const auto lamps = engine::findObjectsOfType<simpleDeviceStationSystem>();
        ASSERT_EQ(generators.size(), 1u);
        ASSERT_EQ(lamps.size(), 1u);
        energyStationSystem& generator = *generators.front();
        simpleDeviceStationSystem& lamp = *lamps.front();
        EXPECT_EQ(generator.stationOnOutput(), &lamp) << "the generator feeds nothing";
        EXPECT_TRUE(lamp.stationActive) << "the work lamp is not powered";
        EXPECT_TRUE(lamp.isConnectedTo(&generator));
        EXPECT_TRUE(generator.isConnectedTo(&lamp));
        EXPECT_EQ(lamp.stationOnOutput(), nullptr);
        ASSERT_NE(generator.outputSocket.get(), nullptr);
        EXPECT_EQ(generator.outputSocket->currentTargetTransform.get(),
                  &lamp.inputSocket->transform())
            << "the link's line does not end at the lamp";
        EXPECT_NEAR(lamp.transform().position().x, 4.5f, 0.1f);
    }
};

TEST_F(WorkshopLinks, AGeneratorLinkedToAWorkLampStillPowersItAfterEveryLoad) {
    placeAndLinkTheGeneratorAndTheLamp();
    expectLinked("linked by hand");
    // A load sets the two down again under new numbers: a second save and load finds the link
    // by those.
    for (const char* when : {"after the first load", "after the second load"}) {
        saveFromThePauseMenu();
        loadFromThePauseMenu();
        step(10);
        expectLinked(when);
    }
}

TEST_F(WorkshopLinks, TheUnlinkKeyAtTheLampPutsItOutAndTheLinkKeyLightsItAgain) {
    placeAndLinkTheGeneratorAndTheLamp();
    tap(content::kWorkshopPlaceKey);
    ASSERT_TRUE(placement().placementActive);
    tap(content::kCancelPlacementKey);  // no preview: the keys aim at what stands
    tap(content::kWorkshopUnlinkKey);
    simpleDeviceStationSystem& lamp = *engine::findObjectsOfType<simpleDeviceStationSystem>()[0];
    energyStationSystem& generator = *engine::findObjectsOfType<energyStationSystem>()[0];
    EXPECT_FALSE(lamp.stationActive) << "the unlinked lamp is still powered";
    EXPECT_EQ(generator.stationOnOutput(), nullptr);
    EXPECT_FALSE(lamp.isConnectedTo(&generator));

    standAt(generatorStand);
    tap(content::kWorkshopLinkKey);
    standAt(lampStand);
    tap(content::kWorkshopLinkKey);
    expectLinked("linked again");
}

TEST_F(WorkshopLinks, TheLinkIsThereAgainAfterALevelDoorAndTheWayBack) {
    placeAndLinkTheGeneratorAndTheLamp();
    walkThroughTheDoorTo(content::kCompoundLevel, 2);
    EXPECT_TRUE(engine::findObjectsOfType<energyStationSystem>().empty());
    walkThroughTheDoorTo(content::kCourseLevel, 1);
    step(10);
    expectLinked("back in the course");
}

TEST_F(WorkshopPlacing, ThePlacementKeysCancelAndChooseTheObjectToPlace) {
    startPlacing();
    auto preview = [this] { return placement().currentObjectToPlaceMesh.get() != nullptr; };
    tap(content::kCancelPlacementKey);
    EXPECT_FALSE(preview()) << "cancel takes the preview away";
    EXPECT_TRUE(placement().placementActive) << "and leaves the placing on";
    tap(content::kNextObjectToPlaceKey);
    ASSERT_TRUE(preview()) << "next chooses the campfire kit again";
    step(5);
    EXPECT_TRUE(placement().currentObjectToPlaceMesh->activeSelf())
        << "the preview chosen after a cancel does not follow the aim";
    tap(content::kCancelPlacementKey);
    tap(content::kPreviousObjectToPlaceKey);
    EXPECT_TRUE(preview()) << "previous chooses it too";
    // The turn keys turn the preview a quarter at a time, either way round.
    const auto yaw = [this] {
        return placement().currentObjectToPlaceMesh->transform().eulerAngles().y;
    };
    tap(content::kWorkshopTurnRightKey);
    tap(content::kWorkshopTurnRightKey);
    EXPECT_NEAR(yaw(), 180, 0.5f);
    tap(content::kWorkshopTurnLeftKey);
    EXPECT_NEAR(yaw(), 90, 0.5f);
    tap(content::kCancelPlacementKey);
    tap(content::kCancelPlacementKey);
    EXPECT_FALSE(placement().placementActive) << "cancel without a preview ends the placing";
    EXPECT_EQ(kits(), 1);
}

}  // namespace
