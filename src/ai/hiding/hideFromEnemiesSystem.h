// A hiding zone: a trigger volume whose characters computer-run enemies cannot see, optionally
// only while they crouch. A character seen by an enemy faction inside it shows again, and may
// hide again a while after it was discovered; leaving the zone makes it visible.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerController;
class characterFactionManager;

class hideFromEnemiesSystem : public engine::Behaviour {
  public:
    struct hiddenCharacterInfo {
        std::string name;
        Ref<SceneObject> characterGameObject;
        Ref<playerController> playerControllerManager;
        Ref<characterFactionManager> factionManager;
        bool hidden = false;
        float hiddenTime = 0;
        float lastTimeHidden = 0;
        float lastTimeDiscovered = 0;
        bool canBeHidden = false;
        float lastTimeCheckIfCharacterCanBeHiddenAgain = 0;
    };

    LayerMask layerToCharacters;
    float timeDelayToHidenAgainIfDiscovered = 0;
    float checkIfCharacterCanBeHiddenAgainRate = 0.5f;
    bool loseTrackOfPlayerByAIOnTriggerEnterEnabled = false;
    bool reactivatePlayerColliderOnExitTrigger = false;
    bool characterNeedToCrouch = false;
    // Named for a move limit and a timed hiding; they change nothing here.
    float maxMoveAmount = 0;
    bool characterCantMove = false;
    bool hiddenForATime = false;
    float hiddenForATimeAmount = 0;
    bool useCharacterStateIcon = false;
    std::string visibleCharacterStateName, notVisibleCharacterStateName;

    std::vector<hiddenCharacterInfo> hiddenCharacterInfoList;
    bool charactersOnHiddenList = false;
    Ref<SceneObject> currentCharacter;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void update() override;

  private:
    hiddenCharacterInfo* find(SceneObject* character);
    void setIcon(hiddenCharacterInfo& info, const std::string& stateName);
    void hide(hiddenCharacterInfo& info);
    bool detected(hiddenCharacterInfo& info);
};
