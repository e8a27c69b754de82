// The pause hub's first frame and the touch layout: with loading switched on in the game manager,
// the hub has the layout editor put the buttons where the saved layout says and keep those places
// as the ones a cancelled edit goes back to; with loading off the scene's layout stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/canvas.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/uiScreen.h"
#include "src/input/touch/editControlPosition.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/ui/pause/menuPause.h"
#include "tests/src/input/inputScene.h"

namespace {

class PauseLoadsTouchLayout : public InputScene {
  protected:
    std::vector<engine::RectTransform*> rects;
    editControlPosition* editor = nullptr;

    // Two touch buttons at the screen fractions (0.25, 0.25) and (0.5, 0.75), a saved layout
    // that moves them, the layout editor and, created after it, the pause hub.
    void build(bool loadEnabled) {
        engine::Application::setPlatform(engine::Platform::Android);
        engine::UiScreen::setSize(1920, 1080);
        objectWith<engine::EventSystem>("EventSystem");
        SceneObject& canvas = object("Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        std::vector<touchButtonListener*> listeners;
        const std::vector<Vector2> fractions = {{0.25f, 0.25f}, {0.5f, 0.75f}};
        for (std::size_t k = 0; k < fractions.size(); ++k) {
            SceneObject& w = object("Button " + std::to_string(k), &canvas.transform());
            auto& rect = w.addComponent<engine::RectTransform>();
            rect.anchorMin = rect.anchorMax = {0, 0};
            rect.anchoredPosition = {fractions[k].x * 1920, fractions[k].y * 1080};
            rect.sizeDelta = {100, 100};
            w.addComponent<engine::Image>();
            rects.push_back(&rect);
            listeners.push_back(&w.addComponent<touchButtonListener>());
        }
        std::filesystem::create_directories(folder / "Touch Buttons Position");
        std::ofstream(folder / "Touch Buttons Position" / "Touch Positions 3-01.json",
                      std::ios::binary)
            << "{\n    \"saveButtonsPosX\": [\n        0.125,\n        0.75\n    ],\n"
               "    \"saveButtonsPosY\": [\n        0.5,\n        0.1\n    ]\n}";
        buildLevel([&](inputManager& m) {
            for (touchButtonListener* l : listeners) m.touchButtonList.push_back(l);
        });
        game->loadEnabled = loadEnabled;
        SceneObject& editorObject = object("Layout Editor");
        editorObject.setActive(false);
        editor = &editorObject.addComponent<editControlPosition>();
        editor->initializeTouchButtonsPositionEnabled = true;
        editorObject.setActive(true);
        step(1);
        // The editor's own start has read the file; the scene moves the buttons back.
        rects[0]->setPosition({0, 0, 0});
        SceneObject& hubObject = object("Pause Hub");
        hubObject.setActive(false);
        auto& hub = hubObject.addComponent<menuPause>();
        hub.mainGameManager = game;
        hub.editControlPositionManager = editor;
        hubObject.setActive(true);
        step(1);
    }
    Vector2 at(std::size_t k) const {
        const Vector3 p = rects[k]->position();
        return {p.x, p.y};
    }
};

TEST_F(PauseLoadsTouchLayout, theHubsFirstFrameLoadsTheSavedLayoutAndKeepsItForACancel) {
    build(true);
    EXPECT_FALSE(editor->loadButtonsPositionEnabled) << "loaded once";
    EXPECT_EQ(at(0), Vector2(240, 540));
    EXPECT_EQ(editor->buttonsPos, (std::vector<Vector2>{{0.125f, 0.5f}, {0.75f, 0.1f}}));
}

TEST_F(PauseLoadsTouchLayout, withLoadingOffTheHubLeavesTheLayoutAlone) {
    build(false);
    EXPECT_TRUE(editor->loadButtonsPositionEnabled);
    EXPECT_EQ(at(0), Vector2(0, 0));
    EXPECT_TRUE(editor->buttonsPos.empty());
}

}  // namespace
