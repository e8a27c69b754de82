// The outline and see-through look of a grabbable or usable object: while a character points at
// it, every material of its renderers takes an outline shader with a width and a colour; while it
// is held, the materials take a transparent shader. Each material gets back the shader it had
// when the renderers were first collected.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class Renderer;
class Shader;
class Task;
}  // namespace engine
class playerController;

class outlineObjectSystem : public engine::Behaviour {
  public:
    bool useOutlineEnabled = true;
    std::string shaderOutlineWidthName = "_Outline";
    std::string shaderOutlineColorName = "_OutlineColor";
    bool useCustomOutlineValues = false;
    float customOutlineWidth = 0.05f;
    Color customOutlineColor{1, 0.92156863f, 0.015686275f, 1};
    bool useCustomShader = false;
    Ref<engine::Shader> customShader;
    float customActiveDuration = 2;
    bool useTransparencyActive = true;
    bool transparencyActive = false;
    bool useCustomTransparencyValues = false;
    float customAlphaTransparency = 0;
    // Root whose renderers are affected; this object when unset.
    Ref<SceneObject> meshParent;
    bool ignoreParticles = false;
    bool ignoreLineRenderer = false;
    bool useMeshesToIgnore = false;
    std::vector<Ref<Transform>> meshesToIgnore;
    bool useCustomMeshList = false;
    std::vector<Ref<Transform>> customMeshList;
    bool showDebugPrint = false;

    // ---- run-time state ----
    bool renderElementsStored = false;
    bool outlineActive = false;
    bool outlineTemporaryActive = false;
    std::vector<Ref<engine::Renderer>> rendererParts;
    // The shader of each material of each collected renderer, renderer by renderer.
    std::vector<Ref<engine::Shader>> originalShader;
    // How many of those shaders each collected renderer owns, so that a renderer destroyed
    // since does not shift the shaders of the ones after it.
    std::vector<size_t> originalShaderCount;
    Ref<engine::Shader> currentOutlineShader;
    float currentOutlineWidht = 0;
    Color currentOutlieColor = Color::white();
    std::vector<Ref<Transform>> objectsToIgnoreChildren;
    // Characters that switched the outline on; it goes off when the last one lets go.
    std::vector<Ref<playerController>> playerControllerList;
    bool meshesToIgnoreConfigured = false;
    int shaderOutlineWidthID = -1;
    int shaderOutlineColorID = -1;
    engine::TaskHandle temporalStateCoroutine;

    void setOutlineState(bool state, engine::Shader* shaderToApply, float shaderOutlineWidth,
                         Color shaderOutlineColor, playerController* newPlayerToCheck);
    void enableCustomOutlineState();
    void disableCustomOutlineState();
    // The custom outline for `customActiveDuration` seconds of real time.
    void enableCustomOutlineStateTemporaly();
    void stopUpdateTemporalStateCoroutine();
    void setTransparencyState(bool state, engine::Shader* shaderToApply, float alphaTransparency);
    // Forgets every requester, switches the outline off and leaves the component inert.
    void disableOutlineAndRemoveUsers();
    void storeRenderElements();
    bool isOutlineActive() const { return outlineActive; }
    bool isTransparencyActive() const { return transparencyActive; }
    SceneObject* getMeshParent();
    bool checkChildsObjectsToIgnore(Transform* objectToCheck) const;

  private:
    // Every material of every present collected renderer takes `shader` (with the outline's
    // width and colour when `withOutlineValues`).
    void applyShader(engine::Shader* shader, bool withOutlineValues, float width, Color color);
    void restoreOriginalShaders();
    engine::Task temporalState();
};
