// Shields: start, absorbing and breaking, adding and its cap, reservations, regeneration, the
// slider text; and named weak-spot sets.
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/combat/health/setHealthCustomWeakSpotID.h"
#include "src/combat/health/shieldSystem.h"
#include "tests/src/combat/combatScene.h"

using Lines = std::vector<std::string>;

// Each test takes a health from target(), gives it a shield with shielded(), sets the remaining
// fields and only then calls step(), which runs the shield's start with those fields in place.
// Damage then comes through hit() on the owner or straight into receiveDamage(). The results are
// read from the shield's amount, its interface objects and the journal of fired events.
class Shields : public CombatScene {
  protected:
    // Links both ways a health needs: the pointer and the useShield switch. No maximum is set
    // here, because start takes it from the amount, so this must be called before the first
    // step().
    shieldSystem& shielded(health& h, float amount) {
        auto& s = h.sceneObject().addComponent<shieldSystem>();
        s.shieldAmount = amount;
        h.mainShieldSystem = &s;
        h.useShield = true;
        return s;
    }
};

TEST_F(Shields, StartTakesTheAmountAsMaximumAndTheTextShowsIt) {
    health& h = target(100);
    shieldSystem& s = shielded(h, 100);
    auto& ui = object("Shield Slider");
    auto& slider = ui.addComponent<engine::Slider>();
    auto& text = object("Shield Text").addComponent<engine::Text>();
    s.shieldSlider = &slider;
    s.shieldSliderText = &text;
    step();
    EXPECT_EQ(s.maxShieldAmount, 100);
    EXPECT_EQ(h.maxShieldAmount, 100);
    EXPECT_EQ(text.text, "100");
    EXPECT_EQ(h.getCurrentShieldAmount(), 100);
    // Whole numbers with halves to even.
    s.getShield(-97.5f);
    // 100 - 97.5 leaves 2.5, a tie that goes down to the even 2. Rounding halves up would show 3.
    EXPECT_EQ(text.text, "2");
    s.getShield(1);
    // 3.5 is the opposite tie and goes up to 4, so cutting off the decimals would fail here with
    // 3. The slider keeps the unrounded 3.5.
    EXPECT_EQ(text.text, "4");
    EXPECT_FLOAT_EQ(slider.value(), 3.5f);
}

TEST_F(Shields, BreakFiresTheDamageListsThenDestroyedOnce) {
    health& h = target(100);
    shieldSystem& s = shielded(h, 20);
    step();
    note(s.eventOnDamageShield, "absorbed");
    note(s.eventOnShieldDestroyed, "destroyed");
    // A hit of 50 on 20 points still counts as taken, and the amount stops at 0 instead of going
    // to -30.
    EXPECT_TRUE(s.receiveDamage(50, nullptr));
    EXPECT_EQ(s.shieldAmount, 0);
    // An empty shield answers false, so the hit is not absorbed. The journal is compared only
    // after this second call, which shows that it adds no lines.
    EXPECT_FALSE(s.receiveDamage(50, nullptr));
    EXPECT_EQ(journal.lines, (Lines{"absorbed", "destroyed"}));
}

TEST_F(Shields, AddingCapsAndStartsRegenerationFromZeroOnly) {
    health& h = target(100);
    shieldSystem& s = shielded(h, 100);
    step();
    note(s.eventOnStartRegenerateShield, "regenerate");
    // Almost empty is not empty: 0.5 rises to 10.5 without the regeneration event.
    s.shieldAmount = 0.5f;
    s.getShield(10);
    EXPECT_TRUE(journal.lines.empty());
    s.shieldAmount = 0;
    s.getShield(500);
    EXPECT_EQ(s.shieldAmount, 100);
    EXPECT_EQ(journal.lines, Lines{"regenerate"});
    // Reservations: 50 of 100 with 20 promised leaves room for 30 until the next change.
    s.shieldAmount = s.auxShieldAmount = 50;
    // Only the reservation grows, to 70, while the shield itself stays at 50. Room is measured
    // against the reservation: 100 - 70 = 30.
    s.addAuxShieldAmount(20);
    EXPECT_EQ(s.getShieldAmountToLimit(), 30);
    s.getShield(5);
    // The amount is now 55 and the room 100 - 55 = 45, so the change has set the reservation back
    // to the real amount. Had the 20 been kept, the room would be 25.
    EXPECT_EQ(s.getShieldAmountToLimit(), 45);
    // A dead shield takes nothing.
    s.setDeadState(true);
    s.getShield(5);
    EXPECT_EQ(s.shieldAmount, 55);
}

TEST_F(Shields, SteppedRegenerationWaitsAfterEachHit) {
    health& h = target(100);
    shieldSystem& s = shielded(h, 100);
    s.regenerateShield = true;
    s.regenerateShieldTime = 1;
    s.regenerateShieldAmount = 10;
    step();
    // The wait counts from this hit. At 60 steps a second, 54 steps are 0.9 s and 66 are 1.1 s, so
    // the checks stand clear of the 1 s mark on both sides.
    hit(h.sceneObject(), 50);
    EXPECT_EQ(s.shieldAmount, 50);
    step(54);  // 0.9 s
    EXPECT_EQ(s.shieldAmount, 50);
    step(12);  // past 1 s
    EXPECT_EQ(s.shieldAmount, 60);
    step(60);
    EXPECT_EQ(s.shieldAmount, 70);
}

TEST_F(Shields, NamedWeakSpotSets) {
    health& h = target(100);
    h.advancedSettings.useWeakSpots = true;
    h.addWeakSpot(nullptr, "Head", 2, false, 10);
    // The spot starts with ID 7 so that a set that was not applied can be told from one that was.
    h.advancedSettings.weakSpots[0].useCustomStateHealthAmountOnSpotEnabled = true;
    h.advancedSettings.weakSpots[0].currentCustomStateHealthAmountOnSpotID = 7;
    auto& sets = h.sceneObject().addComponent<setHealthCustomWeakSpotID>();
    sets.mainHealth = &h;
    setHealthCustomWeakSpotID::customStateInfo armored;
    armored.Name = "Armored";
    armored.healthCustomWeakSpotInfoList.push_back({});
    // Names are matched on two levels: the outer one picks the set, and this one picks the weak
    // spot of the health it applies to.
    armored.healthCustomWeakSpotInfoList[0].Name = "Head";
    armored.healthCustomWeakSpotInfoList[0].useCustomStateHealthAmountOnSpotEnabled = true;
    armored.healthCustomWeakSpotInfoList[0].ID = 3;
    armored.healthCustomWeakSpotInfoList[0].setSendFunctionWhenDamageState = true;
    armored.healthCustomWeakSpotInfoList[0].sendFunctionWhenDamageState = true;
    sets.customStateInfoList.push_back(armored);
    setHealthCustomWeakSpotID::customStateInfo bare;
    bare.Name = "Bare";
    bare.healthCustomWeakSpotInfoList.push_back({});
    bare.healthCustomWeakSpotInfoList[0].Name = "Head";
    sets.customStateInfoList.push_back(bare);
    step();
    health::weakSpot& head = h.advancedSettings.weakSpots[0];

    sets.setHealthCustomWeakSpotIDByName("armored");  // names are case-sensitive
    EXPECT_EQ(head.currentCustomStateHealthAmountOnSpotID, 7);
    sets.setHealthCustomWeakSpotIDByName("Armored");
    EXPECT_EQ(head.currentCustomStateHealthAmountOnSpotID, 3);
    EXPECT_TRUE(head.sendFunctionWhenDamage);
    sets.disableCustomStateInfo("Bare");
    sets.setHealthCustomWeakSpotIDByName("Bare");
    // A disabled set is passed over, so the flag is still the one Armored left on.
    EXPECT_TRUE(head.useCustomStateHealthAmountOnSpotEnabled);
    sets.enableCustomStateInfo("Bare");
    sets.setHealthCustomWeakSpotIDByName("Bare");
    EXPECT_FALSE(head.useCustomStateHealthAmountOnSpotEnabled);
    // Bare switches the custom state off but does not touch the ID, which remains the 3 from
    // Armored.
    EXPECT_EQ(head.currentCustomStateHealthAmountOnSpotID, 3);
}

TEST_F(Shields, SliderShowsAfterAChangeAndHidesAfterTheDelay) {
    health& h = target(100);
    shieldSystem& s = shielded(h, 100);
    auto& shown = object("Shown").addComponent<engine::RectTransform>();
    auto& hidden = object("Hidden").addComponent<engine::RectTransform>();
    engine::SceneObject& sliderObject = object("Shield Slider");
    auto& sliderTransform = sliderObject.addComponent<engine::RectTransform>();
    s.shieldSlider = &sliderObject.addComponent<engine::Slider>();
    s.mainSliderParent = &shown;
    s.hiddenSliderParent = &hidden;
    s.mainSliderTransform = &sliderTransform;
    s.hideSliderWhenNotDamageReceived = true;
    s.timeToHideSliderAfterDamage = 1;
    step();
    EXPECT_EQ(sliderTransform.parent(), &hidden);
    hit(h.sceneObject(), 10);
    EXPECT_EQ(sliderTransform.parent(), &shown);
    step(54);
    EXPECT_EQ(sliderTransform.parent(), &shown);
    // 64 steps after the hit is about 1.07 s, just past the delay of 1 s.
    step(10);
    EXPECT_EQ(sliderTransform.parent(), &hidden);
    // The player's menu hides it at once.
    hit(h.sceneObject(), 10);
    h.setPlayerMenuActiveState(true);
    // Three frames are far less than the 1 s delay, so only the menu can have moved the slider.
    step(3);
    EXPECT_EQ(sliderTransform.parent(), &hidden);
}
