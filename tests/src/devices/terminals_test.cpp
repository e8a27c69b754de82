// The hacking panel (rows entered by keys and swipes, failures, the time bar, retries) and the
// access terminal (codes right and wrong, toggling, the scripted unlock, unlocking by a hack).
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animationClip.h"
#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/slider.h"
#include "src/devices/terminals/accessTerminal.h"
#include "src/devices/terminals/enemyHackPanel.h"
#include "src/devices/terminals/hackTerminal.h"
#include "tests/src/devices/devicesScene.h"

namespace {

// In these tests "start event" in the shared list stands for a successful hack and "stop event"
// for a failed one, as build() binds the panel's two result lists to the recorder that way. The
// pointers are valid only after build().
class Hacking : public DevicesScene {
  protected:
    hackTerminal* panel = nullptr;
    SceneObject* content = nullptr;
    engine::Slider* bar = nullptr;
    engine::Text* message = nullptr;
    recordingDevice* recorder = nullptr;
    accessTerminal* terminal = nullptr;

    // A panel with four symbol slots, a 100-unit time bar and a password field, hacking a
    // terminal whose code is "4071".
    void build() {
        SceneObject& station = object("Terminal");
        terminal = &station.addComponent<accessTerminal>();
        terminal->code = "4071";
        SceneObject& o = object("Hack Panel");
        content = &object("Content", &o.transform());
        SceneObject& out = object("Out", &o.transform());
        // This is where the content slides to when a hack starts, so a local z of 0.5 is how a
        // test recognises the open position.
        out.transform().setLocalPosition(Vector3(0, 0, 0.5f));
        SceneObject& hud = object("Hud", &o.transform());
        auto& clip = engine.createAsset<engine::AnimationClip>("hud");
        // Half a second is 30 frames, which is the reason startHack() waits 35. Lengthening the
        // clip means lengthening that wait too.
        clip.length = 0.5f;
        auto& clips = hud.addComponent<engine::Animation>();
        clips.playAutomatically = false;
        // The clip's key has to equal the panel's hackingAnimation, set below, or the panel would
        // have no clip of that name to play.
        clips.addClip(&clip, "Hack Hud");
        for (int i = 0; i < 4; ++i)
            object("Slot " + std::to_string(i), &hud.transform()).addComponent<engine::RawImage>();
        bar = &object("Bar", &hud.transform()).addComponent<engine::Slider>();
        bar->setMaxValue(100);
        SceneObject& words = object("Message", &hud.transform());
        message = &words.addComponent<engine::Text>();
        auto& password = object("Password", &o.transform()).addComponent<engine::Text>();
        // The slots, bar and texts already exist when the panel is added, and its fields are
        // filled in before the first step, so the panel's first frame sees a complete setup.
        panel = &o.addComponent<hackTerminal>();
        panel->hackHud = &hud;
        panel->hackingAnimation = "Hack Hud";
        panel->hackText = &words;
        panel->content = content;
        panel->hackTerminalTargetTransform = &out.transform();
        panel->timeSlider = bar;
        panel->objectToHack = &station;
        panel->currentPasswordText = &password;
        panel->typeTime = 0.2f;
        for (int i = 0; i < 4; ++i) panel->icons.push_back(&object("Icon " + std::to_string(i)));
        recorder = &object("Recorder").addComponent<recordingDevice>();
        recorder->calls = &calls;
        panel->correctHackedlyFunction.addPersistentListener(*recorder, &recordingDevice::started);
        panel->incorrectlyHackedFunction.addPersistentListener(*recorder,
                                                               &recordingDevice::stopped);
        step();
        // The password field shows one hash for each of the four characters in the terminal's
        // code, and the content starts hidden until a hack begins.
        EXPECT_EQ(password.text, "####");
        EXPECT_FALSE(content->activeSelf());
    }

    // Starts a hack and waits for the HUD to open: no input is taken meanwhile.
    void startHack() {
        panel->activeHack();
        step(35);
    }

    // Press and release get a frame each. Without the second frame, a row with the same symbol
    // twice running would look like one key held down, and the repeat would not be entered.
    void press(engine::KeyCode key) {
        scripted().pressKey(key);
        step();
        scripted().releaseKey(key);
        step();
    }

    // Symbols 0 to 3 mean left, right, up and down, the same order as the directions in the swipe
    // test. The index is not checked, so it must stay within that range.
    static engine::KeyCode keyFor(int symbol) {
        const engine::KeyCode keys[] = {engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow,
                                        engine::KeyCode::UpArrow, engine::KeyCode::DownArrow};
        return keys[symbol];
    }

    // The button goes down, the pointer moves and the button comes up in three separate frames, so
    // the panel sees the start point before the movement and the end point before the release.
    void swipe(Vector2 from, Vector2 to) {
        scripted().moveMouse(from);
        scripted().pressMouseButton(0);
        step();
        scripted().moveMouse(to);
        step();
        scripted().releaseMouseButton(0);
        step();
    }
};

TEST_F(Hacking, TheRowEnteredByKeysHacksThePanelOnceAndUnlocksItsTerminal) {
    build();
    // The test makes this link itself: the terminal is unlocked by a listener on the panel's
    // success list, added after the recorder's.
    panel->correctHackedlyFunction.addPersistentListener(*terminal,
                                                         &accessTerminal::unlockAccessTerminal);
    startHack();
    EXPECT_TRUE(content->activeSelf());
    ASSERT_EQ(panel->order.size(), 4u);
    EXPECT_TRUE(panel->usingPanel);
    for (int symbol : panel->order) press(keyFor(symbol));
    EXPECT_TRUE(panel->hacked);
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event"}));
    // One second lets the message finish typing, the HUD close and the content reach its open
    // position before they are checked.
    step(60);
    EXPECT_EQ(message->text, "Hacked Successfully!");
    EXPECT_FALSE(panel->usingPanel);
    EXPECT_NEAR(content->transform().localPosition().z, 0.5f, 1e-3f);

    panel->activeHack();  // a hacked panel is not hacked again
    EXPECT_FALSE(panel->usingPanel);
    // Sending the content back turns the panel off once the slide ends.
    panel->moveHackTerminal(false);
    step(70);
    EXPECT_FALSE(panel->sceneObject().activeSelf());
}

TEST_F(Hacking, AWrongSymbolFailsAndANewTryDrawsANewRow) {
    build();
    startHack();
    // Adding one modulo 4 gives a valid symbol that differs from the drawn one whatever the row
    // is: 1 becomes 2, and 3 wraps round to 0.
    const int wrong = (panel->order[0] + 1) % 4;
    press(keyFor(wrong));
    EXPECT_FALSE(panel->hacked);
    EXPECT_FALSE(panel->checkHackState);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop event"}));
    panel->activeHack();  // refused while the HUD closes
    EXPECT_EQ(panel->currentButtonIndex, 0);
    step(60);  // the bar drops, the HUD's clip closes it
    EXPECT_EQ(message->text, "Hack failed!");
    EXPECT_FALSE(panel->usingPanel);
    startHack();
    EXPECT_TRUE(panel->checkHackState);
    // The row is read again after the second start, because the one drawn for the failed try no
    // longer applies.
    for (int symbol : panel->order) press(keyFor(symbol));
    EXPECT_TRUE(panel->hacked);
}

TEST_F(Hacking, TheFullTimeBarFailsAfterTenSeconds) {
    build();
    startHack();
    // The ten seconds run from the opened HUD, not from activeHack(). Counted from the call, 35 +
    // 590 = 625 frames would be 10.4 s and the hack would have failed already. Without the
    // opening's 30 frames it is about 9.9 s, and the next 15 frames take it past ten.
    step(590);
    EXPECT_TRUE(panel->checkHackState);
    EXPECT_GT(bar->value(), 95);
    step(15);
    EXPECT_FALSE(panel->checkHackState);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop event"}));
}

// Swipes are measured from where the button went down; short and diagonal ones enter nothing.
TEST_F(Hacking, SwipesEnterTheirDirection) {
    build();
    startHack();
    const Vector2 centre(400, 300);
    const Vector2 directions[] = {Vector2(-1, 0), Vector2(1, 0), Vector2(0, 1), Vector2(0, -1)};
    swipe(centre, centre + Vector2(40, 0));   // too short
    // This stroke is about 113 long, nearly as long as the 120 used for the valid ones, so it
    // tests the direction more than the length.
    swipe(centre, centre + Vector2(80, 80));  // diagonal
    EXPECT_EQ(panel->currentButtonIndex, 0);
    // A refused swipe is not a wrong symbol: the hack goes on and the row still waits for its
    // first entry.
    EXPECT_TRUE(panel->checkHackState);
    for (int symbol : panel->order) swipe(centre, centre + directions[symbol] * 120);
    EXPECT_TRUE(panel->hacked);
}

// An enemy's panel: its use starts the hack, breaking the use off fails it, the panel's result
// reaches the enemy's own list, and the content slides back a second after the hack.
TEST_F(Hacking, AnEnemysPanelRelaysItsUseAndResult) {
    build();
    auto& enemy = object("Enemy").addComponent<enemyHackPanel>();
    enemy.hackPanel = &panel->sceneObject();
    enemy.startHackFunction.addPersistentListener(*recorder, &recordingDevice::used);
    enemy.correctHackedlyFunction.addPersistentListener(*recorder,
                                                        &recordingDevice::activateDevice);
    panel->correctHackedlyFunction.addPersistentListener(enemy,
                                                         &enemyHackPanel::setCorrectlyHackedState);
    step();
    enemy.activateHackPanel(true);
    EXPECT_TRUE(panel->usingPanel);
    // The use is broken off before any frame has run, so the HUD is still opening. The hack fails
    // all the same and the panel raises its failure list.
    enemy.activateHackPanel(false);
    EXPECT_FALSE(panel->checkHackState);
    // The failed HUD has to close first, since the panel refuses a new hack until then.
    step(60);
    enemy.activateHackPanel(true);
    // This is the same wait as in startHack(), needed here because the enemy starts the hack
    // instead of the helper.
    step(35);
    for (int symbol : panel->order) press(keyFor(symbol));
    EXPECT_TRUE(panel->hacked);
    enemy.disablePanelHack();
    // 50 frames are about 0.83 s, short of the second's delay, and the next 20 bring it to about
    // 1.17 s.
    step(50);
    EXPECT_FALSE(panel->panelClosed);  // a second first
    step(20);
    EXPECT_TRUE(panel->panelClosed);
    // "start event" comes before "activate" because the recorder was bound to the panel's success
    // list in build(), ahead of the enemy, which passes the result on to its own list.
    EXPECT_EQ(calls, (std::vector<std::string>{"functionToUseDevice", "stop event",
                                               "functionToUseDevice", "start event", "activate"}));
}

// Here the shared list shows what the adapter was told: "start event" for an unlock and "stop
// event" for a lock. An empty list means that the terminal changed state without its adapter.
class Terminals : public DevicesScene {
  protected:
    accessTerminal* terminal = nullptr;
    electronicDevice* adapter = nullptr;
    engine::Text* entered = nullptr;
    engine::Text* state = nullptr;
    engine::AudioSource* speaker = nullptr;
    recordingDevice* recorder = nullptr;

    // A keyboard terminal 1 m ahead of the player, code "4071", whose adapter raises the
    // recorder's unlock and lock lists.
    void build() {
        SceneObject& o = device("Terminal", Vector3(0, 0, 1));
        speaker = &o.addComponent<engine::AudioSource>();
        adapter = &o.addComponent<electronicDevice>();
        terminal = &o.addComponent<accessTerminal>();
        terminal->code = "4071";
        terminal->allowToUseKeyboard = true;
        terminal->keyPressSound = engine::AudioClip::create("key", 48000, 1, 48000);
        terminal->wrongPassSound = engine::AudioClip::create("wrong", 48000, 1, 48000);
        entered = &object("Entered", &o.transform()).addComponent<engine::Text>();
        state = &object("State", &o.transform()).addComponent<engine::Text>();
        terminal->currectCode = entered;
        terminal->stateText = state;
        recorder = &object("Recorder").addComponent<recordingDevice>();
        recorder->calls = &calls;
        adapter->unlockFunctionCall.addPersistentListener(*recorder, &recordingDevice::started);
        adapter->lockFunctionCall.addPersistentListener(*recorder, &recordingDevice::stopped);
        // The use key reaches the terminal through the adapter's list, so without this listener
        // pressUse() would not put the terminal in use.
        adapter->functionToUseDevice.addPersistentListener(*terminal,
                                                           &accessTerminal::activateTerminal);
        settle();
    }

    // Works for the characters '0' to '9' only, as the key is found by counting up from Alpha0:
    // '7' gives Alpha0 + 7. The frame after the release lets a repeated digit register as a new
    // press.
    void type(const std::string& digits) {
        for (char c : digits) {
            const auto key =
                static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + (c - '0'));
            scripted().pressKey(key);
            step();
            scripted().releaseKey(key);
            step();
        }
    }
};

TEST_F(Terminals, TheRightCodeUnlocksAfterWrongOnes) {
    build();
    ASSERT_EQ(selectedName(), "Terminal");
    pressUse();
    ASSERT_TRUE(terminal->usingDevice);
    // The zeros are a placeholder and not entered digits: the first key replaces them, leaving "4"
    // and not "00004" or "0004".
    EXPECT_EQ(entered->text, "0000");
    type("4");
    EXPECT_EQ(entered->text, "4");
    type("070");
    EXPECT_EQ(entered->text, "4070");  // wrong: stays shown until the next digit
    EXPECT_FALSE(terminal->unlocked);
    type("40");
    EXPECT_EQ(entered->text, "40");
    // The wrong "4070" was dropped when the next digit came, so these two complete a fresh "4071"
    // and the terminal unlocks.
    type("71");
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_EQ(state->text, "Unlocked");
    EXPECT_EQ(calls, (std::vector<std::string>{"start event"}));
    type("1234");  // an unlocked terminal takes no more digits
    EXPECT_EQ(entered->text, "4071");
}

TEST_F(Terminals, ATogglingTerminalLocksAndUnlocksWithTheSameCode) {
    build();
    terminal->allowToToggleLockedState = true;
    terminal->unlockThisTerminal = true;
    pressUse();
    type("4071");
    EXPECT_TRUE(terminal->unlocked);
    // With toggling on, an unlocked terminal goes on taking digits, and the finished code flips
    // the state: unlocked, locked, then unlocked again.
    type("4071");
    EXPECT_TRUE(terminal->locked);
    EXPECT_FALSE(terminal->unlocked);
    EXPECT_EQ(state->text, "Locked");
    type("4071");
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_TRUE(calls.empty());  // the adapter is not told
}

// A scripted unlock works before the terminal was ever used; a hack bound to it unlocks too.
TEST_F(Terminals, AScriptedUnlockWorksBeforeTheFirstUse) {
    build();
    // There has been no pressUse(), so the terminal has had no user and no digits. The unlock must
    // still reach the adapter, which the recorded event confirms.
    terminal->unlockAccessTerminal();
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event"}));
}

TEST_F(Terminals, ThePausedGameTakesNoDigits) {
    build();
    pressUse();
    // The terminal is already in use, so the pause alone is what keeps the digits out. They are
    // dropped, not saved up: the placeholder is still shown, and the code typed after the pause is
    // read from its first digit.
    gameManager::Instance()->gamePaused = true;
    type("4071");
    EXPECT_EQ(entered->text, "0000");
    // The flag sits on the shared manager instance and has to be cleared by hand before the
    // terminal will take keys again.
    gameManager::Instance()->gamePaused = false;
    type("4071");
    EXPECT_TRUE(terminal->unlocked);
}

}  // namespace
