// A jetpack worn on the back. Equipping it makes it the motor's current locomotion behaviour;
// holding its input lifts the body against gravity and gives air control, burning fuel that the
// HUD shows. A turbo multiplies lift and horizontal speed. Fuel regenerates after a pause.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physicsTypes.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine
class playerController;
class playerCamera;

class jetpackSystem : public externalControllerBehavior {
  public:
    jetpackSystem() { behaviorName = "Jetpack"; }

    bool jetpackEnabled = false;
    // Lift as a multiple of the character's weight; horizontal speed per unit of input; the rate
    // (per second) at which the velocity approaches the target.
    float jetpackForce = 0;
    float jetpackAirSpeed = 0;
    float jetpackAirControl = 0;
    bool turboEnabled = true;
    float jetpackTurboHorizontalSpeed = 5;
    float jetpackTurboVerticalSpeed = 5;
    bool useForceMode = false;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool disableJetpackMeshWhenNotEquipped = true;
    float jetpackHorizontalSpeedOnAimMultiplier = 0.5f;
    float jetpackVerticalSpeedOnAimMultiplier = 0.5f;
    std::string shakeCameraStateName = "Use Jetpack Turbo";
    bool usedByAI = false;
    // Current fuel; its value at the first frame is the tank size.
    float jetpackFuelAmount = 0;
    float jetpackFuelRate = 0;
    float regenerativeSpeed = 0;
    float timeToRegenerate = 0;
    std::string jetpackModeName = "Jetpack Mode";
    int regularAirID = -1;
    int jetpackID = 2;
    std::vector<Ref<engine::ParticleSystem>> thrustsParticles;
    Event<> eventOnStartUsingJetpack;
    Event<> eventOnStopUsingJetpack;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<SceneObject> jetpack;
    Ref<SceneObject> jetpackHUDInfo;
    Ref<engine::Slider> jetpackSlider;
    Ref<engine::Text> fuelAmountText;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;

    // Run-time state.
    bool jetPackEquiped = false;
    bool usingJetpack = false;
    bool turboActive = false;
    bool jetpackModePaused = false;
    bool hudEnabled = false;
    float lastTimeUsed = 0;
    Vector3 airMove;
    Vector3 totalForce;
    bool playerIsAiming = false;
    bool turboActivePreviously = false;
    bool originalJetpackEnabled = false;
    Ref<externalControllerBehavior> previousExternalControllerBehavior;

    void start() override;

    void updateControllerBehavior() override;
    // Another behaviour, the animator reset or the grappling hook takes over: unequip.
    void disableExternalControllerState() override { enableOrDisableJetpack(false); }
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    void enableOrDisableJetpack(bool state);
    void startOrStopJetpack(bool state);
    void inputStartOrStopJetpack(bool state);
    void inputChangeTurboState(bool state);
    void enableOrDisableTurbo(bool state);
    bool canUseJetpack() const { return jetpackFuelAmount > 0 && !jetpackModePaused; }
    void getJetpackFuel(float amount);
    // The room left in the tank.
    float getJetpackFuelAmountToPick() const { return tankSize() - jetpackFuelAmount; }
    void enableOrDisableJetPackMesh(bool state);
    void removeJetpackMesh();
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setJetpackEnabledState(bool state);
    void setOriginalJetpackEnabledState(bool state);
    void setJetpackModePausedState(bool state);
    void changeThrustsParticlesState(bool state);
    void updateJetpackUIInfo();
    // Equip toggle and hold-to-thrust press and release for the action table.
    void inputToggleJetpack() { enableOrDisableJetpack(!jetPackEquiped); }
    void inputStartJetpack() { inputStartOrStopJetpack(true); }
    void inputStopJetpack() { inputStartOrStopJetpack(false); }

    const engine::MessageTable* messageTable() const override;

  private:
    float tankSize() const;
    float firstFrameFuel = 0;
};
