// The developer console's "kill enemies" typed in the compound's AI area, with the friendly guard
// out of cover: the bandits (the captured one among them) fall, while the player's side, the
// guard of his own faction and the player himself, stays standing.
#include <string>

#include "content/levels/compound/demoAI.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "src/combat/health/health.h"
#include "src/ui/developer/consoleMode.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

class ConsoleKillEnemies : public testing_support::PlayedByHand {
  protected:
    ConsoleKillEnemies() : PlayedByHand(content::kCompoundLevel, {"ai"}) {}

    // Out of cover or not, found by name.
    static health* lifeOf(const char* name) {
        for (health* life : engine::findObjectsOfType<health>(true))
            if (life->sceneObject().name() == name) return life;
        return nullptr;
    }
    void type(const std::string& text) {
        for (char c : text)
            tap(c == ' ' ? KeyCode::Space
                         : static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a')));
    }
};

TEST_F(ConsoleKillEnemies, KillsTheBanditsAndSparesThePlayersSide) {
    // The area's own driver stands aside; the guard comes out of cover as in the fight.
    SceneObject* area = SceneObject::find("AI Area");
    ASSERT_NE(area, nullptr);
    area->setActive(false);
    health* guardLife = lifeOf("Friendly Guard");
    ASSERT_NE(guardLife, nullptr);
    guardLife->sceneObject().setActive(true);
    step(5);
    health* playerLife = part<health>();
    ASSERT_FALSE(guardLife->isDead());

    tap(KeyCode::BackQuote);
    auto* console = part<consoleMode>();
    ASSERT_TRUE(console->consoleOpened);
    type("kill enemies");
    tap(KeyCode::Return);
    step(5);

    for (const char* bandit : {"Bandit 1", "Bandit 2", content::kCapturedBanditName}) {
        SCOPED_TRACE(bandit);
        health* life = lifeOf(bandit);
        ASSERT_NE(life, nullptr);
        EXPECT_TRUE(life->isDead());
    }
    EXPECT_FALSE(guardLife->isDead()) << "the friendly guard was killed";
    EXPECT_FALSE(playerLife->isDead()) << "the player was killed";
}

}  // namespace
