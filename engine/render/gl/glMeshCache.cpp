/*
 * Turns meshes held in CPU arrays into GL buffers and hands out read-only entries to draw from.
 * Both get and uploadDynamic end in upload, which interleaves the vertices, joins the sub-meshes'
 * indices and fills the buffers; attachOutlineDirections then adds to an entry that upload has
 * already filled. The scratch vectors are shared by successive uploads, so their memory is reused.
 * Entry pointers survive later insertions into the map, but not a sweep that erases their entry.
 * The GL context must be current for uploads and for freeing, the destructor included.
 */
#include "engine/render/gl/glMeshCache.h"

#include <epoxy/gl.h>

#include <cstdint>

#include "engine/render/mesh.h"
#include "engine/render/outlineShell.h"

namespace engine {
namespace {
constexpr int kFloatsPerVertex = 12;         // position 3, normal 3, uv 2, colour 4
constexpr int kFloatsPerSkinnedVertex = 20;  // and bone indices 4, bone weights 4
static_assert(sizeof(Vector3) == 3 * sizeof(float), "outline directions are uploaded as vec3");
}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : entries_) release(e);
}

void GlMeshCache::release(Entry& e) {
    if (e.vao) glDeleteVertexArrays(1, &e.vao);
    if (e.vbo) glDeleteBuffers(1, &e.vbo);
    if (e.ibo) glDeleteBuffers(1, &e.ibo);
    if (e.outlineVbo) glDeleteBuffers(1, &e.outlineVbo);
    e.vao = e.vbo = e.ibo = e.outlineVbo = 0;
}

const GlMeshCache::Entry* GlMeshCache::get(Mesh& mesh) {
    auto [it, added] = entries_.try_emplace(mesh.instanceId());
    Entry& e = it->second;
    // The first request makes an entry even for a mesh without triangles, so such a mesh is not
    // read again until its revision changes. An empty owner means the entry was made for an object
    // since destroyed, so its contents are replaced.
    if (added || e.revision != mesh.revision() || !e.owner) {
        e.owner = static_cast<Object*>(&mesh);
        e.revision = mesh.revision();
        upload(e, mesh);
    }
    return e.subMeshes.empty() ? nullptr : &e;
}

// No revision is compared or stored, so each call uploads. A caller that wants one upload per
// frame has to remember the returned entry itself.
const GlMeshCache::Entry* GlMeshCache::uploadDynamic(Object& owner, const Mesh& mesh) {
    Entry& e = entries_[owner.instanceId()];
    e.owner = &owner;
    upload(e, mesh);
    return e.subMeshes.empty() ? nullptr : &e;
}

void GlMeshCache::attachOutlineDirections(const Entry& entry, const Mesh& mesh) {
    // The cache owns every entry; callers hold them read-only.
    Entry& e = const_cast<Entry&>(entry);
    if (!e.vao) return;
    glBindVertexArray(e.vao);
    // The directions are current when they were made at the present upload count. After a second
    // upload uploads is 2 while outlineUpload is still 1, so they are made again.
    if (e.outlineVbo && e.outlineUpload == e.uploads) return;
    outlineDirections(mesh, outlineScratch_);
    // A deformed copy has the mesh's vertices; anything else pushes nothing.
    outlineScratch_.resize(e.vertexCount, Vector3(0, 0, 0));
    if (!e.outlineVbo) glGenBuffers(1, &e.outlineVbo);
    glBindBuffer(GL_ARRAY_BUFFER, e.outlineVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(outlineScratch_.size() * sizeof(Vector3)),
                 outlineScratch_.data(), GL_STATIC_DRAW);
    // The pointer call takes its data from the array buffer bound at that moment, and both
    // settings are stored in the vertex array bound above.
    glEnableVertexAttribArray(14);
    glVertexAttribPointer(14, 3, GL_FLOAT, GL_FALSE, GLsizei(sizeof(Vector3)), nullptr);
    e.outlineUpload = e.uploads;
}

void GlMeshCache::upload(Entry& e, const Mesh& mesh) {
    ++e.uploads;
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    const size_t n = positions.size();
    e.vertexCount = n;
    const auto& weights = mesh.boneWeights();
    // An array is used only when it has exactly one element per vertex; otherwise the loop fills
    // in an upward normal, uv 0 or white. The test n > 0 keeps an empty mesh, whose 0 weights
    // match its 0 vertices, from counting as weighted.
    const bool hasNormals = normals.size() == n, hasUV = uv.size() == n,
               hasColors = colors.size() == n, hasWeights = n > 0 && weights.size() == n;
    const int stride = hasWeights ? kFloatsPerSkinnedVertex : kFloatsPerVertex;
    vertexScratch_.resize(n * size_t(stride));
    float* v = vertexScratch_.data();
    for (size_t i = 0; i < n; ++i, v += stride) {
        v[0] = positions[i].x, v[1] = positions[i].y, v[2] = positions[i].z;
        const Vector3 nn = hasNormals ? normals[i] : Vector3(0, 1, 0);
        v[3] = nn.x, v[4] = nn.y, v[5] = nn.z;
        v[6] = hasUV ? uv[i].x : 0.0f, v[7] = hasUV ? uv[i].y : 0.0f;
        const Color c = hasColors ? colors[i] : Color(1, 1, 1, 1);
        v[8] = c.r, v[9] = c.g, v[10] = c.b, v[11] = c.a;
        if (hasWeights) {
            const BoneWeight& w = weights[i];
            v[12] = float(w.boneIndex0), v[13] = float(w.boneIndex1);
            v[14] = float(w.boneIndex2), v[15] = float(w.boneIndex3);
            v[16] = w.weight0, v[17] = w.weight1, v[18] = w.weight2, v[19] = w.weight3;
        }
    }
    indexScratch_.clear();
    e.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        SubMesh sub;
        sub.firstIndex = std::uint32_t(indexScratch_.size());
        // Indices below 0 or not below n are left out, so a draw cannot fetch past the uploaded
        // vertices.
        for (int i : mesh.getTriangles(s))
            if (i >= 0 && size_t(i) < n) indexScratch_.push_back(std::uint32_t(i));
        // Whole triangles only.
        indexScratch_.resize(sub.firstIndex + (indexScratch_.size() - sub.firstIndex) / 3 * 3);
        sub.indexCount = std::uint32_t(indexScratch_.size()) - sub.firstIndex;
        // A sub-mesh without triangles is stored too, with count 0, so positions in this list
        // match the mesh's sub-mesh numbers.
        e.subMeshes.push_back(sub);
    }
    // Without any index no GL call is made, and buffers from an earlier upload stay for later use.
    // The emptied list is what makes get and uploadDynamic return null.
    if (indexScratch_.empty()) {
        e.subMeshes.clear();
        return;
    }
    // The layout is set when the buffers are made or when the mesh gains or loses weights.
    const bool layout = !e.vao || e.boneWeights != hasWeights;
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
    }
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    if (layout) {
        e.boneWeights = hasWeights;
        // The vertex array remembers its index buffer, so later uploads reach it by binding the
        // vertex array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei bytes = GLsizei(stride * sizeof(float));
        const int sizes[6] = {3, 3, 2, 4, 4, 4};
        const GLuint locations[6] = {0, 1, 2, 3, 12, 13};
        // The byte offsets run 0, 12, 24, 32 and, with weights, 48 and 64; the stride is 48 or 80
        // bytes. Attributes 12 and 13 are switched off without weights, as the shorter vertex has
        // no data for them.
        std::uintptr_t offset = 0;
        for (int a = 0; a < 6; ++a) {
            if (a >= 4 && !hasWeights) {
                glDisableVertexAttribArray(locations[a]);
                continue;
            }
            glEnableVertexAttribArray(locations[a]);
            glVertexAttribPointer(locations[a], sizes[a], GL_FLOAT, GL_FALSE, bytes, (void*)offset);
            offset += std::uintptr_t(sizes[a]) * sizeof(float);
        }
    }
    const size_t vertexBytes = vertexScratch_.size() * sizeof(float);
    const size_t indexBytes = indexScratch_.size() * sizeof(std::uint32_t);
    // Capacities only grow. A mesh going from 100 to 60 vertices without weights keeps its
    // 4800-byte store and fills 2880 bytes of it.
    if (vertexBytes > e.vertexCapacity) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), vertexScratch_.data(),
                     GL_DYNAMIC_DRAW);
        e.vertexCapacity = vertexBytes;
    } else {
        // Orphaned first, so draws still reading the old vertices do not stall the upload.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(e.vertexCapacity), nullptr, GL_DYNAMIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertexBytes), vertexScratch_.data());
    }
    if (indexBytes > e.indexCapacity) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexBytes), indexScratch_.data(),
                     GL_DYNAMIC_DRAW);
        e.indexCapacity = indexBytes;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(e.indexCapacity), nullptr,
                     GL_DYNAMIC_DRAW);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indexBytes), indexScratch_.data());
    }
    // Unbound so that an index buffer bound later does not replace the one stored in this vertex
    // array.
    glBindVertexArray(0);
}

void GlMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.owner) {
            // An Entry does not free its GL objects when destroyed, so release has to come before
            // erase.
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
