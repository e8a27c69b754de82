// Status effects by name: every enabled entry of a name is reached in list order, a slow-down
// stops a computer-run character for its window and spares the player, freezes respect the
// pause priority, and a trigger reaches the effects through the character's registry.
#include <string>
#include <vector>

#include "src/character/characterPropertiesSystem.h"
#include "src/character/controller/characterSlowDownVelocity.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/freezeCharacterState.h"
#include "src/character/states/setCharacterAffectedState.h"
#include "tests/src/character/motorScene.h"

namespace {

class LoggingEffect : public characterStateAffectedInfo {
  public:
    // Not owned: it points at the test's own vector. The effects share it, so the order of calls
    // across them shows up. It must be set before an effect is triggered, as both overrides write
    // through it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string label;
    void activateStateAffected(float duration, float amount) override {
        // The duration is logged in tenths, cut to a whole number, so 0.5 s becomes "5".
        log->push_back(label + " " + std::to_string(static_cast<int>(duration * 10)));
    }
    void activateStateAffected(bool state) override {
        log->push_back(label + (state ? " on" : " off"));
    }
};

}  // namespace

class StatusEffects : public MotorScene {
  protected:
    characterPropertiesSystem* properties = nullptr;
    // Must run before effect(), because properties is null until then. The ai flag reaches the
    // motor before the first step.
    void build(bool ai) {
        addFloor();
        addCharacter({0, 0, 0}, false);
        motor->usedByAI = ai;
        properties = &character->addComponent<characterPropertiesSystem>();
        step();
    }
    template <typename T>
    T& effect(const std::string& name) {
        // Adds the effect to the character and puts it at the end of the properties list, so the
        // order of calls to this helper is the list order. The returned reference lets a test
        // change the effect before it is activated.
        T& e = character->addComponent<T>();
        e.stateAffectedName = name;
        // The member check is made at compile time, so an effect type without mainPlayerController
        // still compiles and is just registered without a motor.
        if constexpr (requires { e.mainPlayerController; }) e.mainPlayerController = motor;
        properties->characterStateAffectedInfoList.push_back(&e);
        return e;
    }
};

TEST_F(StatusEffects, EveryEnabledEntryOfTheNameIsReachedInListOrder) {
    build(true);
    std::vector<std::string> log;
    for (const char* label : {"first", "disabled", "second", "other"}) {
        // Three labels share the name "Slow", one of them disabled, and "other" sits under "Burn".
        // A call for "Slow" must therefore pass over one entry by its flag and another by its
        // name.
        auto& e = effect<LoggingEffect>(std::string(label) == "other" ? "Burn" : "Slow");
        e.log = &log;
        e.label = label;
        e.stateEnabled = std::string(label) != "disabled";
    }
    properties->activateStateAffected("Slow", 0.5f, 1);
    properties->deactivateStateAffected("Slow");
    properties->activateStateAffected("slow");  // case matters
    EXPECT_EQ(log, (std::vector<std::string>{"first 5", "second 5", "first off", "second off"}));
    // A lookup by name gives the first entry that matches, here element 0.
    EXPECT_EQ(properties->getCharacterStateAffectedInfoByName("Slow"),
              properties->characterStateAffectedInfoList[0].get());
    // "other" is enabled under "Burn", so the system-wide switch alone keeps the log at its four
    // entries.
    properties->characeterStatesAffectedEnabled = false;
    properties->activateStateAffected("Burn");
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(StatusEffects, ADeepSlowDownStopsAComputerRunCharacterForItsWindow) {
    build(true);
    effect<characterSlowDownVelocity>("Slow");
    // The amount becomes the animation speed multiplier as it is. At 0.05 the character also loses
    // its AI movement, while the 0.5 used in the trigger test leaves that on.
    properties->activateStateAffected("Slow", 0.5f, 0.05f);
    EXPECT_EQ(motor->animSpeedMultiplier, 0.05f);
    EXPECT_FALSE(motor->canMoveAI);
    // The window is 0.5 s, or 30 frames, so 36 frames pass its end with a few to spare.
    step(36);  // 0.6 s
    EXPECT_EQ(motor->animSpeedMultiplier, motor->originalAnimationSpeed);
    EXPECT_TRUE(motor->canMoveAI);
}

TEST_F(StatusEffects, ThePlayersCharacterIsNotSlowed) {
    build(false);
    effect<characterSlowDownVelocity>("Slow");
    // Same call as in the test above. With usedByAI false, neither the multiplier nor the movement
    // flag changes.
    properties->activateStateAffected("Slow", 0.5f, 0.05f);
    EXPECT_EQ(motor->animSpeedMultiplier, 1);
    EXPECT_TRUE(motor->canMoveAI);
}

TEST_F(StatusEffects, AFreezeRespectsTheHeldPausePriority) {
    build(true);
    auto& weak = effect<freezeCharacterState>("Freeze");
    auto& strong = effect<freezeCharacterState>("Deep Freeze");
    // Raised before activation, because the motor takes over this number as the priority of its
    // pause.
    strong.pauseCharacterPriority = 3;
    properties->activateStateAffected("Deep Freeze");
    EXPECT_EQ(motor->pauseCharacterPriority, 3);
    EXPECT_FALSE(motor->canMoveAI);
    // This effect was not activated, but its release still reaches the motor and is turned down,
    // since 2 is below the held 3.
    properties->deactivateStateAffected("Freeze");
    EXPECT_FALSE(motor->canMoveAI) << "priority 2 cannot release a priority 3 pause";
    // The release with the matching priority gives movement back and resets the held priority to
    // 0, so weaker pauses can take hold again.
    properties->deactivateStateAffected("Deep Freeze");
    EXPECT_TRUE(motor->canMoveAI);
    EXPECT_EQ(motor->pauseCharacterPriority, 0);
    (void)weak;
}

TEST_F(StatusEffects, ATriggerReachesTheEffectsThroughTheRegistry) {
    build(true);
    effect<characterSlowDownVelocity>("Slow");
    auto& trigger = objectWith<setCharacterAffectedState>("Slowing Trap");
    trigger.characterStateAffectedName = "Slow";
    trigger.stateDuration = 1;
    trigger.stateAmount = 0.5f;
    trigger.checkObjectDetected(character);
    EXPECT_EQ(motor->animSpeedMultiplier, 1) << "no registry yet";
    // The trigger finds the properties through this component on the detected object. Without it
    // the first call above changed nothing.
    character->addComponent<playerComponentsManager>().mainCharacterPropertiesSystem = properties;
    // A null object is accepted and does nothing.
    trigger.checkObjectDetected(nullptr);
    trigger.checkObjectDetected(character);
    EXPECT_EQ(motor->animSpeedMultiplier, 0.5f);
    EXPECT_TRUE(motor->canMoveAI) << "0.5 only slows";
}
