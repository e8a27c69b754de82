// The UI on top of the frame: every screen-space canvas (overlay, and camera canvases, which
// lay out in screen pixels too), lowest sortingOrder first, overlay canvases last. Each
// canvas's graphics draw in hierarchy order: images (colour, sprite texture, horizontal and
// vertical fill), raw images (texture and uv rectangle) and text (glyphs of the label's
// TrueTypeFont, or the system font, baked once per font and size; alignment in the rectangle,
// one line per '\n'). Canvas group alpha multiplies in.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/gl/glProgram.h"
#include "engine/ui/trueTypeFont.h"

namespace engine {

class Canvas;
class Graphic;
class GlTextureCache;
class Text;

class GlCanvasPass {
  public:
    GlCanvasPass() = default;
    GlCanvasPass(const GlCanvasPass&) = delete;
    GlCanvasPass& operator=(const GlCanvasPass&) = delete;
    ~GlCanvasPass();

    bool init(std::string& error);
    // Draws onto the bound screen target of `width` x `height`; returns the graphics drawn.
    int draw(int width, int height, GlTextureCache& textures);

  private:
    struct FontAtlas {
        TrueTypeFont::Atlas atlas;
        unsigned texture = 0;
    };
    void quad(Vector3 p0, Vector3 p1, float u0, float v0, float u1, float v1, Color c);
    void flush(unsigned texture, int mode);
    void text(const Text& label, const std::array<Vector3, 4>& corners, Color color);
    FontAtlas* atlasFor(const TrueTypeFont& font, int size);

    GlProgram program_;
    int matrix_ = -1, textured_ = -1;
    unsigned vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    std::vector<float> vertices_;
    std::map<std::pair<int, int>, std::unique_ptr<FontAtlas>> atlases_;  // (font id, size)
};

}  // namespace engine
