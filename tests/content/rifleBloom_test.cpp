// The rifle names the bloom as its reticle: drawn and aimed, its ticks part while the player
// walks and while he fires, and close again once he stands still; the pistol keeps the
// regular ticks.
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

class RifleBloom : public testing_support::PlayedByHand {
  protected:
    RifleBloom() : PlayedByHand(content::kProvingLevel, {"no area"}) {}

    static engine::ScriptedInput& input() { return engine::InputSystem::current()->scripted(); }
    static bool shown(const char* name) {
        const SceneObject* o = SceneObject::find(name);
        return o && o->activeInHierarchy();
    }
    static float bloomWidth() {
        const SceneObject* o = SceneObject::find("Weapon Cursor Bloom");
        auto* rect = o ? o->getComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->sizeDelta.x : -1.0f;
    }
    void clickAim() {
        input().pressMouseButton(1);
        step(1);
        input().releaseMouseButton(1);
        step(40);
    }
};

TEST_F(RifleBloom, TheAimedRifleOpensAsThePlayerWalksAndFiresAndClosesAtRest) {
    step(300);  // the level's first seconds, before the player takes the keys
    playerWeaponsManager* weapons = part<playerWeaponsManager>();
    ASSERT_NE(weapons, nullptr);
    // The rifle in hand, as the weapon wheel or a pickup would give it.
    weapons->enableWeaponByName("Rifle");
    weapons->selectWeaponByName("Rifle", true);
    step(60);
    ASSERT_TRUE(weapons->isUsingWeapons()) << "the rifle was not drawn";
    ASSERT_EQ(weapons->getCurrentWeaponName(), "Rifle");
    clickAim();
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_TRUE(shown("Weapon Cursor Bloom"));
    EXPECT_FALSE(shown("Weapon Cursor Regular"));
    const float rest = bloomWidth();
    EXPECT_GT(rest, 100.0f);

    input().pressKey(KeyCode::W);
    step(60);
    const float walking = bloomWidth();
    input().releaseKey(KeyCode::W);
    EXPECT_GT(walking, rest + 15) << "walking";
    step(120);
    EXPECT_NEAR(bloomWidth(), rest, 2.0f) << "at rest again";

    input().pressMouseButton(0);
    step(20);
    const float firing = bloomWidth();
    input().releaseMouseButton(0);
    EXPECT_GT(firing, rest + 10) << "firing";
    step(120);
    EXPECT_NEAR(bloomWidth(), rest, 2.0f) << "at rest after the burst";

    weapons->selectWeaponByName("Pistol", true);
    step(60);
    ASSERT_EQ(weapons->getCurrentWeaponName(), "Pistol");
    if (!weapons->aimingInThirdPerson) clickAim();
    EXPECT_TRUE(shown("Weapon Cursor Regular"));
    EXPECT_FALSE(shown("Weapon Cursor Bloom"));
}

}  // namespace
