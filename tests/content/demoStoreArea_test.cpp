// The harbour's store, played alone: the flashlight lights the dark storeroom's far wall while
// its corners stay dark, the radio plays the tune from the music folder, the vacuum gun pulls
// the rope coils off the shelf into the inventory, and the pilot walks back to the strip.
#include <cstdio>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/harbour/demoStore.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoStoreArea : public testing_support::DemoLevelFixture {
  protected:
    DemoStoreArea() : DemoLevelFixture(content::kHarbourLevel) {}
};

TEST_F(DemoStoreArea, ThePilotLightsTheStoreroomPlaysTheRadioAndVacuumsTheShelf) {
    EXPECT_EQ(engine::SceneObject::find("Storeroom Roof"), nullptr) << "set out in its window";
    runUntil(content::kStoreStart + 0.1f);
    ASSERT_NE(engine::SceneObject::find("Storeroom Roof"), nullptr);

    while (lineOf("store: back on the strip") < 0 && content::levelTime() < content::kStoreEnd)
        step(1);

    const std::vector<std::string> expected = {
        "store: the store is set out",
        "store: stands in the dark storeroom, facing its north wall",
        "store: press F7: the flashlight on",
        "store: the flashlight's cone lights the wall ahead",
        "store: the room's corners stay dark (0.00 of its light)",
        "store: the flashlight's battery is down to",
        "store: press F7: the flashlight off",
        "store: press E at the Radio",
        "store: the radio is switched on",
        "store: the radio plays Harbour Tune (8.0 s) from the music folder",
        "store: the radio's song is 3 s in",
        "store: press E: the radio off",
        "store: the radio is off",
        "store: stands before the rope shelf",
        "store: press F10: the vacuum gun on",
        "store: the vacuum gun catches the Rope Coil",
        "store: the vacuum gun stores a coil of rope: ",
        "store: the vacuum gun stores a coil of rope: 3 in the inventory",
        "store: press F10: the vacuum gun off",
        "store: the shelf is empty: 3 coils of rope stored",
        "store: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        EXPECT_GE(at, 0);
        if (at < 0) continue;
        EXPECT_GT(at, previous);
        previous = at;
    }
    if (HasFailure())
        for (const std::string& line : lines)
            if (line.find("store") != std::string::npos) std::printf("%s\n", line.c_str());
    // The lit wall gets a good share of the light.
    const std::string& lit = lines[static_cast<size_t>(lineOf("the flashlight's cone lights"))];
    EXPECT_EQ(lit.find("(0.00"), std::string::npos) << lit;

    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    expectOnStrip(runner->transform().position());
    auto* registry = runner->getComponent<playerComponentsManager>();
    ASSERT_NE(registry->getInventoryManager(), nullptr);
    EXPECT_GE(registry->getInventoryManager()->getInventoryObjectAmountByName("Rope"), 1);

    // After its window the store is taken away again.
    while (content::levelTime() < content::kStoreEnd + 1) step(30);
    EXPECT_EQ(engine::SceneObject::find("Storeroom Roof"), nullptr);
    EXPECT_GE(lineOf("store: the store is taken away"), 0);
}

}  // namespace
