// The storeroom of the course, played in its level: the pilot picks up a flashlight, a battery and
// three coils of rope, steps on the plate that drops a crate from its loft (it shatters), opens the
// chest with the use key, combines the flashlight with the battery in the inventory menu, examines
// the working flashlight, drops the stack of rope with Drop all and runs back to the strip; the
// storeroom is taken away as the window ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/items/demoItemCatalog.h"
#include "content/levels/course/demoStoreroom.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/items/inventory/inventoryManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoStoreroomArea : public testing_support::DemoLevelFixture {};

TEST_F(DemoStoreroomArea, ThePilotCombinesExaminesDropsAStackOpensTheChestAndBreaksTheCrate) {
    EXPECT_EQ(engine::SceneObject::find("Storeroom Chest"), nullptr);
    for (int frame = 0; frame < 80000 && content::levelTime() < content::kStoreroomEnd + 0.5f;
         ++frame)
        step(1);

    const std::vector<std::string> expected = {
        "storeroom: a flashlight, a battery, three coils of rope, a crate on a loft and a chest",
        "storeroom: picked up the flashlight, a battery and three coils of rope",
        "storeroom: the plate clicks and the loft's floor drops away",
        "storeroom: the crate hits the floor and shatters",
        "storeroom: stands at the chest",
        "storeroom: press E at the chest",
        "storeroom: the chest opens: 2 boxes of pistol cartridges inside",
        "storeroom: press the inventory key I",
        "storeroom: click the Flashlight in the menu",
        "storeroom: click Combine",
        "storeroom: click the Battery to combine with",
        "storeroom: combined: 1 Working Flashlight, 0 Flashlight",
        "storeroom: click the Working Flashlight",
        "storeroom: click Examine",
        "storeroom: the examine panel shows Working Flashlight",
        "storeroom: click Close on the examine panel",
        "storeroom: click the Rope",
        "storeroom: click Drop all",
        "storeroom: the stack of 3 coils of rope is dropped: 0 carried, 3 lying at the player's "
        "feet",
        "storeroom: press the inventory key I again",
        "storeroom: the inventory menu is closed",
        "storeroom: the rope stays where it fell: 3 coils on the ground, 0 carried",
        "storeroom: the storeroom is taken away",
    };
    std::string played;
    for (const std::string& line : lines)
        if (line.find("storeroom") != std::string::npos) played += line + "\n";
    int previous = -1;
    for (const std::string& line : expected) {
        const int at = lineOf(line, {}, previous + 1);
        ASSERT_GT(at, previous) << line << "\n" << played;
        previous = at;
    }
    EXPECT_EQ(engine::SceneObject::find("Storeroom Chest"), nullptr);
    expectOnStrip(player->transform().position());
}

}  // namespace
