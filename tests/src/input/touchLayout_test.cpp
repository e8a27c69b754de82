// The touch layout editor: the layout file's bytes, loading across resolutions, damaged and
// foreign files, dragging in edit mode, cancel and reset, and a failed save.
#include <unistd.h>

#include <fstream>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/uiScreen.h"
#include "src/input/touch/editControlPosition.h"
#include "src/input/touch/touchButtonListener.h"
#include "tests/src/input/inputScene.h"

namespace {

// Fixture for the layout editor. build() has to come after any file a test wants loaded at
// start-up, because the editor reads the layout in the single frame that build() runs. Tests that
// need another platform or no managers skip build() and set up the scene themselves.
class TouchLayout : public InputScene {
  protected:
    // Index k means the same button in rects, in listeners and in the saved lists; buildButtons
    // fills both vectors in step.
    std::vector<engine::RectTransform*> rects;
    std::vector<touchButtonListener*> listeners;
    // Null until build() or the test itself creates the editor.
    editControlPosition* editor = nullptr;

    // Two buttons on an overlay canvas, at the screen fractions (0.25, 0.25) and (0.5, 0.75).
    void buildButtons(int width, int height) {
        // The screen size is set before any rectangle exists, so the pixel positions below and the
        // fractions the editor derives from them refer to the same size. At 1920 x 1080 the
        // buttons stand at (480, 270) and (960, 810), at 1280 x 720 at (320, 180) and (640, 540).
        engine::UiScreen::setSize(width, height);
        objectWith<engine::EventSystem>("EventSystem");
        SceneObject& canvas = object("Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        const std::vector<Vector2> fractions = {{0.25f, 0.25f}, {0.5f, 0.75f}};
        for (std::size_t k = 0; k < fractions.size(); ++k) {
            SceneObject& w = object("Button " + std::to_string(k), &canvas.transform());
            auto& rect = w.addComponent<engine::RectTransform>();
            // Anchored in the bottom left corner, so the anchored position is in screen pixels.
            rect.anchorMin = rect.anchorMax = {0, 0};
            rect.anchoredPosition = {fractions[k].x * width, fractions[k].y * height};
            rect.sizeDelta = {100, 100};
            w.addComponent<engine::Image>();
            rects.push_back(&rect);
            listeners.push_back(&w.addComponent<touchButtonListener>());
        }
    }

    // The order matters: the buttons must exist before buildLevel, whose callback puts their
    // listeners into the input manager's list, and the editor comes last so that it finds that
    // list in its first frame.
    void build(int width = 1920, int height = 1080, bool debugLog = false) {
        engine::Application::setPlatform(engine::Platform::Android);
        buildButtons(width, height);
        buildLevel([&](inputManager& m) {
            for (touchButtonListener* l : listeners) m.touchButtonList.push_back(l);
        });
        editor = &objectWith<editControlPosition>("Layout Editor");
        // Set before the first step, since that step already does the load whose messages a test
        // may want to check.
        editor->debugLogEnabled = debugLog;
        step(1);
    }

    // Has to match the path the editor builds when the managers are present; without them it uses
    // another folder and file name, as the last test shows.
    std::string layoutPath() const {
        return (folder / "Touch Buttons Position" / "Touch Positions 3-01.json").string();
    }
    // A missing file reads as an empty string, just like an empty one, so tests that care about
    // the difference ask std::filesystem::exists.
    std::string fileBytes() const {
        std::ifstream in(layoutPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeFile(const std::string& bytes) const {
        std::filesystem::create_directories(folder / "Touch Buttons Position");
        // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
        // before the editor looks for them.
        std::ofstream(layoutPath(), std::ios::binary) << bytes;
    }
    // Reads the resulting position in the scene rather than the anchored one, so it also holds
    // after setPosition or a drag.
    Vector2 at(std::size_t k) const {
        const Vector3 p = rects[k]->position();
        return {p.x, p.y};
    }
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        // rfind with start position 0 can match only at index 0, which makes it a test for a
        // prefix.
        for (const engine::LogEntry& e : log.entries())
            // The test character has no body; that warning is not the editor's.
            if (e.type == engine::LogType::Warning && e.message.rfind("playerController", 0) != 0)
                out.push_back(e.message);
        return out;
    }

    // Builds the exact bytes the editor writes: four spaces per level and no newline at the end.
    // The caller passes the numbers already indented by eight spaces and separated by commas,
    // because the comparison is byte for byte.
    static std::string layoutText(const std::string& xs, const std::string& ys) {
        return "{\n    \"saveButtonsPosX\": [\n" + xs + "\n    ],\n    \"saveButtonsPosY\": [\n" +
               ys + "\n    ]\n}";
    }
    // The file of the scene's layout.
    static std::string sceneLayoutText() {
        // Holds for every screen size, since the file stores fractions and buildButtons places the
        // buttons by the same fractions.
        return layoutText("        0.25,\n        0.5", "        0.25,\n        0.75");
    }
};

}  // namespace

TEST_F(TouchLayout, FirstRunKeepsTheSceneLayoutAndConfirmingAnEditWritesTheFile) {
    build();
    EXPECT_EQ(editor->buttons.size(), 2u);
    EXPECT_EQ(at(0), Vector2(480, 270));
    // Comparing the whole list also proves that no second warning was logged.
    EXPECT_EQ(warnings(), std::vector<std::string>{"No save file found at: " + layoutPath()});
    EXPECT_FALSE(std::filesystem::exists(layoutPath()));

    // activateEdit is a toggle: the first call enters edit mode and switches the listeners off,
    // the second confirms, switches them on again and saves.
    editor->activateEdit();
    EXPECT_FALSE(listeners[0]->enabled());
    editor->activateEdit();
    EXPECT_TRUE(listeners[1]->enabled());
    EXPECT_EQ(fileBytes(), sceneLayoutText());
    // The saved layout became the cancel position.
    EXPECT_EQ(editor->buttonsPos, (std::vector<Vector2>{{0.25f, 0.25f}, {0.5f, 0.75f}}));
}

TEST_F(TouchLayout, ALayoutLoadsAtTheSameScreenFractionsInAnotherResolution) {
    // Saved at 1920 x 1080, loaded at 1280 x 720.
    writeFile(layoutText("        0.125,\n        0.75", "        0.5,\n        0.1"));
    build(1280, 720, true);
    EXPECT_TRUE(warnings().empty());
    EXPECT_TRUE(log.contains("Loaded button 0: (0.125, 0.5) relative -> (160, 360) absolute"));
    EXPECT_TRUE(log.contains("Loaded button 1: (0.75, 0.1) relative -> (960, 72) absolute"));
    EXPECT_TRUE(log.contains("Loaded from " + layoutPath()));
    // 0.125 x 1280 = 160 and 0.5 x 720 = 360; button 1 gets 0.75 x 1280 = 960 and 0.1 x 720 = 72.
    EXPECT_EQ(at(0), Vector2(160, 360));
    EXPECT_EQ(at(1), Vector2(960, 72));
    // The scene layout is what was recorded before loading.
    EXPECT_EQ(editor->buttonPosDefault, (std::vector<Vector2>{{0.25f, 0.25f}, {0.5f, 0.75f}}));

    // The reset goes back to the recorded fractions at the current size, 0.25 x 1280 = 320 and
    // 0.25 x 720 = 180, and saves at once, replacing the loaded file without a confirm.
    editor->changeToDefault();
    EXPECT_EQ(at(0), Vector2(320, 180));
    EXPECT_EQ(fileBytes(), sceneLayoutText());
}

TEST_F(TouchLayout, ADamagedOrForeignFileIsReplacedByTheSceneLayout) {
    struct Case {
        const char* name;
        std::string bytes;
        // Left empty where the rest of the text comes from parsing the JSON; then only the prefix
        // is compared.
        std::string warning;  // the warning that starts with "Load failed: "
    };
    const std::vector<Case> cases = {
        {"truncated", "{\"saveButtonsPosX\": [0.1, 0.2", ""},
        {"empty", "", ""},
        {"not an object", "[0.1, 0.2]", "Load failed: expected a JSON object, found an array"},
        {"foreign object", "{\"volume\": 3}",
         "Load failed: the file holds no saveButtonsPosX and saveButtonsPosY lists of numbers"},
        {"text instead of numbers",
         "{\"saveButtonsPosX\": [\"a\", \"b\"], \"saveButtonsPosY\": [0.1, 0.2]}",
         "Load failed: the file holds no saveButtonsPosX and saveButtonsPosY lists of numbers"},
        {"off the screen", "{\"saveButtonsPosX\": [0.1, 40], \"saveButtonsPosY\": [0.1, 0.2]}",
         "Load failed: a saved position lies outside the screen"},
    };
    // One editor serves all the cases; each pass calls Load() again on a new file. The buttons
    // stay at the scene layout throughout, so a pass that moved one would show up in the position
    // checks.
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.bytes);
        // Drops the warnings of build() and of the previous case, so that the last two entries
        // belong to this load.
        log.clear();
        editor->Load();
        // Never moved, warned about, set aside and written over with the scene's layout.
        EXPECT_EQ(at(0), Vector2(480, 270));
        EXPECT_EQ(at(1), Vector2(960, 810));
        const std::vector<std::string> w = warnings();
        // Guards the index below: the size is unsigned, and with fewer than two warnings w.size()
        // - 2 would wrap round.
        ASSERT_GE(w.size(), 2u) << testing::PrintToString(w);
        // The reason for the failure is logged just before the notice that the file was set aside.
        const std::string& failed = w[w.size() - 2];
        if (c.warning.empty())
            EXPECT_EQ(failed.rfind("Load failed: ", 0), 0u) << failed;
        else
            EXPECT_EQ(failed, c.warning);
        EXPECT_EQ(w.back(), "The layout file was kept as " + layoutPath() + ".damaged");
        EXPECT_EQ(fileBytes(), sceneLayoutText());
        std::ifstream kept(layoutPath() + ".damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.bytes);
        // Removed so that the next case can only read a copy made in its own pass.
        std::filesystem::remove(layoutPath() + ".damaged");
    }
}

TEST_F(TouchLayout, StaleTemporaryFilesOfAKilledWriterAreRemovedOnLoad) {
    // Written on one line, unlike the editor's own format, so the last check also shows that
    // loading did not rewrite the file.
    const std::string layout = "{\"saveButtonsPosX\": [0.5, 0.5], \"saveButtonsPosY\": [0.5, 0.5]}";
    writeFile(layout);
    // A writer that no longer runs, this process (a write in progress), and names of other kinds.
    const std::string stale = layoutPath() + ".tmp-999999999-0";
    // The number after ".tmp-" is a process id. This process is running, so its file counts as a
    // write in progress and must survive.
    const std::string mine = layoutPath() + ".tmp-" + std::to_string(::getpid()) + "-7";
    // None of these has the form ".tmp-number-number": one lacks the dash, one has a letter in the
    // id, one is a set-aside layout.
    const std::string others[] = {layoutPath() + ".tmpfile", layoutPath() + ".tmp-12x-1",
                                  layoutPath() + ".damaged"};
    std::ofstream(stale) << "partial";
    std::ofstream(mine) << "partial";
    for (const std::string& p : others) std::ofstream(p) << "partial";
    build();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(mine));
    for (const std::string& p : others) EXPECT_TRUE(std::filesystem::exists(p)) << p;
    EXPECT_EQ(fileBytes(), layout);
}

TEST_F(TouchLayout, AFileForAnotherNumberOfButtonsIsIgnoredAndKept) {
    const std::string three =
        "{\"saveButtonsPosX\": [0.1, 0.2, 0.3], \"saveButtonsPosY\": [0.1, 0.2, 0.3]}";
    writeFile(three);
    build();
    // A readable file with the wrong count is not treated as damaged: this is the only warning, so
    // nothing was set aside, and the bytes below are unchanged.
    EXPECT_EQ(warnings(), std::vector<std::string>{"Button count mismatch! Saved: 3, Current: 2"});
    EXPECT_EQ(at(0), Vector2(480, 270));
    EXPECT_EQ(fileBytes(), three);
}

TEST_F(TouchLayout, EditModeDragsTheLastGrabbedButtonAndSavesOnConfirm) {
    build();
    editor->activateEdit();
    EXPECT_TRUE(editor->enableButtonEdit);

    // A finger on button 1 grabs it; the listener, switched off, reports no press.
    scripted().touchDown(1, {960, 810});
    step(1);
    EXPECT_TRUE(editor->grab);
    EXPECT_EQ(editor->buttonToMove.get(), rects[1]);
    EXPECT_FALSE(listeners[1]->pressed);
    scripted().touchMove(1, {1440, 540});
    step(1);
    EXPECT_EQ(at(1), Vector2(1440, 540));

    // A second finger on button 0 takes the grab over: the last grab wins.
    scripted().touchDown(2, {480, 270});
    step(1);
    EXPECT_EQ(editor->buttonToMove.get(), rects[0]);
    scripted().touchMove(2, {192, 108});
    step(1);
    EXPECT_EQ(at(0), Vector2(192, 108));
    // Finger 1 is still down here, but its button no longer follows any finger once the grab has
    // moved on.
    EXPECT_EQ(at(1), Vector2(1440, 540));

    // A canceled touch keeps the grab; an ended one releases it.
    scripted().touchCancel(1);
    // Finger 1 goes away by cancel while finger 2 still holds button 0.
    step(1);
    EXPECT_TRUE(editor->grab);
    scripted().touchUp(2, {192, 108});
    step(1);
    EXPECT_FALSE(editor->grab);
    EXPECT_EQ(editor->buttonToMove.get(), nullptr);
    scripted().touchDown(3, {1700, 1000});  // on no button
    step(1);
    scripted().touchMove(3, {1710, 1000});
    step(1);
    EXPECT_EQ(at(0), Vector2(192, 108));

    editor->activateEdit();
    EXPECT_FALSE(editor->enableButtonEdit);
    EXPECT_TRUE(listeners[0]->enabled() && listeners[1]->enabled());
    // 192 / 1920 and 108 / 1080 give 0.1 for button 0; 1440 / 1920 = 0.75 and 540 / 1080 = 0.5 for
    // button 1.
    EXPECT_EQ(fileBytes(), layoutText("        0.1,\n        0.75", "        0.1,\n        0.5"));
}

TEST_F(TouchLayout, CancelPutsTheButtonsBackWhereTheLastSaveLeftThem) {
    build();
    // Landing, moving and lifting each get a frame of their own, so the editor sees every phase of
    // the touch.
    const auto drag = [&](Vector2 from, Vector2 to) {
        scripted().touchDown(1, from);
        step(1);
        scripted().touchMove(1, to);
        step(1);
        scripted().touchUp(1, to);
        step(1);
    };

    // Before any save there is no cancel position: nothing moves back, but the buttons work.
    editor->activateEdit();
    drag({480, 270}, {1440, 540});
    editor->disableEdit();
    EXPECT_FALSE(editor->enableButtonEdit);
    EXPECT_TRUE(listeners[0]->enabled());
    EXPECT_EQ(at(0), Vector2(1440, 540));
    EXPECT_FALSE(std::filesystem::exists(layoutPath()));

    // Entering and confirming without a drag is enough to save, and the save is what records the
    // positions a later cancel returns to.
    editor->activateEdit();
    editor->activateEdit();  // saves (0.75, 0.5) for button 0
    const std::string saved = fileBytes();
    editor->activateEdit();
    drag({1440, 540}, {192, 108});
    EXPECT_EQ(at(0), Vector2(192, 108));
    editor->disableEdit();
    EXPECT_EQ(at(0), Vector2(1440, 540));
    EXPECT_EQ(fileBytes(), saved);

    // Out of edit mode the drag task is gone and cancelling does nothing.
    drag({1440, 540}, {100, 100});
    editor->disableEdit();
    EXPECT_EQ(at(0), Vector2(1440, 540));
}

TEST_F(TouchLayout, AFailedSaveIsWarnedAboutAndKeepsTheCancelPositions) {
    // A plain file where the folder should be: no folder can be made, so nothing can be saved.
    { std::ofstream(folder / "Touch Buttons Position") << "in the way"; }
    build();
    log.clear();
    // Values that differ from the scene's fractions, so a failed save that still recorded the
    // current layout would be noticed.
    editor->buttonsPos = {{0.1f, 0.1f}, {0.2f, 0.2f}};
    editor->changeToDefault();
    const std::vector<std::string> w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].rfind("Save failed: ", 0), 0u) << w[0];
    EXPECT_EQ(editor->buttonsPos, (std::vector<Vector2>{{0.1f, 0.1f}, {0.2f, 0.2f}}));
}

// Repeats the steps of build() by hand, because build() switches the platform to Android.
TEST_F(TouchLayout, OnADesktopOnlyTheHeldMouseDragsAButton) {
    engine::Application::setPlatform(engine::Platform::Desktop);
    buildButtons(1920, 1080);
    buildLevel([&](inputManager& m) {
        for (touchButtonListener* l : listeners) m.touchButtonList.push_back(l);
    });
    editor = &objectWith<editControlPosition>("Layout Editor");
    step(1);
    // Button 0 covers the bottom left corner, where an idle mouse's emulated finger would sit.
    rects[0]->setPosition({40, 40, 0});
    editor->activateEdit();
    scripted().moveMouse({960, 810});
    // The pointer rests on button 1 with no mouse button held; several frames pass to show that
    // hovering grabs nothing.
    step(3);
    EXPECT_FALSE(editor->grab);

    scripted().pressMouseButton(0);
    step(1);
    EXPECT_EQ(editor->buttonToMove.get(), rects[1]);
    scripted().moveMouse({1440, 540});
    step(1);
    scripted().releaseMouseButton(0);
    step(1);
    EXPECT_FALSE(editor->grab);
    EXPECT_EQ(at(1), Vector2(1440, 540));
    EXPECT_EQ(at(0), Vector2(40, 40));
}

TEST_F(TouchLayout, ThePauseMenuHookLoadsOnceAndRecordsTheCancelPositions) {
    writeFile(layoutText("        0.125,\n        0.75", "        0.5,\n        0.1"));
    build();
    editor->initializeTouchButtonsPositionEnabled = true;
    // Without the game manager's load switch the hook does nothing.
    editor->getTouchButtons();
    // build() has already loaded the file, yet no cancel positions are recorded: an ordinary load
    // does not set them, and the refused hook leaves its switch on for a later call.
    EXPECT_TRUE(editor->loadButtonsPositionEnabled);
    EXPECT_TRUE(editor->buttonsPos.empty());

    game->loadEnabled = true;
    // Moved away from the loaded place so that the check below can only pass if the hook loads
    // again: 0.125 x 1920 = 240 and 0.5 x 1080 = 540.
    rects[0]->setPosition({0, 0, 0});
    editor->getTouchButtons();
    // The hook clears its own switch after loading.
    EXPECT_FALSE(editor->loadButtonsPositionEnabled);
    EXPECT_EQ(at(0), Vector2(240, 540));
    EXPECT_EQ(editor->buttonsPos, (std::vector<Vector2>{{0.125f, 0.5f}, {0.75f, 0.1f}}));
}

// No buildLevel here, so there is neither a game manager nor an input manager, and the editor
// falls back to its own folder and file name.
TEST_F(TouchLayout, WithoutManagersTheEditorWarnsAndWritesNothing) {
    engine::UiScreen::setSize(1920, 1080);
    editor = &objectWith<editControlPosition>("Layout Editor");
    step(1);
    EXPECT_EQ(warnings(), std::vector<std::string>{"inputManager not found!"});
    EXPECT_FALSE(editor->mainGameManagerLocated);
    EXPECT_EQ(editor->currentSaveDataPath, (folder / "TouchControls").string());
    EXPECT_EQ(editor->layoutFilePath(),
              (folder / "TouchControls" / "buttonPositions.json").string());
    log.clear();
    editor->activateEdit();
    editor->activateEdit();
    EXPECT_EQ(warnings(), std::vector<std::string>{"No buttons to save!"});
    // is_empty throws for a path that does not exist, so this also requires the folder to have
    // been created.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "TouchControls"));
}
