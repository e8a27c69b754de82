// The demo level's armory wall: through the action table the player draws the rifle, aims
// through its sniper sight (the camera narrows to the sight's field of view and the crosshair
// shows), leaves three bullet holes on the wall as projected decals, leaves the sight (the
// field of view comes back), drops the rifle with Backspace (it lies by the wall as a model),
// takes a rifle lying on the way back by walking over it, holsters with the rifle selected, and
// is back on the strip by the end of the window.
#include <gtest/gtest.h>

#include "content/levels/course/demoArmory.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoArmory : public testing_support::DemoLevelFixture {};

TEST_F(DemoArmory, TheSniperSightZoomsAndTheShotsLeaveBulletHolesOnTheWall) {
    runUntil(content::kArmoryStart - 0.5f);
    // Earlier windows may end elsewhere; the area starts from the strip.
    player->transform().setPosition({-3, 0.02f, -2.5f});
    if (auto* body = player->getComponent<engine::Rigidbody>()) {
        body->setPosition({-3, 0.02f, -2.5f});
        body->setVelocity({});
    }
    runUntil(content::kArmoryEnd + 1);

    const int drawn = lineOf("press G, draw the Rifle", "armory");
    ASSERT_GE(drawn, 0);
    const int zoomed = lineOf("sniper sight on, field of view 20", "armory", drawn);
    ASSERT_GT(zoomed, drawn);
    const int holes = lineOf("bullet holes on the wall: 3", "armory", zoomed);
    EXPECT_GT(holes, zoomed);
    const int back = lineOf("sight off, field of view 60", "armory", zoomed);
    EXPECT_GT(back, holes);
    const int dropped = lineOf("the Rifle left the hands, 1 weapon owned", "armory", back);
    EXPECT_GT(dropped, back);
    const int picked =
        lineOf("walked over a Rifle on the floor: picked up, 2 weapons owned", "armory", dropped);
    EXPECT_GT(picked, dropped);
    EXPECT_GT(lineOf("holstered, the Rifle selected", "armory", picked), picked);
    // The dropped rifle stays on the floor by the wall; the pickup is gone with the window.
    EXPECT_NE(engine::SceneObject::find("Rifle Dropped (Clone)"), nullptr);
    // Back on the strip where every area starts and ends.
    const engine::Vector3 at = player->transform().position();
    EXPECT_NEAR(at.x, -3, 1.0f);
    EXPECT_NEAR(at.z, -2.5f, 1.0f);
}

}  // namespace
