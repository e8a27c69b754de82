#include "content/characters/aiCharacterTemplate.h"

#include "content/characters/characterWiring.h"
#include "content/look/characterOutfits.h"
#include "content/scenes/factionNames.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/physics/collider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/weaponsAIBehavior.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"

namespace content {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

aiCharacterParts buildAICharacter(const std::string& name, const std::string& faction,
                                  int factionIndex, Vector3 at, float facing) {
    SceneObject& body =
        engine::instantiate(createPlayerTemplate(), at, Quaternion::euler(0, facing, 0));
    body.setName(name);
    // The player's own side is tagged a friend: whatever spares the player's friends (the
    // console's "kill enemies", friendly fire checks) spares him.
    body.setTag(faction == kPlayerFaction ? "friend" : "Untagged");
    // Characters set out after the level's load miss its dressing: dressed here by name, so a
    // bandit never wears the player's clothes.
    if (const Outfit* outfit = outfitFor(name.c_str())) dressCharacter(body, *outfit);
    // The copy's input router would read the level's keys: the AI moves it instead.
    if (auto* router = body.getComponent<playerInputManager>()) router->setEnabled(false);
    auto* motor = body.getComponent<playerController>();
    motor->usedByAI = true;

    auto& agentObject = SceneObject::create(name + " Agent");
    agentObject.transform().setPosition(at);
    auto& agent = agentObject.addComponent<engine::NavMeshAgent>();
    agent.radius = 0.3f;
    agent.speed = 3;

    auto& eyes = SceneObject::create("Eyes", &body.transform());
    eyes.transform().setLocalPosition(Vector3(0, 1.5f, 0));

    auto& nav = body.addComponent<AINavMesh>();
    nav.agent = &agent;
    nav.playerControllerManager = motor;
    nav.rayCastPosition = &eyes.transform();

    // The devices user the brain drives itself (getting into and out of vehicles, taking
    // weapons): no trigger contacts, no selection of its own.
    auto& devices = body.addComponent<usingDevicesSystem>();
    devices.usedByAI = true;
    devices.canUseDevices = true;
    devices.playerControllerManager = motor;
    devices.mainCollider = body.getComponent<engine::Collider>();
    if (auto* registry = body.getComponent<playerComponentsManager>())
        registry->mainUsingDevicesSystem = &devices;

    // The template's faction member and health, which its registry and motor know already.
    auto& member = *body.getComponent<characterFactionManager>();
    member.factionName = faction;
    member.factionIndex = factionIndex;

    playerWeaponsManager& weapons = addFireWeapons(body, eyes.transform());
    weapons.usedByAI = true;
    weapons.damageMultiplierStat = 0.1f;
    weapons.setWeaponByName("Pistol");

    auto& brain = body.addComponent<AIFireWeaponsSystemBrain>();
    auto& behaviour = body.addComponent<weaponsAIBehavior>();
    auto& core = body.addComponent<findObjectivesSystem>();
    brain.mainPlayerWeaponsManager = &weapons;
    brain.mainFindObjectivesSystem = &core;
    brain.mainAINavmeshManager = &nav;
    brain.attackEnabled = true;
    // Guards carry their pistols drawn; a shooting decision every 0.4 s.
    brain.drawWeaponWhenAttackModeSelected = true;
    brain.fireWeaponAttackRate = 0.4f;
    behaviour.mainAIFireWeaponsSystemBrain = &brain;

    core.playerControllerManager = motor;
    core.AINavMeshManager = &nav;
    core.factionManager = &member;
    core.rayCastPosition = &eyes.transform();
    core.mainWeaponAIBehavior = &behaviour;
    core.followPartnerOnTrigger = false;
    core.minDistanceToLookAtTarget = 18;
    // The brain raises the weapon as soon as the target is within the draw distance, and an
    // aiming character holds its ground: it shoots from wherever it raised the weapon.
    core.minDistanceToDraw = 16;
    core.minDistanceToAim = 16;
    core.minDistanceToShoot = 16;
    core.minDistanceToEnemyUsingWeapons = 7;
    core.alertFactionOnSpotted = true;
    core.alertFactionRadius = 25;
    core.setWeaponsAttackMode();
    behaviour.setSystemActiveState(true);

    auto& life = *body.getComponent<health>();
    life.healthAmount = life.maxHealthAmount = 60;
    if (auto* registry = body.getComponent<playerComponentsManager>())
        registry->mainFindObjectivesSystem = &core;
    life.deadFuncionCall.addListener([&nav, &core, &member] {
        nav.setAIStateToDead();
        nav.pauseAI(true);
        core.pauseAction(true);
        member.removeCharacterDeadFromFaction();
    });
    completeCharacterWiring(body);
    return {&body, &core, &nav, &brain, &member, &life};
}

}  // namespace content
