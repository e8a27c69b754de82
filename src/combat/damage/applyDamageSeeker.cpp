// The homing-target search of seeker shots.
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "src/combat/damage/applyDamage.h"

namespace {

// Whether the hit is the candidate itself or part of it (then it does not block the view).
bool hitBelongsTo(const engine::RaycastHit& hit, SceneObject& candidate) {
    Collider* c = hit.collider.get();
    // A hit that carries no collider counts as the candidate's own, so it cannot block the view.
    if (!c) return true;
    return &c->sceneObject() == &candidate || c->transform().isChildOf(candidate.transform());
}

}  // namespace

// Gathers the tagged objects, drops the dead, the off-screen and the hidden, then picks the one
// nearest to the attacker. It returns null when nothing is left.
SceneObject* applyDamage::setSeekerProjectileInfo(
    Vector3 shootPosition, const std::vector<std::string>& tagToLocate, bool usingScreenSpaceCamera,
    bool targetOnScreenForSeeker, Camera* mainCamera, LayerMask targetToDamageLayer,
    Vector3 attackerPosition, bool checkIfAttackerLocatedOnRaycast, Collider* attackerCollider) {
    std::vector<SceneObject*> candidates;
    for (const std::string& tag : tagToLocate)
        for (SceneObject* o : SceneObject::findObjectsWithTag(tag)) candidates.push_back(o);
    const float width = float(engine::Screen::width()), height = float(engine::Screen::height());
    std::vector<SceneObject*> kept;
    for (SceneObject* c : candidates) {
        if (checkIfDead(c)) continue;
        // Without a camera the screen test is skipped and off-screen candidates stay in.
        if (targetOnScreenForSeeker && mainCamera) {
            const Vector3 p = c->transform().position();
            if (usingScreenSpaceCamera) {
                const Vector3 v = mainCamera->worldToViewportPoint(p);
                // A z of zero or less lies behind the camera. With z 10, a viewport point of (0.5,
                // 0.5) passes, while (1.2, 0.5) is dropped.
                if (!(v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)) continue;
            } else {
                const Vector3 s = mainCamera->worldToScreenPoint(p);
                // The same test in pixels: at a width of 1920, x must lie strictly between 0 and
                // 1920.
                if (!(s.z > 0 && s.x > 0 && s.x < width && s.y > 0 && s.y < height)) continue;
            }
        }
        kept.push_back(c);
    }
    // Line of sight, last candidate first; a candidate without an aim point is not tested.
    for (int i = int(kept.size()) - 1; i >= 0; --i) {
        SceneObject* c = kept[size_t(i)];
        Transform* aim = getPlaceToShoot(c);
        if (!aim) continue;
        const Vector3 toAim = aim->position() - shootPosition;
        const float d = toAim.magnitude();
        // An aim point at the shot's own position has no direction to test: it stays.
        if (d < 1e-5f) continue;
        const Vector3 u = toAim / d;
        engine::RaycastHit hit;
        bool blocked = false;
        // The ray ends at the aim point, so obstacles behind the candidate do not count, and no
        // hit at all means a free view.
        if (engine::Physics::raycast(shootPosition, u, hit, d, targetToDamageLayer.value)) {
            if (checkIfAttackerLocatedOnRaycast && attackerCollider &&
                hit.collider.get() == attackerCollider) {
                engine::RaycastHit beyond;
                // The first ray stopped on the attacker's own collider, so a second one starts 0.2
                // units further along to get past it. If that finds nothing, the candidate stays.
                if (engine::Physics::raycast(hit.point + u * 0.2f, u, beyond,
                                             engine::Physics::infinity, targetToDamageLayer.value))
                    blocked = !hitBelongsTo(beyond, *c);
            } else {
                blocked = !hitBelongsTo(hit, *c);
            }
        }
        // Walking backwards keeps this erase harmless: it shifts only entries that have already
        // been tested.
        if (blocked) kept.erase(kept.begin() + i);
    }
    SceneObject* chosen = nullptr;
    float best = 0;
    for (SceneObject* c : kept) {
        // Distance is measured from the attacker, not from the shot. Squared values order the same
        // way as real ones (9 beats 16, as 3 beats 4), and on a tie the earlier candidate wins.
        const float d = (c->transform().position() - attackerPosition).sqrMagnitude();
        if (!chosen || d < best) {
            chosen = c;
            best = d;
        }
    }
    if (!chosen) return nullptr;
    // A ragdolled target is followed by its root motion object; if it has none, the aim point is
    // used, and then the target itself.
    if (isCharacterInRagdollState(chosen))
        if (Transform* root = getCharacterRootMotionTransform(chosen)) return &root->sceneObject();
    if (Transform* aim = getPlaceToShoot(chosen)) return &aim->sceneObject();
    return chosen;
}
