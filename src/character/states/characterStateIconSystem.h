// The awareness state of a character shown as an icon: above the character in third person, on
// screen in first person (or always on screen), with an optional sound and an optional timed
// hide. Computer-run characters set "Wondering" and "Surprised" through their controller.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class playerController;

class characterStateIconSystem : public engine::Behaviour {
  public:
    struct characterStateInfo {
        std::string Name;
        Ref<SceneObject> iconGameObjectThirdPerson;
        // Optional.
        Ref<SceneObject> iconGameObjectFirstPerson;
        bool hideAfterTime = false;
        float hideAfterTimeAmount = 0;
        float lastTimeHidden = 0;
        bool useSound = false;
        Ref<AudioClip> stateClip;
        Trelvik::Audio::AudioElement stateClipAudioElement;
        bool iconThirdPersonActiveState = false;
        bool iconFirstPersonActiveState = false;
    };

    // ---- Settings ----
    bool statesEnabled = true;
    // Never show the icon above the character.
    bool useIconsOnlyOnScreen = false;
    std::vector<characterStateInfo> characterStateInfoList;
    Ref<AudioSource> mainAudioSource;
    Ref<::playerController> playerControllerManager;

    // ---- Run-time state ----
    std::string currentCharacterStateName;
    // Index into `characterStateInfoList`, or -1.
    int currentCharacterState = -1;
    bool hideAfterTime = false;
    Ref<Transform> mainCameraTransform;
    Vector3 directionToCamera;
    Ref<Transform> currentIconThirdPerson;
    bool iconThirdPersonShown = false;
    bool mainCameraTransformLocated = false;
    bool playerControllerManagerLocated = false;

    void start() override;
    void update() override;

    // Shows the named state's icon and hides the others; the state already shown is left alone.
    void setCharacterStateIcon(const std::string& stateName);
    // Hides every icon and forgets the current state, so the same state can be set again.
    void disableCharacterStateIcon();
    // Shows the current state again in the icon set of the new view.
    void checkCharacterStateIconForViewChange();
    void enableCharacterStateSound(const std::string& stateName);
    void disableCharacterStateSound(const std::string& stateName);

  private:
    void showStateIcons(characterStateInfo& state, bool shown);
    void findMainCamera();
    void clearCurrentState();
};
