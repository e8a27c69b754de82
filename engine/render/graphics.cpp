/*
 * Copies one render texture to another through the active backend, with a plain copy as the
 * fallback.
 */
#include "engine/render/graphics.h"

#include "engine/core/debug.h"
#include "engine/render/renderSystem.h"
#include "engine/render/renderTexture.h"

namespace engine {

void Graphics::blit(RenderTexture& source, RenderTexture& destination, const Material* material,
                    int pass) {
    if (&source == &destination) {
        Debug::logWarning("Graphics.blit: \"" + source.name() +
                          "\" cannot be both the source and the destination");
        return;
    }
    if (RenderBackend* backend = RenderSystem::instance().backend())
        if (backend->blit(source, destination, material, pass)) return;
    // Reached without a backend or when its `blit` returns false; `material` and `pass` have no
    // effect here.
    destination.copyFrom(source);
}

}  // namespace engine
