// The plain shooters' spent shells.
#include "src/combat/firearm/droppedShells.h"

#include "engine/audio/audioSource.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/firearm/weaponInfo.h"
#include "src/core/utils/QRN_Utils.h"

namespace droppedShells {

// Throws one shell per place that still exists, in that place's pose, and pushes it along the
// place's right axis. With removeDroppedShellsAfterTime off, a shell never joins `shells`, so
// removeAfterDelay never destroys it.
void eject(const weaponInfo& w, Collider* playerCollider, std::vector<Ref<SceneObject>>& shells,
           bool& shellsActive) {
    if (!w.shell) return;
    for (const Ref<Transform>& place : w.shellPosition) {
        Transform* at = place.get();
        if (!at) continue;
        SceneObject& shell = engine::instantiate(*w.shell, at->position(), at->rotation());
        // Every drop sound is equally likely.
        if (!w.shellDropSoundList.empty())
            if (auto* source = shell.getComponent<AudioSource>()) {
                const int i =
                    engine::Random::range(0, static_cast<int>(w.shellDropSoundList.size()));
                source->setClip(w.shellDropSoundList[static_cast<size_t>(i)].get());
            }
        // Shells appear close to the shooter, so the pair is told not to collide; either collider
        // may be absent.
        Collider* shellCollider = shell.getComponent<Collider>();
        if (shellCollider && playerCollider)
            engine::Physics::ignoreCollision(*shellCollider, *playerCollider, true);
        // In slow motion shells leave as slowly as everything else.
        if (auto* body = shell.getComponent<Rigidbody>())
            body->addForce(at->right() * (w.shellEjectionForce * QRN_Utils::getCurrentScaleTime()));
        if (w.removeDroppedShellsAfterTime) {
            shells.emplace_back(&shell);
            shellsActive = true;
            // With a cap of 5, the sixth shell makes the size 6, so the front one goes and 5
            // remain. New shells join at the back, which keeps the front the oldest.
            if (static_cast<int>(shells.size()) > w.maxAmountOfShellsBeforeRemoveThem) {
                if (SceneObject* oldest = shells.front().get()) SceneObject::destroy(*oldest);
                // The entry goes even when its shell was already destroyed elsewhere, otherwise
                // the list would stay over the cap.
                shells.erase(shells.begin());
            }
        }
    }
}

// The caller owns the list, flag and timer. Each call adds one frame's time, so call it once per
// step.
void removeAfterDelay(std::vector<Ref<SceneObject>>& shells, bool& shellsActive,
                      float& destroyShellsTimer, bool all) {
    if (!shellsActive) return;
    destroyShellsTimer += engine::Time::deltaTime();
    if (!all && destroyShellsTimer <= 3) return;
    for (const Ref<SceneObject>& s : shells)
        if (SceneObject* shell = s.get()) SceneObject::destroy(*shell);
    // List, flag and timer are reset together, so the next kept shell starts a fresh count from 0.
    shells.clear();
    shellsActive = false;
    destroyShellsTimer = 0;
}

}  // namespace droppedShells
