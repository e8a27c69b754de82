// The small menu and survival helpers: the 2-second quick-slot re-check, key events gated by an
// open menu, the full-version button and the button sounds.
#include <string>
#include <vector>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/button.h"
#include "engine/ui/pointerEventData.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/mobile/shell/ButtonClicks.h"
#include "src/mobile/shell/MainMenuButton.h"
#include "src/mobile/survival/CheckQuickSlotChanges.h"
#include "src/mobile/survival/EscapeKeyEvents.h"
#include "tests/src/survival/survivalScene.h"

namespace {

using namespace survival_test;

// Plays keys through the scripted input of the running engine, so a press can be spread over scene
// steps without a real keyboard.
class MenuHelpers : public SurvivalScene {
  protected:
    engine::ScriptedInput& script = engine.system<engine::InputSystem>().scripted();
    // One step runs with the key down and one after its release, so a second press of the same key
    // counts as a new press and not as a key still held.
    void press(engine::KeyCode key) {
        script.pressKey(key);
        step();
        script.releaseKey(key);
        step();
    }
};

TEST_F(MenuHelpers, TheQuickSlotCheckRunsEveryTwoSecondsWithoutTheBarsEvent) {
    auto& bar = player->addComponent<inventoryQuickAccessSlotsSystem>();
    // The effect below and the item put in the slot are tied together by their name, so both must
    // read "Gas Mask".
    SurvivalStats::ЭффектБыстрогоСлота mask;
    mask.НазваниеПредмета = "Gas Mask";
    mask.СопротивлениеТоксинов = 0.5f;
    stats->ЭффектыБыстрыхСлотов = {mask};
    stats->ОбъектБыстрыхСлотов = player;
    player->addComponent<Varnhold::CheckQuickSlotChanges>();
    step();
    inventoryInfo held;
    held.Name = "Gas Mask";
    held.amount = 1;
    // Put in the slot without the bar's event: only the periodic check sees it.
    bar.quickAccessSlotInfoList = {{true, held}};
    // After 1.5 s the two-second check has not come round since the slot was filled, so the
    // resistance is still 0. One more second makes 2.5 s, past the check, and the mask's 0.5
    // counts.
    runSeconds(1.5f);
    EXPECT_FLOAT_EQ(stats->Токсины.Сопротивление, 0);
    runSeconds(1.0f);
    EXPECT_FLOAT_EQ(stats->Токсины.Сопротивление, 0.5f);
}

TEST_F(MenuHelpers, TheCheckWithoutSurvivalStatsSwitchesItselfOff) {
    auto& check = object("Lonely").addComponent<Varnhold::CheckQuickSlotChanges>();
    // No step has run yet, so the component must switch itself off while it is being added.
    EXPECT_FALSE(check.enabled());
}

TEST_F(MenuHelpers, KeyEventsRunInOrderOnlyWhileTheMenuIsShown) {
    engine::SceneObject& menu = object("Menu");
    engine::SceneObject& host = object("Keys");
    // The host stays inactive while the entries and the menu are filled in. On an active host the
    // component would wake with an empty list and stay off, as the last case below shows.
    host.setActive(false);
    auto& keys = host.addComponent<Varnhold::EscapeKeyEvents>();
    keys.onlyWhenMenuOpen = true;
    keys.menuToCheck = &menu;
    std::vector<std::string> ran;
    keys.events.resize(2);
    keys.events[0].onKeyPressed.addListener([&] { ran.push_back("close"); });
    keys.events[1].onKeyPressed.addListener([&] { ran.push_back("resume"); });
    host.setActive(true);
    // This entry comes after the host was activated, so it is not among those the component took
    // up on waking.
    keys.events.emplace_back().onKeyPressed.addListener([&] { ran.push_back("late"); });

    menu.setActive(false);
    press(engine::KeyCode::Escape);
    EXPECT_TRUE(ran.empty());
    menu.setActive(true);
    press(engine::KeyCode::Escape);
    EXPECT_EQ(ran, (std::vector<std::string>{"close", "resume"}));  // the late entry never runs

    // With no entries at creation the component stays off.
    auto& none = object("No Keys").addComponent<Varnhold::EscapeKeyEvents>();
    EXPECT_FALSE(none.enabled());
}

TEST_F(MenuHelpers, TheFullVersionButtonOpensItsLinkAndButtonsPlayTheirSounds) {
    std::vector<std::vector<std::string>> opened;
    // Stands in for the system's opener so that no browser starts. The address is the last word of
    // the command, and returning true reports success.
    engine::Application::setUrlOpener([&](const std::vector<std::string>& command) {
        opened.push_back(command);
        return true;
    });
    // The local name hides the fixture's method already in its own initialiser, hence the explicit
    // this.
    engine::SceneObject& object = this->object("Full Version");
    auto& button = object.addComponent<engine::Button>();
    object.addComponent<MainMenuButton>().fullVersionLink = "https://example.org/full";
    step();
    button.onClick.invoke();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].back(), "https://example.org/full");
    // An address that is no web, mail or file address is refused.
    object.getComponent<MainMenuButton>()->fullVersionLink = "javascript:alert(1)";
    button.onClick.invoke();
    EXPECT_EQ(opened.size(), 1u);
    // The opener holds a reference to the local list and must be gone before the list is.
    engine::Application::setUrlOpener({});

    auto& source = object.addComponent<engine::AudioSource>();
    auto& sounds = object.addComponent<ButtonClicks>();
    sounds.clickSource = &source;
    sounds.hoverSound = engine::AudioClip::create("hover", 4410, 1, 44100);
    sounds.clickSound = engine::AudioClip::create("click", 4410, 1, 44100);
    engine::PointerEventData event;
    sounds.onPointerEnter(event);
    sounds.onPointerClick(event);
    // One sound for the pointer entering and one for the click.
    EXPECT_EQ(source.oneShotCount(), 2);
}

}  // namespace
