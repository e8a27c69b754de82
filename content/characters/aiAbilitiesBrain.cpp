/*
 * Adds an abilities system to a finished computer-run character, then a brain and a behaviour that
 * use it. The abilities come first, because the brain keeps a pointer to them; the behaviour
 * points at the brain, and the character's core points at the behaviour.
 */
#include "content/characters/aiAbilitiesBrain.h"

#include <utility>

#include "engine/core/sceneObject.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIAbilitiesSystemBrain.h"
#include "src/ai/behaviors/abilitiesAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"

namespace content {

playerAbilitiesSystem& addCharacterAbilities(aiCharacterParts& c) {
    auto& abilities = c.body->addComponent<playerAbilitiesSystem>();
    abilities.mainPlayerController = c.body->getComponent<playerController>();
    abilities.ignoreUseOfEnergy = true;
    // buildAICharacter has completed its wiring before it returns these parts, so a system added
    // now has to enter the registry by hand.
    if (auto* registry = c.body->getComponent<playerComponentsManager>())
        registry->mainPlayerAbilitiesSystem = &abilities;
    return abilities;
}

AIAbilitiesSystemBrain& addAskedAbilityBrain(aiCharacterParts& c, playerAbilitiesSystem& abilities,
                                             playerController* motor, const char* ability,
                                             float duration) {
    auto& brain = c.body->addComponent<AIAbilitiesSystemBrain>();
    brain.mainFindObjectivesSystem = c.core;
    brain.mainAINavmeshManager = c.nav;
    brain.mainPlayerAbilitiesSystem = &abilities;
    brain.mainPlayerController = motor;
    // With attacks off the brain starts nothing by itself; the one entry below is there for orders
    // to ask for.
    brain.attackEnabled = false;
    AIAbilitiesSystemBrain::AIAbilityInfo info;
    info.Name = ability;
    info.abilityDuration = duration;
    brain.AIAbilityInfoList.push_back(std::move(info));
    auto& behaviour = c.body->addComponent<abilitiesAIBehavior>();
    behaviour.mainAIAbilitiesSystemBrain = &brain;
    // This closes the chain from core to behaviour to brain to abilities.
    c.core->abilitiesAIBehavior = &behaviour;
    return brain;
}

}  // namespace content
