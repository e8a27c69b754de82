// A pickup created while playing with a look the level gives (a painted box, a body that lets it
// fall) comes back from a save as the item it was, with that look when the level has the look's
// copy of it, and plain otherwise: the look's copy is found from the pickup's own item, so a
// name that holds another item's name ("Working Flashlight" holds "Flashlight") takes nothing
// of the other item's. Saved and loaded back through the save hub's load, which builds the
// level again from the slot, in a small level of one area that gives the look.
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/player/playerSetup.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickups/pickUpObject.h"
#include "tests/src/save/levelAreaSaves.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr const char* kLevel = "pickup looks";
constexpr const char* kLook = "Marked";
constexpr const char* kMark = "Look Mark";
constexpr float kAreaStart = 1, kAreaEnd = 60;
const Vector3 kDropAt(4, 0.5f, 2);

// The items the level's look has a copy of, as the level is built (the same at every build).
std::vector<std::string> lookItems;

void mark(SceneObject& pickup) {
    SceneObject::create(kMark, &pickup.transform());
}

void buildLookArea(std::vector<std::string>& journal) {
    content::addCreatedPickupLook(kLook, lookItems, mark);
    journal.push_back("Looks built");
}

struct Case {
    const char* name;
    std::vector<std::string> look;
    const char* item;
    bool marked;
};

class PickupLookSaves : public level_saves::LevelAreaSaves,
                        public ::testing::WithParamInterface<Case> {
  protected:
    PickupLookSaves() : LevelAreaSaves(kLevel, "looks", kAreaStart) {
        aside = Vector3(-3, 0.02f, -2.5f);
    }
    void SetUp() override {
        lookItems = GetParam().look;
        engine::SceneManager::registerScene(kLevel, [] {
            static const content::LevelPlan plan{
                kLevel,
                0,
                Vector3(0, 0, -2.5f),
                {{"looks", kAreaStart, kAreaEnd, buildLookArea, nullptr}}};
            content::buildLevel(plan, content::playerSetup(), lines);
        });
        LevelAreaSaves::SetUp();
    }
    void TearDown() override {
        LevelAreaSaves::TearDown();
        lookItems.clear();
    }
    // A pickup of `item` put into the level while playing, with the look, as a level's drop
    // puts one.
    static void dropWithTheLook(const char* item) {
        SceneObject* prefab = content::levelItemCatalog().getInventoryPrefabByName(item);
        ASSERT_NE(prefab, nullptr);
        SceneObject& copy = engine::instantiate(*prefab, kDropAt, engine::Quaternion::identity());
        copy.setName(prefab->name());
        copy.setActive(true);
        mark(copy);
        content::makeCreatedPickupPersistent(copy, kLook);
    }
    // The item records of the pickups lying in the level, and whether each has the look.
    static std::vector<std::pair<std::string, bool>> lyingItems() {
        std::vector<std::pair<std::string, bool>> found;
        for (pickUpObject* pickup : lying(""))
            if (auto* item = pickup->sceneObject().getComponentInChildren<inventoryObject>(true))
                found.emplace_back(item->inventoryObjectInfo.Name,
                                   pickup->transform().find(kMark) != nullptr);
        return found;
    }
};

TEST_P(PickupLookSaves, ACreatedPickupComesBackAsItsOwnItem) {
    const Case& c = GetParam();
    openTheArea();
    dropWithTheLook(c.item);
    step(5);
    ASSERT_EQ(lyingItems().size(), 1u);
    walkTo(aside, 5);
    saveAndLoadBack();
    const auto items = lyingItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].first, c.item) << "the pickup came back as another item";
    EXPECT_EQ(items[0].second, c.marked);
    const std::vector<pickUpObject*> again = lying(c.item);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NEAR((again[0]->transform().position() - kDropAt).magnitude(), 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    , PickupLookSaves,
    ::testing::Values(
        Case{"ALookOfTheShorterNameOnly", {content::kFlashlight}, content::kLitFlashlight, false},
        Case{"ALookOfBoth",
             {content::kFlashlight, content::kLitFlashlight},
             content::kLitFlashlight,
             true},
        Case{"ALookOfBothTheLongerNameFirst",
             {content::kLitFlashlight, content::kFlashlight},
             content::kFlashlight,
             true},
        Case{"ALookOfAnotherItem", {content::kBattery}, content::kRope, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
