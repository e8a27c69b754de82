/*
 * Hands the configured fields to QRN_Utils in one call and returns early when no character is set;
 * the partner is passed as a raw pointer that may be null.
 */
#include "src/ai/brainwashAIState.h"

#include "src/core/utils/QRN_Utils.h"

void brainwashAIState::activateState() {
    SceneObject* character = characterGameObject.get();
    if (!character) return;
    QRN_Utils::activateBrainWashOnCharacter(character, factionToConfigure, newTag, setNewName,
                                            newName, AIIsFriend, followPartnerOnTriggerEnabled,
                                            setPlayerAsPartner, newPartnerGameObject.get(),
                                            useRemoteEvents, remoteEventNameList);
}
