// The save area of the demo level run for fixed frames: the pilot saves at the save point with
// the use key, picks up a tin of food, loads the slot with the quick-load key and gets back its
// place, its inventory without the tin and its mission log.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoSave.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "src/items/inventory/inventoryManager.h"
#include "tests/support/sceneFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

class DemoSaveArea : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;
    const testing_support::TestSaveFolder data{"demo_save"};
    const std::string folder = data.path();

    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene(content::kCourseLevel);
        step(1);
    }

    // The first journal line holding `text`, stepping frames until it shows (or time runs out).
    std::string waitFor(const std::string& text, float until) {
        for (;;) {
            for (const std::string& line : lines)
                if (line.find(text) != std::string::npos) return line;
            if (content::levelTime() > until) return "";
            step(1);
        }
    }
};

TEST_F(DemoSaveArea, TheRunSavesChangesThingsAndLoadsItBack) {
    const float late = content::kSaveEnd + 15;
    const std::string saved = waitFor("save: saved to slot 2", late);
    ASSERT_FALSE(saved.empty());
    engine::SceneObject* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    // Where the save was made: somewhere inside the save point's volume.
    const Vector3 atSave = player->transform().position();
    EXPECT_NEAR(atSave.x, content::kSavePointX, 1.5f);
    EXPECT_NEAR(atSave.z, content::kSavePointZ, 1.5f);
    EXPECT_NE(saved.find("with Canned Food x2, Door Key x1, Pistol Ammo x3"), std::string::npos)
        << saved;
    EXPECT_TRUE(std::filesystem::exists(folder + "/Save/Save State 3-01.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Save/Player Inventory 3-01.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Save/Player Missions 3-01.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Save/Save State 3-01_1.png"));

    const std::string before = waitFor("save: loading slot 2", late);
    EXPECT_NE(before.find("with Canned Food x3"), std::string::npos) << before;
    const std::string after = waitFor("save: slot 2 loaded", late);
    EXPECT_NE(after.find("inventory Canned Food x2, Door Key x1, Pistol Ammo x3"),
              std::string::npos)
        << after;
    // The mission log comes back with the slot: the level's mission, done by then.
    EXPECT_NE(after.find(", missions Clear The Yard (complete, 3/3 done)"), std::string::npos)
        << after;
    EXPECT_NE(after.find("(the course level built again)"), std::string::npos) << after;
    // The load built the level again: its player is a new one, and the tin taken after the save
    // lies where it lay at the save.
    player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    engine::SceneObject* tin = engine::SceneObject::find("Canned Food (inventory)");
    EXPECT_TRUE(tin && tin->activeInHierarchy()) << "the tin taken after the save is not back";
    const Vector3 atLoad = player->transform().position();
    EXPECT_NEAR(atLoad.x, atSave.x, 0.1f);
    EXPECT_NEAR(atLoad.z, atSave.z, 0.1f);
    EXPECT_EQ(
        player->getComponent<inventoryManager>()->getInventoryObjectAmountByName("Canned Food"), 2);

    // Fewer tins after the load is not the player eating one.
    EXPECT_TRUE(waitFor("survival: hunger restored", content::kSaveEnd).empty());

    // The later steps still play from the restored place: the run ends on the strip.
    ASSERT_FALSE(waitFor("pilot: stop on the strip after the load", late).empty());
    step(60);
    const Vector3 end = player->transform().position();
    EXPECT_LT(end.x, 20);
    EXPECT_GT(end.z, -4.5f);
    EXPECT_LT(end.z, -0.5f);
}

// Later, at the save point again, the slot menu key opens the menu with the saved slot and its
// screenshot; a click picks the slot and the close button closes the menu.
TEST_F(DemoSaveArea, TheSlotMenuShowsTheSavedSlotAndWorksByMouse) {
    const float late = content::kSlotMenuEnd + 5;
    const std::string opened = waitFor("save menu: opened", late);
    ASSERT_FALSE(opened.empty());
    EXPECT_NE(opened.find("with 4 entries: Save -"), std::string::npos) << opened;
    EXPECT_NE(opened.find("; Save 2 "), std::string::npos) << opened;
    EXPECT_NE(opened.find(" with its screenshot"), std::string::npos) << opened;
    const std::string picked = waitFor("save menu: clicked entry 2", late);
    EXPECT_NE(picked.find("selected slot 2: load and delete allowed"), std::string::npos) << picked;
    EXPECT_FALSE(waitFor("save menu: the close button closed it", late).empty());
    ASSERT_FALSE(waitFor("pilot: stop on the strip after the slot menu", late).empty());
    step(60);
    const Vector3 end = engine::SceneObject::findWithTag("Player")->transform().position();
    EXPECT_LT(end.x, 20);
    EXPECT_GT(end.z, -4.5f);
    EXPECT_LT(end.z, -0.5f);
}

}  // namespace
