// The proving ground's quiver range, played by the pilot with the rack's use key and the bow's
// keys: the bow from the rack comes with three arrows in the inventory, the HUD's arrow panel
// counts them down shot by shot, and each arrow hits the straw target; with the inventory empty
// the string takes no arrow and the release launches nothing; Num Lock changes to the two heavy
// arrows, whose icon and count the panel then shows and which hit harder, and back; put away,
// the panel is hidden, and the rack takes the bow back.
#include <string>

#include "content/levels/proving/farSouthGround/provingQuiver.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "src/combat/bow/bowSystem.h"
#include "tests/content/playedByHand.h"
#include "tests/content/provingStation.h"
#include "tests/content/touchFingers.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingQuiver : public ProvingStationFixture {
  protected:
    ProvingQuiver() : ProvingStationFixture("quiver") {}
};

TEST_F(ProvingQuiver, EachShotTakesAnArrowOutOfTheInventoryUntilNoneIsLeftToLoad) {
    playStation(content::kQuiverEnd);
    expectInOrder({
        "press E at the Bow Rack",
        "the bow is handed over with a quiver: the inventory's arrows 3, the HUD's arrow "
        "panel hidden, 0 shot",
        "and 2 heavy arrows",
        "press Z: draw the bow",
        "drawn: the inventory's arrows 3, the HUD's arrow panel shows 3, 0 shot",
        "hold O: aim and pull",
        "let go of O: shoot",
        "an arrow flies",
        "after shot 1: the inventory's arrows 2, the HUD's arrow panel shows 2, 1 shot, the "
        "straw target 85",
        "after shot 2: the inventory's arrows 1, the HUD's arrow panel shows 1, 2 shot",
        "after shot 3: the inventory's arrows 0, the HUD's arrow panel shows 0, 3 shot, the "
        "straw target 55",
        "hold O with the quiver empty",
        "the string holds no arrow: the inventory's arrows 0, the HUD's arrow panel shows 0, "
        "3 shot",
        "let go of O",
        "drawn with the bow's arrows Regular Arrow, the panel shows the Regular Arrow's icon, "
        "the inventory's heavy arrows 2",
        "press Num Lock: the next kind of arrow",
        // The empty release launched nothing: the straw target is as the third arrow left it.
        "changed: the bow's arrows Heavy Arrow, the panel shows the Heavy Arrow's icon, the "
        "inventory's heavy arrows 2; the inventory's arrows 0, the HUD's arrow panel shows 2, 3 "
        "shot, the straw target 55",
        "after the heavy shot: the bow's arrows Heavy Arrow, the panel shows the Heavy Arrow's "
        "icon, the inventory's heavy arrows 1; the inventory's arrows 0, the HUD's arrow panel "
        "shows 1, 4 shot, the straw target 30",
        "press Num Lock: back to the regular",
        "changed back: the bow's arrows Regular Arrow, the panel shows the Regular Arrow's icon",
        "press Z: put the bow away",
        "put away: the inventory's arrows 0, the HUD's arrow panel hidden, 4 shot, the straw "
        "target 30",
        "press E at the Bow Rack",
        "the bow is handed back",
        "back on the strip",
    });
    // No fourth arrow left the bow before the change to the heavy arrows.
    const int flies = lineOf("quiver: an arrow flies", "quiver",
                             lineOf("quiver: hold O with the quiver empty") + 1);
    EXPECT_GT(flies, lineOf("quiver: press Num Lock: the next kind of arrow"));
    expectOnStrip(player->transform().position());
}

class QuiverByTouch : public testing_support::PlayedByHand {
  protected:
    QuiverByTouch() : PlayedByHand(content::kProvingLevel, {"quiver"}) {}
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
};

// The arrow button shows while the bow is handed over; tapped with the bow drawn, it changes to
// the heavy arrows.
TEST_F(QuiverByTouch, TheArrowButtonChangesTheDrawnBowsKindOfArrow) {
    engine::SceneObject* arrow = testing_support::touchButton("Arrow Button");
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->activeInHierarchy()) << "shown with no bow";
    player->transform().setPosition(engine::Vector3(4, 0, -90.5f));
    step(30);
    press("Use Button");
    step(30);
    ASSERT_TRUE(arrow->activeInHierarchy()) << "not shown with the bow handed over";
    auto* bow = part<bowSystem>();
    ASSERT_NE(bow, nullptr);
    press("Draw Bow Button");
    step(30);
    ASSERT_TRUE(bow->bowActive);
    ASSERT_GE(bow->currentBowWeaponSystemInfo, 0);
    EXPECT_EQ(bow->bowWeaponSystemInfoList[bow->currentBowWeaponSystemInfo].Name,
              content::kRegularArrow);
    press("Arrow Button");
    step(10);
    ASSERT_GE(bow->currentBowWeaponSystemInfo, 0);
    EXPECT_EQ(bow->bowWeaponSystemInfoList[bow->currentBowWeaponSystemInfo].Name,
              content::kHeavyArrow);
}

}  // namespace
