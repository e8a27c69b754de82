// The requests that ability, power and map pickups send are answered: the named ability is
// enabled, the named general power's enable list runs, and the chosen map parts are revealed.
#include <gtest/gtest.h>

#include "src/character/playerComponentsManager.h"
#include "src/items/pickupKinds/abilityPickup.h"
#include "src/items/pickupKinds/mapPickup.h"
#include "src/items/pickupKinds/powerPickup.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/powers/abilities/abilityInfo.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/energyPowers/powersAndAbilitiesSystem.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapZoneUnlocker.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Sends the requests of ability, power and map pickups to the real systems that answer them. Each
// test builds one such system, places a pickup through pickup(), sets the name or parts it asks
// for, takes a step and then calls take(). The results are read from the system itself, not from
// messages.
class PickupServices : public ItemsScene {
  protected:
    template <typename Kind>
    std::pair<pickUpObject*, Kind*> pickup(const std::string& name) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(engine::Vector3(20, 0, 0));
        auto& p = o.addComponent<pickUpObject>();
        p.amount = 1;
        p.setPickupOptionAsButton();
        auto& k = o.addComponent<Kind>();
        return {&p, &k};
    }
    // The trigger check tells the pickup who is near before the button press, which carries no
    // character of its own.
    static void take(pickUpObject& p, const itemsCharacter& hero) {
        p.checkTriggerInfoByGameObject(hero.object);
        p.pickObjectByButton();
    }
};

TEST_F(PickupServices, anAbilityPickupEnablesOnlyTheFirstAbilityOfItsName) {
    itemsCharacter hero = character();
    auto& abilities = hero.object->addComponent<playerAbilitiesSystem>();
    hero.object->getComponent<playerComponentsManager>()->mainPlayerAbilitiesSystem = &abilities;
    std::vector<abilityInfo*> list;
    // Two abilities share the name Dash, to show that the request stops at the first match and
    // leaves the second disabled.
    for (const char* name : {"Shield", "Dash", "Dash"}) {
        auto& a = object(name, &hero.object->transform()).addComponent<abilityInfo>();
        a.Name = name;
        // Starts hidden from the wheel, so the test can see that enabling an ability also makes it
        // selectable there.
        a.abilityCanBeShownOnWheelSelection = false;
        abilities.abilityInfoList.push_back(&a);
        list.push_back(&a);
    }
    auto [p, kind] = pickup<abilityPickup>("Dash Orb");
    kind->abilityName = "Dash";
    step(1);
    take(*p, hero);
    EXPECT_FALSE(list[0]->abilityEnabled);
    EXPECT_TRUE(list[1]->abilityEnabled && list[1]->abilityCanBeShownOnWheelSelection);
    EXPECT_FALSE(list[2]->abilityEnabled);
    EXPECT_FALSE(list[1]->isCurrentAbility);  // enabled, not made current

    // Disabling by name undoes both changes: the ability is off and gone from the wheel.
    abilities.disableAbilityByName("Dash");
    EXPECT_FALSE(list[1]->abilityEnabled || list[1]->abilityCanBeShownOnWheelSelection);
}

TEST_F(PickupServices, aPowerPickupRunsTheEnableListOfThePowerInTheCharactersChildren) {
    itemsCharacter hero = character();
    // The power system sits on a child object and is not entered in the registry, so the pickup
    // has to find it by searching the character's children.
    auto& powers =
        object("Powers", &hero.object->transform()).addComponent<powersAndAbilitiesSystem>();
    std::vector<std::string> calls;
    for (const char* name : {"Glide", "Night Vision"}) {
        powers.powerInfoList.push_back({});
        // Taken after the push and used within the same pass, because a later push may move the
        // elements.
        auto& info = powers.powerInfoList.back();
        info.Name = name;
        const std::string n = name;
        // The name is captured by value, since n ends with each pass of the loop. The call list is
        // captured by reference and outlives the calls made below.
        info.eventToEnable.addListener([&calls, n] { calls.push_back("on " + n); });
        info.eventToDisable.addListener([&calls, n] { calls.push_back("off " + n); });
    }
    auto [p, kind] = pickup<powerPickup>("Goggles");
    kind->powerName = "Night Vision";
    auto [other, otherKind] = pickup<powerPickup>("Nothing");
    otherKind->powerName = "Flight";  // no such power: nothing happens
    step(1);
    take(*p, hero);
    take(*other, hero);
    // One entry for two pickups: Glide was not touched, and the unknown Flight ran nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"on Night Vision"}));
    powers.disableGeneralPower("Night Vision");
    EXPECT_EQ(calls.back(), "off Night Vision");
}

TEST_F(PickupServices, aMapPickupRevealsTheChosenPartsOfEnabledFloorsOnly) {
    itemsCharacter hero = character();
    auto& creator = object("Map Creator").addComponent<mapCreator>();
    // One building with two floors of two parts each, all hidden.
    mapCreator::buildingInfo building;
    // Keeps the parts in the order floor 0 then floor 1, which is the order of the expected values
    // at the end.
    std::vector<mapTileBuilder*> parts;
    for (int f = 0; f < 2; ++f) {
        mapCreator::floorInfo floor;
        for (int i = 0; i < 2; ++i) {
            auto& part = object("Part " + std::to_string(f) + std::to_string(i))
                             .addComponent<mapTileBuilder>();
            part.mapPartEnabled = false;
            part.tileVisible = false;
            floor.mapTileBuilderList.push_back(&part);
            parts.push_back(&part);
        }
        // The floor is stored as a copy, so its parts are added first. The same holds for the
        // building and its floors.
        building.buildingFloorsList.push_back(floor);
    }
    creator.buildingList.push_back(building);

    auto [p, kind] = pickup<mapPickup>("Map Scrap");
    auto& unlocker = p->sceneObject().addComponent<mapZoneUnlocker>();
    unlocker.mapCreatorManager = &creator;
    mapZoneUnlocker::buildingInfo chosen;
    // Floor 0 takes part with its second part; floor 1 is off although its parts are chosen;
    // a third floor the map does not have is skipped.
    chosen.buildingFloorsList = {{"Ground", true, {{"Hall", false, {}}, {"Store", true, {}}}},
                                 {"Upper", false, {{"A", true, {}}, {"B", true, {}}}},
                                 {"Roof", true, {{"C", true, {}}}}};
    // The chosen names, such as Hall and Store, match none of the part objects, so floors and
    // parts are paired by their position in the lists.
    unlocker.buildingList.push_back(chosen);
    step(1);
    take(*p, hero);
    std::vector<bool> revealed;
    for (mapTileBuilder* part : parts)
        revealed.push_back(part->mapPartEnabled && part->tileVisible);
    // With two parts to a floor, Store is at 0 * 2 + 1 = 1, the one true value. A part counts as
    // revealed when it is both enabled and visible.
    EXPECT_EQ(revealed, (std::vector<bool>{false, true, false, false}));
}

}  // namespace
