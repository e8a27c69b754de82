// The UI: screen-space canvases on top of the frame (overlay, and camera canvases, which lay out
// in screen pixels too), and world-space canvases inside each camera's view, after its
// transparent objects, depth-tested against the scene. Graphics draw in the order the click test
// reads from the front (uiDrawOrder.h), so a nested canvas with its own sorting order (an open
// drop-down's list) lies over the canvases and rows of a lower order: images (colour, sprite
// texture; filled images as the fan of ImageFill, so horizontal, vertical and radial fills), raw
// images (texture and uv rectangle: a picture or a render texture a camera draws into, through
// `textureOf`) and text, each in its drawn colour (its selectable's tint
// and its canvas groups' alpha multiplied in, so a chosen or pressed button shows as such).
//
// Text: laid out by TextLayout (its lines wrapped, cut or fitted to the label's rectangle as its
// settings say), with glyphs of the label's font (Text::drawnFont) baked per font and pixel
// size into an atlas that starts with ASCII and Latin-1 and grows with every other character a
// label shows; pens advance by the font's measured advances, so a label is exactly as wide as
// the layout measured it, and a focused input field's caret and selection sit at measured character
// positions. Screen-space graphics are clipped to the rectangles of the Mask and RectMask2D
// components above them (a scissor rectangle: masks clip by rectangle, not by the mask
// sprite's shape), and a RectMask2D with a softness fades them out inside its edges; a Mask
// with showMaskGraphic off hides its own graphic.
#pragma once

#include <algorithm>
#include <utility>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/gl/glProgram.h"
#include "engine/render/gl/glVertexStream.h"
#include "engine/ui/textLayout.h"
#include "engine/ui/trueTypeFont.h"
#include "engine/ui/uiDrawOrder.h"

namespace engine {

class Camera;
class Canvas;
class Component;
class Graphic;
class GlTextureCache;
class InputField;
class Text;
class Texture;

class GlCanvasPass {
  public:
    GlCanvasPass() = default;
    GlCanvasPass(const GlCanvasPass&) = delete;
    GlCanvasPass& operator=(const GlCanvasPass&) = delete;
    ~GlCanvasPass();

    bool init(std::string& error);
    // The GL texture of any texture a raw image shows (render textures among them); without
    // it, raw images show pictures only.
    std::function<unsigned(Texture&)> textureOf;
    // Draws the screen-space canvases onto the bound screen target of `width` x `height`;
    // returns the graphics drawn.
    int draw(int width, int height, GlTextureCache& textures);
    // Draws the world-space canvases that `camera` sees into its bound viewport.
    int drawWorld(const Camera& camera, const Matrix4x4& viewProj, GlTextureCache& textures);

    // Maps a graphic's rectangle units (0..width, 0..height from its bottom left) to the world.
    struct Plane {
        Vector3 origin, ex, ey;
        Vector3 at(float x, float y) const { return origin + ex * x + ey * y; }
    };

  private:
    struct FontAtlas {
        TrueTypeFont::Atlas atlas;
        std::set<std::uint32_t> wanted;
        unsigned texture = 0;
    };
    int drawCanvases(const std::vector<Canvas*>& canvases, bool screenSpace,
                     GlTextureCache& textures);
    void quad(const Plane& plane, float x0, float y0, float x1, float y1, float u0, float v0,
              float u1, float v1, Color c);
    // Closes the vertices added since the last call as a run drawn with `texture` in `mode`
    // under the current clip; runs are drawn together by `submit`, one upload for all.
    void flush(unsigned texture, int mode);
    // Draws the runs waiting, in order, and starts afresh.
    void submit();

  public:
    // Draw calls made since the last call (runs of graphics that share a texture, a mode and a
    // clip are one draw).
    int takeDrawCalls() { return std::exchange(drawCalls_, 0); }

  private:
    // The clip of the graphics that follow: left as the pass found it (world-space canvases),
    // off, or this rectangle.
    void clipNone() { clip_ = Clip{}; }
    void clipOff() { clip_ = Clip{1, {}}; }
    // `soft` and `fade`: the rectangle inside whose edges graphics fade out, and the widths of
    // the fade in pixels (zero: no fade).
    void clipTo(int x, int y, int w, int h, const Rect& soft, Vector2 fade) {
        clip_ = Clip{
            2, {x, y, w, h}, {soft.xMin(), soft.yMin(), soft.xMax(), soft.yMax(), fade.x, fade.y}};
        if (fade.x <= 0 && fade.y <= 0) std::fill(clip_.soft, clip_.soft + 6, 0.0f);
    }
    // Replaces the bound target under the plane's rectangle by a blur of what it shows.
    void blurBehind(const Plane& plane, float width, float height, float radius);
    void text(const Text& label, const Plane& plane, Rect rect, float pixelScale, Color color,
              const InputField* editing);
    FontAtlas* atlasFor(const TrueTypeFont& font, int size, const std::u32string& chars);
    bool upload(const TrueTypeFont& font, int size, FontAtlas& slot);

    GlProgram program_, blur_;
    int matrix_ = -1, textured_ = -1, blurMatrix_ = -1, radius_ = -1, softRect_ = -1,
        softness_ = -1;
    Matrix4x4 matrixNow_;  // the pass's current matrix, for the blur program
    // The copy of the target that backdrop blurs read, made again when the target's size changes.
    unsigned grab_ = 0;
    int grabWidth_ = 0, grabHeight_ = 0;
    GlVertexStream stream_;
    std::vector<Vector2> fan_;  // a filled image's shape, kept between draws
    struct Clip {
        int mode = 0;  // 0 as the pass found it, 1 off, 2 the rectangle
        int rect[4] = {0, 0, 0, 0};
        float soft[6] = {0, 0, 0, 0, 0, 0};  // the fading rectangle (x0, y0, x1, y1) and widths
        bool operator==(const Clip& o) const {
            return mode == o.mode && (mode != 2 || (std::equal(rect, rect + 4, o.rect) &&
                                                    std::equal(soft, soft + 6, o.soft)));
        }
    };
    struct Run {
        size_t end;  // vertex count at the run's end
        unsigned texture;
        int mode;
        Clip clip;
    };
    Clip clip_;
    std::vector<Run> runs_;
    int drawCalls_ = 0;
    std::map<std::pair<int, int>, std::unique_ptr<FontAtlas>> atlases_;  // (font id, size)
    // Per-frame working lists, kept so that frames reuse their storage.
    struct Placed {
        size_t first, count;  // the graphic's path in placeData_
        Graphic* graphic;
        Canvas* root;
        UiDrawKey key;
    };
    std::vector<Component*> found_;
    std::vector<int> placeData_;
    std::vector<Placed> placed_;
    std::vector<Canvas*> canvases_;
    std::vector<std::pair<const Text*, const InputField*>> editing_;
    // Each label's characters, decoded again only when its text changes.
    struct Decoded {
        std::string source;
        std::u32string chars;
    };
    std::unordered_map<const Text*, Decoded> decoded_;
    struct Line {
        size_t first = 0, count = 0;
        float baseline = 0;
        std::vector<float> pen;  // count + 1 entries
    };
    std::vector<Line> lines_;
    TextLayout layout_;
};

}  // namespace engine
