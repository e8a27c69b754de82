// Rewards a well-timed dodge by slowing the world: every character (or one given character)
// gets a named slow-down status effect for a few seconds, the main player's animation slows for
// a shorter time, and callbacks mark the start and end of the perfect-dodge state. Dodge and
// hit-reaction callbacks of a character template call it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerController;
class playerComponentsManager;

class perfectDodgeSystem : public engine::Behaviour {
  public:
    bool perfectDogdeEnabled = true;
    std::string characterStateAffectedName = "Character Slow Down Velocity";
    float slowDownSpeedOnCharacters = 0.2f;
    float slowDownSpeedDurationOnCharacters = 4;
    bool activateSlowDownOnMainPlayer = false;
    float slowDownSpeedOnPlayer = 0.8f;
    float slowDownSpeedDurationOnPlayer = 2;
    bool useCoolDown = false;
    float coolDownAmount = 0;
    bool showDebugPrint = false;
    bool perfectDodgeActive = false;
    bool useEventsOnStateChange = false;
    Event<> eventOnPerfectDodgeEnabled;
    Event<> eventOnPerfectDodgeDisabled;
    Ref<playerController> mainPlayerController;
    engine::TaskHandle perfectDodgeCoroutine;
    std::vector<Ref<playerComponentsManager>> AIPlayerControllerList;
    float lastTimePerfectDodgeActive = -1000;
    bool checkingSingleCharacterActive = false;
    // Every character registry present on the first frame.
    std::vector<Ref<playerComponentsManager>> cachedPlayerComponentsManagers;

    void start() override;
    void activatePerfectDodge();
    // Slows the current list plus this character (when it has a character registry).
    void activatePerfectDodgeToCharacter(SceneObject* newCharacter);
    void checkState();
    void stopActivatePerfectDodgeCoroutine();
    void checkEventsOnStateChange(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task activatePerfectDodgeCoroutine();
};
