// Shattering a mesh: three planes through the shatter point, each cutting every piece the ones
// before it made, break the mesh into up to eight closed pieces around the point. The planes
// stand roughly square to each other but leaning, and turned about the point by an angle drawn
// from where the shatter happens, so that pieces shattered again do not break along a grid.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"

using engine::Mesh;

namespace {

// The turn of the planes for a shatter at `p`: the same spot always breaks the same way.
float turnAt(Vector3 p) {
    const double h = std::sin(p.x * 12.9898 + p.y * 78.233 + p.z * 37.719) * 43758.5453;
    return static_cast<float>((h - std::floor(h)) * 6.283185307179586);
}

engine::MeshFilter* meshFilterOf(SceneObject& object) {
    if (auto* filter = object.getComponent<engine::MeshFilter>()) return filter;
    return object.getComponentInChildren<engine::MeshFilter>();
}

}  // namespace

bool sliceSystemUtils::shatterMesh(const Mesh& source, Vector3 point, float turn, bool capAsSubMesh,
                                   std::vector<Mesh>& pieces) {
    pieces.clear();
    const Quaternion spin = Quaternion::angleAxis(turn * 57.29578f, Vector3(0.3f, 1, 0.2f));
    const Vector3 normals[3] = {spin * Vector3(1, 0.25f, 0.1f), spin * Vector3(-0.15f, 1, 0.3f),
                                spin * Vector3(0.2f, -0.35f, 1)};
    std::vector<Mesh> current{source};
    bool cut = false;
    for (const Vector3& normal : normals) {
        std::vector<Mesh> next;
        next.reserve(current.size() * 2);
        for (Mesh& piece : current) {
            Mesh above;
            Mesh below;
            if (cutMesh(piece, point, normal, above, below, capAsSubMesh)) {
                next.push_back(std::move(above));
                next.push_back(std::move(below));
                cut = true;
            } else {
                next.push_back(std::move(piece));
            }
        }
        current = std::move(next);
    }
    if (!cut) return false;
    pieces = std::move(current);
    return true;
}

std::vector<SceneObject*> sliceSystemUtils::shatterObject(SceneObject* obj, Vector3 shatterPosition,
                                                          Material* crossSectionMaterial,
                                                          bool shaterActive) {
    if (!obj) return {};
    engine::MeshFilter* filter = meshFilterOf(*obj);
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || !mesh->isReadable) return {};
    const Transform& t = filter->transform();
    // The faces of earlier cuts keep their own sub-mesh, as the new ones do with a material.
    const bool capAsSubMesh = crossSectionMaterial != nullptr || mesh->subMeshCount() > 1;
    std::vector<Mesh> parts;
    if (!shatterMesh(*mesh, t.inverseTransformPoint(shatterPosition), turnAt(shatterPosition),
                     capAsSubMesh, parts))
        return {};

    std::vector<Ref<Material>> materials;
    if (const auto* renderer = filter->sceneObject().getComponent<engine::MeshRenderer>())
        materials = renderer->sharedMaterials();
    if (crossSectionMaterial) {
        if (materials.empty()) materials.emplace_back(crossSectionMaterial);
        if (materials.size() < 2) materials.resize(2);
        materials[1] = crossSectionMaterial;
    }
    std::vector<SceneObject*> shards;
    shards.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string name = obj->name() + " shard " + std::to_string(i + 1);
        Mesh* shardMesh = Mesh::create(parts[i]);
        shardMesh->setName(name);
        // Each shard's own origin is the middle of its mesh, so that it turns about its middle
        // and a shatter at its position breaks it around its middle.
        const Vector3 centre = shardMesh->bounds().center;
        std::vector<Vector3> vertices = shardMesh->vertices();
        for (Vector3& v : vertices) v = v - centre;
        shardMesh->setVertices(std::move(vertices));
        SceneObject& shard = SceneObject::create(name);
        shard.transform().setPosition(t.transformPoint(centre));
        shard.transform().setRotation(t.rotation());
        shard.transform().setLocalScale(t.lossyScale());
        shard.addComponent<engine::MeshFilter>().setSharedMesh(shardMesh);
        shard.addComponent<engine::MeshRenderer>().setSharedMaterials(materials);
        shard.setLayer(obj->layer());
        shard.setTag(obj->tag());
        shards.push_back(&shard);
    }
    // Asked to, the shatter takes the whole out of the scene; else its caller does.
    if (shaterActive) obj->setActive(false);
    return shards;
}
