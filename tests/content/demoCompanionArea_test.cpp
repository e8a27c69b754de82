// The compound's companion, played alone: a friendly guard starts to follow the player, joins
// the companion list, waits and follows again by the orders clicked in the companion menu, and
// the pilot walks back to the strip alone.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoCompanion.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/ai/friendListManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoCompanionArea : public testing_support::DemoLevelFixture {
  protected:
    DemoCompanionArea() : DemoLevelFixture(content::kCompoundLevel) {}
};

TEST_F(DemoCompanionArea, ACompanionFollowsAndObeysTheMenusOrders) {
    EXPECT_EQ(engine::SceneObject::find("Rook"), nullptr);
    runUntil(content::kCompanionStart + 0.1f);
    while (content::levelTime() < content::kCompanionEnd) step(1);
    const std::vector<std::string> expected = {
        "companion: a friendly guard waits at the north edge",
        "companion: Rook follows the player",
        "companion: press Enter on the keypad, the companion menu opens",
        "companion: click Wait on the companion's row",
        "companion: Rook waits where he stands",
        "companion: press Enter on the keypad, the companion menu closes",
        "companion: click Follow on the companion's row",
        "companion: Rook follows the player again",
        "companion: click Wait on the companion's row",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line, "", previous + 1);
        ASSERT_GE(at, 0);
        previous = at;
    }
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    auto* friends = runner->getComponent<friendListManager>();
    ASSERT_NE(friends, nullptr);
    ASSERT_EQ(friends->friendsList.size(), 1u);
    EXPECT_EQ(friends->friendsList[0].currentState->text, "State: Wait");
    expectOnStrip(runner->transform().position());
}

}  // namespace
