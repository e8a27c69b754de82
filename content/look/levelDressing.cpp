/*
 * Gives plain level geometry its look, either by changing a material or mesh it is handed or by
 * hanging extra rendered children on an object. Surface kinds are looked up in a table that names
 * a texture and a tint, and box UVs in metres make the texture scale come out right. Materials and
 * the wheel mesh that several objects share are made on first use, kept in a store per engine and
 * dropped when scenes unload. The final pass over sky, water and clothes searches the loaded
 * objects, so it has to run after the level is built.
 */
#include "content/look/levelDressing.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/look/characterOutfits.h"
#include "content/look/surfaceTextures.h"
#include "content/scenes/levelLook.h"
#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSettings.h"
#include "engine/render/renderSystem.h"
#include "engine/render/shader.h"
#include "engine/render/texture2D.h"
#include "src/locomotion/swimming/swimTriggerSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// One row of the lookup from level kind to look. Several kinds may share a texture and differ only
// in tint. The views point at string literals, so they stay valid for the whole run.
struct SurfaceKind {
    std::string_view level;    // the level material's kind
    std::string_view texture;  // the texture drawn on it
    Color tint;                // multiplies the texture
};
constexpr SurfaceKind kSurfaces[] = {
    {"Ground", "Ground", {1, 1, 1, 1}},
    {"Stair", "Stone", {1, 1, 1, 1}},
    {"Landing", "Stone", {0.95f, 0.95f, 0.95f, 1}},
    {"Ledge", "Stone", {0.9f, 0.9f, 0.9f, 1}},
    {"Slope", "Dirt", {1, 1, 1, 1}},
    {"Wall", "Wall", {1, 1, 1, 1}},
    {"Crate", "Crate", {1, 1, 1, 1}},
    {"Level", "Concrete", {1, 1, 1, 1}},
    {"Car", "Paint", {0.75f, 0.12f, 0.1f, 1}},
    {"Door Leaf", "Crate", {0.85f, 0.7f, 0.55f, 1}},
    {"Door Panel", "Crate", {0.85f, 0.7f, 0.55f, 1}},
    {"Chest Body", "Crate", {0.7f, 0.55f, 0.4f, 1}},
};

// The dressing's own assets, per engine (render assets belong to one engine).
class DressingStore : public engine::EngineSystem {
  public:
    // Null means not made yet: each user checks its own entry and fills it on first use.
    engine::Ref<engine::Material> water, wheel, glass, rubber;
    engine::Ref<engine::Mesh> wheelMesh;

    // What a level made goes with it; the next level makes what it needs again.
    void onScenesUnloaded() override {
        water = wheel = glass = rubber = nullptr;
        wheelMesh = nullptr;
    }
};

// There must be a current engine when this is called.
DressingStore& store() {
    return engine::Engine::current()->system<DressingStore>();
}

engine::Material* waterMaterial() {
    // A reference into the store, so assigning to it below is what fills the cache for the next
    // surface.
    engine::Ref<engine::Material>& made = store().water;
    if (made) return made.get();
    engine::Material* m =
        engine::Material::create(engine::Shader::find("Legacy Shaders/Transparent/Diffuse"));
    m->setName("Water");
    m->setColor(Color(0.35f, 0.62f, 0.78f, 0.55f));
    m->setMainTexture(surfaceTexture("Water"));
    m->setMainTextureScale(Vector2(0.5f, 0.5f));
    m->setFloat("_WaveStrength", 0.05f);
    made = m;
    return m;
}

// A plane over the swim zone's box at its surface height, seen from above and from below.
void giveWaterSurface(swimTriggerSystem& zone) {
    // The box gives the water its extent and middle, while the zone's own transform gives its
    // height. A zone lacking either one gets no surface.
    engine::SceneObject& volume = zone.sceneObject();
    auto* box = volume.getComponent<engine::BoxCollider>();
    engine::Transform* surface = zone.swimZoneTransform.get();
    if (!box || !surface) return;
    // The size is in the volume's own space, as the child's scale is: a 20 by 8 box gives scales
    // of 2 and 0.8, and the volume's scale then stretches both alike.
    const Vector3 size = box->size();
    // The box's centre is local, but the planes are placed in world space, so it is converted
    // first.
    const Vector3 centre = volume.transform().transformPoint(box->center());
    engine::Mesh* plane = engine::RenderSystem::instance().primitive(engine::PrimitiveType::Plane);
    for (int side = 0; side < 2; ++side) {
        engine::SceneObject& o = engine::SceneObject::create(
            volume.name() + (side ? " Underside" : " Top"), &volume.transform());
        o.transform().setPosition(Vector3(centre.x, surface->position().y, centre.z));
        // Half a turn about X makes the second plane face down. The plane is centred on its
        // origin, so both cover the same area.
        o.transform().setRotation(engine::Quaternion::euler(side ? 180.0f : 0.0f, 0, 0));
        // The plane primitive is 10 m across; the volume's own scale applies on top.
        o.transform().setLocalScale(Vector3(size.x / 10.0f, 1, size.z / 10.0f));
        o.addComponent<engine::MeshFilter>().setSharedMesh(plane);
        auto& renderer = o.addComponent<engine::MeshRenderer>();
        renderer.setSharedMaterial(waterMaterial());
        // Otherwise the translucent surface could cast a shadow on the bottom beneath it.
        renderer.shadowCastingMode = engine::ShadowCastingMode::Off;
    }
}

// Makes a new material on each call and hands it to the current render settings; the store does
// not hold it.
void dressSky() {
    engine::Material* sky = engine::Material::create(engine::Shader::find("Skybox/Procedural"));
    sky->setName("Sky");
    sky->setColor("_SkyTint", Color(0.3f, 0.52f, 0.86f, 1));
    sky->setColor("_GroundColor", Color(0.36f, 0.47f, 0.27f, 1));
    sky->setFloat("_Exposure", 1.0f);
    sky->setFloat("_SunSize", 0.045f);
    engine::RenderSettings::current().skybox = sky;
}

}  // namespace

// Kinds must match a table row exactly. An unknown kind leaves the material as it was, and so does
// a texture that cannot be had, for instance with no current engine.
void dressSurfaceMaterial(std::string_view kind, engine::Material& material) {
    for (const SurfaceKind& s : kSurfaces) {
        if (s.level != kind) continue;
        engine::Texture2D* texture = surfaceTexture(s.texture);
        if (!texture) return;
        const float tile = surfaceTextureTile(s.texture);
        material.setMainTexture(texture);
        // UVs count metres, so the scale is repeats per metre: a tile of 2 m gives 0.5, and a 6 m
        // wall shows the texture three times.
        material.setMainTextureScale(Vector2(1.0f / tile, 1.0f / tile));
        material.setColor(s.tint);
        return;
    }
}

// Projects each vertex along the main axis of its normal and uses the other two coordinates as
// UVs. The mesh must be built at its real size, since scale set on a transform is not seen here.
void metreUVs(engine::Mesh& box) {
    const auto& v = box.vertices();
    const auto& n = box.normals();
    // Without a normal for each vertex the face cannot be told, so the old UVs stay.
    if (n.size() != v.size()) return;
    std::vector<Vector2> uv(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const Vector3 a(std::abs(n[i].x), std::abs(n[i].y), std::abs(n[i].z));
        // Ties go to Y first, then X. A face with normal (0, 0, -1) reaches the last branch and
        // takes x and y, so one running from x = -3 to 3 spans 6 in u.
        if (a.y >= a.x && a.y >= a.z)
            uv[i] = Vector2(v[i].x, v[i].z);
        else if (a.x >= a.z)
            uv[i] = Vector2(v[i].z, v[i].y);
        else
            uv[i] = Vector2(v[i].x, v[i].y);
    }
    box.setUV(std::move(uv));
}

void giveWheelLook(engine::SceneObject& wheel, float radius, float width) {
    // Only the old block's drawing is switched off; the object itself stays active and carries the
    // tyre along as it turns.
    if (auto* old = wheel.getComponent<engine::MeshRenderer>()) old->setEnabled(false);
    engine::SceneObject& tyre = engine::SceneObject::create("Tyre", &wheel.transform());
    // The cylinder's axis is its Y: turned onto the wheel's X (the axle).
    tyre.transform().setLocalRotation(engine::Quaternion::euler(0, 0, 90));
    // These scales fit a cylinder 1 across and 2 tall: radius 0.35 gives 0.7 across, and width
    // 0.25 gives 0.125, which doubles back to 0.25 along the axle.
    tyre.transform().setLocalScale(Vector3(radius * 2, width * 0.5f, radius * 2));
    DressingStore& assets = store();
    // One mesh serves wheels of any size, because radius and width are only in the tyre's scale.
    if (!assets.wheelMesh) {
        // A cylinder whose caps show the hub and whose side takes the tread's corner of the
        // texture.
        engine::Mesh* mesh = engine::Mesh::create("Wheel");
        // Built into a mesh of its own, since changing the UVs of the shared cylinder primitive
        // would alter everything else drawn with it.
        engine::PrimitiveMesh::build(engine::PrimitiveType::Cylinder, *mesh);
        std::vector<Vector2> uv = mesh->uv();
        const auto& normals = mesh->normals();
        // Side vertices have normals with almost no Y, caps have Y near 1 or -1. Side UVs from 0
        // to 1 shrink to 0.01 to 0.14, and even (0.14, 0.14) lies about 1.02 from the middle on
        // the wheel painter's scale, well inside its tyre ring from 0.62 outwards.
        for (size_t i = 0; i < uv.size() && i < normals.size(); ++i)
            if (std::abs(normals[i].y) < 0.5f)
                uv[i] = Vector2(0.01f + 0.13f * uv[i].x, 0.01f + 0.13f * uv[i].y);
        mesh->setUV(std::move(uv));
        mesh->setName("Wheel");
        assets.wheelMesh = mesh;
    }
    if (!assets.wheel) {
        engine::Material* m = engine::Material::create(engine::Shader::find("Standard"));
        m->setName("Wheel");
        m->setMainTexture(surfaceTexture("Wheel"));
        assets.wheel = m;
    }
    tyre.addComponent<engine::MeshFilter>().setSharedMesh(assets.wheelMesh.get());
    tyre.addComponent<engine::MeshRenderer>().setSharedMaterial(assets.wheel.get());
}

void giveCarCabinLook(engine::SceneObject& car, Vector3 centre, Vector3 size) {
    DressingStore& assets = store();
    if (!assets.glass) {
        engine::Material* m =
            engine::Material::create(engine::Shader::find("Legacy Shaders/Transparent/Diffuse"));
        m->setName("Car Glass");
        m->setColor(Color(0.55f, 0.7f, 0.8f, 0.3f));
        assets.glass = m;
    }
    // The roof's thickness is taken out of the cabin's height, so `size.y` must be greater than
    // this.
    const float roof = 0.08f;
    engine::SceneObject& glass = engine::SceneObject::create("Car Windows", &car.transform());
    // With a height of 0.6, the glass is 0.52 tall and centred 0.04 low, so it runs from -0.30 to
    // 0.22; the roof, centred at 0.26, fills 0.22 to 0.30. The two meet without overlapping.
    glass.transform().setLocalPosition(centre - Vector3(0, roof * 0.5f, 0));
    glass.transform().setLocalScale(Vector3(size.x * 0.98f, size.y - roof, size.z * 0.98f));
    glass.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Cube));
    auto& pane = glass.addComponent<engine::MeshRenderer>();
    pane.setSharedMaterial(assets.glass.get());
    // Keeps the windows from shading the driver and seats as a solid block would.
    pane.shadowCastingMode = engine::ShadowCastingMode::Off;
    engine::SceneObject& top = engine::SceneObject::create("Car Roof", &car.transform());
    top.transform().setLocalPosition(centre + Vector3(0, (size.y - roof) * 0.5f, 0));
    giveBoxLook(top, Vector3(size.x, roof, size.z));
}

void giveSteeringWheelLook(engine::SceneObject& wheel) {
    DressingStore& assets = store();
    if (!assets.rubber) {
        engine::Material* m = engine::Material::create(engine::Shader::find("Standard"));
        m->setName("Steering Wheel");
        m->setColor(Color(0.08f, 0.08f, 0.09f, 1));
        assets.rubber = m;
    }
    engine::SceneObject& rim =
        engine::SceneObject::create("Steering Wheel Rim", &wheel.transform());
    // On a cylinder 2 tall this makes a disc 0.36 across and 0.03 thick.
    rim.transform().setLocalScale(Vector3(0.36f, 0.015f, 0.36f));
    rim.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Cylinder));
    rim.addComponent<engine::MeshRenderer>().setSharedMaterial(assets.rubber.get());
    engine::SceneObject& column =
        engine::SceneObject::create("Steering Column", &wheel.transform());
    // The column is 0.4 long, so lowering it by 0.2 puts its top at the rim's centre and its foot
    // at -0.4.
    column.transform().setLocalPosition(Vector3(0, -0.2f, 0));
    column.transform().setLocalScale(Vector3(0.05f, 0.2f, 0.05f));
    column.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Cylinder));
    column.addComponent<engine::MeshRenderer>().setSharedMaterial(assets.rubber.get());
}

// Call it once per level: nothing checks for existing water, so a second call would add another
// pair of planes to every zone.
void dressLevelLook() {
    dressSky();
    for (swimTriggerSystem* zone : engine::findObjectsOfType<swimTriggerSystem>(true))
        giveWaterSurface(*zone);
    dressCharacterOutfits();
}

}  // namespace content
