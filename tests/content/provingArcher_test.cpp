// The proving ground's archer, played by the pilot's walk into his sight: the Archer's bow
// action aims and looses three arrows at the player, no faster than his bow loads and pulls
// them, each one hitting him; its end starts his ability action, whose Smoke ability, used
// through his abilities brain, sets a cloud down at his feet until the ability is over.
#include "content/levels/proving/grenadeGround/provingArcher.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingArcher : public ProvingStationFixture {
  protected:
    ProvingArcher() : ProvingStationFixture("archer") {}

    static float secondsOf(int line) {
        return line < 0 ? -1 : std::stof(lines[static_cast<size_t>(line)]);
    }
};

TEST_F(ProvingArcher, SpottedTheArcherLoosesAVolleyOfThreeArrowsThenCoversHimselfWithSmoke) {
    playStation(content::kArcherEnd);
    expectInOrder({
        "the Archer waits at the ground's south end, his bow drawn; the player's health 100",
        "the Archer spots the player: his bow action aims",
        "arrow 1 flies",
        "the player is hit, health 92",
        "arrow 2 flies",
        "the player is hit, health 84",
        "arrow 3 flies",
        "the player is hit, health 76",
        "the Archer's bow action is over after 3 arrows",
        "the Archer's ability action uses his Smoke ability: a cloud of smoke at his feet",
        "the Archer's ability action is over",
        "the volley is over: 3 arrows loosed",
        "back on the strip",
    });
    // The bow's own pace, not the action's one-second rate: the aim's 1.5 s before the first
    // arrow, and 2 s between arrows.
    const float aimed = secondsOf(lineOf("archer: the Archer spots the player"));
    const float first = secondsOf(lineOf("archer: arrow 1 flies"));
    const float second = secondsOf(lineOf("archer: arrow 2 flies"));
    EXPECT_GE(first - aimed, 1.5f);
    EXPECT_GE(second - first, 2.0f);
    // No fourth arrow, and the ability ran the length its brain gives it.
    EXPECT_LT(lineOf("archer: arrow 4 flies"), 0);
    const float smoked = secondsOf(lineOf("archer: the Archer's ability action uses"));
    const float cleared = secondsOf(lineOf("archer: the Archer's ability action is over"));
    EXPECT_GE(cleared - smoked, 2.0f);
    EXPECT_LT(cleared - smoked, 2.5f);
    expectOnStrip(player->transform().position());
}

}  // namespace
