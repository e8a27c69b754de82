/*
 * Lays the ability stations' ground, finds or makes the player's abilities manager, and ties a key
 * to an ability. Binding a key goes through the manager lookup, so a station need not create the
 * manager first.
 */
#include "content/levels/proving/provingAbilityKit.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingSpellGround.h"
#include "content/scenes/levelActions.h"
#include "engine/core/sceneObject.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/abilities/abilityInfo.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

void provingAbilityGround() {
    constexpr const char* kGround = "Ability Ground";
    // The way there crosses the spell ground.
    provingSpellGround();
    // The block's own name is the guard against laying it twice, so the lookup and the block must
    // keep using the same constant.
    if (SceneObject::find(kGround)) return;
    provingBlock(kGround, Vector3(-108, -0.5f, 2.5f), Vector3(34, 1, 47),
                 engine::Color(0.36f, 0.4f, 0.38f, 1));
}

playerAbilitiesSystem* provingAbilities(SceneObject& player) {
    if (auto* manager = player.getComponent<playerAbilitiesSystem>()) return manager;
    auto* motor = player.getComponent<playerController>();
    if (!motor) return nullptr;
    auto& manager = player.addComponent<playerAbilitiesSystem>();
    manager.mainPlayerController = motor;
    // The proving ground's abilities spend no energy.
    manager.ignoreUseOfEnergy = true;
    // The registry is optional: a player without one still gets a working manager, only unlisted
    // there.
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainPlayerAbilitiesSystem = &manager;
    return &manager;
}

void bindAbilityKey(SceneObject& player, abilityInfo& ability, const char* action,
                    engine::KeyCode key) {
    playerAbilitiesSystem* manager = provingAbilities(player);
    auto* router = player.getComponent<playerInputManager>();
    if (!manager || !router) return;
    ability.mainPlayerAbilitiesSystem = manager;
    // The list takes the ability's address, so pass a lasting object, not a local; a second call
    // with the same ability would list it twice.
    manager->abilityInfoList.push_back(&ability);
    using press = inputManager::buttonType;
    // With the action "Dash" these become "Dash Down" and "Dash Up". They are named locals because
    // the key group takes their c_str() pointers, and the handlers below must use the same names.
    const std::string down = std::string(action) + " Down", up = std::string(action) + " Up";
    // A group of its own for each ability's key, named after it.
    addLevelKeyGroup(*router, action, {{action, key}},
                     {{down.c_str(), 0, press::getKeyDown}, {up.c_str(), 0, press::getKeyUp}});
    // The handler is named by a string, so renaming the manager's method would not fail to compile
    // here. Only the press passes the ability's name.
    router->bindInputHandler(action, down, *manager, "inputSelectAndPressDownNewSeparatedAbility",
                             ability.Name);
    router->bindInputHandler(action, up, *manager, "inputSelectAndPressUpNewSeparatedAbility");
}

}  // namespace content
