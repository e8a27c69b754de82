/*
 * Maps each texture's instance id to a GL texture and hands out its name, uploading again only
 * when the texture's apply count has moved on. `get` falls back to the shared texture from
 * `white`, and `sweep` drops entries whose owner is gone. Uploads bind to the active texture unit
 * and leave their texture bound there, and each method that touches GL needs the context current,
 * the destructor included.
 */
#include "engine/render/gl/glTextureCache.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/texture2D.h"

namespace engine {

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : entries_)
        if (e.id) glDeleteTextures(1, &e.id);
    if (white_) glDeleteTextures(1, &white_);
}

unsigned GlTextureCache::white() {
    if (!white_) {
        const unsigned char pixel[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // The default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete and not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

unsigned GlTextureCache::get(Texture2D& texture) {
    Entry& e = entries_[texture.instanceId()];
    // True for a new entry and for one whose owner has gone. Resetting it puts `applied` back to
    // -1, so an old count cannot suppress the first upload.
    if (!e.owner) {
        if (e.id) glDeleteTextures(1, &e.id);
        e = Entry{};
        e.owner = static_cast<Texture*>(&texture);
    }
    // A texture whose readable copy was dropped keeps what was last uploaded.
    if (e.applied != texture.applyCount() && texture.isReadable()) {
        if (!e.id) glGenTextures(1, &e.id);
        e.applied = texture.applyCount();
        std::vector<Color32> pixels = texture.getPixels32();
        glBindTexture(GL_TEXTURE_2D, e.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data());
        const bool point = texture.filterMode == FilterMode::Point;
        // Point filtering skips mipmaps even if the texture has several levels, and the minifying
        // filter below must match this choice.
        const bool mips = texture.mipmapCount() > 1 && !point;
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        const GLint wrap = texture.wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                           : texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT
                                                                         : GL_MIRRORED_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return e.id ? e.id : white();
}

void GlTextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.owner) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            // `erase` returns the next entry, so the iterator advances only in the other branch.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
