// Placed machines: materials zones and their refill, an extraction station taking from the
// zones into a bank or as packed pickups, energy from a linked energy station, a process station
// turning ore into ingots, and a powered device switched by its input link.
#include <string>
#include <vector>

#include "engine/core/objectQueries.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/craftingSocket.h"
#include "src/items/stations/energyStationSystem.h"
#include "src/items/stations/materialExtractionStationSystem.h"
#include "src/items/stations/materialExtractionStationUISystem.h"
#include "src/items/stations/materialsZoneSystem.h"
#include "src/items/stations/processStationSystem.h"
#include "src/items/stations/simpleDeviceStationSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Ore and ingots are catalog items of the demo game standing in for raw and refined material.
const std::string kOre = content::kBattery;
const std::string kIngot = content::kFuelCan;

// Places zones, banks and machines in a scene and runs them in fixed steps, 60 to a second, so a
// wait such as step(70) covers just over one second of work. Material moves from a zone or a
// source bank through a station into another bank or into pickups, and the tests read the amounts
// at both ends. Energy reaches a station through link, which runs the hooks on the two sides in a
// set order. Several tests stop between two work intervals on purpose, so changing a rate means
// changing the step counts with it.
class Stations : public ItemsScene {
  protected:
    void SetUp() override { buildCatalog(); }

    // Makes a zone with a single ore entry that gives perExtraction units every rate seconds. The
    // maximum equals the starting amount, so a refill would bring back what it began with.
    materialsZoneSystem& zone(const std::string& name, float x, int amount, int perExtraction,
                              float rate) {
        auto& z = objectWith<materialsZoneSystem>(name);
        z.transform().setPosition(engine::Vector3(x, 0, 0));
        z.materialExtractionAmount = perExtraction;
        z.materialExtractionRate = rate;
        materialsZoneSystem::materialZoneInfo ore;
        ore.materialName = kOre;
        ore.materialAmount = amount;
        ore.maxMaterialAmount = amount;
        z.materialZoneInfoList.push_back(ore);
        return z;
    }
    inventoryBankSystem& bank(const std::string& name) {
        auto& b = objectWith<inventoryBankSystem>(name);
        b.useInventoryFromThisBank = true;
        return b;
    }
    // The station is given no zone and has to locate one itself. A null bank is allowed, for the
    // case where the material is spawned as pickups.
    materialExtractionStationSystem& extractor(inventoryBankSystem* into) {
        auto& s = objectWith<materialExtractionStationSystem>("Extractor");
        s.mainInventoryBankSystem = into;
        return s;
    }
    // Links the output of `from` to the input of `to` as placement does.
    static void link(craftingStationSystem& from, craftingStationSystem& to) {
        // The sending station must already have an output socket, as it is used unchecked. The
        // output hook runs first, then the input hook of the receiver.
        from.outputSocket->assignCraftingStationSystem(&to);
        from.checkStateOnSetOuput();
        to.checkStateOnSetInput();
    }
    craftingSocket& socket(const std::string& name) { return objectWith<craftingSocket>(name); }
};

TEST_F(Stations, anExtractorTakesEveryUnitAndMoreThenMarksTheZoneEmptyAndStops) {
    materialsZoneSystem& vein = zone("Vein", 2, 10, 3, 1);
    inventoryBankSystem& store = bank("Store");
    materialExtractionStationSystem& station = extractor(&store);
    auto& display = objectWith<materialExtractionStationUISystem>("Display");
    display.mainMaterialExtractionStationSystem = &station;
    display.materialsZonesStateText = &display.sceneObject().addComponent<engine::Text>();
    step(1);
    station.setExtractionActiveState(true);
    display.setExtractionActiveState(true);
    EXPECT_EQ(vein.materialExtractionStationsActive, 1);
    // 80 steps are about 1.3 seconds, so one extraction is done: 3 units in the bank and 10 - 3 =
    // 7 left in the zone.
    step(80);
    EXPECT_EQ(store.getInventoryObjectAmountByName(kOre), 3);
    EXPECT_EQ(display.materialsZonesStateText->text,
              "Material Zones Located Info\nStation 1 : 7\n");
    // 320 steps in all give time for the four extractions, at about 1, 2, 3 and 4 seconds.
    step(4 * 60);
    // 3, 3, 3 and 3: the last extraction takes more than was left.
    EXPECT_EQ(store.getInventoryObjectAmountByName(kOre), 12);
    // The amount is not held at zero: 10 - 4 * 3 = -2. The test for an empty zone therefore has to
    // accept negative amounts too.
    EXPECT_EQ(vein.materialZoneInfoList[0].materialAmount, -2);
    EXPECT_TRUE(vein.isMaterialsZoneEmpty());
    EXPECT_FALSE(vein.isMaterialsZoneEnabled());
    // The station switched itself off and gave up its place in the zone's count; nothing here
    // turned it off.
    EXPECT_FALSE(station.stationActive);
    EXPECT_EQ(vein.materialExtractionStationsActive, 0);
}

TEST_F(Stations, packedPickupsAreSpawnedOnceAPackIsFullAndTheRestIsKept) {
    zone("Vein", 2, 100, 2, 0.5f);
    materialExtractionStationSystem& station = extractor(nullptr);
    // There is no bank, so the extracted material has to go out as pickups.
    station.spawnExtractedObjects = true;
    station.packExtractedObjectsBeforeSpawn = true;
    station.minAmountToPackToSpawn = 5;
    step(1);
    station.setExtractionActiveState(true);
    step(70);  // two extractions: 4 collected
    EXPECT_TRUE(engine::findObjectsOfType<pickUpObject>().empty());
    step(30);  // the third: 6 collected, a pack of 5 spawned
    std::vector<pickUpObject*> packs = engine::findObjectsOfType<pickUpObject>();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]->amount, 5);
    ASSERT_EQ(station.extractedMaterialInfoList.size(), 1u);
    // 6 collected less the pack of 5 leaves 1, which stays in the station towards the next pack.
    EXPECT_EQ(station.extractedMaterialInfoList[0].materialAmount, 1);
}

TEST_F(Stations, aZoneOfOnlyForbiddenMaterialsIsPassedOverAlsoAfterARefill) {
    materialsZoneSystem& vein = zone("Vein", 2, 10, 1, 0.2f);
    // A distinct ID makes the zone recognisable in the station's ignore list.
    vein.materialZoneID = 4;
    inventoryBankSystem& store = bank("Store");
    materialExtractionStationSystem& station = extractor(&store);
    station.stationCanOnlyExtractCustomMaterialList = true;
    // The zone holds only ore and the station may take only ingots, so nothing in the zone is
    // allowed.
    station.customMaterialListToExtract = {kIngot};
    step(1);
    station.setExtractionActiveState(true);
    // Half a second, which is more than two intervals of 0.2, so the station has had its chance to
    // extract.
    step(30);
    EXPECT_EQ(station.materialZonesSystemsIDToIgnoreList, std::vector<int>{4});
    EXPECT_FALSE(station.stationActive);
    vein.refillMaterialsZone();
    station.setExtractionActiveState(true);
    step(30);
    // -1 means the bank never received any ore, even after the refill and the second start.
    EXPECT_EQ(store.getInventoryObjectAmountByName(kOre), -1);
}

TEST_F(Stations, anEmptyZoneRefillsAfterItsDelayOfRealTimeAlsoWhilePaused) {
    materialsZoneSystem& vein = zone("Vein", 2, 0, 1, 1);
    vein.refillMaterialsZoneAfterDelayOnEmpty = true;
    vein.delayToRefillMaterialsOnEmpty = 30;
    // The helper set the maximum to the starting amount of 0, so without this line a refill would
    // add nothing.
    vein.materialZoneInfoList[0].maxMaterialAmount = 6;
    vein.useEventOnZoneRefilled = true;
    int refills = 0;
    vein.eventOnZoneRefilled.addListener([&] { ++refills; });
    step(1);
    // Asking an empty zone for material gives no pickup but starts the refill delay.
    vein.checkMaterialZoneToExtractExternally();
    EXPECT_TRUE(engine::findObjectsOfType<pickUpObject>().empty());
    EXPECT_TRUE(vein.isMaterialsZoneEmpty());
    EXPECT_TRUE(vein.refillInProcess);
    // With scaled time stopped, only a delay counted in real time can run out: 29 seconds are too
    // few for the 30, and 2 more carry it past.
    engine::Time::setTimeScale(0);
    step(29 * 60);
    EXPECT_EQ(refills, 0);
    step(2 * 60);
    // The time scale is global, so it is put back before the rest of the test goes on.
    engine::Time::setTimeScale(1);
    EXPECT_EQ(refills, 1);
    EXPECT_TRUE(vein.isMaterialsZoneEnabled());
    EXPECT_EQ(vein.getRemainMaterialsAmount(), 6);

    // An infinite entry gives its amount every time and never empties the zone.
    vein.materialZoneInfoList[0].useInfiniteMaterialAmount = true;
    vein.materialExtractionAmount = 2;
    // Five calls at 2 units would take 10 from a stock of 6, so a zone still not empty shows that
    // nothing was deducted.
    for (int i = 0; i < 5; ++i) vein.checkMaterialZoneToExtractExternally();
    EXPECT_EQ(engine::findObjectsOfType<pickUpObject>().size(), 5u);
    EXPECT_FALSE(vein.isMaterialsZoneEmpty());
}

TEST_F(Stations, twoStationsOnOneZoneCountAndOneLeavingKeepsItInProcess) {
    materialsZoneSystem& vein = zone("Vein", 2, 10, 1, 1);
    vein.setMaterialsZoneExtractionInProcessState(true);
    vein.setMaterialsZoneExtractionInProcessState(true);
    EXPECT_EQ(vein.materialExtractionStationsActive, 2);
    EXPECT_FALSE(vein.materialsZoneFull);
    vein.setMaterialsZoneExtractionInProcessState(false);
    EXPECT_TRUE(vein.materialsZoneExtractionInProcess);
    vein.setMaterialsZoneExtractionInProcessState(false);
    // One release more than there were stations: the count goes 2, 1, 0 and then stays at 0
    // instead of turning negative.
    vein.setMaterialsZoneExtractionInProcessState(false);
    EXPECT_EQ(vein.materialExtractionStationsActive, 0);
    EXPECT_FALSE(vein.materialsZoneExtractionInProcess);
}

TEST_F(Stations, aLinkedEnergyStationFeedsTheExtractorAndAnotherKindOfEnergyStopsIt) {
    // The stock is far larger than the test can use up, so the station can stop only for lack of
    // energy.
    zone("Vein", 2, 1000, 1, 0.1f);
    inventoryBankSystem& store = bank("Store");
    materialExtractionStationSystem& station = extractor(&store);
    station.useEnergyToExtract = true;
    // The cap lies above 10 + 50 = 60, so the whole transfer fits.
    station.maxEnergyAmount = 80;
    station.currentEnergyAmount = 10;
    station.useEnergyRate = 1;
    station.energyToUseAmount = 5;
    station.energyObjectName = "Power";
    auto& generator = objectWith<energyStationSystem>("Generator");
    generator.outputSocket = &socket("Generator Out");
    generator.currentEnergyAmount = 50;
    generator.energyName = "Power";
    step(1);
    link(generator, station);
    EXPECT_FLOAT_EQ(station.currentEnergyAmount, 60) << "50 added to the 10 it had";
    EXPECT_EQ(station.currentEnergyStationSystem.get(), &generator);

    generator.useInfiniteEnergy = true;
    link(generator, station);
    EXPECT_TRUE(station.useInfiniteEnergy);
    // Unlinking from the generator's side also has to clear the infinite energy and the assignment
    // on the station.
    generator.checkStateOnRemoveOuput();
    EXPECT_FALSE(station.useInfiniteEnergy);
    EXPECT_FALSE(station.energyStationAssigned);

    generator.useInfiniteEnergy = false;
    generator.energyName = "Steam";
    station.checkEnergyObjectNameOnEnergyStation = true;
    link(generator, station);
    station.setExtractionActiveState(true);
    // The wrong kind of energy does not prevent the start. Without this check the later "not
    // active" would also hold for a station that never ran.
    ASSERT_TRUE(station.stationActive);
    step(70);
    EXPECT_FALSE(station.stationActive) << "steam is not the power it runs on";
    EXPECT_FLOAT_EQ(station.currentEnergyAmount, 0);
}

TEST_F(Stations, aProcessStationTurnsThreeOreIntoAnIngotPerPassAndStopsOnTheRest) {
    craftingBlueprintInfoTemplate ore;
    ore.Name = kOre;
    // Copper wire comes first but is not in the furnace's list, so the furnace has to pass over it
    // and take the second entry, which turns three ore into one ingot.
    ore.processMaterialInfoList = {{"Copper Wire", "wire", 1, 1}, {kIngot, "smelt", 3, 1}};
    craftingBlueprintInfoTemplateData materials;
    materials.craftingBlueprintInfoTemplateList = {&ore};
    inventoryBankSystem& source = bank("Ore Store");
    inventoryBankSystem& products = bank("Ingot Store");
    auto& furnace = objectWith<processStationSystem>("Furnace");
    furnace.materialProcessNameList = {kIngot};
    furnace.processRate = 1;
    furnace.inventoryBankMaterialsSource = &source;
    furnace.inventoryBankMaterialsProcessed = &products;
    furnace.craftingBlueprintInfoTemplateDataList = {&materials};
    step(1);
    // Seven ore allow two passes, 7 to 4 to 1, and leave a rest too small for a third.
    source.addInventoryObjectByName(kOre, 7);
    ASSERT_EQ(furnace.getProcessMaterialInfoByName(kOre)->materialProcessedName, kIngot);
    furnace.setStationActiveState(true);
    step(70);
    EXPECT_EQ(products.getInventoryObjectAmountByName(kIngot), 1);
    EXPECT_EQ(source.getInventoryObjectAmountByName(kOre), 4);
    step(60);
    EXPECT_EQ(products.getInventoryObjectAmountByName(kIngot), 2);
    // One ore is left, yet the furnace is still on: the shortage is noticed when the next pass
    // comes due, which the following 60 steps cover.
    EXPECT_TRUE(furnace.stationActive);
    step(60);
    EXPECT_EQ(source.getInventoryObjectAmountByName(kOre), 1);
    EXPECT_FALSE(furnace.stationActive);

    // Energy needed and none fed: off in its first step.
    furnace.useEnergyToExtract = true;
    // With 100 seconds between passes no pass can come due within three steps, so the stop must
    // come from the missing energy.
    furnace.processRate = 100;
    furnace.setStationActiveState(true);
    step(3);
    EXPECT_FALSE(furnace.stationActive);
}

TEST_F(Stations, aDeviceSwitchesOnOnceWhileItsInputIsLinked) {
    auto& lamp = objectWith<simpleDeviceStationSystem>("Lamp");
    int on = 0, off = 0;
    lamp.eventOnConnectInput.addListener([&] { ++on; });
    lamp.eventOnDisconnectInput.addListener([&] { ++off; });
    craftingSocket& in = socket("Lamp In");
    lamp.setInputSocket(&in);
    // Setting the same socket again must not raise the connect event a second time.
    lamp.setInputSocket(&in);
    EXPECT_EQ(on, 1);
    lamp.removeInputSocket();
    EXPECT_EQ(off, 1);
    EXPECT_FALSE(lamp.stationActive);
    // With the output switched off, a socket offered to it is not stored; the lamp's input socket
    // serves here merely as some socket to offer.
    lamp.outputSocketEnabled = false;
    lamp.setOutputSocket(&in);
    EXPECT_EQ(lamp.outputSocket.get(), nullptr);
}

}  // namespace
