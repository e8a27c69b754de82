// An energy shield beside a health: it absorbs hits before health does, breaks at 0, regenerates
// in steps or continuously, shows its amount on a HUD slider and reports it to the stats.
// Its health is the only caller of the damage and start operations.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Slider;
class Text;
class RectTransform;
}  // namespace engine

class health;
class healthBarManagementSystem;
class playerStatsSystem;

class shieldSystem : public engine::Behaviour {
  public:
    bool useShield = false;
    // 0 at start means: take `shieldAmount`.
    float maxShieldAmount = 0;
    float shieldAmount = 100;
    bool regenerateShield = false;
    bool constantShieldRegenerate = false;
    float regenerateShieldSpeed = 0;
    float regenerateShieldTime = 0;
    float regenerateShieldAmount = 0;
    bool useHealthBarManager = true;
    std::string shieldStatName = "Current Shield";
    std::string maxShieldStatName = "Max Shield";
    std::string mainManagerName = "Health Bar Manager";
    bool showShieldBarPanelEnabled = true;
    // Keeps the slider hidden except for `timeToHideSliderAfterDamage` seconds after a change.
    bool hideSliderWhenNotDamageReceived = false;
    float timeToHideSliderAfterDamage = 0;
    // Where the slider hangs when shown and when hidden.
    Ref<engine::RectTransform> mainSliderParent;
    Ref<engine::RectTransform> hiddenSliderParent;
    Ref<engine::RectTransform> mainSliderTransform;
    Event<> eventOnStartShield;
    Event<> eventOnDamageShield;
    Event<SceneObject*> eventOnDamageShieldWithAttacker;
    Event<> eventOnShieldDestroyed;
    Event<> eventOnStartRegenerateShield;
    Event<> eventToCheckIfShieldIsActive;
    Event<> eventToCheckIfShieldIsNotActive;
    Event<> eventToCheckIfShieldIsDestroyed;
    Ref<SceneObject> shieldPanel;
    Ref<engine::Slider> shieldSlider;
    Ref<engine::Text> shieldSliderText;
    Ref<health> mainHealth;
    // The floating health bar of the owner shows the shield too.
    Ref<healthBarManagementSystem> healthBarManager;
    Ref<playerStatsSystem> playerStatsManager;

    // Run-time state.
    bool hasPlayerStatsManager = false;
    bool hasShieldSlider = false;
    bool healthBarManagerLocated = false;
    // Shield including amounts promised to pickups; equal to `shieldAmount` after each change.
    float auxShieldAmount = 0;
    float lastShieldDamageTime = 0;
    bool shieldPreviouslyDestroyed = false;
    bool dead = false;
    bool originalUseShield = false;
    float lastTimeHideSliderChecked = 0;

    void startShieldComponents();
    void setUseShieldState(bool state);
    void disableShield() { setUseShieldState(false); }
    void setOriginalUseShieldState() { setUseShieldState(originalUseShield); }
    // Absorbs a hit; false (and nothing changes) while the shield is off or empty.
    bool receiveDamage(float damageAmount, SceneObject* attacker);
    // Adds shield, up to the maximum (a getter by name only).
    void getShield(float amount);
    void setShieldAmountOnMaxValue() { getShield(maxShieldAmount - shieldAmount); }
    // One regeneration step; the health calls it from its frame update.
    void updateSliderState();
    float getShieldAmountToLimit() const { return maxShieldAmount - auxShieldAmount; }
    void addAuxShieldAmount(float amount) { auxShieldAmount += amount; }
    float getCurrentShieldAmount() const { return shieldAmount; }
    void increaseMaxShieldAmount(float newAmount);
    void increaseMaxShieldAmountByMultiplier(float amountMultiplier);
    void increaseRegenerateShieldSpeed(float newAmount) { regenerateShieldSpeed += newAmount; }
    void initializeShieldAmount(float newValue) { shieldAmount = newValue; }
    void initializeMaxShieldAmount(float newValue) { maxShieldAmount = newValue; }
    void initializeRegenerateShieldSpeed(float newValue) { regenerateShieldSpeed = newValue; }
    void updateShieldAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateMaxShieldAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateRegenerateShieldSpeedAmountWithoutUpdatingStatManager(int statId, float amount) {
        regenerateShieldSpeed = amount;
    }
    void updateShieldSliderMaxValue(float newMaxValue);
    void checkEventsForShieldState();
    void setDeadState(bool state) { dead = state; }
    void setShowShieldBarPanelEnabledState(bool state) { showShieldBarPanelEnabled = state; }
    // Stops the hide task, leaving the slider where it is.
    void stopHideSliderCoroutine() { stopTask(hideSliderTask); }

  private:
    engine::TaskHandle hideSliderTask;
    engine::Task hideSlider();
    void checkHideSliderParent();
    void setSliderParent(bool shown);
    // The slider, its text and the stat show `value`.
    void updateShieldSlider(float value);
    void updateShieldSliderInternally(float value);
    void writeStat(const std::string& statName, float value);
    // The health-bar manager that shows the owner's bar, while the shield is mirrored there.
    healthBarManagementSystem* ownersBars() const;
};
