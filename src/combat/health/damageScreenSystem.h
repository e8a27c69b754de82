// Hit feedback on the player's HUD: a full-screen image in the damage colour whose opacity
// grows with the health lost, and per attacker an arrow at the screen edge pointing toward an
// attacker out of view, or a marker over one in view. A while after the last hit the markers
// expire and the overlay fades out and is switched off.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class health;
class playerCamera;
namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class damageScreenSystem : public engine::Behaviour {
  public:
    struct damageInfo {
        Ref<SceneObject> enemy;
        Ref<SceneObject> damageDirection;
        Ref<SceneObject> damagePosition;
        float woundTime = 0;
        Ref<engine::RectTransform> damagePositionRectTransform;
    };

    bool damageScreenEnabled = false;
    Color damageColor{0, 0, 0, 0};
    float maxAlphaDamage = 0.6f;
    float fadeToDamageColorSpeed = 0;
    float fadeToTransparentSpeed = 0;
    float timeToStartToHeal = 0;
    bool showDamageDirection = false;
    bool showDamagePositionWhenEnemyVisible = false;
    bool showAllDamageDirections = false;
    bool checkHealthAmountOnStart = false;
    bool usedByAI = false;
    Ref<SceneObject> damageScreen;
    Ref<SceneObject> damageDirectionIcon;
    Ref<SceneObject> damagePositionIcon;
    // The player character: never an attacker of its own.
    Ref<SceneObject> player;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Camera> mainCamera;
    Ref<engine::Image> damageImage;
    Ref<health> healtManager;

    // ---- run-time state ----
    std::vector<damageInfo> enemiesDamageList;
    bool wounding = false;
    bool healWounds = false;
    bool showDamageImage = false;
    bool canStartToHeal = false;
    bool noAttackerFound = false;
    float lastTimeWounded = 0;
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    float screenWidth = 0;
    float screenHeight = 0;
    Vector2 screenCenter;
    Vector3 screenPoint;
    float angle = 0;

    void start() override;
    void fixedUpdate() override;

    // A hit by `enemy` (may be none), with or without the coloured image; scene data binds them
    // to the health's damage-with-attacker callback list.
    void setDamageDirectionWithDamageScreen(SceneObject* enemy) { setDamageDir(enemy, true); }
    void setDamageDirectionWithoutDamageScreen(SceneObject* enemy) { setDamageDir(enemy, false); }
    void setDamageDir(SceneObject* enemy, bool showDamageImageValue);
    void checkHealthState();
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setDamageScreenEnabledState(bool state) { damageScreenEnabled = state; }
    void updateScreenValues();

    const engine::MessageTable* messageTable() const override;

  private:
    void updateDamageDirections(float now);
};
