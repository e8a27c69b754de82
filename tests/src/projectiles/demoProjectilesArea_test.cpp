// The demo level's projectile range: tracer rounds hit both surface kinds and leave each its own
// mark, the spike stays stuck in the wall, the grenade bounces, beeps and explodes and pushes the
// crate, and the player is back on the strip when the window ends.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoProjectiles.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoProjectilesArea : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        DemoLevelFixture::SetUp();
        step(1);
    }
    static long find(const std::string& part, long from = 0) {
        return lineOf(part, {}, static_cast<int>(from));
    }
};

TEST_F(DemoProjectilesArea, RoundsSpikeAndGrenadeDoTheirWorkWhileThePlayerWatches) {
    while (content::levelTime() < content::kProjectilesAreaStart - 0.5f) step(1);
    // The window begins with the player on the strip south of the course; windows between the
    // last area of this build and this one may end elsewhere, so the player is put there.
    player->transform().setPosition({4, 0.02f, -2.5f});
    if (auto* body = player->getComponent<engine::Rigidbody>()) {
        body->setPosition({4, 0.02f, -2.5f});
        body->setVelocity({});
    }
    while (content::levelTime() < content::kProjectilesAreaStart) step(1);
    EXPECT_LT(find("projectiles: the turret starts firing"), 0);
    // The area's own lines decide, not exact times: earlier areas may run a little late. The
    // walk back ends within the window when the area starts on time.
    while (content::levelTime() < content::kProjectilesAreaEnd + 30) {
        step(1);
        const long exploded = find("projectiles: grenade exploded");
        const long back = exploded < 0 ? -1 : find("pilot: run back to the strip", exploded);
        if (back >= 0 && find("pilot: arrived", back) >= 0) break;
    }

    const long start = find("projectiles: the turret starts firing");
    ASSERT_GE(start, 0);
    EXPECT_GT(find("projectiles: spike stuck in Range Concrete Wall", start), start);
    EXPECT_GT(find("projectiles: tracer round hit Range Concrete Wall", start), start);
    EXPECT_GT(find("projectiles: tracer round hit Range Metal Plate", start), start);
    const long bounced = find("projectiles: grenade bounced, countdown beeping", start);
    const long exploded = find("projectiles: grenade exploded", start);
    EXPECT_GT(bounced, start);
    EXPECT_GT(exploded, bounced);
    const long pushed = find("projectiles: the blast pushed the crate", exploded);
    ASSERT_GT(pushed, exploded);
    EXPECT_GT(std::atof(lines[size_t(pushed)].c_str() + lines[size_t(pushed)].find("crate ") + 6),
              0.3);
    // Each surface kind leaves its own mark; the spike is still where it hit.
    EXPECT_NE(engine::SceneObject::find("Concrete Mark (Clone)"), nullptr);
    EXPECT_NE(engine::SceneObject::find("Metal Mark (Clone)"), nullptr);
    engine::SceneObject* spike = engine::SceneObject::find("Range Spike (Clone)");
    ASSERT_NE(spike, nullptr);
    EXPECT_NEAR(spike->transform().position().z, -38, 0.1f);

    const engine::Vector3 p = player->transform().position();
    expectOnStrip(p);
}

}  // namespace
