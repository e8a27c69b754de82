/*
 * Draws UI canvases with OpenGL: text, images and raw images become textured quads, clipped by
 * masks and drawn in UI order. draw handles canvases laid out in screen pixels, drawWorld those
 * standing in the scene; both pick root canvases, set the GL state and call drawCanvases. There
 * vertices gather in one stream, flush marks where a run of equal texture, mode and clip ends, and
 * submit sends the runs to GL in order. Code about to change what waiting runs depend on, such as
 * a glyph atlas, must submit first. init must succeed before anything is drawn.
 */
#include "engine/render/gl/glCanvasPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/backdropBlur.h"
#include "engine/render/camera.h"
#include "engine/render/gl/glSampling.h"
#include "engine/render/gl/glTextureCache.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2D.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/imageFill.h"
#include "engine/ui/inputField.h"
#include "engine/ui/mask.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectMask2D.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/uiDrawOrder.h"
#include "engine/ui/utf8Text.h"

namespace engine {
namespace {
// Characters every atlas holds from the start: printable ASCII and Latin-1.
std::set<std::uint32_t> startingCharacters() {
    // The control codes 127 to 159 are left out; 0xFFFD is the Unicode replacement character.
    std::set<std::uint32_t> set;
    for (std::uint32_t cp = 32; cp < 127; ++cp) set.insert(cp);
    for (std::uint32_t cp = 160; cp < 256; ++cp) set.insert(cp);
    set.insert(0xFFFD);
    return set;
}
// An atlas stops growing here; characters beyond it advance the pen but are not drawn.
constexpr size_t kMaxAtlasCharacters = 4096;

// The graphic's clip rectangle in screen pixels: the intersection of the rectangles of the
// enabled masks between it and its root canvas. False when nothing clips it. `soft` is the
// rectangle of the nearest mask with a softness, and `fade` that softness in pixels (zero when
// no mask above has one).
bool clipRect(const Graphic& g, const Canvas& root, Rect& clip, Rect& soft, Vector2& fade) {
    // The outputs are only partly written: clip when the result is true, soft only along with a
    // fade.
    fade = Vector2(0, 0);
    bool clipped = false;
    // The walk starts at the graphic itself, so a mask on the same object clips it too.
    for (const Transform* t = &g.transform(); t; t = t->parent()) {
        const SceneObject& o = t->sceneObject();
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        const Mask* mask = o.getComponent<Mask>();
        const RectMask2D* mask2D = o.getComponent<RectMask2D>();
        const bool byMask = mask && mask->enabled(), byRect = mask2D && mask2D->enabled();
        if (rt && (byMask || byRect)) {
            // Both kinds of mask clip to the axis-aligned box around their corners, so a rotated
            // mask clips to its enclosing box.
            const auto c = rt->worldCorners();
            float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
            for (const Vector3& p : c) {
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            if (byRect) {
                const float w = rt->rect().width;
                // Padding is in the mask's own units: a mask 100 units wide that covers 200 pixels
                // has scale 2, so a padding of 5 moves an edge by 10 pixels.
                const float scale = w > 0 ? (x1 - x0) / w : 1;
                const Vector4 pad = mask2D->padding;
                x0 += pad.x * scale, y0 += pad.y * scale, x1 -= pad.z * scale, y1 -= pad.w * scale;
            }
            // Padding larger than the mask would turn the rectangle inside out; the max leaves it
            // with zero size instead.
            const Rect r = Rect::fromMinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
            // The fade is for what lies below the mask, not the mask's own graphic.
            if (byRect && t != &g.transform() && fade.x <= 0 && fade.y <= 0 &&
                (mask2D->softness.x > 0 || mask2D->softness.y > 0)) {
                const float w = rt->rect().width, h = rt->rect().height;
                fade = Vector2(std::max(0.0f, mask2D->softness.x) * (w > 0 ? r.width / w : 1),
                               std::max(0.0f, mask2D->softness.y) * (h > 0 ? r.height / h : 1));
                soft = r;
            }
            // The first mask sets the rectangle and later ones shrink it: x from 0 to 100 met by
            // 60 to 200 leaves 60 to 100.
            clip = clipped ? Rect::fromMinMax(
                                 std::max(clip.xMin(), r.xMin()), std::max(clip.yMin(), r.yMin()),
                                 std::min(clip.xMax(), r.xMax()), std::min(clip.yMax(), r.yMax()))
                           : r;
            // Masks that do not overlap give a negative size. Zero is kept instead, which the
            // caller reads as fully clipped and skips.
            if (clip.width < 0 || clip.height < 0) clip = Rect(clip.x, clip.y, 0, 0);
            clipped = true;
        }
        // Checked after the masks, so one on the root canvas itself still counts.
        if (&o == &root.sceneObject()) break;
    }
    return clipped;
}

// A graphic whose own Mask hides it.
bool hiddenMaskGraphic(const Graphic& g) {
    // Only the drawing is suppressed: clipRect reads the mask itself, so the children stay
    // clipped.
    const Mask* mask = g.sceneObject().getComponent<Mask>();
    return mask && mask->enabled() && !mask->showMaskGraphic;
}

void collect(const std::type_info& type, Engine::ClassTest test, std::vector<Component*>& out) {
    // Emptied even without an engine, so a caller reusing the vector does not see the results of
    // its last query.
    out.clear();
    if (Engine* e = Engine::current()) e->collectComponents(type, test, false, out);
}

}  // namespace

GlCanvasPass::~GlCanvasPass() {
    // Deleting textures needs the GL context to be current. Those handed out by the texture cache
    // are not deleted here.
    for (auto& [key, a] : atlases_)
        if (a->texture) glDeleteTextures(1, &a->texture);
    if (grab_) glDeleteTextures(1, &grab_);
}

bool GlCanvasPass::init(std::string& error) {
    if (!program_.buildBuiltIn("overlay", error)) return false;
    matrix_ = program_.uniform("uMatrix");
    textured_ = program_.uniform("uTextured");
    softRect_ = program_.uniform("uSoftRect");
    softness_ = program_.uniform("uSoftness");
    if (!blur_.buildBuiltIn("overlay blur", error)) return false;
    blurMatrix_ = blur_.uniform("uMatrix");
    radius_ = blur_.uniform("uRadius");
    // glUniform1i acts on the program in use, so each program is made current before its sampler
    // is set. Unit 0 is where submit and blurBehind bind their textures.
    glUseProgram(blur_.id());
    glUniform1i(blur_.uniform("uTex"), 0);
    glUseProgram(program_.id());
    glUniform1i(program_.uniform("uTex"), 0);
    stream_.init();
    return true;
}

// The quad from (x0, y0) to (x1, y1) of the plane, uv v running upward.
void GlCanvasPass::quad(const Plane& plane, float x0, float y0, float x1, float y1, float u0,
                        float v0, float u1, float v1, Color c) {
    const Vector3 a = plane.at(x0, y0), b = plane.at(x0, y1), d = plane.at(x1, y1),
                  e = plane.at(x1, y0);
    stream_.vertex(a, u0, v0, c), stream_.vertex(b, u0, v1, c), stream_.vertex(d, u1, v1, c);
    stream_.vertex(a, u0, v0, c), stream_.vertex(d, u1, v1, c), stream_.vertex(e, u1, v0, c);
}

// Closes the vertices added since the last flush into a run with this texture, this mode and the
// clip in force now. It must therefore be called before the next graphic changes the clip. Ten
// images in a row with one texture and one clip end as a single run and one draw call.
void GlCanvasPass::flush(unsigned texture, int mode) {
    const size_t end = stream_.vertexCount();
    const size_t start = runs_.empty() ? 0 : runs_.back().end;
    // Nothing was added, for example for a label of spaces, so no empty run is made.
    if (end == start) return;
    if (!runs_.empty() && runs_.back().texture == texture && runs_.back().mode == mode &&
        runs_.back().clip == clip_) {
        runs_.back().end = end;
        return;
    }
    runs_.push_back(Run{end, texture, mode, clip_});
}

// Draws the waiting runs and empties both runs and stream. It sets uniforms of the overlay
// program, which must be in use, and changes GL state just where a run differs from the one
// before.
void GlCanvasPass::submit() {
    if (runs_.empty()) {
        stream_.clear();
        return;
    }
    stream_.upload();
    size_t first = 0;
    // The -1 and the flags make the first run set its values whatever GL holds from earlier calls.
    int textured = -1;
    unsigned bound = 0;
    bool anyBound = false, anySoft = false;
    float soft[6] = {0, 0, 0, 0, 0, 0};
    for (const Run& run : runs_) {
        // Any mode other than 1 or 2 leaves the scissor as it stands.
        if (run.clip.mode == 1) {
            glDisable(GL_SCISSOR_TEST);
        } else if (run.clip.mode == 2) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(run.clip.rect[0], run.clip.rect[1], run.clip.rect[2], run.clip.rect[3]);
        }
        if (!anySoft || !std::equal(run.clip.soft, run.clip.soft + 6, soft)) {
            std::copy(run.clip.soft, run.clip.soft + 6, soft);
            glUniform4f(softRect_, soft[0], soft[1], soft[2], soft[3]);
            glUniform2f(softness_, soft[4], soft[5]);
            anySoft = true;
        }
        if (run.mode != textured) glUniform1i(textured_, textured = run.mode);
        if (!anyBound || run.texture != bound) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, bound = run.texture);
            anyBound = true;
        }
        // A run stores only its end, so it starts where the last one stopped: ends of 6 and 18
        // draw vertices 0 to 5 and 6 to 17.
        stream_.drawRange(first, run.end - first);
        ++drawCalls_;
        first = run.end;
    }
    runs_.clear();
    stream_.clear();
}

void GlCanvasPass::blurBehind(const Plane& plane, float width, float height, float radius) {
    // Everything before it is drawn first: the copy must see it.
    submit();
    // The blur is drawn directly and not through submit, so the graphic's clip has to be applied
    // here.
    if (clip_.mode == 1) {
        glDisable(GL_SCISSOR_TEST);
    } else if (clip_.mode == 2) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(clip_.rect[0], clip_.rect[1], clip_.rect[2], clip_.rect[3]);
    }
    GLint view[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, view);
    if (view[2] <= 0 || view[3] <= 0) return;
    if (!grab_) glGenTextures(1, &grab_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, grab_);
    // Storage is made again only when the viewport size changes; otherwise the copy below
    // overwrites the old picture.
    if (grabWidth_ != view[2] || grabHeight_ != view[3]) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, view[2], view[3], 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        setLinearClampedSampling();
        grabWidth_ = view[2];
        grabHeight_ = view[3];
    }
    // Everything drawn before this graphic, the scene and the canvases under it included.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, view[0], view[1], view[2], view[3]);
    glUseProgram(blur_.id());
    // Uniforms belong to a program, so the matrix given to the overlay program must be set again
    // for this one.
    glUniformMatrix4fv(blurMatrix_, 1, GL_FALSE, matrixNow_.m);
    // The radius is in rectangle units; the length of the plane's x axis turns it into screen
    // pixels, so 4 units at 2 pixels each give 8.
    glUniform1f(radius_, radius * plane.ex.magnitude());
    quad(plane, 0, 0, width, height, 0, 0, 1, 1, Color(1, 1, 1, 1));
    if (!stream_.empty()) stream_.draw(), ++drawCalls_;
    // submit and the graphics that follow expect the overlay program to be in use.
    glUseProgram(program_.id());
    runs_.clear();
}

bool GlCanvasPass::upload(const TrueTypeFont& font, int size, FontAtlas& slot) {
    const std::vector<std::uint32_t> wanted(slot.wanted.begin(), slot.wanted.end());
    // A failed bake returns before GL is touched, so an existing texture keeps its contents.
    if (!font.bakeGlyphs(float(size), wanted, slot.atlas)) return false;
    if (!slot.texture) glGenTextures(1, &slot.texture);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    // Coverage is one byte per texel with unpadded rows. GL's default alignment of 4 would skew an
    // atlas whose width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, slot.atlas.width, slot.atlas.height, 0, GL_RED,
                 GL_UNSIGNED_BYTE, slot.atlas.coverage.data());
    setLinearClampedSampling();
    return true;
}

// The atlas of `font` at `size`, baked again (once) when `chars` holds characters it lacks.
GlCanvasPass::FontAtlas* GlCanvasPass::atlasFor(const TrueTypeFont& font, int size,
                                                const std::u32string& chars) {
    // Atlases are kept per font and baked size: one font shown at 20 and at 40 pixels has two.
    auto& slot = atlases_[{font.instanceId(), size}];
    bool bake = false;
    if (!slot) {
        slot = std::make_unique<FontAtlas>();
        slot->wanted = startingCharacters();
        bake = true;
    }
    // Control characters such as line breaks get no glyph. insert reports true only for a new
    // character, so text whose characters are all known costs no bake.
    for (char32_t c : chars) {
        if (c < 32 || slot->wanted.size() >= kMaxAtlasCharacters) continue;
        if (slot->wanted.insert(std::uint32_t(c)).second) bake = true;
    }
    // The runs waiting may use this atlas as it stands: they are drawn before it changes.
    if (bake) submit();
    if (bake && !upload(font, size, *slot)) return nullptr;
    // There is no texture when the first bake failed and nothing new has been asked for since; the
    // label's glyphs are then left out.
    return slot->texture ? slot.get() : nullptr;
}

// Lays the label out in its rectangle's units (rect: its rectangle, plane: those units in the
// world) and draws it; with `editing`, the field's selection behind the glyphs and its caret
// in front. `pixelScale` is pixels per unit, so glyphs are baked at the size they appear.
void GlCanvasPass::text(const Text& label, const Plane& plane, Rect rect, float pixelScale,
                        Color color, const InputField* editing) {
    const TrueTypeFont* font = label.drawnFont();
    if (!font) return;
    if (decoded_.size() > 4096) decoded_.clear();  // labels come and go; start afresh
    // The cache is keyed by the label's address and checked against its text, so decoding is
    // repeated only when the text differs.
    Decoded& cached = decoded_[&label];
    if (cached.source != label.text || (cached.chars.empty() && !label.text.empty())) {
        cached.source = label.text;
        cached.chars = Utf8Text::decode(label.text);
    }
    const std::u32string& all = cached.chars;
    // The lines, their size and their places in the rectangle's units, as the label's settings
    // say; then the pen before each character (the lines' storage is kept from label to label).
    TextLayout::Settings settings = TextLayout::settingsOf(label);
    settings.font = font;
    layout_.layout(settings, all, rect.width, rect.height);
    const float size = layout_.fontSize;
    // Glyphs are baked at whole sizes from 1 to 256 pixels. Size 14 at 1.5 pixels per unit bakes
    // at 21, and toUnits is 14 / 21; a label that needs 400 pixels stretches the 256 atlas.
    const int bakeSize = std::clamp(int(std::lround(size * pixelScale)), 1, 256);
    // Fetched before this label adds any vertices, because atlasFor may submit, and that empties
    // the stream.
    FontAtlas* a = all.empty() || layout_.lines.empty() ? nullptr : atlasFor(*font, bakeSize, all);
    const float toUnits = size / float(bakeSize);  // rectangle units per atlas pixel

    const size_t lineCount = layout_.lines.size();
    // The vector never shrinks, so the pen storage is reused. Entries past lineCount may belong to
    // an earlier label, which is why the span below stops there.
    if (lines_.size() < lineCount) lines_.resize(lineCount);
    for (size_t i = 0; i < lineCount; ++i) {
        const TextLayout::Line& laid = layout_.lines[i];
        Line& line = lines_[i];
        line.first = laid.first, line.count = laid.count, line.baseline = laid.baseline;
        line.pen.clear();
        float x = laid.x;
        // The pen holds one entry more than the line has characters: advances of 5 and 7 from x =
        // 10 give 10, 15, 22. The last is the place of a caret at the line's end.
        line.pen.push_back(x);
        for (size_t k = 0; k < line.count; ++k)
            line.pen.push_back(x += font->advance(all[line.first + k], size));
    }
    const std::span<Line> lines(lines_.data(), lineCount);
    const float lineHeight = layout_.lineHeight;
    // The line and pen of character index `at` (0..size); false when no line is shown.
    auto place = [&](int at, float& x, float& baseline) {
        if (lines.empty()) return false;
        for (const Line& line : lines)
            if (size_t(at) <= line.first + line.count) {
                const size_t k = size_t(at) > line.first ? size_t(at) - line.first : 0;
                x = line.pen[k], baseline = line.baseline;
                return true;
            }
        // An index past the last laid-out line is held at that line's end.
        x = lines.back().pen.back(), baseline = lines.back().baseline;
        return true;
    };
    // The part of a line below its baseline: height 20 and ascent 15 give 5, so selection and
    // caret reach from 5 below to 15 above.
    const float descent = lineHeight - layout_.ascent;

    if (editing && editing->selectionAnchorPosition() != editing->selectionFocusPosition()) {
        // The selection may have been made in either direction, so its ends are put in order
        // first.
        const int from =
            std::min(editing->selectionAnchorPosition(), editing->selectionFocusPosition());
        const int to =
            std::max(editing->selectionAnchorPosition(), editing->selectionFocusPosition());
        for (const Line& line : lines) {
            const int lineFrom = int(line.first), lineTo = int(line.first + line.count);
            // The selection is cut to each line: 3 to 12 on a line holding 10 to 20 gives 10 to
            // 12, pens 0 to 2 of that line.
            const int s0 = std::max(from, lineFrom), s1 = std::min(to, lineTo);
            if (s0 >= s1) continue;
            quad(plane, line.pen[size_t(s0 - lineFrom)], line.baseline - descent,
                 line.pen[size_t(s1 - lineFrom)], line.baseline - descent + lineHeight, 0, 0, 1, 1,
                 editing->selectionColor);
        }
        // Runs are drawn in the order they are flushed, so flushing here keeps the selection
        // behind the glyphs.
        flush(0, 0);
    }
    if (a) {
        for (const Line& line : lines)
            for (size_t k = 0; k < line.count; ++k) {
                const auto* g = a->atlas.find(std::uint32_t(all[line.first + k]));
                // A character missing from the atlas, or one without width such as a space, draws
                // nothing; the pen has already moved past it.
                if (!g || g->x1 <= g->x0) continue;
                const float x = line.pen[k];
                // Glyph boxes measure y downward from the baseline while the plane's y runs up,
                // hence the subtractions and the swapped v values.
                quad(plane, x + g->x0 * toUnits, line.baseline - g->y1 * toUnits,
                     x + g->x1 * toUnits, line.baseline - g->y0 * toUnits, g->u0, g->v1, g->u1,
                     g->v0, color);
            }
        flush(a->texture, 2);
    }
    float x = 0, baseline = 0;
    // The caret does not depend on the atlas, so an empty field shows it as long as the layout
    // yields a line.
    if (editing && editing->caretVisible() && place(editing->caretPosition(), x, baseline)) {
        const Color caret = editing->customCaretColor ? editing->caretColor : color;
        quad(plane, x, baseline - descent, x + editing->caretWidth, baseline - descent + lineHeight,
             0, 0, 1, 1, caret);
        flush(0, 0);
    }
}

// Works in three steps: record the graphics under the given root canvases, sort them into UI
// order, then draw each by its type. The result counts the graphics that reached drawing; one that
// shows nothing but a blur is not counted. The caller must have set the program, matrix and blend
// state.
int GlCanvasPass::drawCanvases(const std::vector<Canvas*>& canvases, bool screenSpace,
                               GlTextureCache& textures) {
    collect(typeid(Graphic), &detail::isA<Graphic>, found_);
    placeData_.clear();
    placed_.clear();
    for (Component* c : found_) {
        auto* g = static_cast<Graphic*>(c);
        Canvas* root = g->canvas() ? g->canvas()->rootCanvas() : nullptr;
        if (!root || std::find(canvases.begin(), canvases.end(), root) == canvases.end()) continue;
        // Paths differ in length and share one vector, so each is kept as offset and count: paths
        // of 3 and 2 entries start at 0 and 3. Pointers would break when the vector grows.
        const size_t first = placeData_.size();
        appendUiDrawPath(g->transform(), *root, placeData_);
        placed_.push_back(
            Placed{first, placeData_.size() - first, g, root, uiDrawKeyOf(*g, *root)});
    }
    // In the order the click test reads from the front (equal places in creation order).
    const std::vector<int>& places = placeData_;
    std::sort(placed_.begin(), placed_.end(), [&](const Placed& a, const Placed& b) {
        const auto pa = std::span(places).subspan(a.first, a.count);
        const auto pb = std::span(places).subspan(b.first, b.count);
        // Both directions are asked, because neither being under the other means equal places. The
        // offset then decides, since std::sort does not keep the order of equal items.
        if (uiDrawnUnder(a.key, pa, b.key, pb)) return true;
        if (uiDrawnUnder(b.key, pb, a.key, pa)) return false;
        return a.first < b.first;
    });
    // Pairs the label of each focused field with the field, so text can add selection and caret
    // when that label is drawn. The graphics are already in placed_, so found_ is free for reuse.
    editing_.clear();
    collect(typeid(InputField), &detail::isA<InputField>, found_);
    for (Component* c : found_) {
        auto* field = static_cast<InputField*>(c);
        if (field->isFocused() && field->textComponent)
            editing_.emplace_back(field->textComponent.get(), field);
    }
    int drawn = 0;
    {
        for (const Placed& p : placed_) {
            Graphic* g = p.graphic;
            const Canvas* canvas = p.root;
            if (!g->enabled()) continue;
            if (hiddenMaskGraphic(*g)) continue;
            auto* rt = g->sceneObject().getComponent<RectTransform>();
            if (!rt) continue;
            const Rect rect = rt->rect();
            // An empty rectangle would also divide by zero where the plane's axes are derived
            // below.
            if (rect.width <= 0 || rect.height <= 0) continue;
            // The game's colour as its selectable tints it (a chosen slot, a pressed button).
            const Color c = g->drawnColor();
            const BackdropBlur* blur =
                screenSpace && dynamic_cast<Image*>(g) ? g->getComponent<BackdropBlur>() : nullptr;
            const float blurRadius = blur ? blur->radius() : 0;
            // A fully transparent image is kept when it blurs what lies behind it; it stops after
            // the blur instead.
            if (c.a <= 0 && blurRadius <= 0) continue;
            const auto corners = rt->worldCorners();
            // Corner 0 is the origin, corner 3 lies along the width and corner 1 along the height.
            // A rectangle 100 units wide that spans 250 pixels gets an x axis of length 2.5.
            const Plane plane{corners[0], (corners[3] - corners[0]) / rect.width,
                              (corners[1] - corners[0]) / rect.height};
            // World-space canvases keep the camera's viewport scissor and are not masked.
            Rect clip, soft;
            Vector2 fade;
            if (screenSpace && clipRect(*g, *canvas, clip, soft, fade)) {
                if (clip.width <= 0 || clip.height <= 0) continue;
                // Rounded outward so partly covered edge pixels are kept: x from 10.4 to 20.2
                // gives a scissor at 10 that is 11 wide.
                const int x0 = int(std::floor(clip.xMin())), y0 = int(std::floor(clip.yMin()));
                clipTo(x0, y0, int(std::ceil(clip.xMax())) - x0, int(std::ceil(clip.yMax())) - y0,
                       soft, fade);
            } else if (screenSpace) {
                clipOff();
            } else {
                clipNone();
            }
            // Comes after the clip is set, which blurBehind applies, and before the graphic's own
            // vertices, which belong on top.
            if (blurRadius > 0) blurBehind(plane, rect.width, rect.height, blurRadius);
            if (c.a <= 0) continue;
            ++drawn;
            if (auto* label = dynamic_cast<Text*>(g)) {
                // A world-space label has no fixed size on screen, so its glyphs are baked at one
                // pixel per unit.
                const float pixelScale = screenSpace ? plane.ex.magnitude() : 1.0f;
                const InputField* field = nullptr;
                for (const auto& [shown, by] : editing_)
                    if (shown == label) field = by;
                text(*label, plane, rect, pixelScale, c, field);
            } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
                auto* tex = dynamic_cast<Texture*>(raw->texture.get());
                auto* picture = dynamic_cast<Texture2D*>(tex);
                // textureOf, when set, resolves any kind of texture. Without it only a Texture2D
                // has an id, and other kinds fall back to white.
                const unsigned id = !tex        ? textures.white()
                                    : textureOf ? textureOf(*tex)
                                    : picture   ? textures.get(*picture)
                                                : textures.white();
                const Rect uv = raw->uvRect;
                quad(plane, 0, 0, rect.width, rect.height, uv.x, uv.y, uv.x + uv.width,
                     uv.y + uv.height, c);
                flush(id, tex ? 1 : 0);
            } else if (auto* image = dynamic_cast<Image*>(g)) {
                auto* sprite = dynamic_cast<Sprite*>(image->sprite.get());
                Texture2D* tex = sprite ? sprite->texture() : nullptr;
                float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
                if (tex) {
                    const Rect r = sprite->rect();
                    // The sprite's rectangle is in texels: x 64 and width 32 in a texture 256 wide
                    // give u from 0.25 to 0.375.
                    u0 = r.x / tex->width(), v0 = r.y / tex->height();
                    u1 = (r.x + r.width) / tex->width(), v1 = (r.y + r.height) / tex->height();
                }
                if (image->type == Image::Type::Filled) {
                    std::vector<Vector2>& fan = fan_;
                    ImageFill::fan(image->fillMethod, image->fillOrigin, image->fillClockwise,
                                   image->fillAmount(), fan);
                    auto point = [&](Vector2 f) {
                        stream_.vertex(plane.at(f.x * rect.width, f.y * rect.height),
                                       u0 + (u1 - u0) * f.x, v0 + (v1 - v0) * f.y, c);
                    };
                    // The triangles share point 0, so 5 points give 3 triangles. Writing i + 1 <
                    // size, not i < size - 1, keeps an empty fan from wrapping around.
                    for (size_t i = 1; i + 1 < fan.size(); ++i)
                        point(fan[0]), point(fan[i]), point(fan[i + 1]);
                } else {
                    quad(plane, 0, 0, rect.width, rect.height, u0, v0, u1, v1, c);
                }
                flush(tex ? textures.get(*tex) : textures.white(), tex ? 1 : 0);
            }
        }
    }
    // The last runs must go out before the callers restore the GL state.
    submit();
    // The last clip may have left the scissor on. For world canvases it is the camera's and stays.
    if (screenSpace) glDisable(GL_SCISSOR_TEST);
    return drawn;
}

int GlCanvasPass::draw(int width, int height, GlTextureCache& textures) {
    std::vector<Canvas*>& canvases = canvases_;
    canvases.clear();
    collect(typeid(Canvas), &detail::isA<Canvas>, found_);
    for (Component* found : found_)
        if (auto* c = static_cast<Canvas*>(found);
            c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace)
            canvases.push_back(c);
    // Returns before any GL state is touched.
    if (canvases.empty()) return 0;
    glUseProgram(program_.id());
    // One unit is one pixel, with the origin at the bottom left.
    const Matrix4x4 pixels = Matrix4x4::ortho(0, float(width), 0, float(height), -1, 1);
    glUniformMatrix4fv(matrix_, 1, GL_FALSE, pixels.m);
    // Kept for blurBehind, which hands the same matrix to its own program.
    matrixNow_ = pixels;
    stream_.bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
    const int drawn = drawCanvases(canvases, true, textures);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return drawn;
}

int GlCanvasPass::drawWorld(const Camera& camera, const Matrix4x4& viewProj,
                            GlTextureCache& textures) {
    std::vector<Canvas*>& canvases = canvases_;
    canvases.clear();
    collect(typeid(Canvas), &detail::isA<Canvas>, found_);
    // A canvas is drawn only if the camera's mask has the bit of its layer: layer 5 needs bit 32.
    for (Component* found : found_)
        if (auto* c = static_cast<Canvas*>(found);
            c->isRootCanvas() && c->renderMode == RenderMode::WorldSpace &&
            (camera.cullingMask & (1 << c->sceneObject().layer())))
            canvases.push_back(c);
    if (canvases.empty()) return 0;
    glUseProgram(program_.id());
    glUniformMatrix4fv(matrix_, 1, GL_FALSE, viewProj.m);
    matrixNow_ = viewProj;
    stream_.bind();
    // In the scene: hidden behind nearer objects, seen from both sides, writing no depth so
    // that a canvas's own layers blend over each other.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const int drawn = drawCanvases(canvases, false, textures);
    // Depth writes must come back on, because glClear obeys this mask and would otherwise leave
    // the depth buffer uncleared.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBindVertexArray(0);
    return drawn;
}

}  // namespace engine
