/*
 * Manages a renderer's material slots and decides whether cameras can see it. `materials_` holds
 * what is drawn, while `instances_` remembers which materials are this renderer's own copies. The
 * shared accessors touch only the slots; `material` and `materials` pass them through
 * `instanceOf`, which replaces a foreign material with a copy. Visibility runs from the local box
 * through the world box to the camera's test.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderBounds.h"
#include "engine/render/renderSystem.h"

namespace engine {

// A copy draws with the same slots; the original's own instances count as shared for the copy,
// which makes its own on first access (the clone must not edit the original's materials).
Renderer::Renderer(const Renderer& other)
    : Component(other),
      shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder),
      sortingLayerID(other.sortingLayerID),
      sortingLayerName(other.sortingLayerName),
      rendererPriority(other.rendererPriority),
      renderingLayerMask(other.renderingLayerMask),
      forceRenderingOff(other.forceRenderingOff),
      allowOcclusionWhenDynamic(other.allowOcclusionWhenDynamic),
      materials_(other.materials_),
      block_(other.block_) {}

// Copies are engine assets, so they are destroyed through the engine; with none running, only the
// references are dropped.
void Renderer::onDestroy() {
    if (Engine* e = Engine::current())
        for (const Ref<Material>& m : instances_)
            if (m) e->destroyAsset(*m.get());
    instances_.clear();
}

Material* Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0].get();
}

void Renderer::setSharedMaterial(Material* material) {
    if (materials_.empty())
        materials_.emplace_back(material);
    else
        materials_[0] = material;
}

void Renderer::setSharedMaterials(std::vector<Ref<Material>> materials) {
    materials_ = std::move(materials);
}

bool Renderer::ownsInstance(const Ref<Material>& m) const {
    return std::find(instances_.begin(), instances_.end(), m) != instances_.end();
}

// Null and already owned materials come back unchanged, which makes repeated access stable. If no
// copy can be made, the shared material itself is returned.
Ref<Material> Renderer::instanceOf(const Ref<Material>& m) {
    if (!m || ownsInstance(m)) return m;
    Material* copy = Material::create(*m);
    if (!copy) return m;
    copy->setName(m->name() + " (Instance)");
    Ref<Material> ref(copy);
    instances_.push_back(ref);
    return ref;
}

Material* Renderer::material() {
    if (materials_.empty()) return nullptr;
    materials_[0] = instanceOf(materials_[0]);
    return materials_[0].get();
}

std::vector<Ref<Material>> Renderer::materials() {
    // Each slot is handled separately, so two slots sharing one material end up with two different
    // copies.
    for (auto& m : materials_) m = instanceOf(m);
    // Forget copies no slot holds any more.
    instances_.erase(std::remove_if(instances_.begin(), instances_.end(),
                                    [&](const Ref<Material>& i) {
                                        return !i || std::find(materials_.begin(), materials_.end(),
                                                               i) == materials_.end();
                                    }),
                     instances_.end());
    return materials_;
}

Bounds Renderer::localBounds() const {
    return Bounds();
}

// Calls the virtual `localBounds`, so a subclass that overrides only the local box gets a matching
// world box.
Bounds Renderer::bounds() const {
    return render_bounds::transformBox(localBounds(), transform().localToWorldMatrix());
}

bool Renderer::isVisibleFrom(const Camera& camera) const {
    return isVisibleFrom(camera, camera.frustumPlanes());
}

// The cheap switches come first, before any box is computed. A renderer that only casts shadows
// counts as not visible. `planes` must belong to `camera`; passing them in saves recomputing them
// for each renderer.
bool Renderer::isVisibleFrom(const Camera& camera, const std::array<Plane, 6>& planes) const {
    if (!enabled() || forceRenderingOff || !sceneObject().activeInHierarchy()) return false;
    if (shadowCastingMode == ShadowCastingMode::ShadowsOnly) return false;
    return camera.canSee(bounds(), sceneObject().layer(), planes);
}

// Stops at the first registered camera that sees the box; with no cameras the answer is false.
bool Renderer::isVisible() const {
    for (Camera* c : RenderSystem::instance().cameras())
        if (isVisibleFrom(*c)) return true;
    return false;
}

}  // namespace engine
