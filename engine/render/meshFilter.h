// Holds the mesh a mesh renderer draws. `sharedMesh` is the mesh as assigned; `mesh` gives this
// filter its own copy on first access (named "<name> Instance") so edits stay local, and the
// same copy afterwards.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
  public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other);
    // The filter's own mesh copy goes with it.
    void onDestroy() override;

    Mesh* sharedMesh() const { return shared_.get(); }
    void setSharedMesh(Mesh* mesh);
    Mesh* mesh();
    void setMesh(Mesh* mesh) { setSharedMesh(mesh); }

  private:
    Ref<Mesh> shared_;
    Ref<Mesh> instance_;
};

}  // namespace engine
