// The floating-number component of a damageable object: registers the object with the scene's
// damage-number manager at its first frame and forwards each hit and heal to it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class damageOnScreenInfoSystem;

class damageInScreen : public engine::Behaviour {
  public:
    bool showScreenInfoEnabled = false;
    int damageOnScreenId = -1;
    bool removeDamageInScreenOnDeath = true;
    // Where the numbers appear, from the followed point.
    Vector3 iconOffset;
    std::string mainManagerName = "Damage On Screen Info Manager";
    bool pauseDamageInScreen = false;
    // The point followed on screen; the object itself when not set.
    Ref<Transform> targetTransform;
    bool damageOnScreenInfoManagerLocated = false;
    Ref<damageOnScreenInfoSystem> damageOnScreenInfoManager;

    void start() override;

    // A hit (damage true) or a heal; the critical probability of the weak spot hit.
    void showScreenInfo(float amount, bool damage, Vector3 direction, float healthAmount,
                        float criticalDamageProbability);
    void pauseOrPlayDamageInScreen(bool state) { pauseDamageInScreen = state; }
    void setShowScreenInfoEnabledState(bool state) { showScreenInfoEnabled = state; }
    void setShowScreenInfoEnabledStateFromEditor(bool state) { showScreenInfoEnabled = state; }

    // The scene's manager: the set reference, the registered one, one created by name, or one
    // found in the scene; null when there is none.
    static damageOnScreenInfoSystem* findManager(Ref<damageOnScreenInfoSystem>& reference);
};
