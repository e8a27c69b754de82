// GPU copies of meshes, keyed by the mesh's instance id: one vertex array with interleaved
// position, normal, uv and colour, and one index buffer holding every sub-mesh. An entry is
// uploaded again when the mesh's revision changes and freed once the mesh is destroyed.
// A mesh with a bone weight per vertex also carries each vertex's four bone indices and weights
// (attributes 12 and 13), so the skinned programs move it on the GPU from one upload. Skinned
// renderers the GPU cannot skin upload their CPU-deformed mesh under their own id
// (`uploadDynamic`). A mesh drawn with an outline also gets its shell's directions
// (attribute 14), once per upload.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh;
class Object;

class GlMeshCache {
  public:
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    struct Entry {
        Ref<Object> owner;
        std::uint32_t revision = 0;
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<SubMesh> subMeshes;
        bool boneWeights = false;  // attributes 12 and 13 hold bone indices and weights
        std::size_t vertexCapacity = 0, indexCapacity = 0;
        std::size_t vertexCount = 0;
        // Uploads so far; the outline's directions (attribute 14) were made at upload
        // `outlineUpload` (0: never).
        std::uint32_t uploads = 0, outlineUpload = 0;
        unsigned outlineVbo = 0;
    };

    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // The uploaded mesh (uploading it when new or changed); null for a mesh without triangles.
    const Entry* get(Mesh& mesh);
    // Uploads `mesh` under `owner`'s id whatever its revision (deformed meshes).
    const Entry* uploadDynamic(Object& owner, const Mesh& mesh);
    // Gives `entry` (uploaded from `mesh`, or from a deformed copy of it) the directions its
    // outline's shell pushes each vertex along, as attribute 14 of its vertex array, made once
    // per upload and only for meshes drawn with an outline. Leaves the vertex array bound.
    void attachOutlineDirections(const Entry& entry, const Mesh& mesh);
    // Frees the buffers of destroyed owners.
    void sweep();
    std::size_t size() const { return entries_.size(); }

  private:
    void upload(Entry& e, const Mesh& mesh);
    static void release(Entry& e);
    std::unordered_map<std::int32_t, Entry> entries_;
    std::vector<float> vertexScratch_;
    std::vector<std::uint32_t> indexScratch_;
    std::vector<Vector3> outlineScratch_;
};

}  // namespace engine
