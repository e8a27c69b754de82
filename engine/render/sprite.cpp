/*
 * Makes sprites from a checked rectangle of a texture and works out their world box and texture
 * coordinates from it on request.
 */
#include "engine/render/sprite.h"

#include "engine/core/debug.h"
#include "engine/render/renderAsset.h"

namespace engine {

Sprite* Sprite::create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Debug::logWarning("Sprite.create: no texture");
        return nullptr;
    }
    // The rectangle may touch the edges: 64 pixels from x 0 fit a texture 64 wide.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.xMax() > texture->width() || rect.yMax() > texture->height()) {
        Debug::logWarning("Sprite.create: the rectangle lies outside texture \"" + texture->name() +
                          "\"");
        return nullptr;
    }
    Sprite* s = render_asset::create<Sprite>("Sprite.create");
    if (!s) return nullptr;
    s->setName(texture->name());
    s->texture_ = texture;
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return s;
}

Bounds Sprite::bounds() const {
    Vector2 size = rect_.size() / pixelsPerUnit_;
    // The pivot is the origin: 200x100 pixels at 100 per unit with pivot (0, 0) give size 2x1 and
    // centre (1, 0.5), while pivot (0.5, 0.5) gives centre (0, 0).
    Vector2 centre = Vector2((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y);
    return Bounds(Vector3(centre, 0.0f), Vector3(size, 0.0f));
}

Vector2 Sprite::uvMin() const {
    Texture2D* t = texture_.get();
    // Without a texture the two corners fall back to the full 0 to 1 range.
    if (!t) return Vector2::zero();
    // Divides by the texture's present size: x 32 in a width of 128 gives 0.25.
    return {rect_.x / t->width(), rect_.y / t->height()};
}

Vector2 Sprite::uvMax() const {
    Texture2D* t = texture_.get();
    if (!t) return Vector2::one();
    return {rect_.xMax() / t->width(), rect_.yMax() / t->height()};
}

}  // namespace engine
