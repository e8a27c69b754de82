// The launch of a fire weapon's thrown projectile, shared by the simple weapons and the
// character's firearm attachments: the aim ray that looks past the owner's own collider, the fall
// along the character's gravity, the point to land on, and the push along the arc onto it (or
// along the weapon's launch direction). Each weapon keeps its own aim distance.
#pragma once

#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

struct weaponInfo;
class playerWeaponsManager;

namespace projectileLaunch {

// A ray against `layer` that skips triggers; a hit on `own` looks again from just beyond it, and
// `ownOnly` tells that only the owner was in the way.
bool aimRay(Vector3 origin, Vector3 direction, float distance, LayerMask layer, const Collider* own,
            engine::RaycastHit& hit, bool& ownOnly);

// On a character walking on custom gravity the projectile falls the character's way.
void fallWithCharacterGravity(SceneObject& projectile, playerWeaponsManager* manager);

// The aim point of a fresh aim ray: a hit is the point to land on, nothing clears it, and a ray
// that finds only the owner keeps the last point.
void findLandingPoint(Vector3 aimPosition, Vector3 aimDirection, float distance, LayerMask layer,
                      const Collider* own, Vector3& aimedZone, bool& objectiveFound);

// The velocity that lands the projectile on the aim point (or the point the set distance along
// the aim when nothing was aimed at) after |d| / 20 seconds, vertical parts measured in the
// frame's (the camera rig's) up, the world's without one.
Vector3 parableSpeed(Vector3 origin, Vector3 aimDirection, bool objectiveFound, Vector3 aimedZone,
                     float maxDistanceWhenNoSurfaceFound, const SceneObject* frame);

// Frees the body and pushes it: with the arc, by `arcVelocity`, or straight on at 100 m/s when
// nothing was aimed at and no set distance serves; otherwise along the launch direction (the
// aim's without one) at the shot's speed.
void push(Rigidbody& body, const weaponInfo& w, Vector3 aimDirection, bool objectiveFound,
          Vector3 arcVelocity);

}  // namespace projectileLaunch
