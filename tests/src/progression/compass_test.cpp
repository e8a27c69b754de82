// The compass strip: the direction letters and followed objects slide along it as the player
// turns, clamped icons stop at the strip's ends, icons of vanished objects go, and the strip
// shows only with the compass enabled.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rectTransform.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/map/mapWindowPanel.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class Compass : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    mapSystem* map = nullptr;
    mapUISystem* panel = nullptr;

    void SetUp() override {
        player = &object("Player");
        map = &player->addComponent<mapSystem>();
        map->player = player;
        map->compassEnabled = true;
        map->compassScale = 2;
        map->maximumLeftDistance = -300;
        map->maximumRightDistance = 300;
        panel = player->addComponent<mapWindowPanel>().getMenuPanel();
        map->mainMapUISystem = panel;
        // The direction points 10 m out along the world axes, under the parent that follows
        // the player.
        engine::SceneObject& directions = object("Compass Directions");
        map->compassDirections = &directions.transform();
        const auto point = [&](const char* name, Vector3 at) {
            engine::SceneObject& o = object(name, &directions.transform());
            o.transform().setLocalPosition(at);
            return engine::Ref<engine::SceneObject>(&o);
        };
        map->northGameObject = point("North", Vector3(0, 0, 10));
        map->southGameObject = point("South", Vector3(0, 0, -10));
        map->eastGameObject = point("East", Vector3(10, 0, 0));
        map->westGameObject = point("West", Vector3(-10, 0, 0));
    }

    static float x(const engine::Ref<engine::RectTransform>& letter) {
        return letter->anchoredPosition.x;
    }
    void turnTo(float yaw) {
        player->transform().setRotation(Quaternion::euler(0, yaw, 0));
        step(3);
    }
};

TEST_F(Compass, LettersSlideWithThePlayersHeading) {
    step(3);
    ASSERT_TRUE(panel->compassWindow->sceneObject().activeSelf());
    EXPECT_EQ(map->compassIconList.size(), 4u);
    EXPECT_NEAR(x(panel->north), 0, 1e-3);
    EXPECT_NEAR(x(panel->east), 180, 1e-3);  // 90 degrees right, 2 units per degree
    EXPECT_NEAR(x(panel->west), -180, 1e-3);
    EXPECT_NEAR(std::abs(x(panel->south)), 360, 1e-3);
    // The intermediate letters are not shown by default.
    EXPECT_FALSE(panel->northEast->sceneObject().activeSelf());

    turnTo(90);  // facing east
    EXPECT_NEAR(x(panel->east), 0, 1e-3);
    EXPECT_NEAR(x(panel->north), -180, 1e-3);
    EXPECT_NEAR(x(panel->south), 180, 1e-3);

    // Walking does not move the letters: their points follow the player.
    player->transform().setPosition(Vector3(40, 0, -25));
    step(3);
    EXPECT_NEAR(x(panel->east), 0, 1e-3);
    EXPECT_NEAR(x(panel->north), -180, 1e-3);
}

// A turn that puts a letter as far to one side as it was to the other changes neither the
// letter's angle from the heading nor its distance from it: the letter still changes sides.
TEST_F(Compass, ALetterMirroredAcrossTheHeadingChangesSides) {
    map->showIntermediateDirections = true;
    engine::SceneObject& directions = map->compassDirections->sceneObject();
    const auto point = [&](const char* name, Vector3 at) {
        engine::SceneObject& o = object(name, &directions.transform());
        o.transform().setLocalPosition(at);
        return engine::Ref<engine::SceneObject>(&o);
    };
    map->northEastGameObject = point("North East", Vector3(7, 0, 7));
    map->northwestGameObject = point("North West", Vector3(-7, 0, 7));
    map->southEastGameObject = point("South East", Vector3(7, 0, -7));
    map->southWestGameObject = point("South West", Vector3(-7, 0, -7));
    turnTo(90);  // facing east: north east 45 degrees left
    EXPECT_NEAR(x(panel->northEast), -90, 1e-3);
    turnTo(0);  // facing north, at once: north east 45 degrees right, north west left
    EXPECT_NEAR(x(panel->northEast), 90, 1e-3);
    EXPECT_NEAR(x(panel->northWest), -90, 1e-3);
    turnTo(180);  // turned round: east on the left
    EXPECT_NEAR(x(panel->east), -180, 1e-3);
    EXPECT_NEAR(x(panel->west), 180, 1e-3);
}

TEST_F(Compass, ClampedIconsStopAtTheStripsEndsAndGoWithTheirObject) {
    engine::SceneObject& behind = object("Behind");
    behind.transform().setPosition(Vector3(0.5f, 0, -20));
    engine::SceneObject& icon = object("Behind Icon", &panel->compassElementsParent->transform());
    auto& rt = icon.addComponent<engine::RectTransform>();
    const engine::Ref<engine::SceneObject> iconLink(&icon);
    map->addCompassIcon(&behind, &icon, 4, true);
    step(3);
    EXPECT_FLOAT_EQ(rt.anchoredPosition.x, 300);
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y, 8);  // scale times the vertical offset

    engine::Object::destroy(behind);
    step(3);
    EXPECT_EQ(map->compassIconList.size(), 4u);
    step();
    EXPECT_FALSE(iconLink) << "the icon goes with its object";
}

TEST_F(Compass, ADisabledCompassHidesTheStripAndStandsStill) {
    map->compassEnabled = false;
    step(3);
    EXPECT_FALSE(panel->compassWindow->sceneObject().activeSelf());
    map->setCompassEnabledStateAndUpdateState(true);
    step(3);
    EXPECT_TRUE(panel->compassWindow->sceneObject().activeSelf());
    EXPECT_NEAR(x(panel->east), 180, 1e-3);
    // While the full map is open the strip does not follow the player (only an enabled map
    // opens).
    map->mapEnabled = true;
    map->openOrCloseMap(true);
    turnTo(90);
    EXPECT_NEAR(x(panel->east), 180, 1e-3);
}

}  // namespace
