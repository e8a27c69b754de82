// The scene elements save section: a save replaces the current scene's records and keeps other
// scenes', removed level elements are written as absent, and a load finds each element by its
// identity, recreates created ones from their template and restores pose and stats.
#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/save/records/persistanceElementsOnSceneBySaveSlotInfo.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "src/save/sceneElements/elementsOnSceneData.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"
#include "src/ui/pause/menuPause.h"
#include "tests/src/save/saveScene.h"

namespace {

using record = persistanceElementOnSceneInfo;
using slotRecord = persistanceElementsOnSceneBySaveSlotInfo;

// A stat holder: the element asks it for its value before a save and hands it back on load.
class fuelTank : public engine::Behaviour {
  public:
    Ref<elementOnScene> element;
    float amount = 0;
    void report() {
        if (elementOnScene* e = element.get()) e->setCurrentFloatValueToSave(amount);
    }
    void set(float value) { amount = value; }
};

// A stat with its name, kind and value; its events left without listeners.
elementOnScene::statInfo stat(const char* name, bool isAmount, float value = 0) {
    elementOnScene::statInfo info;
    info.Name = name;
    info.statIsAmount = isAmount;
    info.currentFloatValue = value;
    return info;
}

class SceneElementsSection : public SaveScene {
  protected:
    elementOnSceneManager* manager = nullptr;
    saveElementsOnSceneInfo* section = nullptr;
    std::vector<elementOnScene*> level;
    elementsOnSceneData data;
    SceneObject* boxTemplate = nullptr;
    int scene = 0;
    int inactiveRuns = 0;

    std::string file() const { return saveFolder() + "Scene Elements 3-01.txt"; }

    void SetUp() override {
        SaveScene::SetUp();
        std::filesystem::create_directories(saveFolder());
        scene = menuPause::getCurrentActiveSceneIndex();
        manager = &objectWith<elementOnSceneManager>("Elements On Scene Manager");
        manager->elementsScene = scene;
        for (int i = 0; i < 5; ++i) {
            auto& e = objectWith<elementOnScene>("Crate " + std::to_string(i));
            e.savePositionValues = i != 2;  // crate 2 never moves back
            e.eventOnObjectInactive.addListener([this] { ++inactiveRuns; });
            level.push_back(&e);
        }
        manager->getAllElementsOnSceneOnLevelAndAssignInfoToAllElements();
        // Templates 0 "Box" and 1 "Box Large" in one category, 2 "Barrel" in the next.
        auto templ = [](const char* name) {
            SceneObject& t = SceneObject::createTemplate(name);
            t.addComponent<elementOnScene>().savePositionValues = true;
            return &t;
        };
        boxTemplate = templ("Box");
        data.elementsOnSceneInfoList = {{"Boxes", {{0, boxTemplate}, {1, templ("Box Large")}}},
                                        {"Barrels", {{2, templ("Barrel")}}}};
        manager->useElementsOnSceneData = true;
        manager->mainElementsOnSceneData = &data;
        section = &objectWith<saveElementsOnSceneInfo>("Scene Elements Section");
    }
    void save(int slot) { section->saveGame(slot, 0, file(), false, false); }
    void load(int slot) { section->loadGame(slot, 0, file(), false); }
    std::vector<slotRecord> readFile() {
        std::vector<slotRecord> slots;
        EXPECT_EQ(saveFileStore::readList(file(), slots), saveFileStore::readState::loaded);
        return slots;
    }
    // A box created while playing, registered with its template ID looked up by name.
    elementOnScene& dropBox(const char* name, Vector3 where) {
        SceneObject& box = object(name);
        box.transform().setPosition(where);
        auto& e = box.addComponent<elementOnScene>();
        e.savePositionValues = true;
        e.setNewInstantiatedElementOnSceneManagerIngameWithInfo();
        return e;
    }
};

TEST_F(SceneElementsSection, ASaveReplacesOnlyTheCurrentScenesRecords) {
    // An older save of this slot: one record of another scene and a stale one of this scene.
    record other;
    other.elementScene = scene + 7;
    other.elementID = 1;
    record stale;
    stale.elementScene = scene;
    stale.elementID = 99;
    slotRecord old;
    old.saveNumber = 0;
    old.playerElementsOnSceneList.push_back({0, {other, stale}});
    ASSERT_TRUE(saveFileStore::writeList(file(), std::vector<slotRecord>{old}));

    level[4]->setElementActiveStateToMainElementOnSceneManager(false);  // taken
    level[1]->transform().setPosition(Vector3(3, 0, 4));
    save(0);

    const std::vector<slotRecord> slots = readFile();
    ASSERT_EQ(slots.size(), 1u);
    ASSERT_EQ(slots[0].playerElementsOnSceneList.size(), 1u);
    const std::vector<record>& kept = slots[0].playerElementsOnSceneList[0].elementOnSceneList;
    ASSERT_EQ(kept.size(), 6u);
    EXPECT_EQ(kept[0].elementScene, scene + 7);  // the other scene's record stays first
    for (size_t i = 1; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].elementScene, scene);
        EXPECT_EQ(kept[i].elementID, static_cast<int>(i - 1));  // the stale 99 is gone
    }
    EXPECT_FLOAT_EQ(kept[2].positionX, 3);
    EXPECT_TRUE(kept[2].savePositionValues);
    EXPECT_FALSE(kept[5].elementActiveState);  // crate 4, from the manager's record

    // A second save of the same scene keeps one set of records.
    save(0);
    EXPECT_EQ(readFile()[0].playerElementsOnSceneList[0].elementOnSceneList.size(), 6u);
}

TEST_F(SceneElementsSection, ResavingASlotWritesTheBytesOfAFreshWrite) {
    // Saves after the first patch the file's kept stream where only values changed; the file
    // must still hold exactly what writing its list afresh gives.
    const auto expectFreshBytes = [this](const char* what) {
        const auto onDisk = engine::Files::readAll(file());
        ASSERT_TRUE(onDisk) << what;
        const auto fresh = engine::nrbf::write(readFile());
        ASSERT_TRUE(fresh.ok()) << what;
        EXPECT_EQ(*onDisk, std::string(fresh.value().begin(), fresh.value().end())) << what;
    };
    for (int slot = 0; slot < 3; ++slot) save(slot);
    expectFreshBytes("three slots");
    level[1]->transform().setPosition(Vector3(3, 0, 4));
    level[3]->transform().setPosition(Vector3(-2, 1, 0.5f));
    save(1);
    expectFreshBytes("a slot saved again with crates moved");
    EXPECT_FLOAT_EQ(readFile()[1].playerElementsOnSceneList[0].elementOnSceneList[1].positionX, 3);
    EXPECT_FLOAT_EQ(readFile()[0].playerElementsOnSceneList[0].elementOnSceneList[1].positionX, 0);
    level[4]->setElementActiveStateToMainElementOnSceneManager(false);
    save(2);
    expectFreshBytes("a crate taken");
    const size_t before = readFile()[0].playerElementsOnSceneList[0].elementOnSceneList.size();
    dropBox("Dropped Box", Vector3(1, 0, 1)).elementPrefabID = 1;
    save(0);
    expectFreshBytes("a record more");
    EXPECT_EQ(readFile()[0].playerElementsOnSceneList[0].elementOnSceneList.size(), before + 1);
    level[0]->transform().setPosition(Vector3(9, 9, 9));
    save(0);
    expectFreshBytes("the grown slot saved again");
}

TEST_F(SceneElementsSection, StatsAreSavedInTwoListsAndRestoredAsFarAsTheyGo) {
    elementOnScene& car = *level[0];
    car.useStats = true;
    auto& tank = car.sceneObject().addComponent<fuelTank>();
    tank.element = &car;
    tank.amount = 40;
    elementOnScene::statInfo health = stat("health", true, 75);
    elementOnScene::statInfo open = stat("open", false);
    open.currentBoolState = true;
    elementOnScene::statInfo fuel = stat("fuel", true);
    fuel.eventToGetFloatStat.addPersistentListener(tank, &fuelTank::report);
    fuel.eventToInitializeFloatStat.addPersistentListener(tank, &fuelTank::set);
    car.statInfoList = {health, open, fuel};
    save(0);
    const record saved = readFile()[0].playerElementsOnSceneList[0].elementOnSceneList[0];
    EXPECT_TRUE(saved.useStats);
    EXPECT_EQ(saved.floatValueStatList, (std::vector<float>{75, 40}));
    EXPECT_EQ(saved.boolValueStatList, (std::vector<bool>{true}));

    // A record with one amount only: health takes it, fuel keeps its own value.
    std::vector<slotRecord> slots = readFile();
    slots[0].playerElementsOnSceneList[0].elementOnSceneList[0].floatValueStatList = {20};
    ASSERT_TRUE(saveFileStore::writeList(file(), slots));
    tank.amount = 5;
    car.statInfoList[2].currentFloatValue = 5;
    load(0);
    EXPECT_FLOAT_EQ(car.statInfoList[0].currentFloatValue, 20);
    EXPECT_FLOAT_EQ(car.statInfoList[2].currentFloatValue, 5);
    EXPECT_FLOAT_EQ(tank.amount, 5);  // handed its own value back

    // An ignored element ID keeps its stats.
    manager->ignoreLoadStatsOnObjectIDList = true;
    manager->ignoreLoadStatsOnObjectIDListInfo = {car.elementID};
    car.statInfoList[0].currentFloatValue = 60;
    load(0);
    EXPECT_FLOAT_EQ(car.statInfoList[0].currentFloatValue, 60);
}

TEST_F(SceneElementsSection, ALoadRestoresPresencePoseAndCreatedElements) {
    level[1]->transform().setPosition(Vector3(3, 0, 4));
    level[2]->transform().setPosition(Vector3(8, 0, 8));
    level[4]->setElementActiveStateToMainElementOnSceneManager(false);
    elementOnScene& kept = dropBox("Box Large 2", Vector3(-5, 0, 6));
    EXPECT_EQ(kept.elementPrefabID, 0);  // "Box" is listed first and is part of the name
    elementOnScene& gone = dropBox("Barrel", Vector3(1, 0, 1));
    gone.setElementActiveState(false);
    save(0);

    // The scene changes: crates move, the kept box is destroyed.
    level[1]->transform().setPosition(Vector3(0, 0, 0));
    level[2]->transform().setPosition(Vector3(0, 0, 0));
    engine::Object::destroy(&kept.sceneObject());
    engine::Object::destroy(&gone.sceneObject());
    step();
    const int idBefore = manager->currentElementID;
    load(0);

    EXPECT_EQ(level[1]->transform().position(), Vector3(3, 0, 4));
    EXPECT_EQ(level[2]->transform().position(), Vector3(0, 0, 0));  // saves no position
    EXPECT_FALSE(level[4]->elementActiveState);
    EXPECT_EQ(inactiveRuns, 1);
    // The present box comes back from its template with a new ID; the absent barrel does not.
    SceneObject* box = SceneObject::find("Box");
    ASSERT_NE(box, nullptr);
    auto* recreated = box->getComponent<elementOnScene>();
    ASSERT_NE(recreated, nullptr);
    EXPECT_EQ(recreated->elementID, idBefore + 1);
    EXPECT_EQ(box->transform().position(), Vector3(-5, 0, 6));
    EXPECT_EQ(SceneObject::find("Barrel"), nullptr);
}

// The same records applied again (a load run twice over one level) make no second copy of a
// created element, and none of one taken since the first.
TEST_F(SceneElementsSection, ALoadRunAgainRecreatesACreatedElementOnce) {
    elementOnScene& kept = dropBox("Box", Vector3(-5, 0, 6));
    save(0);
    engine::Object::destroy(&kept.sceneObject());
    step();
    const auto boxes = [] {
        int count = 0;
        for (elementOnScene* e : engine::findObjectsOfType<elementOnScene>())
            if (e->sceneObject().name() == "Box") ++count;
        return count;
    };
    load(0);
    load(0);
    section->initializeValuesOnComponent();
    EXPECT_EQ(boxes(), 1);

    engine::Object::destroy(
        &SceneObject::find("Box")->getComponent<elementOnScene>()->sceneObject());
    step();
    load(0);
    EXPECT_EQ(boxes(), 0);
}

// Applied again to a level built afresh (its counter starts where the saved level's started),
// each record keeps to the copy made for it the first time, though the copies' new IDs are the
// saved IDs of other records: every box lies where it was saved, once.
TEST_F(SceneElementsSection, ALoadRunAgainKeepsEachRecordToItsOwnCopy) {
    const int counterAtStart = manager->currentElementID;
    // One taken before the save: the saved IDs start one above the first a new level hands out.
    dropBox("Box", Vector3(0, 0, 0)).setElementActiveStateToMainElementOnSceneManager(false);
    step();
    const std::vector<Vector3> saved = {Vector3(1, 0, 1), Vector3(2, 0, 2), Vector3(3, 0, 3)};
    for (Vector3 at : saved) dropBox("Box", at);
    save(0);
    for (elementOnScene* e : engine::findObjectsOfType<elementOnScene>())
        if (e->sceneObject().name() == "Box") engine::Object::destroy(&e->sceneObject());
    step();
    manager->currentElementID = counterAtStart;
    load(0);
    load(0);
    std::vector<Vector3> boxes;
    for (elementOnScene* e : engine::findObjectsOfType<elementOnScene>())
        if (e->sceneObject().name() == "Box") boxes.push_back(e->transform().position());
    ASSERT_EQ(boxes.size(), saved.size());
    for (Vector3 at : saved)
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), at), 1)
            << "box saved at " << at.x << " lies there "
            << std::count(boxes.begin(), boxes.end(), at) << " times";
}

TEST_F(SceneElementsSection, ADamagedFileOrAnotherSlotAppliesNothing) {
    save(0);
    level[1]->transform().setPosition(Vector3(9, 0, 9));
    load(3);  // no such slot
    EXPECT_EQ(level[1]->transform().position(), Vector3(9, 0, 9));
    ASSERT_TRUE(saveFileStore::writeBytes(file(), {0, 1, 2, 3, 4, 5}));
    load(0);
    EXPECT_EQ(level[1]->transform().position(), Vector3(9, 0, 9));
    bool reported = false;
    for (const std::string& line : log.messages())
        reported =
            reported || line.find("is damaged or not a save of this kind") != std::string::npos;
    EXPECT_TRUE(reported);
    ASSERT_TRUE(section->persistanceInfoList.has_value());
    EXPECT_TRUE(section->persistanceInfoList->empty());
}

// The file against the real binary formatter: mono reads what we write, and a file mono writes
// loads into the scene.
TEST_F(SceneElementsSection, MonoReadsOurFileAndWeLoadMonos) {
    if (!savePeer()) GTEST_SKIP() << "mono is not installed";
    elementOnScene& crate = *level[1];
    crate.useStats = true;
    crate.statInfoList = {stat("health", true, 75), stat("open", false)};
    crate.statInfoList[1].currentBoolState = true;
    crate.transform().setPosition(Vector3(3, 0, 4));
    save(0);
    const std::string s = std::to_string(scene);
    const std::string dump = runPeer("elements '" + file() + "'");
    EXPECT_NE(
        dump.find("slot 0\n player 0\n  " + s +
                  "/0 present True at 0 0 0 turn ~0 template -1 "
                  "False stats False [] []\n  " +
                  s +
                  "/1 present True at 3 0 4 turn ~0 template -1 False stats True [75] [True]\n"),
        std::string::npos)
        << dump;

    ASSERT_EQ(runPeer("writeelements '" + file() + "' " + s), "");
    crate.statInfoList[0].currentFloatValue = 0;
    crate.statInfoList[1].currentBoolState = false;
    load(2);
    EXPECT_EQ(crate.transform().position(), Vector3(4.5f, 0, -3.25f));
    EXPECT_FLOAT_EQ(crate.statInfoList[0].currentFloatValue, 12.5f);
    EXPECT_TRUE(crate.statInfoList[1].currentBoolState);
    ASSERT_TRUE(section->temporalPersistancePlayerElementOnSceneInfo.has_value());
    EXPECT_EQ(section->temporalPersistancePlayerElementOnSceneInfo->elementOnSceneList.size(), 2u);
    ASSERT_EQ(section->persistanceInfoList->size(), 1u);  // the other scene's record is kept aside
}

}  // namespace
