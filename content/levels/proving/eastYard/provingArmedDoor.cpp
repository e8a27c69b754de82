/*
 * Builds a booth door worked by a condition volume, and a pilot who tests it with and without his
 * pistol. The condition's two events set the door object inactive or active, so an open door is
 * simply an inactive one, and the driver reads it that way. The build stores references to the
 * door and the condition in a static record, and the driver compares that condition with the one
 * the player's condition system holds. The play function adds such a system if the player has
 * none.
 */
#include "content/levels/proving/eastYard/provingArmedDoor.h"

#include <string>

#include "content/levels/proving/eastYard/provingEastYard.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/QRNConditionSystem.h"
#include "src/core/events/QRNFireWeaponsConditionSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The volume before the door, and the door itself north of it.
const Vector3 kVolume(87, 1, 6.5f);
const Vector3 kDoor(87, 1.2f, 9);
// The floor point under the centre of the volume. The volume ends at z 7.7 and the door's face is
// at 8.9, so he stands inside it without touching the door.
const Vector3 kInside(87, 0, 6.5f);

struct ArmedDoorParts {
    engine::Ref<SceneObject> door;
    engine::Ref<QRNFireWeaponsConditionSystem> condition;
};
ArmedDoorParts& doorParts() {
    static ArmedDoorParts parts;
    return parts;
}

class ArmedDoorStation : public EastYardStation {
  public:
    ArmedDoorStation() : EastYardStation("armed door", kArmedDoorStart, kArmedDoorEnd) {}

  private:
    // Open means the object is inactive. A missing door counts as not open.
    static bool doorOpen() {
        SceneObject* door = doorParts().door.get();
        return door && !door->activeSelf();
    }
    // The cast brings the stored condition to its base type, so that both sides are compared as
    // the same kind of pointer. A player without a registry or a condition system reads as "does
    // not hold".
    std::string stateLine() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        QRNConditionSystem* system = registry ? registry->getQRNConditionSystem() : nullptr;
        const bool holds =
            system && system->currentQRNConditionInfo.get() ==
                          static_cast<QRNConditionInfo*>(doorParts().condition.get());
        return std::string("the door is ") + (doorOpen() ? "open" : "shut") +
               ", the player's condition system " + (holds ? "holds" : "does not hold") +
               " the door's condition";
    }

    // Each change of hands is followed by a step that waits for the door itself, so the notes
    // describe the door after it has answered and not the key press. The order is empty-handed,
    // armed, then empty-handed again, which covers both events.
    void begin() override {
        note(stateLine());
        walkToYard(kInside);
        actions.push_back({0.5f, [this] {
                               note("in the volume, empty-handed: " + stateLine());
                               return true;
                           }});
        // The name has to match weaponCarriedName in the build, or the door stays shut and the
        // next step goes on waiting.
        takeUp("Pistol", kDoor);
        actions.push_back({0, [] { return doorOpen(); }});
        actions.push_back({0.2f, [this] {
                               note("with the pistol in his hands: " + stateLine());
                               frameKeyMoment(Vector3(84, 2.5f, 3), kDoor);
                               return true;
                           }});
        putAway();
        actions.push_back({0, [] { return !doorOpen(); }});
        actions.push_back({0.2f, [this] {
                               note("the pistol put away: " + stateLine());
                               return true;
                           }});
        walkHome();
    }
};

}  // namespace

void buildArmedDoorStation(std::vector<std::string>& journal) {
    ArmedDoorParts& p = doorParts();
    // Clears the shared record through the reference, so nothing from an earlier build is
    // compared.
    p = {};
    provingEastYardGround();
    // The walls and the door close the front without gaps: the west wall spans x 84.5 to 86.3, the
    // door 86.3 to 87.7 and the east wall 87.7 to 89.5. Moving or resizing one means adjusting its
    // neighbour.
    provingBlock("Booth Wall West", Vector3(85.4f, 1.2f, 9), Vector3(1.8f, 2.4f, 0.3f),
                 Color(0.5f, 0.5f, 0.48f, 1));
    provingBlock("Booth Wall East", Vector3(88.6f, 1.2f, 9), Vector3(1.8f, 2.4f, 0.3f),
                 Color(0.5f, 0.5f, 0.48f, 1));
    p.door =
        &provingBlock("Booth Door", kDoor, Vector3(1.4f, 2.4f, 0.2f), Color(0.35f, 0.25f, 0.2f, 1));

    // The volume asks, each physics step while a character stands in it, whether he carries
    // the pistol; it reports each change of the answer once.
    SceneObject& volume = SceneObject::create("Booth Door Condition");
    volume.setLayer(kTriggerVolumeLayer);
    volume.transform().setPosition(kVolume);
    // A trigger, so the player walks into the volume instead of being stopped by it.
    volume.addComponent<engine::BoxCollider>(Vector3(2.4f, 2, 2.4f)).setIsTrigger(true);
    auto& condition = volume.addComponent<QRNFireWeaponsConditionSystem>();
    condition.conditionCheckEnabled = true;
    // Characters on other layers are checked; other trigger volumes are left out.
    condition.layermaskToCheck = LayerMask(~(1 << kTriggerVolumeLayer));
    condition.checkConditionOnCoroutine = true;
    condition.checkIfCarryinWeapon = true;
    // The plain carrying check is narrowed to one weapon by name, so a different weapon in his
    // hands is not meant to open the door.
    condition.checkIfCarryingWeaponByName = true;
    condition.weaponCarriedName = "Pistol";
    condition.checkBothConditionsOnCoroutineUpdate = true;
    // The value bound to each listener is the door's new active state: false when the condition is
    // met, which removes the door, and true when it is not, which brings it back.
    condition.eventOnConditionComplete.addPersistentListener(*p.door, &SceneObject::setActive,
                                                             false);
    condition.eventOnConditionNotComplete.addPersistentListener(*p.door, &SceneObject::setActive,
                                                                true);
    p.condition = &condition;
    journal.push_back("proving: a shooting booth's door opens for an armed player at x 87");
}

void playArmedDoorStation(LevelPlayer& player) {
    // His condition system: the volumes he enters register their condition with it.
    if (auto* registry = player.object.getComponent<playerComponentsManager>())
        if (!registry->getQRNConditionSystem())
            registry->mainQRNConditionSystem = &player.object.addComponent<QRNConditionSystem>();
    // Added after the condition system, so that the driver's first state line can already find it.
    player.object.addComponent<ArmedDoorStation>().journal = &player.journal;
}

}  // namespace content
