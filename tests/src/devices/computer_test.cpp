// The computer with a typed password: keys typed and tapped, the digit row, delete, wrong and
// right passwords, the unlocked screen, and the USB unlock.
#include <gtest/gtest.h>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/ui/image.h"
#include "src/devices/terminals/computerDevice.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class Computers : public DevicesScene {
  protected:
    computerDevice* computer = nullptr;
    electronicDevice* adapter = nullptr;
    engine::Text* field = nullptr;
    SceneObject* lockedPage = nullptr;
    SceneObject* unlockedPage = nullptr;
    engine::AudioSource* speaker = nullptr;
    recordingDevice* recorder = nullptr;

    void build(bool locked = true) {
        SceneObject& o = device("Computer", Vector3(0, 0, 1));
        speaker = &o.addComponent<engine::AudioSource>();
        adapter = &o.addComponent<electronicDevice>();
        computer = &o.addComponent<computerDevice>();
        computer->locked = locked;
        computer->code = "Ab5";
        computer->allowToUseKeyboard = true;
        computer->allowedKeysList = {"a", "b", "alpha5", "backspace", "return", "leftshift"};
        computer->keyPressSound = engine::AudioClip::create("key", 48000, 1, 48000);
        field = &object("Field", &o.transform()).addComponent<engine::Text>();
        computer->currentCode = field;
        lockedPage = &object("Locked Page", &o.transform());
        unlockedPage = &object("Unlocked Page", &o.transform());
        unlockedPage->setActive(false);
        computer->computerLockedContent = lockedPage;
        computer->computerUnlockedContent = unlockedPage;
        recorder = &object("Recorder").addComponent<recordingDevice>();
        recorder->calls = &calls;
        adapter->unlockFunctionCall.addPersistentListener(*recorder, &recordingDevice::started);
        adapter->functionToUseDevice.addPersistentListener(*computer,
                                                           &computerDevice::activateComputer);
        settle();
    }

    void key(engine::KeyCode k) {
        scripted().pressKey(k);
        step();
        scripted().releaseKey(k);
        step();
    }
};

TEST_F(Computers, ATypedPasswordUnlocksAfterAWrongOne) {
    build();
    pressUse();
    ASSERT_TRUE(computer->usingDevice);
    step(20);  // past the first 0.3 s of the use
    key(engine::KeyCode::A);
    key(engine::KeyCode::B);
    EXPECT_EQ(field->text, "ab");
    key(engine::KeyCode::C);  // not an allowed key
    key(engine::KeyCode::Return);
    EXPECT_EQ(field->text, "Password");
    EXPECT_FALSE(computer->unlocked);

    // Shift held types upper case; the digit row types its digit.
    scripted().pressKey(engine::KeyCode::LeftShift);
    step();
    key(engine::KeyCode::A);
    scripted().releaseKey(engine::KeyCode::LeftShift);
    step();
    key(engine::KeyCode::B);
    key(engine::KeyCode::Alpha5);
    EXPECT_EQ(field->text, "Ab5");
    key(engine::KeyCode::Return);
    EXPECT_TRUE(computer->unlocked);
    EXPECT_EQ(calls, (std::vector<std::string>{"start event"}));
    step(60);
    EXPECT_TRUE(lockedPage->activeSelf());  // the typed password alone keeps the locked page
    computer->unlockComputer();
    step();
    EXPECT_TRUE(unlockedPage->activeSelf());
    EXPECT_FALSE(lockedPage->activeSelf());
}

TEST_F(Computers, DeleteOnAnEmptyFieldStillSoundsAndTheUsbUnlocksAtOnce) {
    build();
    pressUse();
    step(20);
    const int before = speaker->oneShotCount();
    computer->checkKeyPressed("BackSpace");
    EXPECT_EQ(speaker->oneShotCount(), before + 1);
    EXPECT_EQ(field->text, "");
    computer->unlockComputerWithUsb();
    step(30);
    EXPECT_TRUE(computer->unlocked);
    EXPECT_TRUE(unlockedPage->activeSelf());
}

TEST_F(Computers, AnUnlockedComputerShowsItsUnlockedPageAndIgnoresTyping) {
    build(/*locked=*/false);
    EXPECT_TRUE(unlockedPage->activeSelf());
    pressUse();
    step(20);
    key(engine::KeyCode::A);
    EXPECT_EQ(field->text, "");
}

// A screen shown only while the computer is used is hidden at its first frame: its on-screen
// keys are taken all the same, or a touch player could never type.
TEST_F(Computers, TheKeysOfAHiddenKeyboardAreTaken) {
    SceneObject& keyboard = object("Keyboard");
    for (const char* name : {"alpha1", "alpha2", "return"})
        object(name, &keyboard.transform()).addComponent<engine::Image>();
    keyboard.setActive(false);
    SceneObject& o = device("Computer", Vector3(0, 0, 1));
    o.addComponent<electronicDevice>();
    auto& hidden = o.addComponent<computerDevice>();
    hidden.keyboard = &keyboard;
    settle();
    EXPECT_EQ(hidden.keysList.size(), 3u);
}

}  // namespace
