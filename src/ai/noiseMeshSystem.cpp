/*
 * Keeps one registered manager and turns each noise into a ring object that a task of its own
 * scales up frame by frame. Waking registers the manager and makes sure a parent for the rings
 * exists; addNoiseMesh then spawns a ring under it and starts growRing, which owns the ring's
 * removal.
 */
#include "src/ai/noiseMeshSystem.h"

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<noiseMeshSystem> noiseMeshSystem::_noiseMeshSystemInstance;

noiseMeshSystem* noiseMeshSystem::Instance() {
    return _noiseMeshSystemInstance.get();
}

void noiseMeshSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _noiseMeshSystemInstance, instanceInitialized);
}

void noiseMeshSystem::awake() {
    getComponentInstance();
    // A parent assigned beforehand is kept; only an empty reference gets a new scene object.
    if (!noiseMeshesParent)
        noiseMeshesParent = &SceneObject::create(noiseMeshParentName).transform();
}

const engine::MessageTable* noiseMeshSystem::messageTable() const {
    // Built on the first call and shared by all instances afterwards.
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &noiseMeshSystem::getComponentInstance);
    return &table;
}

void noiseMeshSystem::addNoiseMesh(float scaleMultiplier, Vector3 noisePosition,
                                   float noiseExpandSpeed) {
    if (!noiseMeshesEnabled) return;
    SceneObject* prefab = noiseMeshPrefab.get();
    if (!prefab) return;
    SceneObject& ring = engine::instantiate(*prefab, noisePosition, engine::Quaternion::identity(),
                                            noiseMeshesParent.get());
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    ring.setActive(true);
    startTask(growRing(&ring, scaleMultiplier, noiseExpandSpeed));
}

// The ring's scale moves straight towards (1, 1, 1) x the multiplier; once as long as that, the
// ring is removed. At speed 0 a ring stays as it is.
engine::Task noiseMeshSystem::growRing(Ref<SceneObject> ring, float scaleMultiplier,
                                       float noiseExpandSpeed) {
    const Vector3 target = Vector3::one() * scaleMultiplier;
    for (;;) {
        // Looked up again after each wait, since the ring can be destroyed between frames; the
        // task then simply ends.
        SceneObject* object = ring.get();
        if (!object) co_return;
        Transform& t = object->transform();
        // Lengths are compared, not axes: a multiplier of 3 gives a target length of about 5.2. A
        // ring that starts at least that long is removed at the first check.
        if (t.localScale().magnitude() >= target.magnitude()) {
            engine::Object::destroy(object);
            co_return;
        }
        // The speed is measured along the diagonal. From scale 1 to 3 the distance is about 3.46,
        // so speed 2 takes about 1.7 seconds, not 1.
        t.setLocalScale(Vector3::moveTowards(t.localScale(), target,
                                             engine::Time::deltaTime() * noiseExpandSpeed));
        co_await engine::nextFrame();
    }
}
