// A streamed triangle list in the overlay program's vertex layout: position, uv and colour per
// vertex (12 floats, normal slots left zero), built on the CPU and uploaded into one buffer that
// grows to the largest batch drawn and is reused after that. The line, particle and canvas
// passes all draw through it, and the debug lines as lines.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

class GlVertexStream {
  public:
    GlVertexStream() = default;
    GlVertexStream(const GlVertexStream&) = delete;
    GlVertexStream& operator=(const GlVertexStream&) = delete;
    ~GlVertexStream();

    // Creates the vertex array and buffer; needs a current GL context.
    void init();
    void vertex(Vector3 p, float u, float v, Color c);
    bool empty() const { return vertices_.empty(); }
    size_t vertexCount() const { return vertices_.size() / kFloats; }
    // Binds the vertex array (for the draws that follow).
    void bind() const;
    // Uploads the vertices added since the last draw and draws them as triangles, then starts
    // a new batch. Does nothing when the batch is empty.
    void draw();
    // The same, drawn as a list of one-pixel lines (two vertices each).
    void drawLines();
    // Uploads every vertex added since the last clear, for `drawRange` calls that follow.
    void upload();
    // Draws `count` uploaded vertices from `first` on as triangles.
    void drawRange(size_t first, size_t count) const;
    void clear() { vertices_.clear(); }

  private:
    void drawAs(unsigned mode);
    static constexpr size_t kFloats = 12;
    unsigned vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    std::vector<float> vertices_;
};

}  // namespace engine
