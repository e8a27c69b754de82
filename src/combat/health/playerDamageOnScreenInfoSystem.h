// A player's drawer of floating damage numbers: a container per registered target follows the
// target on this player's screen each physics step; each hit or heal spawns a number inside it
// that rises, falls and disappears (a "CRITICAL!" text beside a critical hit).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/combat/health/damageOnScreenInfoSystem.h"
#include "src/prelude.h"

class playerCamera;

class playerDamageOnScreenInfoSystem : public engine::Behaviour {
  public:
    bool showDamageActive = true;
    bool showDamagePaused = false;
    int damageOnScreenId = -1;
    bool placeMarkAboveDamagedTargets = false;
    bool useRandomDirection = false;
    bool useProjectileDirection = false;
    float movementSpeed = 0;
    float movementAmount = 0;
    float maxRadiusToInstantiate = 0;
    // The fall is this multiple of the rise.
    float downMovementAmount = 2;
    bool checkDistanceToTarget = false;
    float distanceMultiplierAmount = 0;
    std::string criticalDamageText = "CRITICAL!";
    bool useRandomColor = false;
    float randomColorAlpha = 0;
    Color damageColor = Color(1, 0, 0, 1);
    Color healColor = Color(0, 1, 0, 1);
    std::string mainPanelName = "Damage On Screen Info";
    bool useCanvasGroupOnIcons = false;
    Ref<SceneObject> player;
    // The parent of the containers; looked up by `mainPanelName` on the player's HUD when unset.
    Ref<Transform> damageNumberParent;
    // Templates: a target's container and one number (a text).
    Ref<SceneObject> damageNumberTargetParent;
    Ref<SceneObject> damageNumberText;
    Ref<Camera> mainCamera;
    Ref<playerCamera> mainPlayerCamera;
    // The HUD canvas size, for a HUD drawn by a camera.
    Vector2 mainCanvasSizeDelta = Vector2(1280, 720);
    bool usingScreenSpaceCamera = false;
    Ref<damageOnScreenInfoSystem> damageOnScreenInfoManager;

    std::vector<damageOnScreenInfoSystem::targetInfo> targetInfoList;

    void awake() override;
    void start() override;
    void fixedUpdate() override;

    void addNewTarget(const damageOnScreenInfoSystem::targetInfo& newTarget);
    // A number for the target at that position of the list (the manager's order).
    void setDamageInfo(int targetIndex, float amount, bool isDamage, Vector3 direction,
                       float healthAmount, float criticalDamageProbability);
    void removeElementFromList(int objectID);
    // Drops the target here and, through the manager, everywhere else.
    void removeElementFromListByPlayer(int objectID);
    void setShowDamageActiveState(bool state) { showDamageActive = state; }
    void setShowDamagePausedState(bool state) { showDamagePaused = state; }

    // The text a number shows: whole from 1 up, else one decimal and at least 0.1.
    static std::string amountText(float amount);

  private:
    bool mainPanelParentLocated = false;
    bool mainPanelParentChecked = false;
    Vector2 halfMainCanvasSizeDelta = Vector2(640, 360);
    SceneObject* spawnText(damageOnScreenInfoSystem::targetInfo& target, const std::string& text,
                           Color color);
    void showContainer(damageOnScreenInfoSystem::targetInfo& target, bool state);
    engine::Task moveNumber(Ref<engine::RectTransform> number, Ref<Transform> target, bool isDamage,
                            Vector2 direction);
};
