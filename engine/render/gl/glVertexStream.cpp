/*
 * Collects vertices in CPU memory and sends them to one GL buffer, either as a whole batch that is
 * drawn and cleared, or by `upload` followed by several `drawRange` calls and a `clear`. `init`
 * must run first, and `bind` must precede the draws, since no draw binds the vertex array itself.
 */
#include "engine/render/gl/glVertexStream.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

GlVertexStream::~GlVertexStream() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

void GlVertexStream::init() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The stride is 12 * 4 = 48 bytes: position at byte 0, uv at 24 and colour at 32. `vertex`
    // must write its floats in this same order.
    const GLsizei stride = GLsizei(kFloats * sizeof(float));
    glEnableVertexAttribArray(0);  // position
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(2);  // uv
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)(6 * sizeof(float)));
    glEnableVertexAttribArray(3);  // colour
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, (void*)(8 * sizeof(float)));
    glBindVertexArray(0);
}

void GlVertexStream::vertex(Vector3 p, float u, float v, Color c) {
    const float vert[kFloats] = {p.x, p.y, p.z, 0, 0, 0, u, v, c.r, c.g, c.b, c.a};
    vertices_.insert(vertices_.end(), vert, vert + kFloats);
}

void GlVertexStream::bind() const {
    glBindVertexArray(vao_);
}

void GlVertexStream::draw() {
    drawAs(GL_TRIANGLES);
}

void GlVertexStream::drawLines() {
    drawAs(GL_LINES);
}

void GlVertexStream::drawAs(unsigned mode) {
    if (vertices_.empty()) return;
    upload();
    glDrawArrays(GLenum(mode), 0, GLsizei(vertexCount()));
    vertices_.clear();
}

void GlVertexStream::upload() {
    if (vertices_.empty()) return;
    // The array buffer binding is not part of the vertex array, so `bind` does not restore it.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(float);
    // A fresh store for every batch: writing over the one the previous batch still reads
    // would make the driver finish that batch first (one stall per UI texture change).
    capacity_ = std::max(capacity_, bytes);
    // After a 100-vertex batch, one of 10 still allocates 4800 bytes but fills only the first 480.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());
}

void GlVertexStream::drawRange(size_t first, size_t count) const {
    // `first` and `count` are in vertices, not floats, and the batch stays in place for further
    // ranges.
    if (count) glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
}

}  // namespace engine
