// The appearance section: blend shapes and accessories saved per slot and player and handed to
// the customization helper on load, the accessories also without blend shapes; one shared record
// with the ignore switches or the slot set aside for it; the file against mono.
#include <limits>

#include "src/save/records/characterCustomizationBlendshapesInfo.h"
#include "src/save/sections/savePlayerBlendshapesInfo.h"
#include "tests/src/save/saveScene.h"

namespace {

// A helper whose customization manager is the list it was given.
class dressedHelper : public characterCustomizationBlendshapesInfo {
  public:
    // The character's look, kept apart from the inherited temporal lists: a test can empty those
    // and then see whether a load fills them again.
    std::vector<temporalBlendshapeInfo> worn;
    std::vector<std::string> accessories;
    // Counts how often a load had the list applied, so a load that hands nothing over shows as an
    // unchanged count.
    int applied = 0;
    // The worn values reach the temporal lists only through this call, so a save that skipped it
    // would write whatever the lists held before.
    void storeBlendshapesCustomization() override {
        temporalBlendshapeInfoList = worn;
        temporalCurrentAccessoriesList = accessories;
    }
    void setBlendshapeList() override { ++applied; }
};

class AppearanceSection : public SaveScene {
  protected:
    std::string file() const { return saveFolder() + "Player Blendshapes 3-01.txt"; }
    dressedHelper* helper = nullptr;
    savePlayerBlendshapesInfo* section = nullptr;
    // The base scene is set up first because object() builds in it. The section is given its
    // helper directly.
    void SetUp() override {
        SaveScene::SetUp();
        SceneObject& hero = object("Hero");
        helper = &hero.addComponent<dressedHelper>();
        section = &hero.addComponent<savePlayerBlendshapesInfo>();
        section->mainCharacterCustomizationBlendshapesHelper = helper;
    }
    // Two blend shapes, of which only the nose varies between calls; the chin stays at 0.5 and
    // shows that the rest of the list comes along.
    void wear(float nose, const std::string& hat) {
        helper->worn = {{"Nose", nose}, {"Chin", 0.5f}};
        helper->accessories = {hat};
    }
    // Empties both the helper's lists and the section's own accessories, so whatever a test finds
    // after the next load came from the file. The worn values stay as they are.
    void reset() {
        helper->temporalBlendshapeInfoList.clear();
        helper->temporalCurrentAccessoriesList.clear();
        section->accessoriesList.clear();
    }
};

TEST_F(AppearanceSection, BlendShapesAndAccessoriesComeBackPerSlotAndPlayer) {
    wear(0.25f, "Cap");
    section->saveGameContent(1, 0, file(), false);
    wear(0.75f, "Helmet");
    section->saveGameContent(2, 0, file(), false);
    section->saveGameContent(2, 0, file(), false);  // the same record again, replaced whole
    reset();
    // Slot 1 is loaded although slot 2 was saved last: 0.25 and the cap, not 0.75 and the helmet,
    // show that the slots are kept apart.
    section->loadGameContent(1, 0, file(), false);
    ASSERT_EQ(helper->temporalBlendshapeInfoList.size(), 2u);
    EXPECT_FLOAT_EQ(helper->temporalBlendshapeInfoList[0].blendShapeValue, 0.25f);
    EXPECT_EQ(helper->temporalCurrentAccessoriesList, std::vector<std::string>{"Cap"});
    EXPECT_EQ(helper->applied, 1);
    std::vector<persistanceBlendshapesListBySaveSlotInfo> slots;
    ASSERT_EQ(saveFileStore::readList(file(), slots), saveFileStore::readState::loaded);
    ASSERT_EQ(slots.size(), 2u);
    // Slot 2 was saved twice for player 0; a second entry here would mean the record was appended
    // and not replaced.
    EXPECT_EQ(slots[1].playerBlendshapesList.size(), 1u);
    // A slot without a record, and slot -1, hand nothing over.
    for (int slot : {7, -1}) {
        reset();
        section->loadGameContent(slot, 0, file(), false);
        EXPECT_TRUE(helper->temporalBlendshapeInfoList.empty());
        // The count stays at the 1 of the first load: with no record found the list is not even
        // applied empty.
        EXPECT_EQ(helper->applied, 1);
    }
}

// A character without blend shapes gets back the accessories he wore.
TEST_F(AppearanceSection, AccessoriesComeBackWithoutBlendShapes) {
    helper->worn = {};
    helper->accessories = {"Cap"};
    section->saveGameContent(1, 0, file(), false);
    reset();
    section->loadGameContent(1, 0, file(), false);
    EXPECT_TRUE(helper->temporalBlendshapeInfoList.empty());
    EXPECT_EQ(helper->temporalCurrentAccessoriesList, std::vector<std::string>{"Cap"});
    // The list is applied although it holds no blend shape, since the accessories are handed over
    // by the same step.
    EXPECT_EQ(helper->applied, 1);
}

TEST_F(AppearanceSection, AWeightThatIsNoNumberIsNotHandedToTheBody) {
    wear(0.25f, "Cap");
    section->saveGameContent(1, 0, file(), false);
    std::vector<persistanceBlendshapesListBySaveSlotInfo> slots;
    ASSERT_EQ(saveFileStore::readList(file(), slots), saveFileStore::readState::loaded);
    // Only the first shape, the nose, is bent; the chin beside it stays valid and must still load.
    slots.at(0).playerBlendshapesList.at(0).blendshapesList.at(0).blendShapeValue =
        std::numeric_limits<float>::infinity();
    ASSERT_TRUE(saveFileStore::writeList(file(), std::move(slots), 0));
    reset();
    // Cleared after the file is written, so the warning looked for below can only come from the
    // load.
    log.clear();
    section->loadGameContent(1, 0, file(), false);
    ASSERT_EQ(helper->temporalBlendshapeInfoList.size(), 1u);
    EXPECT_EQ(helper->temporalBlendshapeInfoList[0].Name, "Chin");
    EXPECT_EQ(helper->temporalCurrentAccessoriesList, std::vector<std::string>{"Cap"});
    EXPECT_TRUE(
        warned("gives the blend shape Nose the weight inf, which the game never "
               "saves; the body keeps its own"));
}

TEST_F(AppearanceSection, OneSharedRecordWithTheIgnoreSwitchesOrTheSetAsideSlot) {
    wear(0.25f, "Cap");
    section->saveGameContent(0, 3, file(), false);
    // Set aside slot 9: it loads the first record of the file, whatever its slot and player.
    section->saveNumberToIgnoreSaveLoadInfo = 9;
    reset();
    section->loadGameContent(9, 5, file(), false);
    ASSERT_EQ(helper->temporalBlendshapeInfoList.size(), 2u);
    // No slot is set aside from here on, so the sharing seen below comes from the two ignore
    // switches alone.
    section->saveNumberToIgnoreSaveLoadInfo = -1;
    section->ignoreSaveNumberOnSaveLoadInfo = true;
    section->ignorePlayerIDOnSaveLoadInfo = true;
    wear(0.9f, "Hood");
    section->saveGameContent(4, 6, file(), false);  // replaces the one record
    std::vector<persistanceBlendshapesListBySaveSlotInfo> slots;
    ASSERT_EQ(saveFileStore::readList(file(), slots), saveFileStore::readState::loaded);
    // The file held a record of slot 0 and player 3; saving as slot 4 and player 6 leaves one
    // record, so neither number was used to look it up.
    ASSERT_EQ(slots.size(), 1u);
    ASSERT_EQ(slots[0].playerBlendshapesList.size(), 1u);
    EXPECT_EQ(slots[0].playerBlendshapesList[0].accessoriesList, std::vector<std::string>{"Hood"});
    reset();
    // Slot 2 and player 1 match no save made here, yet the load gets the last one, 0.9.
    section->loadGameContent(2, 1, file(), false);
    EXPECT_FLOAT_EQ(helper->temporalBlendshapeInfoList.at(0).blendShapeValue, 0.9f);
}

// The returned text is what mono read from the file, and the list is read back from what mono
// wrote, so both directions are covered. 0.25 and 0.5 are exact in binary, which keeps the
// expected text free of rounding.
TEST_F(AppearanceSection, MonoReadsAndWritesTheAppearanceFile) {
    if (!savePeer()) GTEST_SKIP() << "mono is not installed";
    wear(0.25f, "Cap");
    section->saveGameContent(1, 0, file(), false);
    std::vector<persistanceBlendshapesListBySaveSlotInfo> back;
    EXPECT_EQ(monoRoundTrip(file(), back),
              "[persistanceBlendshapesListBySaveSlotInfo{saveNumber=1,playerBlendshapesList=["
              "persistancePlayerBlendshapesInfo{playerID=0,accessoriesList=[Cap],"
              "blendshapesList=[persistanceBlendshapesInfo{Name=Nose,blendShapeValue=0.25},"
              "persistanceBlendshapesInfo{Name=Chin,blendShapeValue=0.5}]}]}]");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].playerBlendshapesList.at(0).accessoriesList.at(0), "Cap");
}

}  // namespace
