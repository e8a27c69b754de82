// Lets the player rearrange the on-screen touch buttons: an edit mode in which a button is
// dragged with a finger, a save of the layout (screen fractions, so it survives a change of
// resolution) to a small JSON file in the data folder, a load of that file at start, a cancel
// that puts the buttons back and a reset to the scene's layout.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/input/touch.h"
#include "engine/io/jsonSchema.h"
#include "engine/ui/raycastResult.h"
#include "src/prelude.h"

namespace engine {
class RectTransform;
class Task;
}  // namespace engine

class gameManager;
class inputManager;
class touchButtonListener;

// The layout file's record.
struct savedButtons {
    std::vector<float> saveButtonsPosX;
    std::vector<float> saveButtonsPosY;
    ENGINE_JSON_RECORD(savedButtons, saveButtonsPosX, saveButtonsPosY)
};

class editControlPosition : public engine::Behaviour {
  public:
    bool loadButtonsPositionEnabled = true;
    bool initializeTouchButtonsPositionEnabled = false;
    // Gates the informative log lines; warnings about files and missing parts always show.
    bool debugLogEnabled = false;
    std::vector<Ref<engine::RectTransform>> buttons;
    bool mainGameManagerLocated = false;
    // Cancel positions (screen fractions), parallel to `buttons`.
    std::vector<Vector2> buttonsPos;
    // Scene layout (screen fractions), recorded when the buttons are collected.
    std::vector<Vector2> buttonPosDefault;
    std::vector<Ref<touchButtonListener>> touchButtonList;
    Ref<inputManager> input;
    Ref<gameManager> mainGameManager;
    Ref<engine::RectTransform> buttonToMove;
    bool enableButtonEdit = false;
    bool touching = false;
    bool grab = false;
    int i = 0;
    std::vector<engine::RaycastResult> captureRaycastResults;
    engine::Touch currentTouch;
    bool touchPlatform = false;
    std::string currentSaveDataPath;
    std::string touchControlsPositionFolderName = "TouchControls";
    std::string touchControlsPositionFileName = "buttonPositions";

    void start() override;

    void getTouchButtonsComponents();
    // Called by the pause menu on its first frame.
    void getTouchButtons();
    void activateEdit();
    void disableEdit();
    void changeToDefault();
    void changeButtonsState(bool state);
    void Save();
    void Load();
    std::string GetDataPath();
    Vector2 GetRelativePosition(Vector2 absolute) const;
    Vector2 GetAbsolutePosition(Vector2 relative) const;
    // The layout file's full path.
    std::string layoutFilePath() const;

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle mainUpdateCoroutine;

    void checkMainManager();
    void stopUpdateCoroutine();
    engine::Task updateCoroutine();
    void moveButtonsTo(const std::vector<Vector2>& fractions);
    std::vector<Vector2> currentFractions() const;
    void logInfo(const std::string& text) const;
};
