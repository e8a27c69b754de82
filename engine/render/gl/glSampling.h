// Sampling settings shared by the renderer's own textures (frame buffers, the shadow map, the
// backdrop copy, glyph atlases): linear filtering without mipmaps, edges clamped.
#pragma once

#include <epoxy/gl.h>

namespace engine {

// Applies to the texture bound to GL_TEXTURE_2D.
inline void setLinearClampedSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine
