// Draws a mesh deformed by bones: each vertex follows its (up to four) weighted bones, each bone
// taking the vertex from the bind pose (mesh space to bone space) to the bone's current world
// pose. `bakeMesh` writes that deformed mesh, in this renderer's local space, into a mesh.
#pragma once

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
    void setSharedMesh(Mesh* mesh) { mesh_ = mesh; }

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

  private:
    Ref<Mesh> mesh_;
    bool localBoundsSet_ = false;
    Bounds localBounds_;
};

}  // namespace engine
