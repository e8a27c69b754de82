// The in-game panel in which the player chooses which abilities the wheel shows: a scrolling list
// of every enabled ability that is not on the wheel, and the wheel itself moved into the panel.
// An ability dragged from the list onto the wheel joins it; one dragged off the wheel leaves it.
// The d-pad follows and the wheel is laid out again.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "src/prelude.h"

class playerAbilitiesSystem;
namespace engine {
class RectTransform;
class ScrollRect;
class Scrollbar;
class Task;
}  // namespace engine

class playerAbilitiesUIEditorSystem : public engine::Behaviour {
  public:
    float abilitiesWheelScale = 0;
    Ref<SceneObject> abilitiesUIEditorObject;
    Ref<engine::ScrollRect> fullAbilitiesUIEditorListScrollRect;
    Ref<engine::Scrollbar> fullAbilitiesUIEditorScrollbar;
    Ref<Transform> fullAbilitiesUIEditorContent;
    Ref<Transform> fullAbilitiesPanelTransform;
    Ref<Transform> currentWheelAbilitiesPanelBackgroundTransform;
    Ref<Transform> currentGridAbilitiesPanelBackgroundTransform;
    Ref<Transform> mainAbilitiesWheelTransform;
    Ref<Transform> originalAbilitiesWheelParent;
    Ref<Transform> abilitiesWheelPosition;
    Ref<SceneObject> abilityListElement;
    Ref<playerAbilitiesUISystem> mainPlayerAbilitiesUISystem;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    bool showDebugPrint = false;

    // Run-time state.
    bool abilitiesUIEditorActive = false;
    std::vector<playerAbilitiesUISystem::abilitySlotInfo*> abilitySlotInfoList;
    std::vector<playerAbilitiesUISystem::abilitySlotInfo*> temporalAbilitySlotInfoList;
    bool fullAbilitiesUIEditorContentCreated = false;
    bool movingSlotFromFullAbilitiesPanel = false;
    bool movingSlotFromCurrentAbilitiesPanel = false;
    bool slotDroppedOnFullAbilitiesPanel = false;
    bool slotDroppedOnCurrentAbilitiesPanel = false;
    bool touchPlatform = false;
    bool touching = false;
    Vector2 currentTouchPosition;
    Ref<SceneObject> buttonToMove;
    Ref<engine::RectTransform> buttonToMoveRectTransform;
    playerAbilitiesUISystem::abilitySlotInfo* currentSlotSelected = nullptr;

    void start() override;
    void update() override;

    void openOrCloseAbilitiesUIEditor(bool state);
    void updateAbilitiesUIEditorValues();
    void resetScroll(engine::Scrollbar* scrollbar);
    void resetInventorySlotsRectTransform();

    const engine::MessageTable* messageTable() const override;

  private:
    void log(const std::string& line) const;
    void pressBegan();
    void pressEnded();
    void setWheelFlag(const std::string& abilityName, bool onWheel);
    engine::Task resetScrollTask(Ref<engine::Scrollbar> scrollbar);
    engine::Task resetLayoutTask();
};
