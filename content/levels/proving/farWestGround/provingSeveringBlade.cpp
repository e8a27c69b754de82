#include "content/levels/proving/farWestGround/provingSeveringBlade.h"

#include <cstdio>
#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/farWestGround/provingFarWestGround.h"
#include "content/levels/proving/provingBladeRack.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelCuts.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/render/mesh.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/sliceSystem.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/core/utils/QRN_Utils.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kBlade = "Severing Blade";
constexpr const char* kRack = "Severing Blade Rack";
constexpr const char* kBandit = "Cut Bandit";
constexpr const char* kModel = "Cut Bandit Model";
// The rack north-east of the bandit; the player takes the blade west of it (coming round its
// north end), then walks west up to the bandit, who faces east, toward him.
const Vector3 kRackAt(-183, 0, -1.5f), kRackStand(-183.9f, 0, -1.5f), kNorthOfRack(-184.8f, 0, 1);
const Vector3 kBanditPost(-187, 0, -5);
const Vector3 kEastOfBandit(-184.6f, 0, -5), kStrike(-186.05f, 0, -5);
const Vector3 kWayBack(-185.5f, 0, 3);

struct SeveringParts {
    Ref<SceneObject> bandit;
    Ref<SceneObject> model;
    Ref<SceneObject> bladeTemplate;
};
SeveringParts& severingParts() {
    static SeveringParts parts;
    return parts;
}

engine::SkinnedMeshRenderer* banditSkin() {
    SceneObject* model = severingParts().model.get();
    return model ? model->getComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
}

// The limb lying apart from the bandit, found by the piece's name ("Cut Bandit Model <bone>").
SceneObject* severedLimb() {
    engine::SkinnedMeshRenderer* skin = banditSkin();
    if (!skin) return nullptr;
    for (const Ref<engine::Transform>& bone : skin->bones)
        if (bone)
            if (SceneObject* piece = SceneObject::find(std::string(kModel) + " " + bone->name()))
                return piece;
    return nullptr;
}

// A cutting slash of the blade: as its damage window opens, the cutter cuts along the blade's
// own plane, in its own box.
class SeveringStroke : public engine::Behaviour {
  public:
    Ref<sliceSystem> cutter;

    void cut() {
        auto* runner = getComponent<grabbedObjectMeleeAttackSystem>();
        grabPhysicalObjectMeleeAttackSystem* blade =
            runner ? runner->currentMeleeWeapon.get() : nullptr;
        sliceSystem* c = cutter.get();
        if (!blade || !c || blade->weaponName != kBlade) return;
        c->setCustomCutTransformValues(blade->cutOverlapBoxSize, blade->cutPositionTransform.get(),
                                       blade->cutDirectionTransform.get(),
                                       blade->planeDefiner1.get(), blade->planeDefiner2.get(),
                                       blade->planeDefiner3.get());
        c->activateCutExternally();
    }
};

class SeveringBladeStation : public FarWestStation {
  public:
    SeveringBladeStation()
        : FarWestStation("severing blade", kSeveringBladeStart, kSeveringBladeEnd) {}

  private:
    std::string inHand() const {
        auto* runner = getComponent<grabbedObjectMeleeAttackSystem>();
        return runner && runner->carryingObject ? runner->getCurrentMeleeWeaponName()
                                                : std::string("nothing");
    }
    static std::string banditState() {
        SceneObject* bandit = severingParts().bandit.get();
        health* life = bandit ? bandit->getComponent<health>() : nullptr;
        if (!life) return "gone";
        char text[64];
        std::snprintf(text, sizeof text, "health %.0f, %s", static_cast<double>(life->healthAmount),
                      life->dead ? "dead" : "alive");
        return text;
    }
    static std::string bodyState() {
        engine::SkinnedMeshRenderer* skin = banditSkin();
        const engine::Mesh* mesh = skin ? skin->sharedMesh() : nullptr;
        if (!mesh) return "no body";
        return mesh->name().find(" cut") != std::string::npos ? "his body shows the cut"
                                                              : "his body is whole";
    }
    void watch() override {
        SceneObject* limb = severedLimb();
        if (limb && !limbNoted) {
            limbNoted = true;
            const std::string bone = limb->name().substr(std::string(kModel).size() + 1);
            note("the cut severs his " + bone + "; " + bodyState() +
                 "; the bandit: " + banditState());
            limbStart = limb->transform().position().y;
            frameKeyMoment(kBanditPost + Vector3(2.6f, 1.7f, 2.2f),
                           kBanditPost + Vector3(0, 0.9f, 0));
        }
    }
    void begin() override {
        note("the bandit stands: " + banditState() + "; " + bodyState());
        walkToFarWest();
        walk(kNorthOfRack, "walk west, north of the severing blade's rack");
        walk(kRackStand, "walk to the severing blade's rack");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        actions.push_back({0.3f, [this] {
                               if (inHand() != kBlade) return false;
                               note("the severing blade is in hand");
                               return true;
                           }});
        walk(kEastOfBandit, "walk south, east of the bandit");
        walk(kStrike, "step west up to the bandit");
        actions.push_back({0.3f, [this] { return mouseTap(0, "left mouse button, slash"); }});
        actions.push_back({2.5f, [this] {
                               SceneObject* limb = severedLimb();
                               if (!limb) {
                                   note("no limb is severed; the bandit: " + banditState());
                                   return true;
                               }
                               char text[96];
                               std::snprintf(
                                   text, sizeof text,
                                   "the severed limb has fallen %.1f m and lies at "
                                   "%.1f m",
                                   static_cast<double>(limbStart - limb->transform().position().y),
                                   static_cast<double>(limb->transform().position().y));
                               note(text);
                               return true;
                           }});
        actions.push_back({0.3f, [this] { return tap(KeyCode::V, "press V, sheathe the blade"); }});
        actions.push_back({0.3f, [this] { return inHand() == "nothing"; }});
        walk(kEastOfBandit, "step back east");
        walk(kWayBack, "walk north, west of the rack");
        walkHomeFromFarWest();
    }

    bool limbNoted = false;
    float limbStart = 0;
};

// The blade: the training sword's shape with one slash, which cuts along the blade's flat in a
// box round the blade.
SceneObject& severingBladeTemplate() {
    SceneObject& blade = createNamedSwordTemplate(kTriggerVolumeLayer, kBlade);
    auto* weapon = blade.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    weapon->attackInfoList.resize(1);
    weapon->attackInfoList.front().staminaUsedOnAttack = 0;
    weapon->cutOverlapBoxSize = Vector3(0.7f, 0.3f, 0.9f);
    const auto point = [&blade](const char* name, Vector3 local) -> engine::Transform& {
        SceneObject& o = SceneObject::createTemplate(name, &blade.transform());
        o.transform().setLocalPosition(local);
        return o.transform();
    };
    engine::Transform& cutAt = point("Severing Cut", Vector3(0, 0, 0.6f));
    weapon->cutPositionTransform = &cutAt;
    weapon->cutDirectionTransform = &cutAt;
    // The blade's flat: the plane's normal is the blade's up.
    weapon->planeDefiner1 = &point("Severing Plane 1", Vector3(-0.3f, 0, 0.4f));
    weapon->planeDefiner2 = &point("Severing Plane 2", Vector3(0, 0, 0.9f));
    weapon->planeDefiner3 = &point("Severing Plane 3", Vector3(0.3f, 0, 0.4f));
    return blade;
}

// The bandit's slice data, as a designer sets up a sliceable character: his model is what is
// cut; his root and each body part of his ragdoll carry a marker of a character's part that
// hands cuts to that data.
void makeSliceable(SceneObject& bandit, health& life) {
    auto& data = bandit.addComponent<simpleSliceSystem>();
    // His bones hang under the root while he stands: they are found there. The model carries
    // the body's mesh and, while he is limp, the bones (the ragdoll takes it off the root): it is
    // what is cut, named after him, as are the limbs cut off it.
    data.objectToSlice = &bandit;
    data.searchBodyParts();
    if (engine::Transform* model = bandit.transform().find("Player Model")) {
        model->sceneObject().setName(kModel);
        data.objectToSlice = &model->sceneObject();
        severingParts().model = &model->sceneObject();
    }
    auto& rootMarker = bandit.addComponent<surfaceToSlice>();
    rootMarker.objectIsCharacter = true;
    rootMarker.setMainSimpleSliceSystem(&bandit);
    data.mainSurfaceToSlice = &rootMarker;
    makeCutsPersistent(rootMarker, kModel);
    for (const Ref<engine::Transform>& part : data.getSeverables()) {
        if (!part) continue;
        auto& marker = part->sceneObject().addComponent<surfaceToSlice>();
        marker.objectIsCharacter = true;
        marker.setMainSimpleSliceSystem(&bandit);
        // The part hands what it takes to the bandit's health, so a cutter knows it for his.
        part->sceneObject().addComponent<characterDamageReceiver>().setCharacter(&bandit, &life);
    }
}

}  // namespace

void buildSeveringBladeStation(std::vector<std::string>& journal) {
    provingFarWestGround();
    severingParts() = {};
    aiCharacterParts bandit = buildAICharacter(kBandit, kBanditFaction, 1, kBanditPost, 90);
    QRN_Utils::pauseOrResumeCharacter(true, bandit.body->getComponent<playerController>(), 2);
    bandit.core->pauseAction(true);
    bandit.life->healthAmount = 60;
    // A cut drops him into his ragdoll before it kills him.
    bandit.life->advancedSettings.haveRagdoll = true;
    makeSliceable(*bandit.body, *bandit.life);
    // Down, he is down again after a load, where he fell, so that the limbs the blade severed
    // are severed off his body again.
    makeCharacterStatePersistent(*bandit.life, kBandit);
    severingParts().bandit = bandit.body;
    severingParts().bladeTemplate = &severingBladeTemplate();
    journal.push_back("proving: a severing blade's rack and a still bandit on the far west ground");
}

void playSeveringBladeStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* manager = body.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = body.getComponent<grabbedObjectMeleeAttackSystem>();
    SceneObject* blade = severingParts().bladeTemplate.get();
    if (!manager || !runner || !blade) return;
    manager->meleeWeaponPrefabInfoList.push_back(
        {kBlade, blade, static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = kBlade;
    runner->grabbedWeaponInfoList.push_back(std::move(profile));
    // The cutter the blade's slashes go through: what its box meets on the ground's and the
    // characters' layers, never the player himself. Its own object, so that the player's other
    // cutters (the cutting stance's, which his melee runner takes) keep theirs.
    SceneObject& holder = SceneObject::create("Severing Cutter", &body.transform());
    auto& cutter = holder.addComponent<sliceSystem>();
    cutter.targetToDamageLayer = (1 << 0) | (1 << kPlayerCharacterLayer);
    cutter.playerGameObject = &body;
    cutter.useObjectsToIgnoreList = true;
    cutter.objectsToIgnoreList = {&body};
    // The slash's damage window opening cuts.
    auto& stroke = body.addComponent<SeveringStroke>();
    stroke.cutter = &cutter;
    auto* weapon = blade->getComponent<grabPhysicalObjectMeleeAttackSystem>();
    for (auto& window : weapon->attackInfoList.front().damageTriggerActiveInfoList)
        if (window.activateDamageTrigger) {
            window.useEventOnAttack = true;
            window.eventOnAtatck.addPersistentListener(stroke, &SeveringStroke::cut);
            break;
        }
    provingBladeRack(kRack, kRackAt, body, kBlade);
    body.addComponent<SeveringBladeStation>().journal = &player.journal;
}

}  // namespace content
