// A shield raised on its block key, played by hand: the compound blade yard's buckler (drawn with
// the sword) and the depot boxing ring's round shield (strapped on with no weapon in hand). The
// pause lets go of the block as it lets go of every held key: whether the key is let go during
// the pause or still held when the game resumes, the shield is down once the game goes on, and
// the key's own late release does nothing. A fresh press raises it again.
#include <string>

#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;

struct PauseCase {
    const char* name;
    const char* level;
    const char* area;
    KeyCode sword;  // drawn first; None: the shield is held with no weapon in hand
    KeyCode shield;
    KeyCode block;
    bool letGoWhilePaused;
};

class BucklerPause : public testing_support::PlayedByHand,
                     public ::testing::WithParamInterface<PauseCase> {
  protected:
    BucklerPause() : PlayedByHand(GetParam().level, {GetParam().area}) {}
};

TEST_P(BucklerPause, ThePauseLetsGoOfTheBlock) {
    const PauseCase& c = GetParam();
    auto* runner = part<grabbedObjectMeleeAttackSystem>();
    auto* pause = part<menuPause>();
    if (c.sword != KeyCode::None) {
        tap(c.sword);
        for (int i = 0; i < 120 && !runner->carryingObject; ++i) step(1);
        ASSERT_TRUE(runner->carryingObject) << "the sword is not drawn";
    }
    tap(c.shield);
    for (int i = 0; i < 120 && !runner->shieldActive; ++i) step(1);
    ASSERT_TRUE(runner->shieldActive) << "the shield's key does not strap it on";
    step(30);

    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(c.block);
    step(20);
    ASSERT_TRUE(runner->isBlockActive()) << "the block key does not raise the shield";

    tap(KeyCode::Escape);
    ASSERT_TRUE(pause->gamePaused);
    if (c.letGoWhilePaused) keys.releaseKey(c.block);
    step(10);
    engine::Transform* resume = pause->pauseMenu->transform().find("Resume Button");
    ASSERT_NE(resume, nullptr);
    click(&resume->sceneObject());
    ASSERT_FALSE(pause->gamePaused);
    step(10);
    EXPECT_FALSE(runner->isBlockActive()) << "the block stays up after the pause";
    if (!c.letGoWhilePaused) {
        keys.releaseKey(c.block);
        step(10);
        EXPECT_FALSE(runner->isBlockActive());
    }
    // A fresh press after the pause raises the shield again, and its release lowers it.
    keys.pressKey(c.block);
    step(20);
    EXPECT_TRUE(runner->isBlockActive()) << "the block key no longer raises the shield";
    keys.releaseKey(c.block);
    step(10);
    EXPECT_FALSE(runner->isBlockActive());
}

const PauseCase kCases[] = {
    {"BucklerLetGoWhilePaused", content::kCompoundLevel, "blade yard", KeyCode::V, KeyCode::Quote,
     KeyCode::Semicolon, true},
    {"BucklerHeldThroughThePause", content::kCompoundLevel, "blade yard", KeyCode::V,
     KeyCode::Quote, KeyCode::Semicolon, false},
    {"RingShieldLetGoWhilePaused", content::kDepotLevel, "boxing ring", KeyCode::None, KeyCode::End,
     KeyCode::O, true},
    {"RingShieldHeldThroughThePause", content::kDepotLevel, "boxing ring", KeyCode::None,
     KeyCode::End, KeyCode::O, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, BucklerPause, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PauseCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
