// The special weapons area of the course, run in its level: the bow is drawn and aimed with the
// arc of the shot shown, the arrow sticks in the target and is picked up again, the emitter's
// beam is carried on by the weapon laser to the receiver, whose lamp lights, the gravity gun
// lifts the crate and throws it, the plasma cutter's rotor turns, and the pilot runs back round
// the radiation zone to the strip.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoSpecialWeapons.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoSpecialWeaponsArea : public testing_support::DemoLevelFixture {};

TEST_F(DemoSpecialWeaponsArea, TheBowTheLaserTheGravityGunAndTheCutterPlayInTurn) {
    runUntil(content::kSpecialWeaponsStart - 6);  // in the window before this one
    EXPECT_EQ(engine::SceneObject::find("Bow Target"), nullptr) << "set out only in its window";
    runUntil(content::kSpecialWeaponsEnd + 0.5f);

    const std::vector<std::string> expected = {
        "special weapons: the special weapons are set out",
        "special weapons: stands before the bow target",
        "special weapons: press F3: draw the bow",
        "special weapons: the bow is drawn",
        "special weapons: hold F4: aim the bow",
        "special weapons: the bow is drawn to aim: the arc of the shot is shown",
        "special weapons: press F6: shoot",
        "special weapons: the arrow flies toward the arc's end",
        "special weapons: the arrow sticks in the Bow Target",
        "special weapons: the aim is let go: the arc is hidden",
        "special weapons: press F3: put the bow away",
        "special weapons: the bow is put away",
        "special weapons: the arrow is picked up again from the target",
        "special weapons: the emitter's beam falls on the player; the weapon laser holds it",
        "special weapons: the mouse aims at the laser receiver",
        "special weapons: press F7: the weapon laser on",
        "special weapons: the receiver's lamp is lit",
        "special weapons: the emitter's beam is carried on by its connector",
        "special weapons: stands before the crate",
        "special weapons: press F10: the gravity gun grabs the crate",
        "special weapons: the mouse looks up",
        "special weapons: the gravity gun holds the crate",
        "special weapons: hold F11 and let go: throw the crate",
        "special weapons: the crate is thrown with a charge of",
        "special weapons: press F12: turn the plasma cutter's rotor",
        "special weapons: the plasma cutter's rotor stands at 90 degrees",
        "special weapons: the special weapons are taken away",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line, {}, 0);
        if (at < 0) {
            // What the journal says of the area's window, to see where the play stopped.
            const int from = lineOf("special weapons are set out");
            for (size_t i = static_cast<size_t>(std::max(from, 0)); i < lines.size(); ++i)
                std::printf("%s\n", lines[i].c_str());
        }
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    // The thrown crate lands while the pilot already runs back and turns the rotor.
    EXPECT_GT(lineOf("special weapons: the crate lands at z"),
              lineOf("special weapons: the crate is thrown with a charge of"));
    EXPECT_EQ(engine::SceneObject::find("Bow Target"), nullptr) << "taken away at the end";
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    // Back on the strip round the radiation zone, never through it.
    expectOnStrip(runner->transform().position());
    EXPECT_EQ(lineOf("entered the radiation zone", {}, lineOf("special weapons are set out")), -1);
}

}  // namespace
