// The player's drawn pistol aimed with the right mouse button shows its reticle at the screen's
// centre, in third person and in first person, and the reticle goes with the aim.
#include <gtest/gtest.h>

#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

class WeaponCursor : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        step(30);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    playerComponentsManager* registry = nullptr;
    playerWeaponsManager& weapons() { return *registry->getPlayerWeaponsManager(); }

    static engine::ScriptedInput& input() { return engine::InputSystem::current()->scripted(); }
    void tap(KeyCode key, int after) {
        input().pressKey(key);
        step(1);
        input().releaseKey(key);
        step(after);
    }
    // The aim toggles on the right button's press.
    void clickAim(int after = 40) {
        input().pressMouseButton(1);
        step(1);
        input().releaseMouseButton(1);
        step(after);
    }
    static bool shown(const char* name) {
        const SceneObject* o = SceneObject::find(name);
        return o && o->activeInHierarchy();
    }
    // The reticle's centre on the screen, in pixels from the screen's centre.
    static float offCentre(const char* name) {
        const SceneObject* o = SceneObject::find(name);
        auto* rect = o ? o->getComponent<engine::RectTransform>() : nullptr;
        if (!rect) return 1e9f;
        const auto corners = rect->worldCorners();
        const engine::Vector3 c = (corners[0] + corners[2]) * 0.5f;
        return engine::Vector2(c.x - engine::Screen::width() * 0.5f,
                               c.y - engine::Screen::height() * 0.5f)
            .magnitude();
    }
};

TEST_F(WeaponCursor, AnAimedPistolShowsItsReticleInThirdPersonAndNotWhenHeldLow) {
    tap(KeyCode::G, 60);
    ASSERT_TRUE(weapons().isUsingWeapons()) << "the draw key drew no pistol";
    ASSERT_FALSE(weapons().isFirstPersonActive());
    // A pistol held low shows no reticle in third person.
    EXPECT_FALSE(shown("Weapon Cursor Regular"));

    clickAim();
    ASSERT_TRUE(weapons().aimingInThirdPerson);
    EXPECT_TRUE(shown("Weapon Cursor Regular"));
    EXPECT_LT(offCentre("Weapon Cursor Regular"), 1.0f);

    clickAim();
    EXPECT_FALSE(weapons().aimingInThirdPerson);
    EXPECT_FALSE(shown("Weapon Cursor Regular"));
    // Put away, the pistol leaves no reticle behind.
    clickAim();
    tap(KeyCode::G, 60);
    ASSERT_FALSE(weapons().isUsingWeapons());
    EXPECT_FALSE(shown("Weapon Cursor Regular"));
    EXPECT_FALSE(shown("Weapon Cursor Aiming First Person"));
}

TEST_F(WeaponCursor, InFirstPersonTheAimedPistolShowsTheAimingReticle) {
    tap(content::kChangeViewKey, 30);
    ASSERT_TRUE(registry->getPlayerCamera()->isFirstPersonActive());
    tap(KeyCode::G, 60);
    ASSERT_TRUE(weapons().isUsingWeapons());
    // Held, the pistol shows its reticle in first person.
    EXPECT_TRUE(shown("Weapon Cursor Regular"));

    clickAim();
    ASSERT_TRUE(weapons().aimingInFirstPerson);
    EXPECT_TRUE(shown("Weapon Cursor Aiming First Person"));
    EXPECT_FALSE(shown("Weapon Cursor Regular"));
    EXPECT_LT(offCentre("Weapon Cursor Aiming First Person"), 1.0f);
}

}  // namespace
