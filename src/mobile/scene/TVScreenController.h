// A slide show on a screen: shows the first of `screenTextures` on its renderer when enabled and,
// with two or more, the next every `timeBetweenTextures` seconds of game time, round and round.
// The texture goes through the renderer's property block, so the shared material is untouched.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/render/materialPropertyBlock.h"
#include "src/prelude.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

class TVScreenController : public engine::Behaviour {
  public:
    std::vector<Ref<engine::Texture>> screenTextures;
    float timeBetweenTextures = 5;

    Ref<engine::Renderer> screenRenderer;
    int currentTextureIndex = 0;
    engine::TaskHandle swapRoutine;
    engine::MaterialPropertyBlock propertyBlock;
    static int MainTexProp;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Task slideShow();
    void show(int index);
};
