// What draws something: its material slots, shadow switches, sorting and visibility. The
// shared materials are the slots as assigned; asking for `material` / `materials` gives this
// renderer its own copy of every slot that is not yet its own (named "<name> (Instance)"), so
// changes through it never reach other renderers, and asking again returns the same copies.
// Assigning materials puts them in the slots as they are.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/render/materialPropertyBlock.h"

namespace engine {

class Camera;
class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
  public:
    Renderer() = default;
    Renderer(const Renderer& other);
    // The renderer's own material copies go with it (no one else asked for them).
    void onDestroy() override;

    // Slot 0 as assigned (null when there are no slots).
    Material* sharedMaterial() const;
    // Sets slot 0 (adding it when there are none).
    void setSharedMaterial(Material* material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<Ref<Material>> materials);
    int materialCount() const { return int(materials_.size()); }

    // This renderer's own copy of slot 0 (made on first access; null without slots).
    Material* material();
    void setMaterial(Material* material) { setSharedMaterial(material); }
    // Own copies of every slot.
    std::vector<Ref<Material>> materials();
    void setMaterials(std::vector<Ref<Material>> materials) {
        setSharedMaterials(std::move(materials));
    }

    void setPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Copies the block in use (empty when none) into `out`.
    void getPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool hasPropertyBlock() const { return !block_.isEmpty(); }

    // World-space box around what this renderer draws.
    virtual Bounds bounds() const;
    // The same box in the renderer's local space.
    virtual Bounds localBounds() const;

    // Drawn by at least one enabled camera this frame would be: enabled, on an active object,
    // inside the camera's view (frustum, culling mask and per-layer cull distance).
    bool isVisible() const;
    bool isVisibleFrom(const Camera& camera) const;
    // The same against the camera's planes computed once by the caller.
    bool isVisibleFrom(const Camera& camera, const std::array<Plane, 6>& planes) const;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    std::string sortingLayerName = "Default";
    int rendererPriority = 0;
    std::uint32_t renderingLayerMask = 1;
    bool forceRenderingOff = false;
    bool allowOcclusionWhenDynamic = true;

  private:
    std::vector<Ref<Material>> materials_;
    // Slots holding copies this renderer made (so they are not copied again).
    std::vector<Ref<Material>> instances_;
    MaterialPropertyBlock block_;

    bool ownsInstance(const Ref<Material>& m) const;
    Ref<Material> instanceOf(const Ref<Material>& m);
};

}  // namespace engine
