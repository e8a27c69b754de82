// The compound's blade yard played by hand: the buckler raised on its block key stays up across a
// pause only while the key is still held when the game resumes; let go during the pause (when
// the key's release reaches no action), the buckler is down once the game goes on.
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
    bool letGoWhilePaused;
};

class BucklerPause : public testing_support::PlayedByHand,
                     public ::testing::WithParamInterface<PauseCase> {
  protected:
    BucklerPause() : PlayedByHand(content::kCompoundLevel, {"blade yard"}) {}
};

TEST_P(BucklerPause, TheBlockFollowsItsKeyWhenTheGameResumes) {
    auto* runner = part<grabbedObjectMeleeAttackSystem>();
    auto* pause = part<menuPause>();
    tap(KeyCode::V);  // the sword
    for (int i = 0; i < 120 && !runner->carryingObject; ++i) step(1);
    ASSERT_TRUE(runner->carryingObject) << "V does not draw the sword";
    tap(KeyCode::Quote);  // the buckler
    for (int i = 0; i < 120 && !runner->shieldActive; ++i) step(1);
    ASSERT_TRUE(runner->shieldActive) << "' does not strap on the buckler";
    step(30);

    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(KeyCode::Semicolon);
    step(20);
    ASSERT_TRUE(runner->isBlockActive()) << "; does not raise the buckler";

    tap(KeyCode::Escape);
    ASSERT_TRUE(pause->gamePaused);
    if (GetParam().letGoWhilePaused) keys.releaseKey(KeyCode::Semicolon);
    step(10);
    engine::Transform* resume = pause->pauseMenu->transform().find("Resume Button");
    ASSERT_NE(resume, nullptr);
    click(&resume->sceneObject());
    ASSERT_FALSE(pause->gamePaused);
    step(10);
    EXPECT_EQ(runner->isBlockActive(), !GetParam().letGoWhilePaused);
    if (!GetParam().letGoWhilePaused) {
        keys.releaseKey(KeyCode::Semicolon);
        step(10);
        EXPECT_FALSE(runner->isBlockActive()) << "the key let go after the pause leaves it up";
    }
}

const PauseCase kCases[] = {{"LetGoWhilePaused", true}, {"HeldThroughThePause", false}};

INSTANTIATE_TEST_SUITE_P(Keys, BucklerPause, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PauseCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
