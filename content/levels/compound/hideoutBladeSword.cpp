#include "content/levels/compound/hideoutBladeSword.h"

#include <string>
#include <vector>

#include "content/scenes/levelElements.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

namespace content {
namespace {

using engine::SceneObject;

// On a holder of its own, which stands in the level while the character's body sleeps: finds
// the sword once it is made, and lays it where the save found it.
class SwordWhereItFell : public engine::Behaviour {
  public:
    engine::Ref<health> life;
    engine::Ref<meleeWeaponsGrabbedManager> swords;
    engine::Ref<SceneObject> sword;
    // What the load holds: whether the sword lay on the ground, and where.
    bool toLay = false;
    float saved[7] = {0, 0, 0, 0, 0, 0, 1};

    // The sword the manager made, remembered: a drop may take it off his list.
    SceneObject* found() {
        if (!sword)
            if (meleeWeaponsGrabbedManager* manager = swords.get())
                for (const auto& weapon : manager->meleeWeaponGrabbedInfoList)
                    if (SceneObject* made = weapon.weaponStored.get()) {
                        sword = made;
                        break;
                    }
        return sword.get();
    }
    // Down, with his sword out in the level: it fell as he did.
    bool lying() {
        SceneObject* s = found();
        return life && life->isDead() && s && s->activeInHierarchy();
    }
    float read(int i) {
        SceneObject* s = found();
        if (!s) return saved[i];
        const engine::Vector3 at = s->transform().position();
        const engine::Quaternion turn = s->transform().rotation();
        const float values[7] = {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w};
        return values[i];
    }

    void update() override {
        SceneObject* s = found();
        if (!s || !toLay || !life || !life->isDead()) return;
        toLay = false;
        s->transform().setParent(nullptr, true);
        s->setActive(true);
        s->transform().setPositionAndRotation(
            engine::Vector3(saved[0], saved[1], saved[2]),
            engine::Quaternion(saved[3], saved[4], saved[5], saved[6]).normalized());
        // Loose on the ground, as a dropped one lies.
        if (auto* body = s->getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
    }
};

}  // namespace

void keepSwordWhereItFell(health& life, meleeWeaponsGrabbedManager& swords) {
    const std::string name = life.sceneObject().name() + "'s sword";
    SceneObject& holder = SceneObject::create(name + " Where It Fell");
    auto& keeper = holder.addComponent<SwordWhereItFell>();
    keeper.life = &life;
    keeper.swords = &swords;
    engine::Ref<SwordWhereItFell> k(&keeper);
    std::vector<LevelElementStat> stats;
    stats.push_back(yesNoStat(
        "Lying", [k] { return k && k->lying(); },
        [k](bool lying) {
            if (k) k->toLay = lying;
        }));
    static const char* const kParts[7] = {"X", "Y", "Z", "Turn X", "Turn Y", "Turn Z", "Turn W"};
    for (int i = 0; i < 7; ++i)
        stats.push_back(amountStat(
            kParts[i], [k, i] { return k ? k->read(i) : 0.0f; },
            [k, i](float value) {
                if (k) k->saved[i] = value;
            }));
    makeLevelObjectPersistent(holder, name, std::move(stats));
}

}  // namespace content
