// The map travel area of the course played by its pilot: the mission target's screen marker,
// the map menu with its icons, the refused travel, the zone discovered, the target reached and
// the quick travel back to the east station.
#include <string>

#include "content/levels/course/demoMapTravel.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/mapSystem.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoMapTravel : public testing_support::DemoLevelFixture {};

// Off while the map travel area is out of the course's area list (see courseLevel.cpp).
TEST_F(DemoMapTravel, DISABLED_TheTargetIsMarkedReachedAndTheStationsTakeThePlayerBack) {
    runUntil(content::kMapTravelEnd);
    const char* inOrder[] = {
        "map travel: the mission's next target, the Signal Mast, is marked",
        // Over the mast or an arrow at the screen's edge, as the camera was left by the area
        // before.
        "map travel: screen marker on the Signal Mast: ",
        "map travel: East Station found",
        "map travel: map menu open with icons: Signal Mast (Target), East Station (Beacon)",
        "map travel: quick travel refused: no found station is picked",
        "map travel: the Signal Mast is reached",
        "map travel: zone \"West Field\" discovered on the map (revealed)",
        "map travel: West Station found",
        "map travel: map menu open with icons: East Station (Beacon), West Station (Beacon)",
        "map travel: picked: East Station",
        "map travel: quick travel to the East Station: the player stands at (13.5, -2.4)",
    };
    int previous = -1;
    for (const char* text : inOrder) {
        const int at = lineOf(text, {}, previous + 1);
        ASSERT_GT(at, previous) << text;
        previous = at;
    }
    mapSystem* map = player->getComponent<playerComponentsManager>()->getMapSystem();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isMapOpened());
    for (const auto& marker : player->getComponent<playerScreenObjectivesSystem>()->objectiveList)
        EXPECT_FALSE(marker.mapObject && marker.mapObject->name() == "Signal Mast");
    expectOnStrip(player->transform().position());
}

}  // namespace
