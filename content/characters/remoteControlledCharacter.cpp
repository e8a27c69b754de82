#include "content/characters/remoteControlledCharacter.h"

#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/scenes/levelActions.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/remoteControl/objectToOverrideSystem.h"
#include "src/powers/remoteControl/overrideCameraController.h"
#include "src/powers/remoteControl/overrideInputManager.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using press = inputManager::buttonType;

// The weapon keys the controlled character answers, by their names in the level's "Weapons"
// group, with the weapons manager's handler each fires.
struct WeaponKey {
    const char* action;
    press type;
    const char* handler;
};
constexpr WeaponKey kWeaponKeys[] = {{"Fire", press::getKeyDown, "inputPressShootWeapon"},
                                     {"Fire", press::getKeyUp, "inputReleaseShootWeapon"},
                                     {"Aim", press::getKeyDown, "inputAimWeapon"},
                                     {"Reload", press::getKeyDown, "inputReloadWeapon"},
                                     {"Draw", press::getKeyDown, "inputDrawWeapon"}};

// Hands the character from its AI to the player's keys and back. Its router, which a
// computer-run character keeps switched off, reads the keys only while it is controlled; its
// motor then moves by them along the rig's view instead of by the navigation driver.
class RemoteControlledBody : public engine::Behaviour {
  public:
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<playerWeaponsManager> weapons;
    Ref<findObjectivesSystem> core;
    Ref<AINavMesh> nav;
    Ref<health> life;
    Ref<overrideInputManager> source;
    Ref<overrideCameraController> rig;

    void begin() {
        resolveWeaponKeys();
        coreWasEnabled_ = core && core->enabled();
        if (findObjectivesSystem* c = core.get()) c->setEnabled(false);
        if (AINavMesh* n = nav.get()) n->pauseAI(true);
        if (playerController* m = motor.get()) {
            m->overrideCharacterControlState(true);
            if (overrideCameraController* r = rig.get()) {
                m->playerCameraTransform = &r->transform();
                m->mainCameraTransform = r->cameraTransform;
            }
        }
        if (playerWeaponsManager* w = weapons.get()) w->usedByAI = false;
        if (playerInputManager* r = router.get()) r->setEnabled(true);
    }

    void end() {
        if (playerInputManager* r = router.get()) r->setEnabled(false);
        if (playerWeaponsManager* w = weapons.get()) w->usedByAI = true;
        if (playerController* m = motor.get()) {
            m->playerCameraTransform = nullptr;
            m->mainCameraTransform = nullptr;
            m->overrideCharacterControlState(false);
        }
        // A dead character's AI stays as its death left it.
        if (life && life->isDead()) return;
        if (AINavMesh* n = nav.get()) n->pauseAI(false);
        if (findObjectivesSystem* c = core.get()) c->setEnabled(coreWasEnabled_);
    }

    // Dead, the character can no longer be taken over, and a control going on ends.
    void died() {
        if (auto* permission = getComponent<objectToOverrideSystem>())
            permission->canBeOverriden = false;
        if (overrideInputManager* s = source.get()) s->stopOverride();
    }

    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("begin", &RemoteControlledBody::begin)
                                                      .add("end", &RemoteControlledBody::end);
        return &table;
    }

  private:
    bool coreWasEnabled_ = false;

    // The level's table gets its groups as the level is built, after the character was made:
    // the input source's actions find the weapon keys by name when control begins.
    void resolveWeaponKeys() {
        overrideInputManager* s = source.get();
        if (!s || s->multiAxesList.empty()) return;
        const inputManager& table = levelActionTable();
        for (std::size_t g = 0; g < table.multiAxesList.size(); ++g) {
            const auto& group = table.multiAxesList[g];
            if (group.axesName != "Weapons") continue;
            overrideInputManager::multiAxes& own = s->multiAxesList.front();
            own.multiAxesStringIndex = static_cast<int>(g);
            for (overrideInputManager::Axes& action : own.axes)
                for (std::size_t a = 0; a < group.axes.size(); ++a)
                    if (group.axes[a].Name == action.Name)
                        action.axesStringIndex = static_cast<int>(a);
            return;
        }
    }
};

Transform& child(SceneObject& parent, const char* name, Vector3 at) {
    SceneObject& o = SceneObject::create(name, &parent.transform());
    o.transform().setLocalPosition(at);
    return o.transform();
}

}  // namespace

remoteControlledParts makeRemoteControllable(const aiCharacterParts& character) {
    remoteControlledParts parts;
    if (!character.body) return parts;
    SceneObject& body = *character.body;
    auto* motor = body.getComponent<playerController>();
    auto* router = body.getComponent<playerInputManager>();
    auto* weapons = body.getComponent<playerWeaponsManager>();
    if (!motor || !router || !weapons) return parts;

    // The point the remote control's view flies to and the shots aim at: the chest. Taken over
    // without one, the character would count as a loose physical object.
    if (health* life = character.life; life && !life->placeToShoot)
        life->placeToShoot = &child(body, "Place To Shoot", Vector3(0, 1.3f, 0));

    // The rig over the right shoulder: it follows the head and turns with the player's look.
    Transform& head = child(body, "Remote Control Rig Target", Vector3(0, 1.6f, 0));
    SceneObject& rigObject = SceneObject::create("Remote Control Rig", &head);
    auto& rig = rigObject.addComponent<overrideCameraController>();
    Transform& pivot = child(rigObject, "Remote Control Rig Pivot", Vector3(0.45f, 0.2f, 0));
    Transform& lens = child(pivot.sceneObject(), "Remote Control Rig Camera", Vector3(0, 0, -3));
    rig.targetToFollow = &head;
    rig.pivotTransform = &pivot;
    rig.cameraTransform = &lens;
    rig.xLimits = engine::Vector2(-40, 60);
    rig.layer.value = motor->layer;
    rig.clipCastRadius = 0.2f;
    rig.backClipSpeed = 0.3f;

    auto& source = body.addComponent<overrideInputManager>();
    source.isPlayerController = true;
    source.playerInput = router;
    source.overrideCameraControllerManager = &rig;
    source.activateActionScreen = false;
    rig.overrideInput = &source;
    overrideInputManager::multiAxes group;
    group.axesName = "Weapons";
    for (const WeaponKey& key : kWeaponKeys) {
        overrideInputManager::Axes action;
        action.Name = action.actionName = key.action;
        action.buttonPressType = key.type;
        action.buttonEvent.addPersistentListener(*weapons, key.handler);
        group.axes.push_back(std::move(action));
    }
    source.multiAxesList.push_back(std::move(group));

    auto& permission = body.addComponent<objectToOverrideSystem>();
    permission.objectToOverride = &body;

    auto& controlled = body.addComponent<RemoteControlledBody>();
    controlled.motor = motor;
    controlled.router = router;
    controlled.weapons = weapons;
    controlled.core = character.core;
    controlled.nav = character.nav;
    controlled.life = character.life;
    controlled.source = &source;
    controlled.rig = &rig;
    source.startOverrideFunction.addPersistentListener(controlled, &RemoteControlledBody::begin);
    source.stopOverrideFunction.addPersistentListener(controlled, &RemoteControlledBody::end);
    if (health* life = character.life)
        life->deadFuncionCall.addListener([c = Ref<RemoteControlledBody>(&controlled)] {
            if (RemoteControlledBody* body = c.get()) body->died();
        });

    parts.source = &source;
    parts.rig = &rig;
    parts.permission = &permission;
    return parts;
}

}  // namespace content
