// The proving ground on a phone, played with the fingers: the teleport's, the gravity
// ability's and the spells' buttons show only while the ability or the spell is in hand (the
// teleport always, the gravity ability while its power is the player's, the spells in the
// circle), and a touch on one does what its key does.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/levelNames.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerAbilitiesUIEditorSystem.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "src/powers/abilities/playerTeleportSystem.h"
#include "src/powers/spells/magicSpellActionSystem.h"
#include "tests/content/playedByHand.h"
#include "tests/content/touchFingers.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using testing_support::touchButton;

// A button that cannot be found counts as not shown, the same as one hidden by itself or through a
// parent. A false result therefore does not prove that the button exists, and the tests below that
// expect a button hidden also expect the same button shown at another point.
bool shown(const char* name) {
    SceneObject* b = touchButton(name);
    return b && b->activeInHierarchy();
}

// Three areas are built together and each test reaches its own by setting the player's position,
// so the coordinates below must follow the areas if those are moved.
class AbilitiesByTouch : public testing_support::PlayedByHand {
  protected:
    AbilitiesByTouch()
        : PlayedByHand(content::kProvingLevel, {"teleport", "gravity ability", "spell circle"}) {}
    void SetUp() override {
        // Set before the base SetUp, so that whatever is set up there already finds the platform
        // to be Android.
        engine::Application::setPlatform(engine::Platform::Android);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        // The platform is a static setting that outlives the fixture; left on Android it would
        // carry over into later tests in the same process.
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
    // The lambda lends the helper this fixture's own step, so the level's frames run on while the
    // finger is down. The default is a short tap; a larger frame count makes a hold.
    void press(const std::string& name, int frames = 2) {
        testing_support::pressTouchButton(name, frames, [this](int n) { step(n); });
    }
    // Null when the player has no components registry, so the caller asserts the result before
    // using it.
    gravitySystem* gravity() {
        auto* registry = part<playerComponentsManager>();
        return registry ? registry->getGravitySystem() : nullptr;
    }
};

TEST_F(AbilitiesByTouch, TheTeleportButtonHeldAimsAndLetGoFliesThePlayer) {
    ASSERT_TRUE(shown("Teleport Button"));
    auto* teleport = engine::findObjectOfType<playerTeleportSystem>();
    ASSERT_NE(teleport, nullptr);
    // East of the plinth, the view turned onto its top, 1.5 m up, where no walk goes.
    player->transform().setPosition(Vector3(-104, 0, -5.4f));
    step(30);
    auto* router = part<playerInputManager>();
    auto* weapons = part<playerWeaponsManager>();
    ASSERT_NE(router, nullptr);
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(weapons->getMainCameraTransform(), nullptr);
    const Vector3 top(-115, 1.5f, -5.4f);
    // The view turned as the scripted pilot turns it, through the router's own look values.
    router->manualControlActive = true;
    bool onTop = false;
    // One steering call a frame, until the view rests on the target or 600 frames have gone by.
    // The frame after the successful call still runs before the loop ends.
    for (int i = 0; i < 600 && !onTop; ++i) {
        onTop = content::steerLookToward(*router, *weapons->getMainCameraTransform(), top);
        step(1);
    }
    // The look values are let go while manual control is still on, and one frame passes before
    // control is handed back, so no leftover turn moves the view off the plinth before the aim.
    content::releaseLook(*router);
    step(1);
    router->manualControlActive = false;
    ASSERT_TRUE(onTop) << "the view never rested on the plinth's top";
    // Held for 50 frames, since the aim lasts as long as the finger is down and the release starts
    // the flight.
    press("Teleport Button", 50);
    // The flight's length is not assumed: the wait ends with the teleport, or after 600 frames,
    // when the position checks decide.
    for (int i = 0; i < 600 && teleport->isTeleportInProcess(); ++i) step(1);
    step(30);
    const Vector3 at = player->transform().position();
    // The height is what proves the flight, as on the ground y would be near 0. The x range,
    // -117.6 to -112.4, leaves room for where on the top he lands and excludes the start at -104.
    EXPECT_NEAR(at.y, 1.5f, 0.2f) << "the held and released button did not fly him onto it";
    EXPECT_NEAR(at.x, -115, 2.6f);
}

TEST_F(AbilitiesByTouch, TheGravityButtonShowsWithItsPowerAndATapStandsThePlayerUpsideDown) {
    gravitySystem* g = gravity();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(shown("Gravity Button")) << "shown without the power it switches";
    // The power is the player's for the gravity station's window; he stands under its canopy.
    g->gravityPowerEnabled = true;
    player->transform().setPosition(Vector3(-110, 0, 16));
    step(30);
    ASSERT_TRUE(shown("Gravity Button"));
    press("Gravity Button");
    step(150);
    EXPECT_NEAR(g->getCurrentNormal().y, -1, 0.01f) << "the tap left the gravity as it was";
    // Upside down, the player's position lies at the canopy's underside, 4 m up, so the height
    // shows that he has arrived there and not merely turned over.
    EXPECT_NEAR(player->transform().position().y, 4, 0.15f) << "not on the canopy's underside";
    press("Gravity Button");
    step(150);
    EXPECT_NEAR(g->getCurrentNormal().y, 1, 0.01f) << "the second tap kept it upside down";
    EXPECT_NEAR(player->transform().position().y, 0, 0.1f) << "not back on the ground";
    g->gravityPowerEnabled = false;
    step(2);
    EXPECT_FALSE(shown("Gravity Button")) << "still shown once the power is gone";
}

TEST_F(AbilitiesByTouch, TheSpellButtonsShowInTheCircleAndPickAndCastTheSpells) {
    auto* caster = engine::findObjectOfType<magicSpellActionSystem>();
    ASSERT_NE(caster, nullptr);
    for (const char* b : {"Cast Button", "Next Spell Button", "Previous Spell Button"})
        EXPECT_FALSE(shown(b)) << b << " shown outside the circle";
    // Over the fire magic's pickup, which lets the spells be cast, then into the circle.
    player->transform().setPosition(Vector3(-60.5f, 0, -9));
    step(30);
    player->transform().setPosition(Vector3(-64, 0, -5.4f));
    step(30);
    ASSERT_TRUE(caster->magicSystemActive);
    for (const char* b : {"Cast Button", "Next Spell Button", "Previous Spell Button"})
        ASSERT_TRUE(shown(b)) << b << " not shown in the circle";
    // The spells are compared by index with whichever was current first, so the test does not
    // depend on the spells' order, only on there being another one to pick.
    const int first = caster->currentAttackIndex;
    press("Next Spell Button");
    EXPECT_NE(caster->currentAttackIndex, first) << "the tap picked no other spell";
    press("Previous Spell Button");
    EXPECT_EQ(caster->currentAttackIndex, first) << "the tap did not pick the spell before";
    press("Cast Button");
    // Checked straight after the tap, while the attack is still running; the 120 frames that
    // follow give it time before the player is moved out.
    EXPECT_TRUE(caster->attackInProcess) << "the tap cast nothing";
    step(120);
    player->transform().setPosition(Vector3(-56, 0, -5.4f));
    step(30);
    EXPECT_FALSE(shown("Cast Button")) << "still shown out of the circle";
}

class AbilityWheelByTouch : public testing_support::PlayedByHand {
  protected:
    AbilityWheelByTouch() : PlayedByHand(content::kProvingLevel, {"ability wheel"}) {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
    void press(const std::string& name) {
        testing_support::pressTouchButton(name, 2, [this](int n) { step(n); });
    }
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (180,
    // 260) give (140, 230). The object must have a RectTransform, as the result is used unchecked.
    static engine::Vector2 middleOf(const SceneObject& o) {
        const auto c = o.getComponent<engine::RectTransform>()->worldCorners();
        return engine::Vector2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    }
    // A finger down on `from`, drawn half way and on to `to`, and lifted there.
    void drag(engine::Vector2 from, engine::Vector2 to) {
        engine::ScriptedInput& hands = engine::InputSystem::current()->scripted();
        hands.touchDown(1, from);
        step(2);
        // The stop half way gives the drag a movement of its own before the finger reaches the
        // target, and the frames after each move let the UI see it there before the lift.
        hands.touchMove(1, (from + to) * 0.5f);
        step(2);
        hands.touchMove(1, to);
        step(2);
        hands.touchUp(1, to);
        step(3);
    }
    // The editor's list slot, or the wheel's icon, of `name` while it is shown.
    static SceneObject* listSlot(const playerAbilitiesUIEditorSystem& e, const std::string& name) {
        // A slot that exists but is hidden is passed over, so null also means that the ability is
        // not offered in the list at present.
        for (auto* slot : e.abilitySlotInfoList)
            if (slot->Name == name && slot->slot && slot->slot->activeInHierarchy())
                return slot->slot.get();
        return nullptr;
    }
    static SceneObject* wheelIcon(const playerAbilitiesUISystem& hud, const std::string& name) {
        // Here slotActive decides, not the object's own active state, and the icon is returned
        // because that is what the finger takes hold of.
        for (auto* slot : hud.getAbilitySlotInfoList())
            if (slot->Name == name && slot->slotActive && slot->abilityIcon)
                return &slot->abilityIcon->sceneObject();
        return nullptr;
    }
};

TEST_F(AbilityWheelByTouch, AFingerDragsTheAbilitiesOnAndOffTheWheelAndTheUseButtonUsesTheChoice) {
    auto* editor = part<playerAbilitiesUIEditorSystem>();
    auto* hud = part<playerAbilitiesUISystem>();
    auto* abilities = part<playerAbilitiesSystem>();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(abilities, nullptr);
    EXPECT_FALSE(shown("Wheel Button")) << "shown off the wheel's ground";
    EXPECT_FALSE(shown("Ability Button"));
    player->transform().setPosition(Vector3(-110, 0, 32));
    step(10);
    ASSERT_TRUE(shown("Wheel Button")) << "not shown on the wheel's ground";
    ASSERT_TRUE(shown("Ability Button"));
    press("Wheel Button");
    ASSERT_TRUE(editor->abilitiesUIEditorActive) << "the tap opened no editor";
    step(2);
    SceneObject* beacon = wheelIcon(*hud, "Beacon");
    SceneObject* background =
        editor->currentWheelAbilitiesPanelBackgroundTransform
            ? &editor->currentWheelAbilitiesPanelBackgroundTransform->sceneObject()
            : nullptr;
    ASSERT_NE(beacon, nullptr);
    ASSERT_NE(background, nullptr);
    ASSERT_NE(editor->abilitiesUIEditorObject.get(), nullptr);
    // Off the wheel onto the panel's bottom right corner, clear of the list and the wheel.
    const auto panel =
        editor->abilitiesUIEditorObject->getComponent<engine::RectTransform>()->worldCorners();
    // With y growing upwards, panel[2].x is the right edge and panel[0].y the bottom one. Edges at
    // 1200 and 80 would put the drop at (1170, 110), 30 inside both.
    drag(middleOf(*beacon), engine::Vector2(panel[2].x - 30, panel[0].y + 30));
    EXPECT_EQ(wheelIcon(*hud, "Beacon"), nullptr) << "the beacon stays on the wheel";
    EXPECT_NE(listSlot(*editor, "Beacon"), nullptr) << "the beacon is not back in the list";
    // Looked up only after the first drag, so that the slot's position is read from the list as it
    // stands with the beacon back in it.
    SceneObject* flare = listSlot(*editor, "Flare");
    ASSERT_NE(flare, nullptr);
    drag(middleOf(*flare), middleOf(*background));
    EXPECT_NE(wheelIcon(*hud, "Flare"), nullptr) << "the flare is not on the wheel";
    EXPECT_EQ(listSlot(*editor, "Flare"), nullptr) << "the flare is still in the list";
    // Taking the beacon off first left no ability current, which is why the flare becomes the
    // current one on landing. The Ability Button's tap further down relies on this.
    EXPECT_EQ(abilities->currentAbilityName, "Flare");
    // The panel covers the button that opened it: its own close button shuts it.
    SceneObject* close = SceneObject::find("Ability Wheel Editor Close");
    ASSERT_NE(close, nullptr);
    engine::ScriptedInput& hands = engine::InputSystem::current()->scripted();
    hands.touchDown(2, middleOf(*close));
    step(2);
    hands.touchUp(2, middleOf(*close));
    step(3);
    EXPECT_FALSE(editor->abilitiesUIEditorActive) << "the close button left the editor open";
    ASSERT_TRUE(shown("Ability Button"));
    SceneObject* star = nullptr;
    // The true argument takes in inactive objects, which is needed because the star stays inactive
    // until the flare is used.
    for (engine::Transform* t : engine::findObjectsOfType<engine::Transform>(true))
        if (t->sceneObject().name() == "Flare Star") star = &t->sceneObject();
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->activeSelf());
    press("Ability Button");
    EXPECT_TRUE(star->activeSelf()) << "the tap sent no flare up";
}

}  // namespace
