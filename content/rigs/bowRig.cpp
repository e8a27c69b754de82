/*
 * Builds a bow the player can carry and turns three keys into calls on its bow system. handOverBow
 * hangs the rig's objects under the player and wires the bow system's events to the arc preview,
 * the caller's notes and the caller's shot; readBowKeys then drives that bow system. The keys
 * never touch the preview: the arc follows the aim events.
 */
#include "content/rigs/bowRig.h"

#include <utility>

#include "content/scenes/levelLook.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/lineRenderer.h"
#include "src/combat/bow/bowHolderSystem.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/projectiles/launchTrayectory.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

namespace {

// The layer of trigger volumes and arrows, which the arc's ray passes.
constexpr int kIgnoreRaycast = 2;

}  // namespace

BowRig handOverBow(SceneObject& player, float sightHeight,
                   std::vector<engine::Ref<SceneObject>>& made,
                   std::function<void(const std::string&)> note, std::function<void()> fire) {
    // Poses are local to the player, so the objects follow him. Every object of the rig is created
    // through this lambda, which is what keeps `made` complete.
    const auto child = [&](const char* name, Vector3 local) -> SceneObject& {
        SceneObject& o = SceneObject::create(name, &player.transform());
        o.transform().setLocalPosition(local);
        o.transform().setLocalRotation(engine::Quaternion::identity());
        made.push_back(&o);
        return o;
    };
    BowRig rig;
    SceneObject& holder = child("Bow Rig", Vector3::zero());
    auto& melee = holder.addComponent<grabbedObjectMeleeAttackSystem>();
    SceneObject& bowMesh = child("Bow", Vector3(0.3f, 1.3f, 0.4f));
    giveBoxLook(bowMesh, Vector3(0.05f, 1.2f, 0.08f));
    rig.bowObject = &bowMesh;
    melee.currentMeleeWeapon = &bowMesh.addComponent<grabPhysicalObjectMeleeAttackSystem>();
    melee.carryingObject = true;
    bowMesh.addComponent<bowHolderSystem>();
    SceneObject& sight = child("Bow Sight", Vector3(0, sightHeight, 0.5f));
    rig.sight = &sight;
    auto& line = bowMesh.addComponent<engine::LineRenderer>();
    line.setEnabled(false);
    auto& arc = bowMesh.addComponent<launchTrayectory>();
    arc.lineRenderer = &line;
    // All bits set but bit 2, so the mask holds every layer except kIgnoreRaycast.
    arc.layer.value = ~(1 << kIgnoreRaycast);
    arc.numberOfPoints = 12;
    arc.width = 0.05f;
    arc.shootPosition = &bowMesh.transform();
    arc.mainCameraTransform = &sight.transform();
    rig.preview = &arc;
    // The bow system goes on the player, not on a child: it is not on `made` and does not go away
    // with those objects.
    auto& b = player.addComponent<bowSystem>();
    b.mainGrabbedObjectMeleeAttackSystem = &melee;
    bowSystem::bowWeaponSystemInfo type;
    type.Name = "Regular Arrow";
    b.bowWeaponSystemInfoList.push_back(type);
    const engine::Ref<launchTrayectory> preview(&arc);
    b.eventOnStartAim.addListener([preview, note] {
        preview->changeParableState(true);
        note("the bow is drawn to aim: the arc of the shot is shown");
    });
    b.eventOnEndAim.addListener([preview, note] {
        preview->changeParableState(false);
        note("the aim is let go: the arc is hidden");
    });
    // Moved, since this listener is the only user of `fire`; `note` is copied into four listeners
    // instead.
    b.eventOnFireArrow.addListener(std::move(fire));
    b.eventOnBowEnabled.addListener([note] { note("the bow is drawn"); });
    b.eventOnBowDisabled.addListener([note] { note("the bow is put away"); });
    rig.bow = &b;
    return rig;
}

// Meant to run once a frame. The draw key is read first, so a bow toggled in this frame already
// has its new state when the aim and fire keys are handled.
void readBowKeys(bowSystem& bow, engine::KeyCode drawKey, engine::KeyCode aimKey,
                 engine::KeyCode fireKey) {
    using engine::Input;
    if (Input::getKeyDown(drawKey)) bow.setBowActiveState(!bow.bowActive);
    if (Input::getKeyDown(aimKey)) {
        bow.inputSetAimBowState(true);
        // The arrow sits on the string: the pull starts (the load action's moment).
        if (bow.bowLoadedActive) bow.setPullBowState(true);
    }
    if (Input::getKeyUp(aimKey)) bow.inputSetAimBowState(false);
    // The shot is asked for before the pull is ended, so the bow system fires with its pull state
    // still set. Neither aim nor load is tested here; that is left to the bow system.
    if (Input::getKeyDown(fireKey)) {
        bow.inputFireArrow();
        bow.fireCurrentBowWeapon();
        bow.setPullBowState(false);
    }
}

}  // namespace content
