// The player's stack of short texts reporting what was just picked up. Each new line goes one
// step further along the stack; the oldest leaves `durationTimerPerText` after the last change
// and the others close the gap.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerController;

class pickUpsScreenInfo : public engine::Behaviour {
  public:
    struct pickupScreenInfo {
        // The line's text copy; the string is kept also when no text template is set.
        Ref<SceneObject> pickupText;
        std::string text;
        bool hasIcon = false;
        Ref<SceneObject> pickupIcon;
        float verticalOffset = 0;
        float infoHeight = 0;
        // Width of the line's box (grown for long texts).
        float boxWidth = 0;
    };

    bool pickUpScreenInfoEnabled = false;
    float durationTimerPerText = 0;
    float verticalDistance = 0;
    float horizontalOffset = 0;
    bool adjustTextSizeDelta = true;
    float textSizeDeltaOffsetMultiplier = -1;
    bool useIconsEnabled = false;
    float iconHeight = 0;
    float verticalIconOffset = 0;
    float horizontalIconOffset = 0;
    bool usedByAI = false;
    Ref<SceneObject> originalText;
    Ref<SceneObject> originalIcon;
    Ref<Transform> pickupsInfoParent;
    Ref<playerController> mainPlayerController;
    // The text the editor's test buttons post.
    std::string textToAddFromEditor;

    // Run-time state: the lines, oldest first.
    std::vector<pickupScreenInfo> textList;
    float lastTexTime = 0;
    float heightToRemove = 0;
    bool elementsStored = false;

    void recieveInfo(const std::string& info);
    void recieveInfo(const std::string& info, Texture* icon);
    void fixedUpdate() override;
    void setPositions();
    // Every line leaves at once (lines written in a language no longer chosen).
    void removeAllLines();
    void setPickUpScreenInfoEnabled(bool state) { pickUpScreenInfoEnabled = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }

  private:
    bool accepting() const;
    pickupScreenInfo makeLine(const std::string& info, float sideShift);
};
