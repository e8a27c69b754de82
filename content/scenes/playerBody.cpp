#include "content/scenes/playerBody.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/avatar.h"
#include "engine/animation/skeletonDescription.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/skinnedMeshRenderer.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector3;

const Color kSkin(0.93f, 0.74f, 0.6f, 1);
const Color kShirt(0.85f, 0.35f, 0.15f, 1);
const Color kTrousers(0.2f, 0.27f, 0.45f, 1);
const Color kShoes(0.15f, 0.12f, 0.1f, 1);

// One block of the body: a box from `from` to `to` (world positions in the bind pose) with the
// given cross-section, skinned to `bone`.
struct Part {
    const char* bone;
    Vector3 from, to;
    float width, depth;
    Color color;
};

std::vector<Part> parts() {
    std::vector<Part> p = {
        {"Hips", {0, 0.88f, 0}, {0, 1.1f, 0}, 0.32f, 0.2f, kTrousers},
        {"Spine", {0, 1.1f, 0}, {0, 1.25f, 0}, 0.3f, 0.18f, kShirt},
        {"Chest", {0, 1.25f, 0}, {0, 1.4f, 0}, 0.34f, 0.2f, kShirt},
        {"UpperChest", {0, 1.4f, 0}, {0, 1.52f, 0}, 0.4f, 0.21f, kShirt},
        {"Neck", {0, 1.52f, 0}, {0, 1.62f, 0}, 0.09f, 0.09f, kSkin},
        {"Head", {0, 1.6f, 0.01f}, {0, 1.84f, 0.01f}, 0.19f, 0.22f, kSkin},
    };
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        auto n = [&](const char* name) {
            static std::map<std::string, std::string> names;
            std::string full = std::string(left ? "Left" : "Right") + name;
            return names.emplace(full, full).first->second.c_str();
        };
        p.push_back({n("UpperArm"),
                     {side * 0.17f, 1.48f, 0},
                     {side * 0.45f, 1.48f, 0},
                     0.1f,
                     0.1f,
                     kShirt});
        p.push_back({n("LowerArm"),
                     {side * 0.45f, 1.48f, 0},
                     {side * 0.7f, 1.48f, 0},
                     0.08f,
                     0.08f,
                     kSkin});
        p.push_back(
            {n("Hand"), {side * 0.7f, 1.48f, 0}, {side * 0.81f, 1.48f, 0}, 0.05f, 0.08f, kSkin});
        p.push_back({n("UpperLeg"),
                     {side * 0.1f, 0.95f, 0},
                     {side * 0.1f, 0.53f, 0},
                     0.15f,
                     0.15f,
                     kTrousers});
        p.push_back({n("LowerLeg"),
                     {side * 0.1f, 0.53f, 0},
                     {side * 0.1f, 0.1f, 0},
                     0.12f,
                     0.12f,
                     kTrousers});
        p.push_back({n("Foot"),
                     {side * 0.1f, 0.0f, -0.05f},
                     {side * 0.1f, 0.0f, 0.2f},
                     0.11f,
                     0.1f,
                     kShoes});
    }
    return p;
}

// Appends a box along from->to (a foot's box lies along Z and rises by its depth).
void addBox(const Part& part, int bone, std::vector<Vector3>& v, std::vector<Vector3>& n,
            std::vector<Color>& c, std::vector<engine::BoneWeight>& w, std::vector<int>& tris) {
    Vector3 axis = part.to - part.from;
    const float length = axis.magnitude();
    axis = axis * (1.0f / length);
    // Two directions across the box: "side" is across the width, "front" across the depth.
    Vector3 front = std::abs(axis.z) > 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
    Vector3 side = Vector3::cross(front, axis).normalized();
    front = Vector3::cross(axis, side).normalized();
    Vector3 centre = (part.from + part.to) * 0.5f;
    if (std::abs(axis.z) > 0.9f) centre = centre + Vector3(0, part.depth * 0.5f, 0);
    const Vector3 half[3] = {side * (part.width * 0.5f), front * (part.depth * 0.5f),
                             axis * (length * 0.5f)};
    // Six faces, four corners each, wound clockwise seen from outside.
    for (int f = 0; f < 6; ++f) {
        const int a = f / 2;
        const float s = (f % 2) ? -1.0f : 1.0f;
        const Vector3 normal = half[a].normalized() * s;
        const Vector3 u = half[(a + 1) % 3], t = half[(a + 2) % 3];
        const int base = int(v.size());
        const Vector3 faceCentre = centre + half[a] * s;
        const Vector3 corners[4] = {faceCentre - u - t, faceCentre - u + t, faceCentre + u + t,
                                    faceCentre + u - t};
        for (const Vector3& corner : corners) {
            v.push_back(corner);
            n.push_back(normal);
            c.push_back(part.color);
            engine::BoneWeight bw;
            bw.boneIndex0 = bone;
            bw.weight0 = 1.0f;
            w.push_back(bw);
        }
        // Keep the front side clockwise: flip the order when (u x t) points inward.
        const bool outward = Vector3::dot(Vector3::cross(t, u), normal) > 0;
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k = 0; k < 6; ++k) tris.push_back(base + (outward ? order[k] : order[5 - k]));
    }
}

engine::Transform* findDeep(engine::Transform& t, const std::string& name) {
    for (engine::Transform* c : t.children()) {
        if (c->name() == name) return c;
        if (engine::Transform* f = findDeep(*c, name)) return f;
    }
    return nullptr;
}

// Children of a template are template objects themselves.
engine::SceneObject& makeChild(engine::SceneObject& character, const std::string& name,
                               engine::Transform& parent) {
    return character.isTemplate() ? engine::SceneObject::createTemplate(name, &parent)
                                  : engine::SceneObject::create(name, &parent);
}

// The skeleton's bones under the character (parents come before their children).
void buildBones(engine::SceneObject& character, const engine::SkeletonDescription& skeleton) {
    std::map<std::string, engine::Transform*> made;
    for (const auto& b : skeleton.bones) {
        auto it = made.find(b.parent);
        engine::Transform& parent = it != made.end() ? *it->second : character.transform();
        engine::Transform& t = makeChild(character, b.name, parent).transform();
        t.setLocalPositionAndRotation(b.localPosition,
                                      engine::Quaternion::euler(b.localEulerAngles));
        made[b.name] = &t;
    }
}

}  // namespace

bool addPlayerBody(engine::SceneObject& character, const engine::SkeletonDescription& skeleton) {
    if (skeleton.bones.empty()) {
        engine::Debug::logWarning("Player body: the skeleton \"" + skeleton.name +
                                  "\" has no bones; the character stays invisible");
        return false;
    }
    engine::Transform& root = character.transform();
    if (!findDeep(root, skeleton.bones.front().name)) buildBones(character, skeleton);

    // The animator's humanoid bone map: the skeleton's bones carry the standard names, so IK
    // goals, look-at and bone lookups reach the limbs the mesh below is skinned to.
    if (auto* animator = character.getComponent<engine::Animator>();
        animator && !animator->avatar()) {
        auto& avatar = engine::Engine::current()->createSceneAsset<engine::Avatar>(skeleton.name);
        std::vector<std::string> names;
        for (const auto& b : skeleton.bones) names.push_back(b.name);
        avatar.mapBonesByStandardNames(names);
        if (avatar.isHuman())
            animator->setAvatar(&avatar);
        else
            engine::Debug::logWarning("Player body: the skeleton \"" + skeleton.name +
                                      "\" lacks standard humanoid bones; its limbs take no IK");
    }

    engine::SceneObject& body = makeChild(character, "Body", root);
    auto& skin = body.addComponent<engine::SkinnedMeshRenderer>();
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<engine::BoneWeight> weights;
    std::vector<int> triangles;
    std::vector<engine::Matrix4x4> bindposes;
    // Parts are given in the character's space (the body's too); a bind pose takes them into
    // their bone's space as the bones stand now (the skeleton's rest pose).
    const engine::Matrix4x4 bodyToWorld = body.transform().localToWorldMatrix();
    for (const Part& part : parts()) {
        engine::Transform* bone = findDeep(root, part.bone);
        if (!bone) continue;
        const int index = int(skin.bones.size());
        skin.bones.push_back(bone);
        bindposes.push_back(bone->worldToLocalMatrix() * bodyToWorld);
        // The body sits at the character's origin, so its space is the character's.
        addBox(part, index, vertices, normals, colors, weights, triangles);
    }
    engine::Mesh* mesh = engine::Mesh::create("Player Body");
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setColors(std::move(colors));
    mesh->setBoneWeights(std::move(weights));
    mesh->setBindposes(std::move(bindposes));
    mesh->setTriangles(std::move(triangles));
    skin.setSharedMesh(mesh);
    skin.rootBone = findDeep(root, "Hips");
    auto* material = engine::Material::create(engine::Shader::find("Standard"));
    material->setName("Player Body");
    material->setColor(Color::white());
    skin.setSharedMaterial(material);
    return true;
}

}  // namespace content
