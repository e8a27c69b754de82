#include "engine/render/gl/glInstanceBuffer.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace engine {

GlInstanceBuffer::~GlInstanceBuffer() {
    for (unsigned& vbo : vbos_)
        if (vbo) glDeleteBuffers(1, &vbo);
}

size_t GlInstanceBuffer::add(const Matrix4x4& model, bool receiveShadows) {
    const size_t index = size();
    data_.insert(data_.end(), model.m, model.m + 16);
    data_[index * kFloats + 3] = receiveShadows ? 1.0f : 0.0f;
    // Normals take the inverse transpose of the upper 3 x 3: its cofactors over the determinant
    // (only the determinant's sign matters; shading normalises).
    const float* m = model.m;
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6],
                i = m[10];
    const float cof[9] = {e * i - f * h,    -(d * i - f * g), d * h - e * g,
                          -(b * i - c * h), a * i - c * g,    -(a * h - b * g),
                          b * f - c * e,    -(a * f - c * d), a * e - b * d};
    const float det = a * cof[0] + b * cof[1] + c * cof[2];
    const float k = det < 0 ? -1.0f : 1.0f;
    // Row j of the normal matrix holds the cofactors of row j; attributes take columns.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) data_.push_back(cof[row * 3 + col] * k);
    return index;
}

void GlInstanceBuffer::upload() {
    current_ = (current_ + 1) % kRing;
    unsigned& vbo = vbos_[current_];
    if (!vbo) glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const size_t bytes = data_.size() * sizeof(float);
    size_t& capacity = capacities_[current_];
    // A fresh store each upload (the driver need not wait for draws that read the old one).
    if (bytes > capacity) capacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data_.data());
}

void GlInstanceBuffer::bind(size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, vbos_[current_]);
    const GLsizei stride = kFloats * sizeof(float);
    const std::uintptr_t base = first * stride;
    for (int col = 0; col < 4; ++col) {
        glEnableVertexAttribArray(GLuint(4 + col));
        glVertexAttribPointer(GLuint(4 + col), 4, GL_FLOAT, GL_FALSE, stride,
                              (void*)(base + std::uintptr_t(col) * 4 * sizeof(float)));
        glVertexAttribDivisor(GLuint(4 + col), 1);
    }
    for (int col = 0; col < 3; ++col) {
        glEnableVertexAttribArray(GLuint(8 + col));
        glVertexAttribPointer(GLuint(8 + col), 3, GL_FLOAT, GL_FALSE, stride,
                              (void*)(base + (16 + std::uintptr_t(col) * 3) * sizeof(float)));
        glVertexAttribDivisor(GLuint(8 + col), 1);
    }
}

}  // namespace engine
