// The proving ground's ability wheel, played by the pilot through SysReq (use the current
// ability), Clear (the wheel's editor) and the mouse: the beacon's releases follow its timing
// rules, the editor's drags move the abilities on and off the wheel and the d-pad, and SysReq
// then uses the ability dragged onto the wheel.
#include <string>
#include <vector>

#include "content/levels/proving/abilityGround/provingAbilityWheel.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/powers/abilities/playerAbilitiesUIEditorSystem.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingAbilityWheel : public ProvingStationFixture {
  protected:
    ProvingAbilityWheel() : ProvingStationFixture("ability wheel") {}
};

TEST_F(ProvingAbilityWheel, TheEditorsDragsChooseTheWheelsAbilityAndTheUseKeyUsesIt) {
    playStation(content::kAbilityWheelEnd);
    const std::string beaconOut = "the beacon's lamp out, its signal out";
    expectInOrder({
        "at the beacon: the current ability Beacon, " + beaconOut,
        // A tap lights the lamp and, let go within 0.3 s, the signal.
        "tap SysReq: a tap",
        "after the tap: the beacon's lamp lit, its signal lit (tap releases 1, long releases 0)",
        // Let go between 0.3 s and 1 s: neither release list.
        "hold SysReq 0.6 s",
        "after the use: the beacon's lamp lit, its signal lit (tap releases 1, long releases 0)",
        "hold SysReq 1.5 s",
        "after the use: " + beaconOut + " (tap releases 1, long releases 1)",
        "press Clear: open the wheel's editor",
        "the editor is open: the wheel holds Beacon; the list shows Flare; the d-pad holds Beacon; "
        "the "
        "current ability Beacon",
        // A list ability dropped back on the list changes nothing.
        "drag Flare from the list and drop it back on the list",
        "after the drop: the wheel holds Beacon; the list shows Flare; the d-pad holds Beacon; the "
        "current ability Beacon",
        // Off the wheel: back in the list, off the d-pad, and no ability is current.
        "drag Beacon off the wheel and drop it outside both",
        "after the drop: the wheel holds nothing; the list shows Beacon, Flare; the d-pad holds "
        "nothing; the current ability none",
        // Onto the wheel: its slot shows at once, it takes the free d-pad place and, with no
        // ability current, becomes the current one.
        "drag Flare from the list onto the wheel",
        "after the drop: the wheel holds Flare; the list shows Beacon; the d-pad holds Flare; the "
        "current ability Flare",
        "press Clear: close the wheel's editor",
        "the editor is shut:",
        "tap SysReq: use Flare",
        "the flare burns over the ground (1 used), " + beaconOut,
        "back on the strip",
    });
    // Shut, the editor gives the wheel back to its own place, at its own size, hidden.
    auto* hud = player->getComponent<playerAbilitiesUISystem>();
    auto* editor = player->getComponent<playerAbilitiesUIEditorSystem>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(editor, nullptr);
    engine::SceneObject* wheel = hud->completeAbilityWheel.get();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->transform().parent(), editor->originalAbilitiesWheelParent.get());
    EXPECT_FALSE(wheel->activeSelf());
    EXPECT_FLOAT_EQ(wheel->transform().localScale().x, 1);
    // Each slot of the list and the wheel is labelled with its ability's name.
    using slots = std::vector<playerAbilitiesUISystem::abilitySlotInfo*>;
    for (const slots* list : std::initializer_list<const slots*>{&editor->abilitySlotInfoList,
                                                                 &hud->getAbilitySlotInfoList()})
        for (const auto* slot : *list) {
            ASSERT_NE(slot->slot.get(), nullptr);
            const auto* label = slot->slot->getComponentInChildren<engine::Text>(true);
            ASSERT_NE(label, nullptr) << slot->Name;
            EXPECT_EQ(label->text, slot->Name);
        }
    ASSERT_NE(editor->abilitiesUIEditorObject.get(), nullptr);
    EXPECT_FALSE(editor->abilitiesUIEditorObject->activeSelf());
    expectOnStrip(player->transform().position());
}

}  // namespace
