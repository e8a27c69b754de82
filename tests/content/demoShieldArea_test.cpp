// The harbour's shield area played alone: the player walks to the stand, raises the shield from
// the d-pad and the bandit's shots stop on it while his health stays as it was, throws them back
// with the key again and they hurt the bandit, the shield cools down, stealth makes the bandit lose
// him, and he walks back onto the strip.
#include <string>
#include <vector>

#include "content/levels/harbour/demoShield.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/combat/health/health.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoShieldArea : public testing_support::DemoLevelFixture {
  protected:
    DemoShieldArea() : DemoLevelFixture(content::kHarbourLevel) {}
};

TEST_F(DemoShieldArea, TheShieldSoaksTheBanditsShotsAndStealthLosesHim) {
    EXPECT_EQ(engine::SceneObject::find("Shield Bandit"), nullptr);  // asleep until the window
    // The d-pad shows for the area's window only.
    const auto dpadShown = [] {
        const engine::SceneObject* pad = engine::SceneObject::find("Abilities Dpad");
        return pad && pad->activeInHierarchy();
    };
    step(5);
    EXPECT_FALSE(dpadShown()) << "the d-pad shows before its area";
    runUntil(content::kShieldStart + 0.1f);
    step(2);
    EXPECT_TRUE(dpadShown());
    while (lineOf("back on the strip", "shield: ") < 0 &&
           lineOf("did not reach the strip", "shield: ") < 0 &&
           content::levelTime() < content::kShieldEnd)
        step(1);

    const std::vector<std::string> expected = {
        "shield: at the stand facing the bandit",
        "shield: the d-pad holds Shield (up) and Stealth (down)",
        "shield: press [ (d-pad up): Shield",
        "shield: the shield is up, current ability Shield",
        "shield: the bandit wakes and turns on the player",
        "shield: the player's health is unchanged while the shield is up",
        "shield: the bandit holds his fire",
        "shield: press [ (d-pad up): throw the caught shots back",
        "caught shots fly back, the shield stays up, cooling down",
        "shield: the press is refused, the shield stays up",
        "shield: a thrown-back shot hits the bandit",
        "shield: the cool-down is over after",
        "shield: press [ (d-pad up): lower the shield",
        "shield: the shield is down",
        "shield: the bandit has the player in his sights again",
        "shield: press ] (d-pad down): Stealth",
        "shield: stealth is on, current ability Stealth, hidden from the AI",
        "shield: the bandit loses the player",
        "shield: the bandit has not found the player again",
        "shield: stealth is off",
        "shield: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    // At least one shot was caught.
    const int caught = lineOf("shield: the shield caught ");
    ASSERT_GE(caught, 0);
    EXPECT_EQ(lines[caught].find("caught 0 shots"), std::string::npos) << lines[caught];
    EXPECT_LT(lineOf("shield: out of time"), 0);
    EXPECT_LT(lineOf("shield: nothing is thrown back"), 0);
    // The bandit, who holds his fire from the throw on, was hurt by his own shots only.
    const health* banditLife = nullptr;
    for (const health* life : engine::findObjectsOfType<health>(true))
        if (life->sceneObject().name() == "Shield Bandit") banditLife = life;
    ASSERT_NE(banditLife, nullptr);
    EXPECT_LT(banditLife->healthAmount, banditLife->maxHealthAmount);
    step(2);
    EXPECT_FALSE(dpadShown()) << "the d-pad stays after its area";
}

}  // namespace
