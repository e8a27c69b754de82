// A projectile that makes what it hits dissolve and vanish: the object hit (or its character or
// vehicle) gets a dissolve component, and the projectile stays stuck until the fade is done.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "src/combat/projectiles/projectileSystem.h"

namespace engine {
class Shader;
}
class dissolveObject;

class dissolveProjectile : public projectileSystem {
  public:
    // ---- settings ----
    LayerMask layer;
    bool useLayerMaskToIgnore = false;
    LayerMask layerMaskToIgnore;
    float timeToDestroyObject = 0.9f;
    float dissolveSpeed = 1;
    Ref<engine::Shader> shaderToApply;
    Ref<Texture> dissolveTexture;
    engine::Color dissolveColor{0, 0, 0, 0};
    float dissolveColorAlpha = 0;
    std::string dissolveShaderFieldName = "_Amount";
    std::string dissolveShaderTextureFieldName = "_DissolveTexture";
    std::string dissolveShaderColorFieldName = "_DissolveColor";
    std::string dissolveShaderAlphaColorFieldName = "_DissolveColorAlpha";

    // ---- run-time state ----
    bool objectToDissolveFound = false;
    float currentFadeValue = 1;
    Ref<::dissolveObject> currentDissolveObject;
    Ref<SceneObject> objectToDissolve;

    void resetProjectile() override;
    // The impact entry, reached through the ability message with the collider hit.
    void checkObjectDetected(Collider* col);
    // The same for callback lists that pass an object: uses the object's collider.
    void dissolveObject(SceneObject* object);
    void destroyObject() { destroyProjectile(); }

    // Replaces the base per-frame step: no homing and no disable countdown.
    void update() override;
    const engine::MessageTable* messageTable() const override;
};
