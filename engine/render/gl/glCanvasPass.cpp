#include "engine/render/gl/glCanvasPass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/gl/glTextureCache.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2D.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {
constexpr int kFloats = 12;

float groupAlpha(const Component& c) {
    float a = 1;
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (auto* g = t->sceneObject().getComponent<CanvasGroup>()) a *= g->alpha;
    return a;
}
}  // namespace

GlCanvasPass::~GlCanvasPass() {
    for (auto& [key, a] : atlases_)
        if (a->texture) glDeleteTextures(1, &a->texture);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool GlCanvasPass::init(std::string& error) {
    if (!program_.buildBuiltIn("overlay", error)) return false;
    matrix_ = program_.uniform("uMatrix");
    textured_ = program_.uniform("uTextured");
    glUseProgram(program_.id());
    glUniform1i(program_.uniform("uTex"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, (void*)(8 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

// An axis-aligned quad from p0 (bottom left) to p1 (top right), uv v running upward.
void GlCanvasPass::quad(Vector3 p0, Vector3 p1, float u0, float v0, float u1, float v1, Color c) {
    const float x[6] = {p0.x, p0.x, p1.x, p0.x, p1.x, p1.x};
    const float y[6] = {p0.y, p1.y, p1.y, p0.y, p1.y, p0.y};
    const float u[6] = {u0, u0, u1, u0, u1, u1};
    const float v[6] = {v0, v1, v1, v0, v1, v0};
    for (int i = 0; i < 6; ++i) {
        const float vert[kFloats] = {x[i], y[i], 0, 0, 0, 0, u[i], v[i], c.r, c.g, c.b, c.a};
        vertices_.insert(vertices_.end(), vert, vert + kFloats);
    }
}

void GlCanvasPass::flush(unsigned texture, int mode) {
    if (vertices_.empty()) return;
    glUniform1i(textured_, mode);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(float);
    if (bytes > capacity_) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), vertices_.data(), GL_STREAM_DRAW);
        capacity_ = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());
    }
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size() / kFloats));
    vertices_.clear();
}

GlCanvasPass::FontAtlas* GlCanvasPass::atlasFor(const TrueTypeFont& font, int size) {
    auto& slot = atlases_[{font.instanceId(), size}];
    if (slot) return slot->texture ? slot.get() : nullptr;
    slot = std::make_unique<FontAtlas>();
    if (!font.bakeAscii(float(size), slot->atlas)) return nullptr;
    glGenTextures(1, &slot->texture);
    glBindTexture(GL_TEXTURE_2D, slot->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, slot->atlas.width, slot->atlas.height, 0, GL_RED,
                 GL_UNSIGNED_BYTE, slot->atlas.coverage.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return slot.get();
}

void GlCanvasPass::text(const Text& label, const std::array<Vector3, 4>& corners, Color color) {
    const TrueTypeFont* font = dynamic_cast<const TrueTypeFont*>(label.font.get());
    if (!font || !font->isLoaded()) font = TrueTypeFont::systemDefault();
    if (!font || label.text.empty()) return;
    const int size = std::clamp(label.fontSize, 1, 256);
    FontAtlas* a = atlasFor(*font, size);
    if (!a) return;
    const float left = corners[0].x, bottom = corners[0].y, right = corners[2].x,
                top = corners[2].y;
    const float lineHeight = font->lineHeight(float(size)) * label.lineSpacing;
    std::vector<std::string_view> lines;
    std::string_view rest = label.text;
    for (size_t at; (at = rest.find('\n')) != std::string_view::npos; rest = rest.substr(at + 1))
        lines.push_back(rest.substr(0, at));
    lines.push_back(rest);
    const int anchor = int(label.alignment);
    const int column = anchor % 3, row = anchor / 3;  // 0 left/upper .. 2 right/lower
    const float block = lineHeight * float(lines.size());
    float pen = row == 0 ? top : row == 1 ? (top + bottom + block) * 0.5f : bottom + block;
    for (std::string_view line : lines) {
        const float width = font->measureWidth(line, float(size));
        float x = column == 0 ? left : column == 1 ? (left + right - width) * 0.5f : right - width;
        const float baseline = pen - font->ascent(float(size));
        for (char ch : line) {
            const int cp = static_cast<unsigned char>(ch);
            if (cp < 32 || cp > 126) {
                x += font->advance(cp >= 128 ? 0xFFFD : cp, float(size));
                continue;
            }
            const auto& g = a->atlas.glyphs[size_t(cp - 32)];
            if (g.x1 > g.x0)
                quad(Vector3(x + g.x0, baseline - g.y1, 0), Vector3(x + g.x1, baseline - g.y0, 0),
                     g.u0, g.v1, g.u1, g.v0, color);
            x += g.advance;
        }
        pen -= lineHeight;
    }
    flush(a->texture, 2);
}

int GlCanvasPass::draw(int width, int height, GlTextureCache& textures) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : findObjectsOfType<Canvas>())
        if (c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace) canvases.push_back(c);
    if (canvases.empty()) return 0;
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool oa = a->renderMode == RenderMode::ScreenSpaceOverlay,
                   ob = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (oa != ob) return ob;
        return a->sortingOrder < b->sortingOrder;
    });
    const std::vector<Graphic*> graphics = findObjectsOfType<Graphic>();
    glUseProgram(program_.id());
    const Matrix4x4 pixels = Matrix4x4::ortho(0, float(width), 0, float(height), -1, 1);
    glUniformMatrix4fv(matrix_, 1, GL_FALSE, pixels.m);
    glBindVertexArray(vao_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
    int drawn = 0;
    for (Canvas* canvas : canvases) {
        for (Graphic* g : graphics) {
            if (!g->enabled() || !g->canvas() || g->canvas()->rootCanvas() != canvas) continue;
            auto* rt = g->sceneObject().getComponent<RectTransform>();
            if (!rt) continue;
            const auto corners = rt->worldCorners();
            Color c = g->color;
            c.a *= groupAlpha(*g);
            if (c.a <= 0) continue;
            ++drawn;
            if (auto* label = dynamic_cast<Text*>(g)) {
                text(*label, corners, c);
            } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
                auto* tex = dynamic_cast<Texture2D*>(raw->texture.get());
                const Rect uv = raw->uvRect;
                quad(corners[0], corners[2], uv.x, uv.y, uv.x + uv.width, uv.y + uv.height, c);
                flush(tex ? textures.get(*tex) : textures.white(), tex ? 1 : 0);
            } else if (auto* image = dynamic_cast<Image*>(g)) {
                auto* sprite = dynamic_cast<Sprite*>(image->sprite.get());
                Texture2D* tex = sprite ? sprite->texture() : nullptr;
                float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
                if (tex) {
                    const Rect r = sprite->rect();
                    u0 = r.x / tex->width(), v0 = r.y / tex->height();
                    u1 = (r.x + r.width) / tex->width(), v1 = (r.y + r.height) / tex->height();
                }
                Vector3 p0 = corners[0], p1 = corners[2];
                if (image->type == Image::Type::Filled) {
                    const float f = image->fillAmount();
                    if (image->fillMethod == Image::FillMethod::Vertical) {
                        p1.y = p0.y + (p1.y - p0.y) * f, v1 = v0 + (v1 - v0) * f;
                    } else {
                        p1.x = p0.x + (p1.x - p0.x) * f, u1 = u0 + (u1 - u0) * f;
                    }
                }
                quad(p0, p1, u0, v0, u1, v1, c);
                flush(tex ? textures.get(*tex) : textures.white(), tex ? 1 : 0);
            }
        }
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return drawn;
}

}  // namespace engine
