// A lure: an object that keeps sending a forced noise so that computer-run characters come to
// it, either every character in range or only the closest one, which it then watches until that
// character follows it (and, when asked, until it has arrived).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class findObjectivesSystem;
class AINavMesh;
namespace engine {
class Task;
}

class objectSignalForTargetToAI : public engine::Behaviour {
  public:
    float rangeToDetectAI = 20;
    LayerMask layerDetection;
    bool activateDetectionAtStart = false;
    float sendDetectionSignalRate = 0;
    bool checkToSendToSingleAI = false;
    bool disableSignalOnceAIReached = false;
    int noiseID = -1;

    // ---- state ----
    bool singleAIDetected = false;
    Ref<SceneObject> currentAIDetected;
    Ref<findObjectivesSystem> currentFindObjectivesSystem;
    Ref<AINavMesh> currentAINavMesh;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    void activateSignalWithRate();
    void stopCheckSignalCoroutine();
    // One signal now, from 1 m above the object.
    void checkToDetectAI();
    // One step of the signal task.
    void updateSignal();
    bool isSignalActive() const { return signalActive; }

  private:
    engine::TaskHandle signalCoroutine;
    bool signalActive = false;
    // When the last signal went out; the first goes once the clock passes the rate.
    float lastTimeSignalSent = 0;
    // The called character has been seen walking to the call since it last went out.
    bool headedHere = false;
    // How far from the object the spot its call is heard at may lie, along the ground.
    static constexpr float kSpotReach = 1;
    bool headsForThis(const Transform* followed) const;
    engine::Task signalTask();
};
