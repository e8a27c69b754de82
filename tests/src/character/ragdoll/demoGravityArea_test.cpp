// The gravity area of the demo level run for fixed frames: the player walks over the planet with
// its up following the surface, the crates fall onto the planet, the dummy on the pillar dies
// as a ragdoll and its body comes to rest on the ground, the second dummy is knocked down and
// gets up, and the player is back on the strip at the end of the window.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoGravity.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoGravityArea : public testing_support::DemoLevelFixture {
  protected:
    static const std::string* lineWith(const std::string& text) {
        const int at = lineOf(text, "gravity");
        return at < 0 ? nullptr : &lines[static_cast<std::size_t>(at)];
    }
};

TEST_F(DemoGravityArea, ThePlanetTurnsThePlayerAndTheDummiesFallRestAndGetUp) {
    // The window starts with the player on the strip south of the course. The areas played
    // before it may end elsewhere (or not be in this build), so the test puts the player there.
    while (content::levelTime() < content::kGravityAreaStart - 0.5f) step(1);
    player->transform().setPosition({5, 0.02f, -2.5f});
    while (content::levelTime() < content::kGravityAreaEnd) step(1);
    for (const char* stage :
         {"crates rest on the planet", "entered the planet's gravity volume",
          "left the planet's gravity volume", "dies as a ragdoll", "ragdoll rests on the ground",
          "knocked down", "got up and regained control"})
        EXPECT_NE(lineWith(stage), nullptr) << stage;
    if (const std::string* left = lineWith("largest tilt of the up")) {
        const float tilt = std::stof(left->substr(left->find("up ") + 3));
        EXPECT_GT(tilt, 10) << *left;
    }
    if (const std::string* rest = lineWith("hips at height")) {
        const float height = std::stof(rest->substr(rest->find("height ") + 7));
        EXPECT_LT(height, 0.6f) << "off the pillar, on the ground: " << *rest;
    }
    auto* dead = engine::SceneObject::find("Pillar Dummy")->getComponent<ragdollActivator>();
    EXPECT_EQ(dead->playerState, ragdollActivator::healthState::dead);
    auto* knocked = engine::SceneObject::find("Knocked Dummy")->getComponent<ragdollActivator>();
    EXPECT_EQ(knocked->playerState, ragdollActivator::healthState::alive);
    EXPECT_TRUE(knocked->canMove);

    // Back on the strip, in regular gravity.
    const engine::Vector3 at = player->transform().position();
    expectOnStrip(at);
    EXPECT_LT(engine::Vector3::angle(player->transform().up(), engine::Vector3::up()), 1.0f);
}

}  // namespace
