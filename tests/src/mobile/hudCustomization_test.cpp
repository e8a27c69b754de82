// The HUD's size and transparency: the backup file wins over the preferences, damaged files fall
// back, the children of a target are scaled by its starting scale, percent texts round halves to
// even, and a burst of slider moves is written once.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/mobile/settings/HUDCustomizationManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Preferences;
using engine::SceneObject;
namespace fs = std::filesystem;

// Points the persistent data path at a folder of this process's own, so the backup file starts out
// absent and test processes running side by side do not share it.
class HUDCustomization : public testing_support::SceneFixture {
  protected:
    std::string folder, previous;
    engine::RectTransform* pad = nullptr;
    std::vector<engine::RectTransform*> buttons;

    void SetUp() override {
        folder = fs::temp_directory_path().string() + "/hud_custom_" + std::to_string(::getpid());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Read before the path is replaced, so that TearDown can put it back for later tests.
        previous = engine::Application::persistentDataPath();
        engine::Application::setPersistentDataPath(folder);
        Preferences::deleteAll();
    }
    void TearDown() override {
        Preferences::deleteAll();
        engine::Application::setPersistentDataPath(previous);
        fs::remove_all(folder);
    }
    std::string file() const { return folder + "/hud_customization_backup.txt"; }
    // A missing file reads as "(none)", which keeps it apart from an empty one.
    std::string fileText() const { return engine::Files::readAll(file()).value_or("(none)"); }

    // Builds a pad with three buttons under it and a manager wired to the pad, a size slider and a
    // size text. Call it once per test, since buttons is only appended to.
    HUDCustomizationManager& manager() {
        pad = &object("Touch Pad").addComponent<engine::RectTransform>();
        for (int i = 0; i < 3; ++i) {
            auto& b =
                object("Button " + std::to_string(i), pad).addComponent<engine::RectTransform>();
            // A starting scale of 2 tells scaling from the start apart from setting the scale
            // outright; with 1 both would give the same result.
            b.setLocalScale(engine::Vector3(2, 2, 1));
            buttons.push_back(&b);
        }
        SceneObject& holder = object("HUD Customization");
        // Inactive until the target, slider and text are assigned, so the manager finds them when
        // it starts.
        holder.setActive(false);
        auto& m = holder.addComponent<HUDCustomizationManager>();
        m.customizationTargets.push_back(pad);
        m.sizeSlider = &objectWith<engine::Slider>("Size Slider");
        m.sizeValueText = &objectWith<engine::Text>("Size Text");
        holder.setActive(true);
        step(2);
        return m;
    }
};

// With neither a file nor preferences, the defaults are written to both places.
TEST_F(HUDCustomization, theFirstRunWritesOneAndOneEverywhere) {
    manager();
    EXPECT_EQ(fileText(), "1|1");
    EXPECT_FLOAT_EQ(Preferences::getFloat(HUDCustomizationManager::PREFS_SIZE), 1);
    EXPECT_FLOAT_EQ(Preferences::getFloat(HUDCustomizationManager::PREFS_ALPHA), 1);
}

TEST_F(HUDCustomization, theBackupFileWinsAndIsClampedOrFallsBackWhenDamaged) {
    const struct {
        const char* contents;
        bool prefs;
        float size, alpha;
        const char* fileAfter;
    } cases[] = {
        {"0.85|0.7", false, 0.85f, 0.7f, "0.85|0.7"},
        {"0.5|0.3", false, 0.6f, 0.3f, "0.5|0.3"},  // clamped in memory, the file kept
        {"abc", true, 0.9f, 0.4f, "0.9|0.4"},       // the preferences win and rewrite it
        {"1|2|3", true, 0.9f, 0.4f, "0.9|0.4"},
    };
    for (const auto& c : cases) {
        // Clears what the round before left in the preferences, so only this case's values can be
        // the fallback.
        Preferences::deleteAll();
        if (c.prefs) {
            Preferences::setFloat(HUDCustomizationManager::PREFS_SIZE, 0.9f);
            Preferences::setFloat(HUDCustomizationManager::PREFS_ALPHA, 0.4f);
        }
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the manager reads it.
        std::ofstream(file()) << c.contents;
        SceneObject& holder = object("Manager");
        // Loading needs no targets, sliders or frames: the values are there once the component is
        // added.
        auto& m = holder.addComponent<HUDCustomizationManager>();
        EXPECT_FLOAT_EQ(m.GetSize(), c.size) << c.contents;
        EXPECT_FLOAT_EQ(m.GetAlpha(), c.alpha) << c.contents;
        EXPECT_EQ(fileText(), c.fileAfter) << c.contents;
        // Removed before the next round writes its file, so that no earlier manager is left that
        // could write over it.
        engine::Object::destroyImmediate(&holder);
    }
}

TEST_F(HUDCustomization, aBackupPastTheSizeBoundIsRefusedUnreadWithAWarning) {
    const std::size_t bound = HUDCustomizationManager::maxBackupBytes;
    for (const std::size_t bytes : {bound, bound + 1}) {
        Preferences::deleteAll();
        Preferences::setFloat(HUDCustomizationManager::PREFS_SIZE, 0.9f);
        Preferences::setFloat(HUDCustomizationManager::PREFS_ALPHA, 0.4f);
        // "0.85|0.7" is 8 characters long, so 1016 blanks fill the file to exactly 1024 bytes and
        // 1017 to 1025. The blanks in front do not stop a file at the bound from being read.
        const std::string contents = std::string(bytes - 8, ' ') + "0.85|0.7";
        std::ofstream(file()) << contents;
        // A new capture each round, started just before the manager, so the whole list of messages
        // can be compared: none at the bound, exactly one warning past it.
        engine::LogCapture log;
        SceneObject& holder = object("Manager");
        auto& m = holder.addComponent<HUDCustomizationManager>();
        const bool read = bytes == bound;
        EXPECT_FLOAT_EQ(m.GetSize(), read ? 0.85f : 0.9f) << bytes;
        EXPECT_FLOAT_EQ(m.GetAlpha(), read ? 0.7f : 0.4f) << bytes;
        // A file at the bound keeps its blanks, so reading does not rewrite it; a refused one is
        // replaced with the preferences' values.
        EXPECT_EQ(fileText(), read ? contents : "0.9|0.4") << bytes;
        EXPECT_EQ(log.messages(),
                  read ? std::vector<std::string>{}
                       : std::vector<std::string>{
                             "[HUDCustomizationManager] Backup-файл слишком большой (1025 байт, "
                             "допустимо не больше 1024) — не прочитан."});
        engine::Object::destroyImmediate(&holder);
    }
}

TEST_F(HUDCustomization, childrenScaleFromTheirStartAndTheTargetTakesTheTransparency) {
    HUDCustomizationManager& m = manager();
    // 1.125 times the starting scale 2 is 2.25, while the pad itself stays at 1. 1.125 is exact in
    // binary, so 112.5 is a true half and the rounding rule decides.
    m.sizeSlider->setValue(1.125f);
    for (engine::RectTransform* b : buttons) EXPECT_FLOAT_EQ(b->localScale().x, 2.25f);
    EXPECT_FLOAT_EQ(pad->localScale().x, 1);
    EXPECT_EQ(m.sizeValueText->text, "112%");  // 112.5 goes to the even neighbour
    // Called directly because manager() wires no transparency slider. The test adds no CanvasGroup
    // to the pad either, so the manager has to provide it.
    m.OnAlphaChanged(0.5f);
    ASSERT_NE(pad->sceneObject().getComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(pad->sceneObject().getComponent<engine::CanvasGroup>()->alpha, 0.5f);
}

TEST_F(HUDCustomization, aBurstOfMovesIsWrittenOnceAndAClosingPanelFlushesIt) {
    HUDCustomizationManager& m = manager();
    // Each move restarts the quiet time, so half a second of moves leaves the first run's "1|1" in
    // the file.
    for (float v : {0.7f, 0.8f, 0.9f, 1.0f, 1.1f}) {
        m.sizeSlider->setValue(v);
        step(6);  // 0.1 s apart
    }
    EXPECT_EQ(fileText(), "1|1");
    // With the 6 frames after the last move this makes 18, about 0.3 s of quiet, and only the last
    // value is written.
    step(12);
    EXPECT_EQ(fileText(), "1.1|1");
    m.sizeSlider->setValue(1.1005f);  // less than 0.001: nothing
    // Half a second is longer than the quiet time, so a pending write would have happened by now.
    step(30);
    EXPECT_EQ(fileText(), "1.1|1");
    m.sizeSlider->setValue(0.8f);
    step(6);
    // Only 0.1 s has passed since the move. Switching the object off must write at once, because
    // no frame follows before the file is read.
    m.sceneObject().setActive(false);  // the panel closes before the quiet time ends
    EXPECT_EQ(fileText(), "0.8|1");
}

}  // namespace
