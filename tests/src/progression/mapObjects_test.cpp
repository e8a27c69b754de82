// Map objects: registration through the map creator onto a player's map, re-registration with
// another icon type, the floor an object is put on, icons hidden until their map part is
// revealed, removal, and objects moved to another building and floor by a trigger.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rectTransform.h"
#include "src/progression/map/addMapObjectInformation.h"
#include "src/progression/map/buildingAndFloorObjectInfoSystem.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapWindowPanel.h"
#include "src/progression/screenObjectivesSystem.h"
#include "tests/src/progression/mapObjectsScene.h"

namespace {

using map_testing::MapObjectsScene;

using engine::SceneObject;
using engine::Vector3;

// Objects are described through component fields or a direct call to the creator, which passes
// them to the maps it lists; each map keeps its own entries, and those are what the tests inspect.
// A component reads its settings when it registers on its first frame, so they are set before the
// step. An entry is separate from its icon and can outlive it or exist without one. Later frames
// carry delayed work, such as hiding icons of unrevealed parts and completing destruction, so the
// number of steps before a check matters.
TEST_F(MapObjectsScene, ARegisteredObjectGetsAnIconAndAReRegistrationKeepsItsEntry) {
    mapObjectInformation& door = mapObject("Door", "Door");
    door.floorIndex = 1;
    door.assignID(7);
    mapObjectInformation& crate = mapObject("Crate", "Objective");
    step(1);
    ASSERT_EQ(map->mapObjects.size(), 2u);
    // Keeps hold of this entry so that it can be compared later with whatever then stands in the
    // list.
    const auto entry = map->mapObjects[0];
    EXPECT_EQ(entry->name, "Door");
    EXPECT_EQ(entry->floorNumber, 1);
    EXPECT_TRUE(entry->hasFloorAssigned);
    EXPECT_EQ(entry->ID, 7);
    EXPECT_EQ(entry->mapPartIndex, -1) << "not part of a map part";
    ASSERT_TRUE(entry->mapIcon);
    EXPECT_EQ(entry->mapIcon->sceneObject().name(), "Door Icon (Door)");
    EXPECT_EQ(entry->mapIcon->parent(), map->mapWindow.get());

    // Another icon type: a new icon, the same entry in the same place; the component's own
    // type name stays, and registering again goes back to it.
    const engine::Ref<SceneObject> oldIcon(&entry->mapIcon->sceneObject());
    // Cleared by hand so that finding them true again proves that the new registration set them.
    entry->isActivated = entry->mapPartOwnerFound = false;
    door.addMapObject("Objective");
    step(1);
    EXPECT_FALSE(oldIcon);
    ASSERT_EQ(map->mapObjects.size(), 2u);
    EXPECT_EQ(map->mapObjects[0], entry);
    EXPECT_EQ(entry->typeName, "Objective");
    EXPECT_TRUE(entry->isActivated && entry->mapPartOwnerFound);
    EXPECT_EQ(entry->floorNumber, 1);
    EXPECT_EQ(door.typeName, "Door");
    // Registers at once, without a step, and reads the component's own type name, which the call
    // with another type left alone.
    door.createMapIconInfo();
    EXPECT_EQ(entry->typeName, "Door");
    // The crate still being second shows that the door was updated in place, not removed and
    // appended.
    EXPECT_EQ(map->mapObjects[1]->mapObject.get(), &crate.sceneObject());
}

TEST_F(MapObjectsScene, TheFloorComesFromTheSettingsOrFromHeight) {
    // Halfway between the floors: the earlier floor wins.
    mapObjectInformation& byHeight = mapObject("Lamp", "Objective", Vector3(0, 2, 0));
    // Height takes precedence over the index set next. At height 2 the lamp is 2 from either floor
    // and the tie gives index 0, so a result of 1 would mean that the setting had been used.
    byHeight.calculateFloorAtStart = true;
    byHeight.floorIndex = 1;
    mapObjectInformation& everywhere = mapObject("Beacon", "Objective", Vector3(0, 4, 0));
    // It stands exactly at the upper floor's height, so having no floor shows that its height was
    // not consulted.
    everywhere.visibleInAllFloors = true;
    mapObjectInformation& badFloor = mapObject("Lost", "Objective");
    // Valid indexes here are 0 and 1. An index out of range is warned about, and the object still
    // gets an entry, without a floor.
    badFloor.floorIndex = 5;
    // An object without a registration component is put on the floor nearest in height.
    SceneObject& plain = object("Plain");
    plain.transform().setPosition(Vector3(0, 3.5f, 0));
    // This call adds the entry immediately while the components wait for the frame, which is why
    // the object created last comes first in the list.
    creator->addMapObject(false, false, false, &plain, "Objective", Vector3(), -1, -1, 0, 0, false,
                          false, false, false, nullptr, 0);
    step(1);
    ASSERT_EQ(map->mapObjects.size(), 4u);
    EXPECT_EQ(map->mapObjects[0]->mapObject.get(), &plain);
    // At height 3.5 it is 0.5 from the upper floor and 3.5 from the ground, hence index 1.
    EXPECT_EQ(map->mapObjects[0]->floorIndex, 1);
    EXPECT_EQ(map->getMapObjectEntry(&byHeight.sceneObject())->floorIndex, 0);
    EXPECT_TRUE(map->getMapObjectEntry(&byHeight.sceneObject())->hasFloorAssigned);
    EXPECT_FALSE(map->getMapObjectEntry(&everywhere.sceneObject())->hasFloorAssigned);
    EXPECT_FALSE(map->getMapObjectEntry(&badFloor.sceneObject())->hasFloorAssigned);
    EXPECT_TRUE(log.contains(
        "WARNING: map object for Lost hasn't been configured properly, please check its settings"));
}

TEST_F(MapObjectsScene, AnIconOfAnUnrevealedPartHidesAfterItsCheckUntilThePartIsRevealed) {
    mapObjectInformation& chest = mapObject("Chest", "Objective");
    // Both settings are needed: the flag says that the object belongs to a part, and index 0 picks
    // the hall, which starts unrevealed.
    chest.belongToMapPart = true;
    chest.mapPartIndex = 0;
    chest.assignID(12);
    mapObjectInformation& other = mapObject("Other", "Objective");
    // The flag stays off here, so the index is ignored and the entry holds -1 instead of 3.
    other.mapPartIndex = 3;
    step(1);
    auto* entry = map->getMapObjectEntry(&chest.sceneObject());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isActivated) << "shown until the delayed check";
    EXPECT_EQ(map->getMapObjectEntry(&other.sceneObject())->mapPartIndex, -1);
    // The check that hides the icon comes some frames after registration; these steps let it run.
    step(2);
    EXPECT_FALSE(entry->isActivated);
    EXPECT_FALSE(entry->mapPartOwnerFound);
    // Revealing the part updates the icons belonging to it during the call, so no step follows.
    hall->enableMapPart();
    EXPECT_TRUE(entry->isActivated && entry->mapPartOwnerFound);
}

TEST_F(MapObjectsScene, BadTypesAreReportedAndAMapWithoutItsPanelIgnoresRegistrations) {
    mapObjectInformation& unnamed = mapObject("Unnamed", "");
    mapObjectInformation& unknown = mapObject("Odd", "Spaceship");
    auto& bare = objectWith<mapSystem>("Bare Map");
    // Listed by hand so that registrations do reach this map; its empty list at the end then means
    // that it ignored them, not that it was never told.
    creator->mapSystemList.push_back(&bare);
    step(1);
    EXPECT_TRUE(
        log.contains("WARNING: map object information not properly configured in object Unnamed"));
    // The two bad types end differently: an empty name is refused outright, while an unknown one
    // still makes an entry.
    EXPECT_FALSE(map->getMapObjectEntry(&unnamed.sceneObject()));
    auto* odd = map->getMapObjectEntry(&unknown.sceneObject());
    ASSERT_TRUE(odd) << "kept without an icon";
    EXPECT_FALSE(odd->mapIcon);
    EXPECT_TRUE(log.contains(
        "WARNING: the icon type Spaceship is not configured in the map icon manager, check the "
        "configuration in the map system inspector"));
    EXPECT_TRUE(bare.mapObjects.empty());
}

TEST_F(MapObjectsScene, RemovalTakesTheIconAndWhatTheObjectAskedFor) {
    mapObjectInformation& target = mapObject("Target", "Objective");
    mapObjectInformation& kept = mapObject("Kept", "Objective");
    // With this off, removal takes the object from the map but leaves its component in place.
    kept.removeComponentWhenObjectiveReached = false;
    SceneObject& mark = object("Mark Object");
    // The mark has no registration component; removing it destroys the whole object, not just a
    // component.
    creator->addMapObject(true, true, false, &mark, "Mark", Vector3(), -1, -1, 0, 0, false, false,
                          false, false, nullptr, 0);
    step(1);
    // Taken before the removal, since the entry that leads to the icon will be gone afterwards.
    // The Refs then tell whether their targets were destroyed.
    const engine::Ref<SceneObject> targetIcon(
        &map->getMapObjectEntry(&target.sceneObject())->mapIcon->sceneObject());
    const engine::Ref<mapObjectInformation> targetInfo(&target);
    const engine::Ref<SceneObject> markObject(&mark);
    creator->removeMapObject(&target.sceneObject(), false);
    creator->removeMapObject(&kept.sceneObject(), false);
    creator->removeMapObject(&mark, false);
    // Lets the requested destruction finish before the Refs are read.
    step(1);
    EXPECT_TRUE(map->mapObjects.empty());
    EXPECT_FALSE(targetIcon);
    EXPECT_FALSE(targetInfo) << "the component goes once the objective is reached";
    EXPECT_TRUE(kept.sceneObject().getComponent<mapObjectInformation>());
    EXPECT_FALSE(markObject) << "a mark exists only for the map";
}

TEST_F(MapObjectsScene, ADestroyedObjectLeavesTheMapUnlessTheGameIsPaused) {
    mapObjectInformation& a = mapObject("A", "Objective");
    mapObjectInformation& b = mapObject("B", "Objective");
    step(1);
    // The creator is not asked to remove anything: the object's own destruction has to clear its
    // entry.
    engine::Object::destroy(&a.sceneObject());
    step(1);
    ASSERT_EQ(map->mapObjects.size(), 1u);
    // A time scale of zero is the paused state. Destruction still goes ahead, but the entry stays,
    // so a map entry can outlast its object.
    engine::Time::setTimeScale(0);
    engine::Object::destroy(&b.sceneObject());
    step(1);
    // The scale is shared by the whole engine, so it is put back before later frames depend on it.
    engine::Time::setTimeScale(1);
    EXPECT_EQ(map->mapObjects.size(), 1u);
}

TEST_F(MapObjectsScene, AReachedMarkerWithoutMapIconGetsOnlyAScreenMarker) {
    auto& markers = objectWith<screenObjectivesSystem>("Screen Objectives Manager");
    screenObjectivesSystem::objectiveIconElement icon;
    // The same text as the type name of the object below, so that the marker system has an icon
    // for it.
    icon.name = "Objective";
    markers.objectiveIconList.push_back(icon);
    mapObjectInformation& spot = mapObject("Spot", "Objective");
    spot.disableWhenPlayerHasReached = true;
    // Without a map icon no map entry is made, yet the screen marker is still added.
    spot.showMapWindowIcon = false;
    step(1);
    EXPECT_TRUE(map->mapObjects.empty());
    ASSERT_EQ(markers.objectiveList.size(), 1u);
    EXPECT_EQ(markers.objectiveList[0].mapObject.get(), &spot.sceneObject());
    EXPECT_TRUE(log.contains(
        "[MarkerDiag] mapObjectInformation.createMapIconInfo obj=Spot typeName='Objective' "
        "mapCreator=False screenMgr=True IsQuitting=False"));
}

TEST_F(MapObjectsScene, ATriggerMovesAMovableObjectToItsFloorAndRaisesItsFloorEvents) {
    mapObjectInformation& cart = mapObject("Cart", "Objective");
    // Marks the object as one that may be moved to another building and floor, which the trigger
    // is about to do.
    cart.canChangeBuildingAndFloor = true;
    cart.useEventsOnChangeFloor = true;
    cart.useEventOnEnabledFloor = cart.useEventOnDisabledFloor = true;
    std::vector<std::string> events;
    cart.evenOnEnabledFloor.addListener([&] { events.push_back("shown floor"); });
    cart.evenOnDisabledFloor.addListener([&] { events.push_back("other floor"); });
    step(1);
    auto& trigger = objectWith<buildingAndFloorObjectInfoSystem>("Trigger Dynamic Object");
    trigger.setBuildingFloorInfo(&buildingRoot->transform(), &upper->transform(), creator);
    // The order matters: the first message names the object and the second applies the trigger's
    // building and floor to it. The methods are reached by name, so renaming one would not show up
    // at compile time.
    trigger.sceneObject().sendMessage("setCurrentObjectToChangeBuildingInfo", &cart.sceneObject());
    trigger.sceneObject().sendMessage("setBuildingAndFloorInfoToObject");
    auto* entry = map->getMapObjectEntry(&cart.sceneObject());
    ASSERT_TRUE(entry);
    EXPECT_EQ(cart.getFloorIndex(), 1);
    // The component and the map entry each store the floor, and the move has to update both.
    EXPECT_EQ(entry->floorIndex, 1);
    EXPECT_EQ(entry->floorNumber, 1);
    // The whole list is compared: one event from the move, and none from the registration before
    // it.
    EXPECT_EQ(events, (std::vector<std::string>{"other floor"})) << "the map shows the ground";
    // The player's map moving to that floor raises the shown-floor event.
    map->currentFloorIndex = 1;
    // Brings the rest of the map into line with the new index in one call: the event is raised and
    // the ground floor hidden without a step.
    map->updateCurrentFloorNumber();
    EXPECT_EQ(events.back(), "shown floor");
    EXPECT_FALSE(ground->activeSelf());
}

TEST_F(MapObjectsScene, ARunTimeMapIconTakesANewIDAndRegistersOnItsFirstFrame) {
    SceneObject& barrel = object("Barrel");
    auto& adder = barrel.addComponent<addMapObjectInformation>();
    adder.activateAtStart = true;
    adder.addMapIcon = true;
    adder.mapObjectName = "Fuel Barrel";
    adder.mapObjectTypeName = "Door";
    adder.description = "Fuel for the generator";
    // Two frames are needed: the adder creates the component during the first, and the component
    // registers on its own first frame after that.
    step(2);
    auto* info = barrel.getComponent<mapObjectInformation>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ID, 2);
    EXPECT_EQ(info->typeName, "Door");
    EXPECT_EQ(info->description, "Fuel for the generator");
    auto* entry = map->getMapObjectEntry(&barrel);
    ASSERT_TRUE(entry);
    // The entry takes the name given to the adder, not the scene object's name, Barrel.
    EXPECT_EQ(entry->name, "Fuel Barrel");

    // An existing component is registered at once only when asked.
    SceneObject& post = object("Post");
    auto& postInfo = post.addComponent<mapObjectInformation>();
    // Keeps the component from registering by itself, so an entry for this object can come only
    // from the adder.
    postInfo.activateAtStart = false;
    postInfo.typeName = "Door";
    auto& postAdder = post.addComponent<addMapObjectInformation>();
    postAdder.addMapIcon = true;
    postAdder.mapObjectInformationManager = &postInfo;
    // With the component already there and the option below still off, this call leaves the map
    // unchanged. The same call with the option on registers it without a step.
    postAdder.activateMapObject();
    EXPECT_FALSE(map->getMapObjectEntry(&post));
    postAdder.callCreateMapIconInfoIfComponentExists = true;
    postAdder.activateMapObject();
    EXPECT_TRUE(map->getMapObjectEntry(&post));
}

}  // namespace
