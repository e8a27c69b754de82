// A course the player runs through on foot or in a vehicle: points to reach in any order or in
// list order, shown all at once or one at a time, optionally against a countdown that each
// reached point extends. The points carry map and screen markers; reaching a marker reports the
// point to `pointReached`. The course ends complete when every point is reached, or incomplete
// when time runs out or a point is reached out of order. A line can join the points still to
// reach.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class LineRenderer;
class Text;
}  // namespace engine

class screenObjectivesSystem;
class showGameInfoHud;
class playerComponentsManager;

class waypointPlayerPathSystem : public engine::Behaviour {
  public:
    struct wayPointInfo {
        std::string Name;
        Ref<Transform> point;
        bool reached = false;
        float triggerRadius = 0;
    };

    std::vector<wayPointInfo> wayPoints;
    bool inOrder = false;
    bool showOneByOne = false;
    bool useTimer = false;
    float timerSpeed = 0;
    float minutesToComplete = 0;
    float secondsToComplete = 0;
    float extraTimePerPoint = 0;
    int pointsReached = 0;

    Ref<AudioClip> pathCompleteAudioSound;
    Trelvik::Audio::AudioElement pathCompleteAudioElement;
    Ref<AudioClip> pathUncompleteAudioSound;
    Trelvik::Audio::AudioElement pathUncompleteAudioElement;
    Ref<AudioClip> secondTimerSound;
    Trelvik::Audio::AudioElement secondTimerAudioElement;
    float secondSoundTimerLowerThan = 0;
    Ref<AudioClip> pointReachedSound;
    Trelvik::Audio::AudioElement pointReachedAudioElement;

    bool useLineRenderer = false;
    engine::Color lineRendererColor = engine::Color(1, 0.92156863f, 0.015686275f, 1);
    float lineRendererWidth = 0;
    std::string mainManagerName = "Screen Objectives Manager";
    bool pathActive = false;
    Event<> eventOnPathComplete;
    Event<> eventOnPathIncomplete;
    float triggerRadius = 0;
    bool showOffScreenIcon = false;
    bool showMapWindowIcon = false;
    bool showDistance = false;

    // ---- run-time state ----
    std::vector<Ref<SceneObject>> points;
    int pointsNumber = 0;
    float totalSecondsTimer = 0;
    Ref<engine::Text> screenTimerText;
    Ref<AudioSource> audioSource;
    Ref<engine::LineRenderer> lineRenderer;
    Ref<screenObjectivesSystem> screenObjectivesManager;
    Ref<showGameInfoHud> gameInfoHudManager;
    Ref<SceneObject> currentUser;
    Ref<playerComponentsManager> mainPlayerComponentsManager;

    void start() override;
    void update() override;

    void setCurrentUser(SceneObject* user) { currentUser = user; }
    void resetPath();
    void pointReached(Transform* point);
    void stopPath();
    // The remaining time as minutes and seconds, "mm:ss", both rounded down.
    std::string convertSeconds() const;
    void playAudioSourceShoot(Trelvik::Audio::AudioElement& element);
    void InitializeAudioElements();

    const engine::MessageTable* messageTable() const override;

  private:
    bool lineInUse() const { return inOrder && !showOneByOne && useLineRenderer; }
    void completeIfDone();
};
