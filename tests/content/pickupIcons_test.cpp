// The icons over the pickups, played on the proving ground's survival station: the player walks
// up to the water bottle and its marker shows on the HUD over it, the inventory menu hides the
// markers while it is open, and the bottle taken takes its marker with it.
#include <gtest/gtest.h>

#include "content/levels/proving/strip/provingSurvival.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/items/pickups/playerPickupIconManager.h"
#include "tests/content/provingStation.h"

namespace {

class PickupIcons : public testing_support::ProvingStationFixture {
  protected:
    PickupIcons() : ProvingStationFixture("survival") {}
};

TEST_F(PickupIcons, TheBottlesMarkerShowsAsThePlayerComesNearAndGoesWithTheBottle) {
    auto* icons = player->getComponent<playerPickupIconManager>();
    ASSERT_NE(icons, nullptr);
    engine::SceneObject* panel = engine::SceneObject::find("Pickup Objects Icons");
    ASSERT_NE(panel, nullptr);
    // The bottle's marker, drawn once the bottle registered: off while the player is far.
    step(5);
    ASSERT_EQ(icons->pickUpIconList.size(), 1u);
    EXPECT_FALSE(icons->pickUpIconList[0].iconActive) << "the bottle lies far from the strip";
    bool shown = false;
    while (!shown && content::levelTime() < content::kSurvivalStationEnd &&
           !icons->pickUpIconList.empty()) {
        step(1);
        shown = icons->pickUpIconList[0].iconActive;
    }
    ASSERT_TRUE(shown) << "no marker over the bottle as the player came near";
    engine::SceneObject* marker = icons->pickUpIconList[0].iconObject.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_EQ(marker->transform().parent(), &panel->transform());
    // It stands over the bottle from its first frame on: its middle on the bottle's point on
    // the screen as the physics step before the frame's camera saw it.
    const auto middle = [&] {
        const auto c = marker->getComponent<engine::RectTransform>()->worldCorners();
        return engine::Vector2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    };
    EXPECT_GT(middle().x + middle().y, 1) << "the marker waits in the panel's corner";
    for (int i = 0; i < 3; ++i) {
        const engine::Vector3 bottle = icons->mainCamera->worldToScreenPoint(
            icons->pickUpIconList[0].targetTransform->position());
        step(1);
        EXPECT_NEAR(middle().x, bottle.x, 3);
        EXPECT_NEAR(middle().y, bottle.y, 3);
    }

    // The inventory menu, open over the game, hides the markers; closed, they are back.
    auto& keys = engine::InputSystem::current()->scripted();
    const auto tap = [&](engine::KeyCode key) {
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(3);
    };
    tap(engine::KeyCode::I);
    EXPECT_FALSE(panel->activeInHierarchy()) << "the inventory menu hides the pickup markers";
    tap(engine::KeyCode::I);
    EXPECT_TRUE(panel->activeInHierarchy());

    playStation(content::kSurvivalStationEnd);
    EXPECT_TRUE(engine::findObjectsOfType<pickUpObject>().empty()) << "the bottle was taken";
    EXPECT_TRUE(icons->pickUpIconList.empty()) << "its marker went with it";
}

}  // namespace
