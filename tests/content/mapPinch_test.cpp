// The map on a touch screen: opened with its touch button, two fingers spread apart zoom it in
// and drawn together zoom it out; with the map closed a pinch leaves its zoom as it is.
#include <gtest/gtest.h>

#include "engine/io/application.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/map/mapSystem.h"
#include "tests/content/playedByHand.h"
#include "tests/content/touchFingers.h"

namespace {

using engine::Vector2;

class MapPinch : public testing_support::PlayedByHand {
  protected:
    MapPinch() : PlayedByHand(content::kCourseLevel) {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }

    // Two fingers on the upper middle of the screen, clear of the touch buttons and sticks,
    // the second moved from `from` to `to` pixels from the first in ten steps, then lifted.
    void pinch(float from, float to) {
        engine::ScriptedInput& hands = engine::InputSystem::current()->scripted();
        const Vector2 first(600, 560);
        hands.touchDown(1, first);
        hands.touchDown(2, first + Vector2(from, 0));
        step(2);
        for (int i = 1; i <= 10; ++i) {
            hands.touchMove(2, first + Vector2(from + (to - from) * (i / 10.0f), 0));
            step(1);
        }
        hands.touchUp(2, first + Vector2(to, 0));
        hands.touchUp(1, first);
        step(3);
    }
};

TEST_F(MapPinch, SpreadFingersZoomTheOpenMapInAndFingersDrawnTogetherZoomItOut) {
    mapSystem* map = player->getComponent<playerComponentsManager>()->getMapSystem();
    ASSERT_NE(map, nullptr);
    const float closed = map->currentCameraSize;
    pinch(40, 240);
    EXPECT_FLOAT_EQ(map->currentCameraSize, closed) << "the closed map keeps its zoom";

    testing_support::pressTouchButton("Map Button", 2, [this](int n) { step(n); });
    step(30);
    ASSERT_TRUE(map->mapOpened);
    const float opened = map->currentCameraSize;
    pinch(40, 240);
    step(10);
    const float zoomedIn = map->currentCameraSize;
    EXPECT_LT(zoomedIn, opened);
    pinch(240, 40);
    step(10);
    EXPECT_GT(map->currentCameraSize, zoomedIn);
}

}  // namespace
