#include "engine/render/meshFilter.h"

#include "engine/core/engine.h"
#include "engine/render/mesh.h"

namespace engine {

// A copy shares the meshes as assigned; an instance made by the original stays the original's
// (the copy makes its own on first access).
MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), shared_(other.shared_) {}

void MeshFilter::onDestroy() {
    if (Engine* e = Engine::current(); e && instance_) e->destroyAsset(*instance_.get());
}

void MeshFilter::setSharedMesh(Mesh* mesh) {
    shared_ = mesh;
    if (!(instance_ == shared_)) instance_ = nullptr;
}

Mesh* MeshFilter::mesh() {
    if (instance_ && instance_ == shared_) return instance_.get();
    if (!shared_) return nullptr;
    Mesh* copy = Mesh::create(*shared_);
    if (!copy) return shared_.get();
    copy->setName(shared_->name() + " Instance");
    instance_ = copy;
    shared_ = copy;
    return copy;
}

}  // namespace engine
