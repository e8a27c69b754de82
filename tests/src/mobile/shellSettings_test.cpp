// The shell's settings: music and effects volumes in decibels kept in the preferences, the key
// table's file (damaged numbers bind no key), rebinding with Escape to cancel, and the orbit.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/audio/audioMixer.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/mobile/shell/AudioManager.h"
#include "src/mobile/shell/GameInput.h"
#include "src/mobile/shell/InputComponent.h"
#include "src/mobile/shell/Orbit.h"
#include "src/mobile/shell/QualitySettingsMenu.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::KeyCode;
using engine::Preferences;
using engine::SceneObject;
namespace fs = std::filesystem;

// Runs the shell's settings components against a temporary data folder, so key files and
// preferences come from the test alone. Tests write stored values or files first, then build the
// components and step one frame, because the components read what is stored as they start. The
// expected results are then read back from both sides: the engine's live settings and the stored
// data.
class ShellSettings : public testing_support::SceneFixture {
  protected:
    // previous keeps the data path from before the test, so TearDown can put it back for later
    // tests.
    std::string folder, previous;
    void SetUp() override {
        folder =
            fs::temp_directory_path().string() + "/shell_settings_" + std::to_string(::getpid());
        // Clears anything an aborted run with the same process id may have left.
        fs::remove_all(folder);
        fs::create_directories(folder);
        previous = engine::Application::persistentDataPath();
        engine::Application::setPersistentDataPath(folder);
        Preferences::deleteAll();
    }
    void TearDown() override {
        Preferences::deleteAll();
        engine::Application::setPersistentDataPath(previous);
        fs::remove_all(folder);
    }
    // Builds a key button the way the menu has it, with a label as its child. The caller still has
    // to list it in a GameInput's _input before the first frame.
    InputComponent& action(const std::string& name, KeyCode key) {
        SceneObject& button = object(name + " Button");
        auto& a = button.addComponent<InputComponent>();
        a._defaultKeyName = name;
        a._defaultKeyCode = key;
        a._buttonText = &object(name + " Text", &button.transform()).addComponent<engine::Text>();
        return a;
    }
};

TEST_F(ShellSettings, volumesAreDecibelsKeptInThePreferences) {
    EXPECT_FLOAT_EQ(AudioManager::VolumeToDb(1), 0);
    // Not the usual 20 log10, which would give about -12 dB: a quarter of the slider lands halfway
    // between silence at -80 and full volume at 0.
    EXPECT_FLOAT_EQ(AudioManager::VolumeToDb(0.25f), -40);
    EXPECT_FLOAT_EQ(AudioManager::VolumeToDb(0), -80);
    // Values above 1 are held at full volume and do not amplify.
    EXPECT_FLOAT_EQ(AudioManager::VolumeToDb(4), 0);
    engine::AudioMixer* mixer = engine::AudioMixer::create("Shell Mixer");
    // A mixer parameter has to be exposed by name before it can be set or read.
    mixer->exposeParameter("musicVolume", 0.0f);
    mixer->exposeParameter("sfxVolume", 0.0f);
    auto& audio = objectWith<AudioManager>("Audio");
    audio.audioMixer = mixer;
    auto& music = objectWith<engine::Slider>("Music");
    audio.musicSlider = &music;
    step(1);
    EXPECT_FALSE(Preferences::hasKey("musicVolume"));  // starting writes nothing
    // Moving the slider has two effects: the mixer gets the decibels, while the preferences keep
    // the slider's own 0.25.
    music.setValue(0.25f);
    float dB = 0;
    mixer->getFloat("musicVolume", dB);
    EXPECT_FLOAT_EQ(dB, -40);
    EXPECT_FLOAT_EQ(Preferences::getFloat("musicVolume"), 0.25f);
}

TEST_F(ShellSettings, theKeyFileBindsActionsAndADamagedNumberBindsNone) {
    InputComponent& jump = action("Jump", KeyCode::Space);
    InputComponent& fire = action("Fire", KeyCode::F);
    auto& table = objectWith<GameInput>("Game Input");
    table._input = {&jump, &fire};
    // Written before the first frame, when the table loads it. Keys are stored as numbers, 106
    // being J; the file also holds a value that is no number and an action that no button has.
    std::ofstream(folder + "/input.settings") << "Jump=106\nFire=x1\nUnknown=32\n";
    step(1);
    EXPECT_EQ(table.FindKey("Jump"), KeyCode::J);
    EXPECT_EQ(jump._buttonText->text, "J");
    // A damaged entry leaves the action without a key; it does not fall back to the default F.
    EXPECT_EQ(table.FindKey("Fire"), KeyCode::None);
    // An action the table does not know gives None as well, not an error.
    EXPECT_EQ(table.FindKey("Crouch"), KeyCode::None);
    table.DefaultSettings();
    EXPECT_EQ(table.FindKey("Fire"), KeyCode::F);
    table.SaveSettings();
    // Saved in the order of _input with the default keys, 32 for Space and 102 for F. The unknown
    // action is not carried over.
    EXPECT_EQ(engine::Files::readAll(folder + "/input.settings").value_or(""),
              "Jump=32\nFire=102\n");
}

TEST_F(ShellSettings, rebindingTakesTheNextKeyAndEscapeKeepsTheOldOne) {
    InputComponent& jump = action("Jump", KeyCode::Space);
    auto& table = objectWith<GameInput>("Game Input");
    table._input = {&jump};
    step(1);
    engine::ScriptedInput& keys = engine::InputSystem::current()->scripted();
    jump.ButtonSetKey();
    EXPECT_EQ(jump._buttonText->text, "Press Key");
    // A frame in which no key is down: the button must keep waiting.
    step(1);
    keys.pressKey(KeyCode::Escape);
    step(1);
    keys.releaseKey(KeyCode::Escape);
    step(1);
    // Escape ends the waiting and brings the old name back in place of "Press Key"; it is not
    // taken as the new key.
    EXPECT_EQ(jump._buttonText->text, "Space");
    EXPECT_EQ(jump.keyCode, KeyCode::Space);
    jump.ButtonSetKey();
    step(1);
    keys.pressKey(KeyCode::K);
    step(1);
    EXPECT_EQ(jump.keyCode, KeyCode::K);
    EXPECT_EQ(jump._buttonText->text, "K");
    // K is still held down here, so the table already answers to the new binding.
    EXPECT_TRUE(table.GetKey("Jump"));
}

TEST_F(ShellSettings, anOrbitStartsAtTheCentrePlusItsSpread) {
    SceneObject& centre = object("Centre");
    centre.transform().setPosition({1, 0, 1});
    auto& orbit = objectWith<Orbit>("Moon");
    orbit.centerPoint = &centre.transform();
    orbit.xSpread = 2;
    orbit.zSpread = 3;
    orbit.yOffset = 0.5f;
    // Called directly, with no frame stepped, so the orbit is still at its starting angle: x is 1
    // + 2 = 3, z stays at the centre's 1 because none of zSpread applies yet, and y is 0 + 0.5.
    orbit.update();
    EXPECT_EQ(orbit.transform().position(), engine::Vector3(3, 0.5f, 1));
}

TEST_F(ShellSettings, theGraphicsMenuLoadsTheStoredValuesAndSavesWhatWasApplied) {
    using engine::QualitySettings;
    Preferences::setString("shadowQuality", "HardOnly");
    Preferences::setString("shadowRes", "no such resolution");  // the current one stays
    Preferences::setInt("aliasing", 4);
    Preferences::setInt("texRes", 1);
    // Switched on beforehand, so the 0 expected below proves that the menu turns it off when
    // nothing is stored.
    QualitySettings::setVSyncCount(1);
    // Remembered because the stored name matches no resolution, and the current one must then
    // survive the loading.
    const auto resolutionBefore = QualitySettings::shadowResolution();
    SceneObject& menuObject = object("Graphics Menu");
    auto& menu = menuObject.addComponent<QualitySettingsMenu>();
    menu.aliasingDropdown = &object("Aliasing").addComponent<engine::Dropdown>();
    menu.anisoDropdown = &object("Aniso").addComponent<engine::Dropdown>();
    step(1);
    EXPECT_EQ(QualitySettings::shadows(), engine::ShadowQuality::HardOnly);
    EXPECT_EQ(QualitySettings::shadowResolution(), resolutionBefore);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 1);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    // No value is stored for this setting, so this is the menu's default.
    EXPECT_EQ(menu.anisoLevel(), 16);
    EXPECT_EQ(menu.aliasingDropdown->value(), 2);  // "4x"

    // Dropdown positions are not the values themselves: position 3 means 8 samples, and position 1
    // of the other list means level 2.
    menu.aliasingDropdown->setValue(3);
    menu.anisoDropdown->setValue(1);
    menu.applySettings();
    EXPECT_EQ(QualitySettings::antiAliasing(), 8);
    EXPECT_EQ(Preferences::getInt("aliasing"), 8);
    EXPECT_EQ(Preferences::getInt("aniso"), 2);
    // The fallback of -1 tells a stored 0 apart from a missing entry.
    EXPECT_EQ(Preferences::getInt("vSync", -1), 0);
    EXPECT_EQ(Preferences::getString("shadowQuality"), "HardOnly");
    // Saving replaces the unusable name with that of the resolution in effect, so the next start
    // reads a valid one.
    EXPECT_EQ(Preferences::getString("shadowRes"),
              std::string(engine::shadowResolutionName(resolutionBefore)));
}

}  // namespace
