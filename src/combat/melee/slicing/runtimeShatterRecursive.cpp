#include "src/combat/melee/slicing/runtimeShatterRecursive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"

namespace {
// The volume the object's mesh encloses, in the world's units.
float meshVolume(SceneObject& object) {
    auto* filter = object.getComponent<engine::MeshFilter>();
    if (!filter) filter = object.getComponentInChildren<engine::MeshFilter>();
    const engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return 0;
    const std::vector<Vector3>& v = mesh->vertices();
    const std::vector<int> t = mesh->triangles();
    double sum = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        sum += Vector3::dot(v[static_cast<std::size_t>(t[i])],
                            Vector3::cross(v[static_cast<std::size_t>(t[i + 1])],
                                           v[static_cast<std::size_t>(t[i + 2])]));
    const Vector3 scale = filter->transform().lossyScale();
    return static_cast<float>(std::fabs(sum / 6.0 * scale.x * scale.y * scale.z));
}
}  // namespace

void runtimeShatterRecursive::start() {
    if (activateShatterAtStart) activateShatterOnObject();
}

void runtimeShatterRecursive::activateShatterOnObject() {
    if (!shatterEnabled) return;
    for (const Ref<SceneObject>& ref : objectsToShatter)
        if (SceneObject* object = ref.get(); object && object->transform().parent())
            object->transform().setParent(nullptr);
    // The pieces this call makes, each with what it inherits from the listed object it came
    // from: the point that object broke around, its mass, its volume and its marker.
    struct Made {
        Ref<SceneObject> piece;
        Vector3 origin;
        float mass = 1;
        float volume = 0;
        Ref<surfaceToSlice> marker;
    };
    std::vector<Made> made;
    auto madeEntry = [&](SceneObject* object) -> Made* {
        for (Made& m : made)
            if (m.piece.get() == object) return &m;
        return nullptr;
    };
    for (int pass = 0; pass < numberOfShatters; ++pass) {
        // The list is changed only after the pass, so a pass never breaks its own pieces.
        std::vector<SceneObject*> toRemove;
        std::vector<SceneObject*> toAdd;
        for (const Ref<SceneObject>& ref : objectsToShatter) {
            SceneObject* object = ref.get();
            if (!object) continue;
            const Vector3 position = useCustomShatterPosition && customShatterPosition
                                         ? customShatterPosition->position()
                                         : object->transform().position();
            std::vector<SceneObject*> pieces =
                sliceSystemUtils::shatterObject(object, position, crossSectionMaterial.get(), true);
            if (pieces.empty()) continue;
            toRemove.push_back(object);
            Made from;
            if (const Made* parent = madeEntry(object)) {
                from = *parent;
            } else {
                from.origin = position;
                const auto* body = object->getComponent<engine::Rigidbody>();
                from.mass = body ? body->mass() : 1.0f;
                from.volume = meshVolume(*object);
                from.marker = object->getComponent<surfaceToSlice>();
            }
            for (SceneObject* piece : pieces) {
                Made entry = from;
                entry.piece = piece;
                made.push_back(entry);
            }
            toAdd.insert(toAdd.end(), pieces.begin(), pieces.end());
        }
        std::erase_if(objectsToShatter, [&](const Ref<SceneObject>& ref) {
            return std::find(toRemove.begin(), toRemove.end(), ref.get()) != toRemove.end();
        });
        for (SceneObject* piece : toAdd) objectsToShatter.emplace_back(piece);
    }
    // The pieces left in the list fall: a hull of their own, a body with their share of the
    // mass (by volume), the push from where their whole broke and, when asked, a marker that lets a
    // blade cut them (inheriting the whole's marker when it had one). The pieces broken again on
    // the way are this call's own and go.
    for (Made& m : made) {
        SceneObject* piece = m.piece.get();
        if (!piece) continue;
        const bool listed =
            std::any_of(objectsToShatter.begin(), objectsToShatter.end(),
                        [&](const Ref<SceneObject>& ref) { return ref.get() == piece; });
        if (!listed) {
            engine::Object::destroy(piece);
            continue;
        }
        const engine::Mesh* mesh = piece->getComponent<engine::MeshFilter>()->sharedMesh();
        auto& hull = piece->addComponent<engine::MeshCollider>();
        hull.setConvex(true);
        hull.setMesh(mesh->vertices(), mesh->triangles());
        auto& body = piece->addComponent<engine::Rigidbody>();
        const float share = m.volume > 0 ? meshVolume(*piece) / m.volume : 0.1f;
        body.setMass(std::max(m.mass * share, 0.01f));
        if (applyForceOnShatter)
            body.addExplosionForce(forceToApplyToCutPart, m.origin, 10, 1, forceMode);
        if (addSliceComponentToPieces) {
            auto& marker = piece->addComponent<surfaceToSlice>();
            if (surfaceToSlice* whole = m.marker.get()) {
                whole->copySurfaceInfo(marker);
                marker.checkDestroySlicedPartsAfterDelay();
            }
            if (crossSectionMaterial) marker.crossSectionMaterial = crossSectionMaterial;
        }
    }
}
