// The strafe area's lookout post: its "Wondering" icon while the player is in the lane, its
// "Surprised" icon when the player steps into the mud, gone again after its time.
#include <algorithm>

#include "content/levels/course/demoMotor2.h"
#include "engine/core/sceneObject.h"
#include "tests/src/character/motorScene.h"

namespace {

class DemoLookout : public MotorScene {
  protected:
    std::vector<std::string> lines;

    bool has(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.ends_with(text); });
    }
    static bool shown(const char* icon) {
        const engine::SceneObject* o = engine::SceneObject::find(icon);
        return o && o->activeInHierarchy();
    }
};

}  // namespace

TEST_F(DemoLookout, TheLookoutWondersInTheLaneAndIsSurprisedByTheMudForAMoment) {
    addFloor();
    addCharacter({-3, 0.02f, -2}, false);
    character->setTag("Player");
    content::buildStrafeArea(lines);
    step(2);
    EXPECT_FALSE(shown("Lookout Wondering Icon"));
    EXPECT_FALSE(shown("Lookout Surprised Icon"));

    character->transform().setPosition({-9, 0.02f, 7});
    step(3);
    EXPECT_TRUE(has("the lookout wonders"));
    EXPECT_TRUE(shown("Lookout Wondering Icon"));

    character->transform().setPosition({-14, 0.02f, 10});
    step(3);
    EXPECT_TRUE(has("the lookout is surprised"));
    EXPECT_TRUE(shown("Lookout Surprised Icon"));
    EXPECT_FALSE(shown("Lookout Wondering Icon")) << "one state at a time";
    step(static_cast<int>(content::kLookoutSurpriseSeconds * 60) + 10);
    EXPECT_FALSE(shown("Lookout Surprised Icon")) << "the surprise passes by itself";
}
