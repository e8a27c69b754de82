// Noise signals: a shot, an explosion or a landing object is heard by every hearer whose collider
// lies inside the noise sphere (once per collider), or by the closest collider's hearer only.
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/debugLines.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/noiseSignalListener.h"

namespace {

// The noise's reach for the developer: four yellow lines of the radius, from 1 m above the
// noise along the world's right, left, forward and back, shown for 2 s.
void drawNoiseRadius(Vector3 noisePosition, float noiseRadius) {
    // The rays start above the noise, but each is as long as the radius: a radius of 10 ends 10
    // units from the raised start point.
    const Vector3 from = noisePosition + Vector3::up();
    for (const Vector3& direction :
         {Vector3::right(), Vector3::left(), Vector3::forward(), Vector3::back()})
        engine::DebugLines::drawRay(from, direction * noiseRadius, Color::yellow(), 2);
}

}  // namespace

// The list is built on the first call and returned by reference, so every caller reads and changes
// the same one. deliver only appends to it, so entries stay until a holder of the reference
// removes them.
std::vector<noiseSignalListener::heardNoise>& noiseSignalListener::heard() {
    static std::vector<heardNoise> list;
    return list;
}

// The shared hook starts out empty. Assigning through the returned reference installs it, and an
// empty one is skipped by deliver.
std::function<void(const noiseSignalListener::heardNoise&)>& noiseSignalListener::receiver() {
    static std::function<void(const heardNoise&)> hook;
    return hook;
}

// Records the noise first, then calls the hook, then tells the AI. A hook that looks at heard()
// therefore already finds this noise as the last entry, while the hearer has not yet reacted to
// it.
void noiseSignalListener::deliver(SceneObject& hearer, Vector3 noisePosition, float noiseDecibels,
                                  bool forceNoiseDetection, int noiseID) {
    heardNoise noise{&hearer, noisePosition, noiseDecibels, forceNoiseDetection, noiseID};
    heard().push_back(noise);
    // Calling an empty std::function throws, so the hook is tested before the call.
    if (receiver()) receiver()(noise);
    if (auto* ai = hearer.getComponent<findObjectivesSystem>())
        ai->checkNoisePosition(noisePosition, noiseDecibels, forceNoiseDetection, noiseID);
}

// The hearer component must sit on the collider's own object; parents and children are not
// searched. An object with two colliders in the sphere is delivered to twice and leaves two
// entries in the list.
void applyDamage::sendNoiseSignal(float noiseRadius, Vector3 noisePosition, LayerMask noiseLyaer,
                                  float noiseDecibels, bool forceNoiseDetection,
                                  bool showNoiseDetectionGizmo, int noiseID) {
    if (showNoiseDetectionGizmo) drawNoiseRadius(noisePosition, noiseRadius);
    for (Collider* col :
         engine::Physics::overlapSphere(noisePosition, noiseRadius, noiseLyaer.value))
        if (col->sceneObject().getComponent<findObjectivesSystem>())
            noiseSignalListener::deliver(col->sceneObject(), noisePosition, noiseDecibels,
                                         forceNoiseDetection, noiseID);
}

// The closest collider is chosen first and only then tested for a hearer. With a plain object at 2
// m and a hearer at 3 m, both in the mask, nobody hears the noise, so the layer mask decides who
// competes.
SceneObject* applyDamage::sendNoiseSignalToClosestAI(float noiseRadius, Vector3 noisePosition,
                                                     LayerMask noiseLyaer, float noiseDecibels,
                                                     bool forceNoiseDetection,
                                                     bool showNoiseDetectionGizmo, int noiseID) {
    Collider* closest = nullptr;
    float best = 0;
    for (Collider* col :
         engine::Physics::overlapSphere(noisePosition, noiseRadius, noiseLyaer.value)) {
        // Squared distances sort the same way as real ones and save the square root: 3 m and 4 m
        // compare as 9 and 16. The distance runs to the object's position, not to the collider's
        // surface.
        const float d = (col->transform().position() - noisePosition).sqrMagnitude();
        // The null test accepts the first collider whatever best holds, and the strict comparison
        // keeps the earlier one on a tie.
        if (!closest || d < best) {
            closest = col;
            best = d;
        }
    }
    if (showNoiseDetectionGizmo) drawNoiseRadius(noisePosition, noiseRadius);
    // Null tells the caller that nothing was delivered, either because the sphere was empty or
    // because the closest object is no hearer.
    if (!closest || !closest->sceneObject().getComponent<findObjectivesSystem>()) return nullptr;
    noiseSignalListener::deliver(closest->sceneObject(), noisePosition, noiseDecibels,
                                 forceNoiseDetection, noiseID);
    return &closest->sceneObject();
}
