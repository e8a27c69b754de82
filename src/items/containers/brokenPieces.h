// What a crate and an explosive barrel share once they break: the broken template placed in
// their stead, physics on its mesh parts, materials switched to a transparent shader, and the
// fading and removal that follow.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

namespace engine {
class Material;
class MeshRenderer;
class Shader;
}  // namespace engine

class brokenPieces {
  public:
    // The platform's transparent diffuse shader, the fading default.
    static constexpr const char* defaultTransparentShaderName =
        "Legacy Shaders/Transparent/Diffuse";

    // Switches the intact object's collider and mesh renderer off.
    static void hideIntact(SceneObject& intact);
    // Hides the intact object and places `brokenTemplate` in its pose, under it. Null without a
    // template.
    static SceneObject* placeBroken(SceneObject& intact, SceneObject* brokenTemplate);
    // The mesh renderers of the broken object, children included.
    static std::vector<engine::MeshRenderer*> parts(SceneObject& broken);
    // Switches the part's materials to `shader` and lists them for fading.
    static void makeFadable(engine::MeshRenderer& part, engine::Shader* shader,
                            std::vector<Ref<engine::Material>>& listed);
    // Lowers the alpha of every listed material (that has the colour property) by `step`; true
    // when all are faded.
    static bool fade(std::vector<Ref<engine::Material>>& listed, float step,
                     const std::string& colorPropertyName);
};
