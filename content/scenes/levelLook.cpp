/*
 * Gives level objects their visible look: a shared material picked from the object's name, and box
 * meshes cut to size. `giveBoxLook` looks up a mesh by size and asks `levelMaterial` for the
 * surface; both keep what they make in the current engine's `LevelLookStore`, which is emptied
 * when scenes unload. `dressDemoLevel` sets light and fog, then fills in the objects it finds by
 * name, so those must exist before it is called. There, an object that already has a MeshRenderer
 * is left as it is.
 */
#include "content/scenes/levelLook.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "content/look/levelDressing.h"
#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/shader.h"

namespace content {
namespace {

// `word` is looked for inside an object's name, and then serves as the cache key and the
// material's name, so the words must differ from row to row.
struct Kind {
    std::string_view word;
    engine::Color color;
};
// Doors and chests in wood, the repair pad in green and the save point in blue, so each stands
// out from the grey concrete and walls round it.
constexpr Kind kKinds[] = {
    {"Ground", {0.42f, 0.55f, 0.35f, 1}},    {"Stair", {0.72f, 0.7f, 0.66f, 1}},
    {"Landing", {0.68f, 0.66f, 0.62f, 1}},   {"Ledge", {0.62f, 0.6f, 0.57f, 1}},
    {"Slope", {0.76f, 0.6f, 0.42f, 1}},      {"Wall", {0.55f, 0.52f, 0.5f, 1}},
    {"Ball", {0.9f, 0.2f, 0.2f, 1}},         {"Crate", {0.7f, 0.5f, 0.3f, 1}},
    {"Car", {0.75f, 0.12f, 0.1f, 1}},        {"Jacket", {0.33f, 0.4f, 0.22f, 1}},
    {"Vest", {0.36f, 0.4f, 0.46f, 1}},       {"Cap", {0.8f, 0.15f, 0.12f, 1}},
    {"Goggles", {0.08f, 0.08f, 0.1f, 1}},    {"Rack", {0.45f, 0.32f, 0.2f, 1}},
    {"Door Leaf", {0.55f, 0.38f, 0.22f, 1}}, {"Door Panel", {0.55f, 0.38f, 0.22f, 1}},
    {"Chest Body", {0.5f, 0.34f, 0.2f, 1}},  {"Repair Pad", {0.2f, 0.7f, 0.35f, 1}},
    {"Save Point", {0.2f, 0.45f, 0.85f, 1}},
};

// Materials and box meshes of the current engine (render assets belong to one engine).
class LevelLookStore : public engine::EngineSystem {
  public:
    // Keyed by kind, not by object name. `std::less<>` lets `find` take a string_view without
    // building a string first.
    std::map<std::string, engine::Ref<engine::Material>, std::less<>> materials;
    std::map<std::string, engine::Ref<engine::Mesh>, std::less<>> boxes;

    // What a level made goes with it; the next level makes what it needs again.
    void onScenesUnloaded() override {
        materials.clear();
        boxes.clear();
    }
};

// Asks the current engine on each call instead of keeping a static, so no material or mesh is
// handed from one engine to another. An engine must be current.
LevelLookStore& store() {
    return engine::Engine::current()->system<LevelLookStore>();
}

}  // namespace

// The returned material is shared by every object of the kind, so changing it through one object
// changes them all.
engine::Material* levelMaterial(const char* objectName) {
    const std::string_view name = objectName ? objectName : "";
    // These defaults stand when no word matches, which includes a null or empty name.
    std::string_view kind = "Level";
    engine::Color color(0.6f, 0.6f, 0.62f, 1);
    // The match is case-sensitive, may fall anywhere in the name, and the first row wins: "Stair
    // Landing" takes "Stair", because that row comes before "Landing".
    for (const Kind& k : kKinds)
        if (name.find(k.word) != std::string_view::npos) {
            kind = k.word;
            color = k.color;
            break;
        }
    auto& materials = store().materials;
    auto it = materials.find(kind);
    // An entry whose Ref is empty counts as missing, and the assignment at the end fills it again.
    if (it != materials.end() && it->second) return it->second.get();
    engine::Material* m = engine::Material::create(engine::Shader::find("Standard"));
    m->setName(std::string(kind));
    m->setColor(color);
    // Passes the kind and not the object's name, as the result is cached for all objects of that
    // kind.
    dressSurfaceMaterial(kind, *m);
    materials[std::string(kind)] = m;
    return m;
}

// Can be called again on the same object: the mesh and material are replaced and no second
// component is added.
void giveBoxLook(engine::SceneObject& box, engine::Vector3 size) {
    // One mesh per box size: the unit cube with its corners moved out to the size.
    char key[64];
    // A size of (2, 0.5, 1) gives "2.000 0.500 1.000". Sizes that print the same share one mesh,
    // so differences below the third decimal can vanish.
    std::snprintf(key, sizeof key, "%.3f %.3f %.3f", size.x, size.y, size.z);
    auto& boxes = store().boxes;
    // `mesh` refers to the map's own slot, created empty for a new size, so the assignment below
    // is what stores the mesh for later boxes.
    engine::Ref<engine::Mesh>& mesh = boxes[key];
    if (!mesh) {
        engine::Mesh* m = engine::Mesh::create(std::string("Box ") + key);
        engine::PrimitiveMesh::build(engine::PrimitiveType::Cube, *m);
        std::vector<engine::Vector3> v = m->vertices();
        // The size goes into the vertices and not into the object's scale, which stays free for
        // the caller and does not affect the shared mesh.
        for (auto& p : v) p = engine::Vector3(p.x * size.x, p.y * size.y, p.z * size.z);
        m->setVertices(std::move(v));
        // Must follow the new vertices, so that it works on the box at its full size and not on
        // the unit cube.
        metreUVs(*m);
        mesh = m;
    }
    if (!box.getComponent<engine::MeshFilter>()) box.addComponent<engine::MeshFilter>();
    box.getComponent<engine::MeshFilter>()->setSharedMesh(mesh.get());
    auto* renderer = box.getComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &box.addComponent<engine::MeshRenderer>();
    // The name decides the material, so an object must have its final name before it gets its
    // look.
    renderer->setSharedMaterial(levelMaterial(box.name().c_str()));
}

}  // namespace content

#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/light.h"
#include "engine/render/renderSettings.h"
#include "engine/render/renderSystem.h"

namespace content {
namespace {

// Adds both components without looking for existing ones, so callers pass a new object or one
// found to have no MeshRenderer.
void giveMesh(engine::SceneObject& o, engine::PrimitiveType type, engine::Material* material) {
    o.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(type));
    o.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
}

}  // namespace

// Each call creates another sun, so call it once per level, after the named objects are built.
void dressDemoLevel() {
    engine::SceneObject& sunObject = engine::SceneObject::create("Sun");
    sunObject.transform().setRotation(engine::Quaternion::euler(50, -30, 0));
    auto& sun = sunObject.addComponent<engine::Light>();
    sun.type = engine::LightType::Directional;
    sun.color = engine::Color(1.0f, 0.96f, 0.88f, 1);
    sun.intensity = 1.0f;
    sun.shadows = engine::LightShadows::Soft;
    sun.shadowStrength = 0.7f;
    engine::RenderSettings& settings = engine::RenderSettings::current();
    settings.sun = &sun;
    settings.ambientMode = engine::AmbientMode::Flat;
    settings.ambientSkyColor = engine::Color(0.36f, 0.4f, 0.46f, 1);
    settings.fog = true;
    settings.fogMode = engine::FogMode::Linear;
    settings.fogColor = engine::Color(0.55f, 0.7f, 0.88f, 1);
    // Linear fog grows evenly between the two distances: none up to 40, half at 100, full from 160
    // on.
    settings.fogStartDistance = 40;
    settings.fogEndDistance = 160;

    // The mesh takes its size from the collider, so what is seen matches what is stood on; a
    // ground without a BoxCollider gets no look.
    if (engine::SceneObject* ground = engine::SceneObject::find("Ground"))
        if (!ground->getComponent<engine::MeshRenderer>())
            if (auto* collider = ground->getComponent<engine::BoxCollider>())
                giveBoxLook(*ground, collider->size());
    if (engine::SceneObject* ball = engine::SceneObject::find("Ball"))
        if (!ball->getComponent<engine::MeshRenderer>())
            giveMesh(*ball, engine::PrimitiveType::Sphere, levelMaterial("Ball"));
    if (engine::SceneObject* gate = engine::SceneObject::find("Gate")) {
        // The check looks at the gate itself, while the renderer goes on a child pane, which
        // follows the gate's position and rotation.
        if (!gate->getComponent<engine::MeshRenderer>()) {
            // The gate is a trigger: a see-through pane marks where it is.
            auto& pane = engine::SceneObject::create("Gate Pane", &gate->transform());
            pane.transform().setLocalScale(engine::Vector3(4, 2, 0.05f));
            auto* glass = engine::Material::create(engine::Shader::find("Unlit/Transparent"));
            glass->setName("Gate Glass");
            glass->setColor(engine::Color(0.3f, 0.8f, 1.0f, 0.3f));
            giveMesh(pane, engine::PrimitiveType::Cube, glass);
        }
    }
    if (engine::SceneObject* beacon = engine::SceneObject::find("Beacon")) {
        if (!beacon->getComponent<engine::MeshRenderer>()) {
            // A lamp hovering over the start, with a nose toward its forward so its spin shows
            // (high enough to stay clear of the player, who starts below it).
            auto& post = engine::SceneObject::create("Beacon Post", &beacon->transform());
            post.transform().setLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
            post.transform().setLocalPosition(engine::Vector3(0, 3.2f, 0));
            auto* lamp = engine::Material::create(engine::Shader::find("Standard"));
            lamp->setName("Beacon");
            lamp->setColor(engine::Color(1, 0.85f, 0.2f, 1));
            lamp->setColor("_EmissionColor", engine::Color(0.25f, 0.18f, 0.02f, 1));
            giveMesh(post, engine::PrimitiveType::Cube, lamp);
            auto& nose = engine::SceneObject::create("Beacon Nose", &beacon->transform());
            nose.transform().setLocalScale(engine::Vector3(0.12f, 0.12f, 0.5f));
            // At 0.5 long and centred 0.35 ahead, the nose runs from 0.1 to 0.6. The post's front
            // face is at 0.15, so the two overlap and no gap shows.
            nose.transform().setLocalPosition(engine::Vector3(0, 3.2f, 0.35f));
            giveMesh(nose, engine::PrimitiveType::Cube, lamp);
        }
    }
    // Comes last, when the sun, the settings and the meshes above are in place.
    dressLevelLook();
}

}  // namespace content
