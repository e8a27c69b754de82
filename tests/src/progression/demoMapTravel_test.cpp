// The map travel area of the course played by its pilot: the mission target's screen marker,
// the map menu with its icons, the refused travel, the zone discovered, the target reached and
// the quick travel back to the west station, played in the whole course.
#include <algorithm>
#include <string>

#include "content/levels/course/demoMapTravel.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoMapTravel : public testing_support::DemoLevelFixture {};

TEST_F(DemoMapTravel, TheTargetIsMarkedReachedAndTheStationsTakeThePlayerBack) {
    runUntil(content::kMapTravelEnd);
    // The area's mast and posts stand on lines the course's other walks take (the armory's run
    // to its wall passes the mast): solid before the area's window, they pinned the pilot, its
    // later steps ran into this window and the mast was "reached" before its marker was shown.
    EXPECT_EQ(lineOf("pilot: gave up walking"), -1) << lines[std::max(0, lineOf("gave up") - 1)];
    const char* inOrder[] = {
        "map travel: the mission's next target, the Signal Mast, is marked",
        // Over the mast or an arrow at the screen's edge, as the camera was left by the area
        // before.
        "map travel: screen marker on the Signal Mast: ",
        "map travel: West Station found",
        "map travel: map menu open with icons: Signal Mast (Target), West Station (Beacon)",
        "map travel: quick travel refused: no found station is picked",
        "map travel: zone \"West Field\" discovered on the map (revealed)",
        "map travel: the Signal Mast is reached",
        "map travel: East Station found",
        "map travel: map menu open with icons: West Station (Beacon), East Station (Beacon)",
        "map travel: picked: West Station",
        "map travel: quick travel to the West Station: the player stands at (-2.0, -2.4)",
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
