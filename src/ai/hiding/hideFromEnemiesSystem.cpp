/*
 * Trigger entry adds a player-controlled character to a list and turns off its visibility to AI;
 * trigger exit restores visibility and drops the entry. In between, update() goes through the list
 * each frame and reconciles three things: what the controller reports, the entry's own hidden
 * flag, and whether another faction has detected the character. hide() does the bookkeeping for a
 * return to hiding, while the visibility switch itself is left to its callers.
 * charactersOnHiddenList mirrors whether the list has entries, so an empty zone costs one test per
 * frame.
 */
#include "src/ai/hiding/hideFromEnemiesSystem.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/characterFactionManager.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Time;

namespace {
// The character a collider belongs to: the object of its body, else the collider's own.
SceneObject* characterOf(engine::Collider& collider) {
    // Colliders attached to one body all map to that body's object, so a character built from
    // several colliders is looked up under a single key.
    if (engine::Rigidbody* body = collider.attachedRigidbody()) return &body->sceneObject();
    return &collider.sceneObject();
}
}  // namespace

// The result points into the vector: adding or erasing an entry can invalidate it, so use it
// before the list changes.
hideFromEnemiesSystem::hiddenCharacterInfo* hideFromEnemiesSystem::find(SceneObject* character) {
    for (hiddenCharacterInfo& info : hiddenCharacterInfoList)
        if (info.characterGameObject.get() == character) return &info;
    return nullptr;
}

void hideFromEnemiesSystem::setIcon(hiddenCharacterInfo& info, const std::string& stateName) {
    if (!useCharacterStateIcon) return;
    if (playerController* controller = info.playerControllerManager.get())
        controller->setCharacterStateIcon(stateName);
}

// A character without a faction manager counts as undetected, so detection cannot hold it in view.
bool hideFromEnemiesSystem::detected(hiddenCharacterInfo& info) {
    characterFactionManager* faction = info.factionManager.get();
    return faction &&
           faction->isCharacterDetectedAsEnemyByOtherFaction(info.characterGameObject.get());
}

// Call setVisibleToAIState(false) on the controller first, as the callers in update() do; this
// method changes only the entry, the icon and the enemy lists. Setting canBeHidden again undoes
// the block left by an earlier discovery.
void hideFromEnemiesSystem::hide(hiddenCharacterInfo& info) {
    info.hidden = true;
    info.canBeHidden = true;
    info.lastTimeHidden = Time::time();
    setIcon(info, notVisibleCharacterStateName);
    if (loseTrackOfPlayerByAIOnTriggerEnterEnabled)
        QRN_Utils::removeTargetFromAIEnemyList(info.characterGameObject.get());
}

void hideFromEnemiesSystem::onTriggerEnter(engine::Collider& other) {
    SceneObject* character = characterOf(other);
    // The find() test keeps one entry per character: when a second collider of the same body
    // enters, the event ends here.
    if (!character || !layerToCharacters.contains(character->layer()) || find(character)) return;
    auto* registry = character->getComponent<playerComponentsManager>();
    playerController* controller = registry ? registry->getPlayerController() : nullptr;
    // Objects on an accepted layer that have no player controller are never listed, since there
    // would be nothing to switch visibility on.
    if (!controller) return;
    hiddenCharacterInfo info;
    info.name = character->name();
    info.characterGameObject = character;
    info.playerControllerManager = controller;
    info.factionManager = registry->getCharacterFactionManager();
    info.hidden = true;
    info.canBeHidden = true;
    info.lastTimeHidden = Time::time();
    hiddenCharacterInfoList.push_back(std::move(info));
    currentCharacter = character;
    controller->setVisibleToAIState(false);
    // Taken after push_back, because info has been moved from and growth of the vector may have
    // relocated the entries.
    hiddenCharacterInfo& added = hiddenCharacterInfoList.back();
    setIcon(added, notVisibleCharacterStateName);
    if (loseTrackOfPlayerByAIOnTriggerEnterEnabled)
        QRN_Utils::removeTargetFromAIEnemyList(character);
    charactersOnHiddenList = true;
}

void hideFromEnemiesSystem::onTriggerExit(engine::Collider& other) {
    SceneObject* character = characterOf(other);
    hiddenCharacterInfo* info = character ? find(character) : nullptr;
    if (!info) return;
    // The controller may be gone by now; the entry is still removed below.
    if (playerController* controller = info->playerControllerManager.get()) {
        controller->setVisibleToAIState(true);
        setIcon(*info, visibleCharacterStateName);
        if (reactivatePlayerColliderOnExitTrigger) controller->reactivateColliderIfPossible();
    }
    // Erasing comes last because info points into this vector and the icon change above still
    // needs it.
    hiddenCharacterInfoList.erase(
        std::remove_if(hiddenCharacterInfoList.begin(), hiddenCharacterInfoList.end(),
                       [character](const hiddenCharacterInfo& i) {
                           return i.characterGameObject.get() == character;
                       }),
        hiddenCharacterInfoList.end());
    charactersOnHiddenList = !hiddenCharacterInfoList.empty();
}

void hideFromEnemiesSystem::update() {
    if (!charactersOnHiddenList) return;
    const float now = Time::time();
    for (hiddenCharacterInfo& info : hiddenCharacterInfoList) {
        playerController* controller = info.playerControllerManager.get();
        if (!controller || !info.characterGameObject) continue;
        // Seen although hidden: it is hidden no more.
        if (controller->isCharacterVisibleToAI() && info.hidden) {
            info.hidden = false;
            // A character that was seen but not detected as an enemy keeps its older discovery
            // time, so no new delay starts.
            if (detected(info)) info.lastTimeDiscovered = now;
        }
        // Limits the detection test for shown characters: with a rate of 0.5 and a check at 10.0,
        // the next one runs on the first frame after 10.5.
        if (!info.hidden && now > info.lastTimeCheckIfCharacterCanBeHiddenAgain +
                                      checkIfCharacterCanBeHiddenAgainRate) {
            info.lastTimeCheckIfCharacterCanBeHiddenAgain = now;
            if (detected(info) && info.canBeHidden) {
                setIcon(info, visibleCharacterStateName);
                controller->setVisibleToAIState(true);
                // With this cleared, neither branch of this check runs again until hide() sets it.
                info.canBeHidden = false;
            } else if (now > info.lastTimeDiscovered + timeDelayToHidenAgainIfDiscovered &&
                       info.canBeHidden) {
                controller->setVisibleToAIState(false);
                hide(info);
            }
        }
        if (characterNeedToCrouch) {
            if (!controller->crouching) {
                // Standing up acts only on the change from hidden to shown, so the icon and
                // discovery time are not rewritten on each frame spent standing.
                if (info.hidden) {
                    controller->setVisibleToAIState(true);
                    info.hidden = false;
                    info.lastTimeDiscovered = now;
                    setIcon(info, visibleCharacterStateName);
                    info.canBeHidden = false;
                }
            } else if (!info.hidden && !detected(info)) {
                controller->setVisibleToAIState(false);
                hide(info);
            }
        } else {
            controller->setVisibleToAIState(false);
            // The guard runs hide() only on a change of state; otherwise the hidden time would
            // restart and the enemy lists be searched every frame.
            if (!info.hidden) hide(info);
        }
    }
}
