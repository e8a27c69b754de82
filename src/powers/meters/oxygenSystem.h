// The character's oxygen meter for places without air. While in use it drains; once empty the
// current oxygen state hurts the character at intervals or kills it. When the use ends the meter
// refills after a delay. It shows a fill image with a number, plays a warning sound that speeds
// up as the meter falls, and raises callback lists at each change.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Image;
class Text;
class Task;
}  // namespace engine
class health;

class oxygenSystem : public engine::Behaviour {
  public:
    struct oxygenStateInfo {
        std::string Name;
        bool stateEnabled = true;
        float damagePlayerOnOxygenEmptyRate = 0;
        float damagePlayerOnOxygenEmptyAmount = 0;
        bool killPlayerOnOxygenEmpty = false;
        Event<> eventOnOxygenActive;
        Event<> eventOnOxygenDeactivate;
        Event<> eventOnOxygenEmpty;
        Event<> eventOnOxygenRefilled;
        bool useEventBeforeKillingPlayer = false;
        Event<> eventBeforeKillingPlayer;
        bool useOxygenSound = true;
        float oxygenSoundRate = 2;
        float oxygenAmountToIncreaseSoundRate = 15;
        float oxygenSoundIncreasedRate = 1;
        Ref<AudioSource> oxygenSoundSource;
        Ref<AudioClip> clipToUseOnOxygenSound;
        Trelvik::Audio::AudioElement oxygenSoundAudioElement;
    };

    bool oxygenSystemEnabled = true;
    float oxygenUseRate = 0;
    float closeToEmptyOxygenAmount = 0;
    // The current amount; its value at the first frame is the maximum.
    float oxygenAmount = 0;
    float refillOxygenRate = 18;
    float refillOxygenDelayAfterUse = 0;
    bool oxygenObjectAlwaysActive = false;
    float timeToDisableOxygenObject = 0;
    bool waitToOxygenFilledToUseAgain = false;
    float eventOnOxygenDepletedRate = 0;
    bool useOxygenUIOnScreenOnAnyView = false;
    Color regularOxygenColor{0, 0, 0, 0};
    Color closeToEmptyOxygenColor{0, 0, 0, 0};
    Color regularOxygenTextColor{0, 0, 0, 0};
    Color closeToEmptyOxygenTextColor{0, 0, 0, 0};
    std::vector<oxygenStateInfo> oxygenStateInfoList;
    std::string oxygenStateNameByDefault = "Oxygen On Space";
    Event<> eventOnOxygenRefilled;
    Event<> eventOnOxygenEmpty;
    Event<> eventOnOxygenDepleted;
    Event<> eventOnOxygenActive;
    Event<> eventOnOxygenDeactivate;
    Event<> eventOnOxygenEmptyDeath;
    Ref<engine::Image> oxygenSlider;
    Ref<engine::Text> oxygenAmountText;
    Ref<SceneObject> oxygenObject;
    Ref<SceneObject> firstPersonOxygenPanel;
    Ref<engine::Text> firstPersonOxygenAmountText;
    Ref<health> mainHealth;

    // Run-time state.
    float originalOxygenAmount = 0;
    float auxOxygenAmount = 0;
    bool oxygenEmpty = false;
    bool refillingOxygen = false;
    bool usingOxygen = false;
    bool oxygenRefilled = true;
    bool firstPersonActive = false;
    // Index into the state list of the selected state (-1: none).
    int currentOxygenStateIndex = -1;
    float lastTimeOxygenRefilled = 0;
    bool oxygenSliderHidden = false;
    float lastTimeOxygenDepleted = 0;
    float lastTimeOxygenStateDepleted = 0;
    float lastTimeOxygenSoundPlayed = 0;
    float curretnOxygenSoundRate = 0;

    void start() override;
    void fixedUpdate() override;

    void activateOxygenState(const std::string& oxygenStateName);
    void disableOxygenState(const std::string& oxygenStateName);
    void setOxygenStateByName(const std::string& oxygenStateName);
    void activeOxygenState();
    void disableOxygenState();
    void getOxygen(float amount);
    void refillOxygen(float refillDelay);
    void stopRefillCoroutine();
    void refillOxygenDirectly();
    float getOxygenAmountToLimit() const { return originalOxygenAmount - auxOxygenAmount; }
    void addAuxOxygenAmount(float amount) { auxOxygenAmount += amount; }
    void updateOxygenState();
    void disableOxygenOnDeath();
    void setFirstPersonActiveState(bool state) { firstPersonActive = state; }
    void setOxygenSystemEnabledState(bool state) { oxygenSystemEnabled = state; }
    oxygenStateInfo* currentOxygenStateInfo();

    // ---- values for the stats system ----
    void initializeOxygenAmount(float newValue) { oxygenAmount = newValue; }
    void updateOxygenAmountWithoutUpdatingStatManager(int statId, float amount);
    void increaseTotalOxygenAmount(float extraValue);
    void initializeOxygenUseRate(float newValue) { oxygenUseRate = newValue; }
    void updateOxygenUseRateAmountWithoutUpdatingStatManager(int statId, float amount) {
        oxygenUseRate = amount;
    }
    void increaseOxygenUseRate(float newValue) { oxygenUseRate += newValue; }

    // The number while in use: one decimal without a leading zero ("12.5", ".5"), "0" at 0.
    static std::string formatOxygenInUse(float amount);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle refillCoroutine;
    engine::Task refillOxygenCoroutine(float refillDelay);
    void raiseRefilled();
    bool characterDead() const;
};
