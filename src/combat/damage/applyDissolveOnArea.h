// An area that makes what it detects dissolve (fade out and be destroyed).
#pragma once

#include "engine/math/color.h"
#include "src/combat/damage/applyEffectOnArea.h"

namespace engine {
class Shader;
}

class applyDissolveOnArea : public applyEffectOnArea {
  public:
    Ref<engine::Shader> shaderToApply;
    Ref<Texture> dissolveTexture;
    Color dissolveColor;
    float dissolveColorAlpha = 0;
    float timeToDestroyObject = 0;
    float dissolveSpeed = 0.2f;

    void applyEffect(SceneObject* objectToAffect) override;
};
