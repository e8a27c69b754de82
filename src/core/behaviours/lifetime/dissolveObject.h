// Dissolves an object through a shader and then removes it: every material of the object's
// renderers gets the dissolve shader, a fade amount grows at each physics step, and at the
// deadline the object (a plain body, a character or a vehicle) is removed in its own way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class Task;
class Shader;
class Renderer;
}  // namespace engine
class playerController;

class dissolveObject : public engine::Behaviour {
  public:
    enum class typeObjectFound : std::int32_t { vehicle = 0, regularObject = 1, npc = 2 };

    bool dissolveObjectEnabled = true;
    float timeToDestroyObject = 0.9f;
    float dissolveDelay = 0;
    float dissolveSpeed = 0.2f;
    float currentFadeValue = 0;
    Ref<engine::Shader> shaderToApply;
    Ref<Texture> dissolveTexture;
    Color dissolveColor{0, 0, 0, 0};
    float dissolveColorAlpha = 0;
    std::string dissolveShaderFieldName = "_Amount";
    std::string dissolveShaderTextureFieldName = "_DissolveTexture";
    std::string dissolveShaderColorFieldName = "_DissolveColor";
    std::string dissolveShaderAlphaColorFieldName = "_DissolveColorAlpha";
    Ref<SceneObject> objectToDissolve;
    bool useGameObjectList = false;
    std::vector<Ref<SceneObject>> gameObjectList;
    bool ignoreDissolveObjectEnabled = false;

    // Run-time state.
    bool objectToDissolveFound = false;
    typeObjectFound currentTypeObjectFound = typeObjectFound::vehicle;
    std::vector<Ref<engine::Renderer>> rendererParts;
    // Parallel lists: the shader each touched material had before the dissolve.
    std::vector<Ref<engine::Shader>> originalShader;
    std::vector<Ref<Material>> materialList;
    float lastTimeDissolveActivated = 0;
    Ref<engine::Renderer> currentRenderer;
    engine::TaskHandle dissolveCoroutine;

    void activateDissolve(SceneObject* newObjectToDissolve);
    void cancelDissolve();
    void destroyObject();
    void storeRenderElements();
    void stopDissolveCoroutine();
    void setDissolveObjectEnabledState(bool state) { dissolveObjectEnabled = state; }
    void setIgnoreDissolveObjectEnabledState(bool state) { ignoreDissolveObjectEnabled = state; }
    // Editor variant; the editor refresh does nothing while playing.
    void setDissolveObjectEnabledStateFromEditor(bool state) {
        setDissolveObjectEnabledState(state);
    }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task dissolveTask();
    void restoreOriginalShaders();
};
