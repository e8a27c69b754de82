// The depot's boxing ring played in its level: the player's first jab meets the bandit's guard
// and the bandit counters; the player straps on a round shield with no weapon in hand and its
// block stops the bandit's next blow outright; with the shield off the fists go up again until
// the bandit is down, and the pilot runs back onto the arrival strip with nobody left in the
// ring.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/levels/depot/depotBoxingRing.h"
#include "content/levels/depot/depotLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "src/combat/health/health.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DepotBoxingRingArea : public testing_support::DemoLevelFixture {
  protected:
    DepotBoxingRingArea() : DemoLevelFixture(content::kDepotLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"boxing ring"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    void runUntilLine(const std::string& text) {
        while (lineOf(text, "boxing ring") < 0 && content::levelTime() < content::kBoxingRingEnd)
            step(1);
        ASSERT_GE(lineOf(text, "boxing ring"), 0) << text;
    }
    // Where the fighter's bone `name` is, in the fighter's own space (x right, z ahead).
    static engine::Vector3 boneAt(engine::SceneObject& fighter, const std::string& name) {
        engine::Transform* bone = find(fighter.transform(), name);
        EXPECT_NE(bone, nullptr) << name;
        return bone ? fighter.transform().inverseTransformPoint(bone->position())
                    : engine::Vector3();
    }
    static engine::Transform* find(engine::Transform& t, const std::string& name) {
        for (engine::Transform* c : t.children()) {
            if (c->name() == name) return c;
            if (engine::Transform* f = find(*c, name)) return f;
        }
        return nullptr;
    }
};

TEST_F(DepotBoxingRingArea, TheBanditBlocksAndCountersAndTheShieldStopsHisBlow) {
    const int start = static_cast<int>(lines.size());
    while (lineOf("back on the strip", "boxing ring", start) < 0 &&
           content::levelTime() < content::kBoxingRingEnd + 0.5f)
        step(1);
    const std::vector<std::string> order = {
        "boxing ring: the bandit squares up in the ring",
        "boxing ring: press Z, fists up",
        "boxing ring: the bandit's guard takes the jab",
        "boxing ring: the bandit counters: his Cross lands",
        "boxing ring: press End, strap on the round shield",
        "boxing ring: the round shield is on his arm, no weapon in hand",
        "boxing ring: hold O, raise the shield against the bandit's swing",
        "boxing ring: the round shield stops the bandit's ",
        "boxing ring: the shield held",
        "boxing ring: press End, take the shield off",
        "boxing ring: press Z, fists up again",
        "boxing ring: the bandit is down",
        "boxing ring: press Z, fists down",
        "boxing ring: back on the strip",
    };
    int at = start;
    for (const std::string& text : order) {
        SCOPED_TRACE(text);
        const int found = lineOf(text, {}, at);
        if (found < 0) {
            std::string journal;
            for (std::size_t i = static_cast<std::size_t>(start); i < lines.size(); ++i)
                if (lines[i].find("boxing ring") != std::string::npos) journal += lines[i] + "\n";
            FAIL() << "the area's journal:\n" << journal;
        }
        at = found;
    }
    // The guard let a quarter of the jab through: 5 of its 20.
    EXPECT_GE(lineOf("the bandit's guard takes the jab: 5 gets through", "boxing ring", start), 0);
    // The shield's block let nothing through: the health after the blow is the health before.
    const int before = lineOf("hold O, raise the shield", "boxing ring", start);
    const int held = lineOf("the shield held: health still ", "boxing ring", start);
    ASSERT_GE(held, 0);
    const int stopped = lineOf("the round shield stops the bandit's ", "boxing ring", before);
    ASSERT_GE(stopped, 0);
    const std::string& s = lines[static_cast<std::size_t>(stopped)];
    const std::string& h = lines[static_cast<std::size_t>(held)];
    EXPECT_EQ(s.substr(s.rfind(' ') + 1), h.substr(h.rfind(' ') + 1));
    EXPECT_LT(lineOf("out of time", "boxing ring", start), 0);
    EXPECT_EQ(engine::SceneObject::find("Ring Bandit"), nullptr);
    const engine::Vector3 p = player->transform().position();
    EXPECT_GE(p.x, -6.0f);
    EXPECT_LE(p.x, 6.0f);
    EXPECT_GE(p.z, -3.0f);
    EXPECT_LE(p.z, 3.0f);
    if (const auto* life = player->getComponent<health>()) {
        EXPECT_GT(life->healthAmount, 50);
    }
}

// The fists up hold both hands before the face, a punch throws its arm out, the raised shield
// lifts the shield arm behind it; the holstered guns stay on the back, inside the body's
// outline, instead of sticking out at the sides.
TEST_F(DepotBoxingRingArea, TheFightersArmsGuardAndStrikeAndTheHolsteredGunsStayOnTheBack) {
    engine::SceneObject* bandit = engine::SceneObject::find("Ring Bandit");
    ASSERT_NE(bandit, nullptr);
    runUntilLine("press Z, fists up");
    step(30);
    for (const char* hand : {"LeftHand", "RightHand"}) {
        SCOPED_TRACE(hand);
        const engine::Vector3 at = boneAt(*player, hand);
        EXPECT_GT(at.y, 1.3f);
        EXPECT_GT(at.z, 0.15f);
        EXPECT_LT(std::abs(at.x), 0.3f);
    }
    // The bandit's cross: his right hand well out in front of him at shoulder height.
    runUntilLine("the bandit counters");
    float reach = 0;
    for (int i = 0; i < 30; ++i, step(1)) reach = std::max(reach, boneAt(*bandit, "RightHand").z);
    EXPECT_GT(reach, 0.4f);
    // Each gun in the holster lies within the body's width and behind its front.
    for (engine::SceneObject* fighter : {player, bandit})
        for (engine::Renderer* r : fighter->getComponentsInChildren<engine::Renderer>()) {
            if (r->sceneObject().name().find(" Mesh") == std::string::npos) continue;
            const engine::Bounds b = r->bounds();
            SCOPED_TRACE(fighter->name() + " " + r->sceneObject().name());
            for (float dx : {-1.0f, 1.0f})
                for (float dz : {-1.0f, 1.0f}) {
                    const engine::Vector3 corner =
                        b.center + engine::Vector3(dx * b.extents.x, 0, dz * b.extents.z);
                    const engine::Vector3 local =
                        fighter->transform().inverseTransformPoint(corner);
                    EXPECT_LT(std::abs(local.x), 0.45f);
                    EXPECT_LT(local.z, 0.1f);
                }
        }
    // The raised shield: the left hand up behind it, in front of the body.
    runUntilLine("hold O, raise the shield");
    step(20);
    const engine::Vector3 shieldHand = boneAt(*player, "LeftHand");
    EXPECT_GT(shieldHand.y, 1.1f);
    EXPECT_GT(shieldHand.z, 0.2f);
}

}  // namespace
