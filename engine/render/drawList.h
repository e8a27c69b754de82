// The mesh draws of one camera, culled and sorted, without any GL: what the display backend
// submits. Opaque draws are grouped by material and then sorted front to back (fewer state
// changes, early depth rejection); transparent draws go back to front. Culling uses the
// renderer's world bounds, the camera's culling mask, frustum and layer cull distances
// (`Renderer::isVisibleFrom`).
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Component;
class Material;
class Mesh;
class Renderer;

struct DrawItem {
    Renderer* renderer = nullptr;
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    int subMesh = 0;
    bool skinned = false;
    bool transparent = false;
    float depth = 0.0f;  // view depth of the bounds' centre
    int order = 0;       // place in the list as built (ties of the sorts keep it)
};

class DrawList {
  public:
    // The mesh and skinned mesh renderers of the loaded scenes (active, enabled), creation order.
    static void gatherRenderers(std::vector<Renderer*>& out);
    // The same, through `scratch`, so a caller that keeps both vectors allocates only while
    // they grow.
    static void gatherRenderers(std::vector<Renderer*>& out, std::vector<Component*>& scratch);

    // Fills the lists for `camera` from `renderers`; allocates only while the lists grow.
    void build(const Camera& camera, const std::vector<Renderer*>& renderers);
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }
    // Renderers left out by culling in the last build.
    int culled() const { return culled_; }

  private:
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    int culled_ = 0;
};

}  // namespace engine
