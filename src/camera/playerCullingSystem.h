// Fades the player out when the camera comes closer to him than `minDistanceToApplyShader`:
// his materials change to a see-through shader and their transparency follows the distance, so
// the body does not block the view. Off in first person, full-body awareness and locked views;
// aiming within the distance keeps the see-through shader at full opacity.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Material;
class Renderer;
class Shader;
}  // namespace engine
class playerCamera;

class playerCullingSystem : public engine::Behaviour {
  public:
    bool cullingSystemEnabled = true;
    float minDistanceToApplyShader = 1;
    float slerpCullingSpeed = 1;
    float stippleSize = 0;
    std::string transparentAmountName = "_TransparentAmount";
    bool setStippleSize = false;
    std::string stippleSizeName = "_StippleSize";
    std::vector<Ref<SceneObject>> playerGameObjectList;
    std::vector<Ref<SceneObject>> playerGameObjectWithChildList;
    bool pauseCullingState = false;
    float cullingAmountToApply = 1;
    bool cullingActive = false;
    float currentDistance = 0;
    float currentCullingValue = 0;
    bool materialsChangedChecked = false;
    Ref<engine::Shader> cullingShader;
    Ref<Transform> playerTransform;
    Ref<Transform> cameraTransform;
    Ref<playerCamera> mainPlayerCamera;
    std::vector<Ref<engine::Renderer>> rendererParts;
    std::vector<Ref<engine::Shader>> originalShader;
    std::vector<Ref<engine::Material>> materialList;
    float previousCullingValue = 0;
    bool materialsStored = false;
    int transparentAmountID = -1;
    int stippleSizeID = -1;

    void start() override;
    void fixedUpdate() override;

    void storePlayerRenderer();
    void getMaterialList();
    void clearRendererList();
    void setPauseCullingState(bool state) { pauseCullingState = state; }
    void setCullingSystemEnabledState(bool state) { cullingSystemEnabled = state; }
    void updateComponent() {}
};
