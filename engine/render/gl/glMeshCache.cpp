#include "engine/render/gl/glMeshCache.h"

#include <epoxy/gl.h>

#include "engine/render/mesh.h"

namespace engine {
namespace {
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4
}

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : entries_) release(e);
}

void GlMeshCache::release(Entry& e) {
    if (e.vao) glDeleteVertexArrays(1, &e.vao);
    if (e.vbo) glDeleteBuffers(1, &e.vbo);
    if (e.ibo) glDeleteBuffers(1, &e.ibo);
    e.vao = e.vbo = e.ibo = 0;
}

const GlMeshCache::Entry* GlMeshCache::get(Mesh& mesh) {
    auto [it, added] = entries_.try_emplace(mesh.instanceId());
    Entry& e = it->second;
    if (added || e.revision != mesh.revision() || !e.owner) {
        e.owner = static_cast<Object*>(&mesh);
        e.revision = mesh.revision();
        upload(e, mesh);
    }
    return e.subMeshes.empty() ? nullptr : &e;
}

const GlMeshCache::Entry* GlMeshCache::uploadDynamic(Object& owner, const Mesh& mesh) {
    Entry& e = entries_[owner.instanceId()];
    e.owner = &owner;
    upload(e, mesh);
    return e.subMeshes.empty() ? nullptr : &e;
}

void GlMeshCache::upload(Entry& e, const Mesh& mesh) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    const size_t n = positions.size();
    const bool hasNormals = normals.size() == n, hasUV = uv.size() == n,
               hasColors = colors.size() == n;
    vertexScratch_.resize(n * kFloatsPerVertex);
    float* v = vertexScratch_.data();
    for (size_t i = 0; i < n; ++i, v += kFloatsPerVertex) {
        v[0] = positions[i].x, v[1] = positions[i].y, v[2] = positions[i].z;
        const Vector3 nn = hasNormals ? normals[i] : Vector3(0, 1, 0);
        v[3] = nn.x, v[4] = nn.y, v[5] = nn.z;
        v[6] = hasUV ? uv[i].x : 0.0f, v[7] = hasUV ? uv[i].y : 0.0f;
        const Color c = hasColors ? colors[i] : Color(1, 1, 1, 1);
        v[8] = c.r, v[9] = c.g, v[10] = c.b, v[11] = c.a;
    }
    indexScratch_.clear();
    e.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        SubMesh sub;
        sub.firstIndex = std::uint32_t(indexScratch_.size());
        for (int i : mesh.getTriangles(s))
            if (i >= 0 && size_t(i) < n) indexScratch_.push_back(std::uint32_t(i));
        // Whole triangles only.
        indexScratch_.resize(sub.firstIndex + (indexScratch_.size() - sub.firstIndex) / 3 * 3);
        sub.indexCount = std::uint32_t(indexScratch_.size()) - sub.firstIndex;
        e.subMeshes.push_back(sub);
    }
    if (indexScratch_.empty()) {
        e.subMeshes.clear();
        return;
    }
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)(6 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, (void*)(8 * sizeof(float)));
    } else {
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    }
    const size_t vertexBytes = vertexScratch_.size() * sizeof(float);
    const size_t indexBytes = indexScratch_.size() * sizeof(std::uint32_t);
    if (vertexBytes > e.vertexCapacity) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), vertexScratch_.data(),
                     GL_DYNAMIC_DRAW);
        e.vertexCapacity = vertexBytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertexBytes), vertexScratch_.data());
    }
    if (indexBytes > e.indexCapacity) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexBytes), indexScratch_.data(),
                     GL_DYNAMIC_DRAW);
        e.indexCapacity = indexBytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indexBytes), indexScratch_.data());
    }
    glBindVertexArray(0);
}

void GlMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.owner) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
