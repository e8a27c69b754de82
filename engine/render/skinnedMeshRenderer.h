// Draws a mesh deformed by bones: each vertex follows its (up to four) weighted bones, each bone
// taking the vertex from the bind pose (mesh space to bone space) to the bone's current world
// pose. Blend-shape weights (0-100 per shape of the mesh) morph the vertices first: a renderer
// with a weight set draws a morphed copy of its mesh, remade when a weight changes. `bakeMesh`
// writes the deformed mesh, in this renderer's local space, into a mesh.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace engine {

class Mesh;
class Transform;

enum class SkinQuality { Auto, Bone1, Bone2, Bone4 };

class SkinnedMeshRenderer : public Renderer {
  public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void setSharedMesh(Mesh* mesh);

    // The weight of the mesh's blend shape `index` (0 for an unknown index). Weights are not
    // limited here: callers keep them in their own ranges.
    float getBlendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);
    // The mesh drawn: the shared mesh, or its morphed copy while a blend-shape weight is set.
    Mesh* drawnMesh() const;

    // Bones in the order of the mesh's bind poses; missing bones (null) leave their weight on
    // this renderer's own transform.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    SkinQuality quality = SkinQuality::Auto;
    bool updateWhenOffscreen = false;
    bool skinnedMotionVectors = true;

    // The deformed mesh in this renderer's local space (vertices and normals; the other
    // attributes and the triangles are copied). Without bone weights the mesh is copied as is.
    void bakeMesh(Mesh& out) const;

    // Local bounds: the mesh's unless set; around the root bone when there is one.
    Bounds localBounds() const override;
    void setLocalBounds(const Bounds& b);
    Bounds bounds() const override;

  protected:
    void onDestroy() override;

  private:
    Ref<Mesh> mesh_;
    std::vector<float> blendWeights_;
    mutable Ref<Mesh> morphed_;
    mutable bool morphDirty_ = false;
    mutable std::uint32_t morphedFrom_ = 0;
    bool localBoundsSet_ = false;
    Bounds localBounds_;
};

}  // namespace engine
