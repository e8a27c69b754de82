// A slot whose files are damaged (cut short, overwritten with garbage, replaced by an input that
// once broke a reader, the list of saves cut short) loaded by the player: the pause menu's Load
// keeps the slot panel open and the game paused, and says on the panel why the slot cannot be
// loaded; the save point's quick load says the same on the HUD rather than that the slot holds no
// save. The level is not built again and plays on as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/io/files.h"
#include "engine/ui/text.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;

// The save point's slot, which its quick-load key loads.
constexpr int kSavePointSlot = 1;

struct Damage {
    const char* name;
    // The file damaged, as the save folder names it, and its new bytes from its old ones.
    const char* file;
    std::function<std::string(const std::string&)> bytes;
    // The sentence's start, shown on the panel and on the HUD.
    const char* says;
    // A damaged list of saves shows the slot empty: the panel has no Load for it.
    bool panelCanLoad = true;
};

std::string finding(const char* name) {
    return *engine::Files::readAll(std::string(PROJECT_SOURCE_DIR) + "/tests/fuzz/regressions/" +
                                   name);
}

class DamagedSlotLoad : public testing_support::PlayedByHand,
                        public ::testing::WithParamInterface<Damage> {
  protected:
    DamagedSlotLoad() : PlayedByHand(content::kCourseLevel, {"save"}) {}

    // The pause menu's Save row, the save point's slot and Save, then Close and Resume.
    void saveTheSavePointSlot() {
        pause();
        click(pauseRow("Pause Save Button"));
        click(slotEntry(kSavePointSlot));
        ASSERT_TRUE(saves().canSave);
        click(&saves().saveButton->sceneObject());
        ASSERT_TRUE(saves().lastSaveSucceeded());
        click(&saves().saveMenu->transform().find("Close Button")->sceneObject());
        click(pauseRow("Resume Button"));
    }
    static bool shown(const std::string& start) {
        for (engine::Text* t : engine::findObjectsOfType<engine::Text>())
            if (t->text.starts_with(start) && t->sceneObject().activeInHierarchy()) return true;
        return false;
    }
    bool panelOpen() const {
        SceneObject* panel = saves().saveMenu.get();
        return panel && panel->activeInHierarchy();
    }
};

TEST_P(DamagedSlotLoad, TheMenuStaysAndSaysWhyAndTheQuickLoadSaysTheSame) {
    const Damage& damage = GetParam();
    saveTheSavePointSlot();
    const std::string file = saves().currentSaveDataPath + damage.file + saves().sectionSuffix();
    const auto before = engine::Files::readAll(file);
    ASSERT_TRUE(before.has_value()) << file;
    ASSERT_TRUE(engine::Files::writeAtomic(file, damage.bytes(*before)));
    const engine::Ref<SceneObject> standing(player);
    const int from = static_cast<int>(lines.size());

    if (damage.panelCanLoad) {
        pause();
        click(pauseRow("Pause Load Button"));
        click(slotEntry(kSavePointSlot));
        ASSERT_TRUE(saves().canLoad);
        click(&saves().loadButton->sceneObject());
        step(10);
        EXPECT_TRUE(part<menuPause>()->gamePaused) << "the refused load resumed the game";
        EXPECT_TRUE(panelOpen()) << "the refused load closed the slot panel";
        EXPECT_TRUE(shown(damage.says)) << "the panel does not say why";
        EXPECT_EQ(standing.get(), player) << "the level was built again";
        // Closed, the panel opens again without the refusal.
        click(&saves().saveMenu->transform().find("Close Button")->sceneObject());
        EXPECT_FALSE(shown(damage.says));
        click(pauseRow("Resume Button"));
        ASSERT_FALSE(part<menuPause>()->gamePaused);
    }

    tap(engine::KeyCode::F9);
    step(5);
    EXPECT_TRUE(shown(damage.says)) << "the quick load does not say why";
    EXPECT_FALSE(shown("Slot 2 holds no save"));
    EXPECT_GE(lineOf("slot 2 cannot be loaded: ", "save", from), 0);
    EXPECT_LT(lineOf(" level built: ", {}, from), 0);
    EXPECT_EQ(standing.get(), player) << "the level was built again";
    EXPECT_EQ(*engine::Files::readAll(file), damage.bytes(*before)) << "the damaged file changed";
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSlotLoad,
    ::testing::Values(
        Damage{"inventoryCutInHalf", "Player Inventory",
               [](const std::string& b) { return b.substr(0, b.size() / 2); },
               "Slot 2 cannot be loaded: its save file Player Inventory 3-01.txt is damaged ("},
        Damage{"statsOverwrittenWithGarbage", "Player Stats",
               [](const std::string& b) { return std::string(b.size(), '\x5a'); },
               "Slot 2 cannot be loaded: its save file Player Stats 3-01.txt is damaged ("},
        // Another reader's input that once broke it, in place of the section.
        Damage{"elementsReplacedByAFuzzFinding", "Scene Elements",
               [](const std::string&) {
                   return finding("navMeshData/navmesh-tile-indices-segv-in-query.navmesh");
               },
               "Slot 2 cannot be loaded: its save file Scene Elements 3-01.txt is damaged ("},
        Damage{"slotListCutShort", "Save State",
               [](const std::string& b) { return b.substr(0, b.size() - 7); },
               "Slot 2 cannot be loaded: the list of saves Save State 3-01.txt is damaged (",
               false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
