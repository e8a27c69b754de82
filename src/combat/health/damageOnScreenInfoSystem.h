// The scene's floating damage numbers. A named scene manager: one per scene, found through
// `Instance` or created by name through the manager administrator. It keeps the registered
// targets and the players' HUD drawers, gives out ids (one counter for both) and hands every
// hit or heal to every drawer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerDamageOnScreenInfoSystem;
namespace engine {
class RectTransform;
class Text;
class CanvasGroup;
}  // namespace engine

class damageOnScreenInfoSystem : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Damage On Screen Info Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // One floating number on a drawer's HUD.
    struct damageNumberInfo {
        Ref<engine::Text> damageNumberText;
        Ref<engine::RectTransform> damageNumberRectTransform;
        engine::TaskHandle movement;
    };
    // One target; the manager and each drawer keep their own copies (the drawer side fills the
    // container fields).
    struct targetInfo {
        std::string Name;
        Ref<Transform> target;
        Vector3 iconOffset;
        bool useIconOffset = false;
        int ID = -1;
        bool removeDamageInScreenOnDeath = true;
        Ref<SceneObject> iconContainer;
        Ref<engine::RectTransform> targetRectTransform;
        Ref<engine::CanvasGroup> mainCanvasGroup;
        bool iconActive = false;
        bool isDead = false;
        bool containsNumberToShow = false;
        std::vector<damageNumberInfo> damageNumberInfoList;
    };

    bool showDamageActive = true;
    std::vector<targetInfo> targetInfoList;
    std::vector<Ref<playerDamageOnScreenInfoSystem>> playerDamageOnScreenInfoSystemList;
    int currentID = 0;

    // The registered manager of the running scene, or null.
    static damageOnScreenInfoSystem* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

    // The new target's id, or -1 while the manager is off.
    int addNewTarget(Transform* newTarget, bool removeDamageInScreenOnDeathValue,
                     Vector3 iconOffset);
    // Gives the drawer its id and every target registered so far, in order.
    void addNewPlayer(playerDamageOnScreenInfoSystem& newPlayer);
    void setDamageInfo(int objectId, float amount, bool isDamage, Vector3 direction,
                       float healhtAmount, float criticalDamageProbability);
    // Removes a target from every drawer and from the manager's list.
    void removeElementFromList(int objectId);
    // A drawer dropped the target: the manager and every other drawer drop it too.
    void removeElementFromTargetListCalledByPlayer(int objectId,
                                                   playerDamageOnScreenInfoSystem* currentPlayer);

  private:
    static engine::Ref<damageOnScreenInfoSystem> _damageOnScreenInfoSystemInstance;
    bool instanceInitialized = false;
};
