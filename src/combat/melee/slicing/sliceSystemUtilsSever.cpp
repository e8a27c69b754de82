// Severing a character's limb. A body drawn by a skinned mesh of blocks, each block bound to one
// bone, loses the block the cut crosses nearest the cut point from the cut on, with every block
// of the bones below it: the block is cut in two, the half at its joint stays on the body with
// a cap over the cut, and the rest falls as a piece of its own, posed as the limb was. A body
// drawn by plain meshes loses the part of the mesh the cut crosses nearest the point beyond the
// cut, on the far side from where that mesh hangs.
#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/matrix4x4.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "src/combat/melee/slicing/cutRecord.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"

using engine::Color;
using engine::Matrix4x4;
using engine::Mesh;

namespace {

// The colour of a cut through a body.
constexpr Color kWound(0.55f, 0.06f, 0.05f, 1);

// Vertices and triangles gathered from a source mesh, each vertex once.
struct Gather {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<engine::BoneWeight> weights;
    std::vector<int> triangles;

    void add(Vector3 p, Vector3 n, Color c, const engine::BoneWeight* w) {
        triangles.push_back(static_cast<int>(positions.size()));
        positions.push_back(p);
        normals.push_back(n);
        colors.push_back(c);
        if (w) weights.push_back(*w);
    }
    Mesh mesh() const {
        Mesh m;
        m.setVertices(positions);
        m.setNormals(normals);
        m.setColors(colors);
        if (weights.size() == positions.size()) m.setBoneWeights(weights);
        m.setTriangles(triangles);
        return m;
    }
};

float distanceToBox(Vector3 p, const engine::Bounds& box) {
    const Vector3 lo = box.min();
    const Vector3 hi = box.max();
    const Vector3 q(std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y),
                    std::clamp(p.z, lo.z, hi.z));
    return (q - p).magnitude();
}

// The piece that falls: `gather` holds world positions; it is centred on its own origin.
SceneObject& makeLimbPiece(const std::string& name, Gather& gather,
                           const std::vector<Ref<Material>>& materials, int layer,
                           bool updateLastObjectSpeed, Vector3 lastSpeed) {
    engine::Bounds box(gather.positions.empty() ? Vector3() : gather.positions.front(), Vector3());
    for (Vector3 p : gather.positions) box.encapsulate(p);
    const Vector3 centre = box.center;
    for (Vector3& p : gather.positions) p = p - centre;
    gather.weights.clear();
    Mesh* mesh = Mesh::create(gather.mesh());
    mesh->setName(name);
    SceneObject& piece = SceneObject::create(name);
    piece.setLayer(layer);
    piece.transform().setPosition(centre);
    piece.addComponent<engine::MeshFilter>().setSharedMesh(mesh);
    piece.addComponent<engine::MeshRenderer>().setSharedMaterials(materials);
    auto& hull = piece.addComponent<engine::MeshCollider>();
    hull.setConvex(true);
    hull.setMesh(mesh->vertices(), mesh->triangles());
    auto& body = piece.addComponent<engine::Rigidbody>();
    body.setMass(2);
    if (updateLastObjectSpeed) body.setVelocity(lastSpeed);
    return piece;
}

// Whether `t` is `root` or hangs below it.
bool isWithin(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

// Mesh space to the world, per bone, as the bones stand now.
std::vector<Matrix4x4> bonesToWorld(const engine::SkinnedMeshRenderer& skin, const Mesh& source) {
    const std::vector<Matrix4x4>& bind = source.bindposes();
    std::vector<Matrix4x4> toWorld(skin.bones.size(), Matrix4x4::identity());
    for (std::size_t b = 0; b < skin.bones.size(); ++b)
        if (skin.bones[b])
            toWorld[b] = skin.bones[b]->localToWorldMatrix() *
                         (b < bind.size() ? bind[b] : Matrix4x4::identity());
    return toWorld;
}

SceneObject* severSkinnedBone(SceneObject& character, engine::SkinnedMeshRenderer& skin,
                              std::size_t cut, Vector3 meshPoint, Vector3 meshNormal,
                              bool updateLastObjectSpeed, Vector3 lastSpeed);

// The sever of a skinned body: the bone whose block the cut crosses nearest the point, and the
// cut in that block's mesh space.
SceneObject* severSkinned(SceneObject& character, engine::SkinnedMeshRenderer& skin, Vector3 point,
                          Vector3 normal, bool updateLastObjectSpeed, Vector3 lastSpeed,
                          cutRecord* record) {
    const Mesh* source = skin.sharedMesh();
    if (!source || !source->isReadable) return nullptr;
    const std::vector<Vector3>& v = source->vertices();
    const std::vector<engine::BoneWeight>& w = source->boneWeights();
    const std::size_t boneCount = skin.bones.size();
    if (w.size() != v.size() || boneCount == 0) return nullptr;
    const std::vector<Matrix4x4> toWorld = bonesToWorld(skin, *source);
    auto boneOf = [&](int vertex) {
        const int b = w[static_cast<std::size_t>(vertex)].boneIndex0;
        return b >= 0 && static_cast<std::size_t>(b) < boneCount ? static_cast<std::size_t>(b)
                                                                 : std::size_t{0};
    };

    // The block the cut crosses nearest the point.
    const Vector3 n = normal.normalized();
    std::vector<int> above(boneCount, 0), below(boneCount, 0);
    std::vector<engine::Bounds> boxes(boneCount);
    std::vector<bool> seen(boneCount, false);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t b = boneOf(static_cast<int>(i));
        const Vector3 p = toWorld[b].multiplyPoint3x4(v[i]);
        (Vector3::dot(p - point, n) > 0 ? above : below)[b]++;
        if (!seen[b]) boxes[b] = engine::Bounds(p, Vector3());
        boxes[b].encapsulate(p);
        seen[b] = true;
    }
    std::size_t cut = boneCount;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t b = 0; b < boneCount; ++b) {
        if (!skin.bones[b] || above[b] == 0 || below[b] == 0) continue;
        const float d = distanceToBox(point, boxes[b]);
        if (d < nearest) nearest = d, cut = b;
    }
    if (cut == boneCount) return nullptr;
    const Matrix4x4 toMesh = toWorld[cut].inverse();
    const Vector3 meshPoint = toMesh.multiplyPoint3x4(point);
    const Vector3 meshNormal = toMesh.multiplyVector(n);
    SceneObject* limb = severSkinnedBone(character, skin, cut, meshPoint, meshNormal,
                                         updateLastObjectSpeed, lastSpeed);
    if (limb && record) record->noteSever(static_cast<int>(cut), meshPoint, meshNormal, *limb);
    return limb;
}

// Severs the bone's block along the plane in its mesh space; the limb piece, or null when the
// plane misses the block.
SceneObject* severSkinnedBone(SceneObject& character, engine::SkinnedMeshRenderer& skin,
                              std::size_t cut, Vector3 meshPoint, Vector3 meshNormal,
                              bool updateLastObjectSpeed, Vector3 lastSpeed) {
    const Mesh* source = skin.sharedMesh();
    const std::size_t boneCount = skin.bones.size();
    if (!source || !source->isReadable || cut >= boneCount || !skin.bones[cut]) return nullptr;
    const std::vector<Vector3>& v = source->vertices();
    const std::vector<engine::BoneWeight>& w = source->boneWeights();
    if (w.size() != v.size()) return nullptr;
    const std::vector<Matrix4x4>& bind = source->bindposes();
    const bool hasNormals = source->normals().size() == v.size();
    const bool hasColors = source->colors().size() == v.size();
    auto normalOf = [&](std::size_t i) { return hasNormals ? source->normals()[i] : Vector3(); };
    auto colourOf = [&](std::size_t i) { return hasColors ? source->colors()[i] : Color::white(); };
    const std::vector<Matrix4x4> toWorld = bonesToWorld(skin, *source);
    auto boneOf = [&](int vertex) {
        const int b = w[static_cast<std::size_t>(vertex)].boneIndex0;
        return b >= 0 && static_cast<std::size_t>(b) < boneCount ? static_cast<std::size_t>(b)
                                                                 : std::size_t{0};
    };
    Transform* cutBone = skin.bones[cut].get();
    std::vector<bool> falls(boneCount, false);
    for (std::size_t b = 0; b < boneCount; ++b)
        falls[b] = b != cut && skin.bones[b] && isWithin(skin.bones[b].get(), cutBone);

    // The cut block in two, in mesh space; the half holding the bone's joint stays.
    const std::vector<int> triangles = source->triangles();
    Gather block;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        if (boneOf(triangles[t]) != cut) continue;
        for (int k = 0; k < 3; ++k) {
            const auto i = static_cast<std::size_t>(triangles[t + static_cast<std::size_t>(k)]);
            block.add(v[i], normalOf(i), colourOf(i), nullptr);
        }
    }
    const Matrix4x4 toMesh = toWorld[cut].inverse();
    Mesh up;
    Mesh down;
    if (!sliceSystemUtils::cutMesh(block.mesh(), meshPoint, meshNormal, up, down, false, kWound))
        return nullptr;
    const Vector3 joint = toMesh.multiplyPoint3x4(cutBone->position());
    const bool jointAbove = Vector3::dot(joint - meshPoint, meshNormal) > 0;
    const Mesh& stays = jointAbove ? up : down;
    const Mesh& goes = jointAbove ? down : up;

    // The body: every block but the falling ones, and the half that stays, bound to the bone.
    Gather body;
    Gather limb;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::size_t b = boneOf(triangles[t]);
        if (b == cut) continue;
        for (int k = 0; k < 3; ++k) {
            const auto i = static_cast<std::size_t>(triangles[t + static_cast<std::size_t>(k)]);
            if (falls[b])
                limb.add(toWorld[b].multiplyPoint3x4(v[i]),
                         toWorld[b].multiplyVector(normalOf(i)).normalized(), colourOf(i), nullptr);
            else
                body.add(v[i], normalOf(i), colourOf(i), &w[i]);
        }
    }
    engine::BoneWeight own;
    own.boneIndex0 = static_cast<int>(cut);
    own.weight0 = 1;
    const std::vector<int> kept = stays.triangles();
    for (int i : kept) {
        const auto k = static_cast<std::size_t>(i);
        body.add(stays.vertices()[k], stays.normals()[k], stays.colors()[k], &own);
    }
    const std::vector<int> lost = goes.triangles();
    for (int i : lost) {
        const auto k = static_cast<std::size_t>(i);
        limb.add(toWorld[cut].multiplyPoint3x4(goes.vertices()[k]),
                 toWorld[cut].multiplyVector(goes.normals()[k]).normalized(), goes.colors()[k],
                 nullptr);
    }

    Mesh* cutBody = Mesh::create(body.mesh());
    cutBody->setName(source->name() + " cut");
    cutBody->setBindposes(bind);
    skin.setSharedMesh(cutBody);
    return &makeLimbPiece(character.name() + " " + cutBone->name(), limb, skin.sharedMaterials(), 0,
                          updateLastObjectSpeed, lastSpeed);
}

SceneObject* severMeshPart(SceneObject& character, engine::MeshFilter& chosen, Vector3 meshPoint,
                           Vector3 meshNormal, bool updateLastObjectSpeed, Vector3 lastSpeed);

// The sever of a body of plain meshes: the mesh the cut crosses nearest the point (by its number
// among the body's meshes), and the cut in its own space.
SceneObject* severMesh(SceneObject& character, Vector3 point, Vector3 normal,
                       bool updateLastObjectSpeed, Vector3 lastSpeed, cutRecord* record) {
    engine::MeshFilter* chosen = nullptr;
    int chosenNumber = 0;
    float nearest = std::numeric_limits<float>::max();
    const Vector3 n = normal.normalized();
    const std::vector<engine::MeshFilter*> filters =
        character.getComponentsInChildren<engine::MeshFilter>();
    for (std::size_t number = 0; number < filters.size(); ++number) {
        engine::MeshFilter* filter = filters[number];
        const Mesh* mesh = filter->sharedMesh();
        if (!mesh || !mesh->isReadable || !filter->sceneObject().activeInHierarchy()) continue;
        const Transform& t = filter->transform();
        bool up = false, down = false;
        engine::Bounds box(t.transformPoint(mesh->bounds().center), Vector3());
        for (Vector3 p : mesh->vertices()) {
            const Vector3 world = t.transformPoint(p);
            (Vector3::dot(world - point, n) > 0 ? up : down) = true;
            box.encapsulate(world);
        }
        if (!up || !down) continue;
        const float d = distanceToBox(point, box);
        if (d < nearest) nearest = d, chosen = filter, chosenNumber = static_cast<int>(number);
    }
    if (!chosen) return nullptr;
    const Matrix4x4 toMesh = chosen->transform().localToWorldMatrix().inverse();
    const Vector3 meshPoint = toMesh.multiplyPoint3x4(point);
    const Vector3 meshNormal = toMesh.multiplyVector(n);
    SceneObject* limb =
        severMeshPart(character, *chosen, meshPoint, meshNormal, updateLastObjectSpeed, lastSpeed);
    if (limb && record) record->noteSever(-1 - chosenNumber, meshPoint, meshNormal, *limb);
    return limb;
}

// Cuts the mesh along the plane in its own space and lets the part away from where it hangs
// fall; the limb piece, or null when the plane misses the mesh.
SceneObject* severMeshPart(SceneObject& character, engine::MeshFilter& chosenFilter,
                           Vector3 meshPoint, Vector3 meshNormal, bool updateLastObjectSpeed,
                           Vector3 lastSpeed) {
    engine::MeshFilter* chosen = &chosenFilter;
    const Mesh* source = chosen->sharedMesh();
    if (!source || !source->isReadable) return nullptr;
    Transform& t = chosen->transform();
    const Matrix4x4 toWorld = t.localToWorldMatrix();
    const Matrix4x4 toMesh = toWorld.inverse();
    Mesh up;
    Mesh down;
    if (!sliceSystemUtils::cutMesh(*source, meshPoint, meshNormal, up, down, false, kWound))
        return nullptr;
    // The part on the side the mesh hangs from stays.
    const Transform* hangsFrom = t.parent() ? t.parent() : &t;
    const Vector3 anchor = toMesh.multiplyPoint3x4(hangsFrom->position());
    const bool anchorAbove = Vector3::dot(anchor - meshPoint, meshNormal) > 0;
    Mesh* stays = Mesh::create(anchorAbove ? up : down);
    stays->setName(chosen->sharedMesh()->name() + " cut");
    const Mesh& goes = anchorAbove ? down : up;
    Gather limb;
    const std::vector<int> lost = goes.triangles();
    const bool colours = goes.colors().size() == goes.vertices().size();
    for (int i : lost) {
        const auto k = static_cast<std::size_t>(i);
        limb.add(toWorld.multiplyPoint3x4(goes.vertices()[k]),
                 toWorld.multiplyVector(goes.normals()[k]).normalized(),
                 colours ? goes.colors()[k] : Color::white(), nullptr);
    }
    std::vector<Ref<Material>> materials;
    if (auto* renderer = chosen->sceneObject().getComponent<engine::MeshRenderer>())
        materials = renderer->sharedMaterials();
    chosen->setSharedMesh(stays);
    return &makeLimbPiece(character.name() + " " + chosen->sceneObject().name(), limb, materials, 0,
                          updateLastObjectSpeed, lastSpeed);
}

}  // namespace

void sliceSystemUtils::sliceCharacter(SceneObject* objectToSlice, Vector3 point,
                                      Vector3 newNormalInWorldSpaceValue,
                                      bool updateLastObjectSpeed, Vector3 lastSpeed,
                                      cutRecord* record) {
    if (!objectToSlice || newNormalInWorldSpaceValue.sqrMagnitude() == 0) return;
    if (auto* skin = objectToSlice->getComponentInChildren<engine::SkinnedMeshRenderer>())
        if (severSkinned(*objectToSlice, *skin, point, newNormalInWorldSpaceValue,
                         updateLastObjectSpeed, lastSpeed, record))
            return;
    severMesh(*objectToSlice, point, newNormalInWorldSpaceValue, updateLastObjectSpeed, lastSpeed,
              record);
}

SceneObject* sliceSystemUtils::severCharacterPart(SceneObject* objectToSlice, int part,
                                                  Vector3 point, Vector3 normal,
                                                  cutRecord* record) {
    if (!objectToSlice || normal.sqrMagnitude() == 0) return nullptr;
    SceneObject* limb = nullptr;
    if (part >= 0) {
        if (auto* skin = objectToSlice->getComponentInChildren<engine::SkinnedMeshRenderer>())
            limb = severSkinnedBone(*objectToSlice, *skin, static_cast<std::size_t>(part), point,
                                    normal, false, Vector3());
    } else {
        const std::vector<engine::MeshFilter*> filters =
            objectToSlice->getComponentsInChildren<engine::MeshFilter>();
        const auto number = static_cast<std::size_t>(-1 - part);
        if (number < filters.size())
            limb = severMeshPart(*objectToSlice, *filters[number], point, normal, false, Vector3());
    }
    if (limb && record) record->noteSever(part, point, normal, *limb);
    return limb;
}
