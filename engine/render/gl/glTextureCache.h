// GPU copies of textures keyed by instance id. A Texture2D is uploaded on first use and again
// after each `apply`; its filter and wrap modes are set on upload. Entries of destroyed textures
// are freed by `sweep`. Render textures are not here: their colour image belongs to the target
// cache (GlRenderTargets).
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/ref.h"

namespace engine {

class Texture;
class Texture2D;

class GlTextureCache {
  public:
    GlTextureCache() = default;
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The GL texture of `texture` (0 when it cannot be uploaded).
    unsigned get(Texture2D& texture);
    // A 1 x 1 white texture, for draws without one.
    unsigned white();
    void sweep();

  private:
    struct Entry {
        Ref<Texture> owner;
        int applied = -1;
        unsigned id = 0;
    };
    std::unordered_map<std::int32_t, Entry> entries_;
    unsigned white_ = 0;
};

}  // namespace engine
