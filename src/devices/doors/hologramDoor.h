// The holographic panel standing at a door: it shows the door's unlocked, locked or open text,
// plays idle clips on its hologram objects and an "inside" clip on its rings while a character
// stands in its trigger, and opens the door on a use (after `openDelay`) or, with
// `openOnTrigger`, as soon as a character walks in. It fades out when it opens the door and back
// in once the door has closed with nobody inside; while the door is locked its colours fade to
// `lockedColor`. The door calls `lockHologram` and `unlockHologram` from its lock tasks, and lifts
// reach the panel through the door.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Task;
class Animation;
class Text;
class Image;
class RawImage;
}  // namespace engine

class doorSystem;

class hologramDoor : public engine::Behaviour {
  public:
    std::string unlockedText;
    std::string lockedText;
    std::string openText;
    std::string hologramIdle;
    std::string hologramInside;
    float fadeHologramSpeed = 4;
    float openDelay = 0;
    Color lockedColor = Color(0, 0, 0, 0);
    Ref<SceneObject> doorToOpen;
    bool openOnTrigger = false;
    std::vector<std::string> tagListToOpen;

    Ref<AudioClip> enterSound;
    Trelvik::Audio::AudioElement enterAudioElement;
    Ref<AudioClip> exitSound;
    Trelvik::Audio::AudioElement exitAudioElement;
    Ref<AudioClip> lockedSound;
    Trelvik::Audio::AudioElement lockedAudioElement;
    Ref<AudioClip> openSound;
    Trelvik::Audio::AudioElement openAudioElement;

    bool useEventOnOpen = false;
    Event<> eventOnOpen;

    std::vector<Ref<engine::Text>> hologramText;
    std::vector<Ref<SceneObject>> holograms;
    std::vector<Ref<SceneObject>> hologramCentralRing;
    Ref<doorSystem> doorManager;
    Ref<AudioSource> audioSource;

    // ---- run-time state ----
    std::vector<Ref<engine::Image>> otherHologramParts;
    std::vector<Ref<engine::RawImage>> hologramParts;
    std::vector<Color> originalImageColors;
    std::vector<Color> originalRawImageColors;
    std::vector<Ref<engine::Animation>> hologramsAnimations;
    std::vector<Ref<engine::Animation>> hologramsCentralRingAnimations;
    bool insidePlayed = false;
    bool doorLocked = false;
    bool inside = false;
    bool openingDoor = false;
    bool hologramOccupied = false;
    std::string regularStateText;
    bool changingColors = false;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }

    void activateDevice() { openCurrentDoor(); }
    void openCurrentDoor();
    void openHologramDoorByExternalInput();
    void lockHologram();
    void unlockHologram();
    void enteringDoor();
    void exitingDoor();
    void checkTriggerInfo(Collider& other, bool isEnter);
    bool checkIfTagCanOpen(const std::string& tagToCheck) const;
    void setHologramText(const std::string& newState);
    void setHologramTransparencyAtOnce(bool state);
    void startChangeTransparencyCoroutine(bool state);
    void startSetHologramColorsCoroutine(bool useRegularColor);
    void startOpenDoorCoroutine();
    void stopChangeTransparency();
    void stopSetHologramColors();
    void stopOpenDoor();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle openDoorCoroutine;
    engine::TaskHandle changeTransparencyCoroutine;
    engine::TaskHandle setHologramColorsCoroutine;
    bool setUpDone = false;
    void setUp();
    void playSound(Trelvik::Audio::AudioElement& element);
    engine::Task openDoorTask();
    engine::Task changeTransparencyTask(bool fadeOut);
    engine::Task setHologramColorsTask(bool useRegularColor);
};
