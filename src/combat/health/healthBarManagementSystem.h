// The scene's floating health bars. A named scene manager: one per scene, found through
// `Instance` or created by name through the manager administrator. It keeps a record per bar
// owner, gives out ids (1, 2, 3 ...) and forwards every change to the players' drawers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class playerHealthBarManagementSystem;
class AIHealtSliderInfo;
namespace engine {
class RectTransform;
class CanvasGroup;
class Slider;
class Image;
}  // namespace engine

class healthBarManagementSystem : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Health Bar Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // One bar; the manager keeps one per owner, each drawer its own copy with its widgets.
    struct healthSliderInfo {
        std::string Name;
        Ref<Transform> sliderOwner;
        Ref<SceneObject> sliderGameObject;
        Ref<engine::RectTransform> sliderRectTransform;
        Ref<engine::CanvasGroup> mainCanvasGroup;
        Ref<AIHealtSliderInfo> sliderInfo;
        bool sliderOwnerLocated = false;
        bool sliderCanBeShown = true;
        bool useSliderOffset = false;
        Vector3 sliderOffset;
        Ref<engine::Slider> healthSlider;
        bool useCircleHealthSlider = false;
        Ref<engine::Image> circleHealthSlider;
        Ref<engine::Slider> shieldSlider;
        bool iconCurrentlyEnabled = false;
        int ID = 0;
        bool useHealthSlideInfoOnScreen = false;
        float healthAmount = 0;
        float maxHealthAmount = 0;
        Ref<SceneObject> sliderPrefab;
        float shieldAmount = 0;
        // The manager's record follows every later change (health, shield, maxima, name and
        // colours, offset), so a drawer registered late shows the bars as they are now. The
        // shield's current value is -1 until the shield sends one.
        float currentShieldAmount = -1;
        Color textColor;
        Color sliderColor;
        bool healthBarSliderActiveOnStart = false;
    };

    bool showSlidersActive = true;
    std::vector<healthSliderInfo> healthSliderInfoList;
    std::vector<Ref<playerHealthBarManagementSystem>> playerHealthBarManagementSystemList;
    int currentID = 0;

    // The registered manager of the running scene, or null.
    static healthBarManagementSystem* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();
    // The set reference, the registered manager, one created by name, or one found in the scene.
    static healthBarManagementSystem* findManager(Ref<healthBarManagementSystem>& reference);

    void awake() override;
    const engine::MessageTable* messageTable() const override;

    // The new bar's id (from 1), or -1 while the bars are off.
    int addNewTargetSlider(SceneObject* sliderOwner, SceneObject* sliderPrefab,
                           Vector3 sliderOffset, float healthAmount, float shieldAmount,
                           const std::string& ownerName, Color textColor, Color sliderColor,
                           bool healthBarSliderActiveOnStart, bool useHealthSlideInfoOnScreen,
                           bool useCircleHealthSlider);
    void addNewPlayer(playerHealthBarManagementSystem& newPlayer);
    void removeTargetSlider(int objectID);
    void removeElementFromObjectiveListCalledByPlayer(
        int objectId, playerHealthBarManagementSystem* currentPlayer);
    void setSliderInfo(int objectID, const std::string& newName, Color textColor,
                       Color backgroundColor);
    void udpateSliderInfo(int objectID, const std::string& newName, Color textColor,
                          Color backgroundColor) {
        setSliderInfo(objectID, newName, textColor, backgroundColor);
    }
    void setSliderAmount(int objectID, float value);
    void updateSliderAmount(int objectID, float value) { setSliderAmount(objectID, value); }
    void setShieldSliderAmount(int objectID, float value);
    void updateShieldSliderAmount(int objectID, float value) {
        setShieldSliderAmount(objectID, value);
    }
    void updateSliderMaxValue(int objectID, float maxSliderValue);
    void updateShieldSliderMaxValue(int objectID, float maxSliderValue);
    // Works even while the bars are off.
    void updateSliderOffset(int objectID, float value);
    void setSliderVisibleState(int objectID, bool state);
    void setSliderVisibleStateForPlayer(int objectID, SceneObject* player, bool state);
    void setSliderLocatedState(int objectID, bool state);
    void setSliderLocatedStateForPlayer(int objectID, SceneObject* player, bool state);
    void enableOrDisableHealhtBars(bool state);
    void enableHealhtBars() { enableOrDisableHealhtBars(true); }
    void disableHealhtBars() { enableOrDisableHealhtBars(false); }
    void pauseOrResumeShowHealthSliders(bool state);

  private:
    static engine::Ref<healthBarManagementSystem> _healthBarManagementSystemInstance;
    bool instanceInitialized = false;
    template <typename F>
    void forEachDrawer(F&& f);
    healthSliderInfo* findRecord(int objectID);
};
