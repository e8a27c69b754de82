// The blade yard on the compound's east edge, run in its level after the level's other areas:
// the sword drawn and the buckler strapped on at the sparring post, one swing taken, the next
// blocked by the buckler, the one after dodged in its wind-up (the perfect dodge slows the
// post), the crate cut in two by the sword's slicing edge, the sword thrown into a target board
// and called back into the hand, and the walk back to the strip; the yard's keys leave the
// player's own (the jetpack's) alone.
#include <iostream>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoBladeYard.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/locomotion/flight/jetpackSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoBladeYardArea : public testing_support::DemoLevelFixture {
  protected:
    DemoBladeYardArea() : DemoLevelFixture(content::kCompoundLevel) {}
};

TEST_F(DemoBladeYardArea, ThePilotBlocksDodgesCutsTheCrateAndThrowsTheSwordThenReturnsToTheStrip) {
    EXPECT_EQ(engine::SceneObject::find("Blade Yard Area"), nullptr);
    runUntil(content::kBladeYardStart + 0.1f);
    engine::Ref<engine::SceneObject> area = engine::SceneObject::find("Blade Yard Area");
    ASSERT_NE(area.get(), nullptr);

    while (lineOf("blade yard: back on the strip") < 0 &&
           content::levelTime() < content::kBladeYardEnd)
        step(1);

    const std::vector<std::string> expected = {
        "blade yard: press ' to strap on the buckler",
        "blade yard: the buckler is on the arm",
        "blade yard: the post's swing hits the player for 5",
        "blade yard: hold ; to block",
        "blade yard: the buckler is raised",
        "blade yard: the post's swing hits the player for 0",
        "blade yard: the buckler is lowered",
        "blade yard: press left Alt to dodge",
        "blade yard: a perfect dodge during the post's wind-up",
        "blade yard: the post slows to 0.2 for 4 s",
        "blade yard: the perfect dodge slows the world",
        "blade yard: the post's swing misses",
        "blade yard: click to slash the crate",
        "blade yard: the slicing edge cuts the crate",
        "blade yard: the crate is cut in two",
        "blade yard: press [ to throw the sword at the target board",
        "blade yard: the thrown sword strikes the target board",
        "blade yard: the sword sticks in the target board",
        "blade yard: press [ to call the sword back",
        "blade yard: the sword is pulled out of the board",
        "blade yard: the sword flies back into the hand",
        "blade yard: press ' to put the buckler away",
        "blade yard: the rack hands over a Yard Axe: 2 melee weapons carried",
        "blade yard: press ] to take the next melee weapon",
        "blade yard: for the axe: Yard Axe in hand, Training Sword kept",
        "blade yard: press ] to take the sword again",
        "blade yard: for the sword: Training Sword in hand, Yard Axe kept",
        "blade yard: press V to sheathe the sword",
        "blade yard: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        if (at < 0)
            for (const std::string& l : lines)
                if (l.find("blade yard") != std::string::npos ||
                    l.find("pilot") != std::string::npos)
                    std::cout << l << "\n";
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_LT(lineOf("blade yard: a dodge out of time"), 0);

    // Both halves of the crate carry a marker and a body of their own; the crate is gone.
    EXPECT_EQ(engine::SceneObject::find("Blade Yard Crate"), nullptr);
    for (const char* name : {"Blade Yard Crate piece 1", "Blade Yard Crate piece 2"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* piece = engine::SceneObject::find(name);
        ASSERT_NE(piece, nullptr);
        EXPECT_NE(piece->getComponent<surfaceToSlice>(), nullptr);
        EXPECT_NE(piece->getComponent<engine::Rigidbody>(), nullptr);
    }
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    auto* melee = runner->getComponent<grabbedObjectMeleeAttackSystem>();
    ASSERT_NE(melee, nullptr);
    EXPECT_FALSE(melee->carryingObject);
    EXPECT_FALSE(melee->shieldActive);
    // The yard's keys are its own: the player's jetpack was never put on, nor its fuel shown.
    auto* pack = runner->getComponent<jetpackSystem>();
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(pack->jetPackEquiped);
    ASSERT_NE(pack->jetpackHUDInfo.get(), nullptr);
    EXPECT_FALSE(pack->jetpackHUDInfo->activeSelf());
    expectOnStrip(runner->transform().position());

    while (content::levelTime() < content::kBladeYardEnd + 1) step(30);
    EXPECT_FALSE(area->activeSelf());
}

}  // namespace
