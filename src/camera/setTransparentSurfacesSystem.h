// The scene's list of surfaces made see-through between cameras and characters. A named scene
// manager: one per scene, found through `Instance` or created by name through the manager
// administrator. Each record swaps its surface's materials to the transparent shader once,
// blends their alpha down and back, and counts the players that see it, so a surface seen by
// several players turns back only when none sees it any more.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Shader;
}

class setTransparentSurfacesSystem : public engine::Behaviour {
  public:
    struct materialInfo {
        Ref<Material> surfaceMaterial;
        engine::TaskHandle alphaBlendCoroutine;
        float originalAlphaColor = 1.0f;
    };

    struct surfaceInfo {
        Ref<SceneObject> surfaceGameObject;
        // One per material, in material order.
        std::vector<Ref<engine::Shader>> originalShader;
        std::vector<materialInfo> materialInfoList;
        std::vector<int> playerIDs;
        int numberOfPlayersFound = 0;
        bool changingToTransparentActive = false;
        bool changingToOriginalActive = false;
        bool changingToOriginalTemporaly = false;
        int materialsAmount = 0;
        int currentMaterialsChangedAmount = 0;
        Ref<engine::Shader> customShader;
    };

    // While off, adding, looking up, claiming, releasing and turning back surfaces do nothing,
    // and no surface counts as recorded.
    bool checkSurfaceEnabled = true;
    Ref<engine::Shader> transparentShader;
    // Alpha units per second.
    float alphaBlendSpeed = 5.0f;
    // The see-through alpha.
    float alphaTransparency = 0.2f;
    // Blend the colour's alpha; when off, blend the float property `transparentAmountName`.
    bool useAlphaColor = true;
    std::string transparentAmountName = "_TransparentAmount";
    std::string colorPropertyName = "_Color";

    std::vector<surfaceInfo> surfaceInfoList;
    // Parallel to surfaceInfoList: entry i is the surface of record i.
    std::vector<Ref<SceneObject>> surfaceGameObjectList;

    static constexpr const char* mainManagerName = "Set Transparent Surfaces Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // The registered manager of the running scene, or null.
    static setTransparentSurfacesSystem* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

    bool listContainsSurface(SceneObject* surface) const;
    // The record index of the surface, -1 when not recorded.
    int surfaceIndex(const SceneObject* surface) const;
    // Records the surface, gives its materials `shader` (the manager's transparent shader when
    // null) and starts fading it out.
    void addNewSurface(SceneObject* surface, engine::Shader* shader);
    // A surface whose final turn-back is still blending is made see-through again.
    void checkSurfaceToSetTransparentAgain(SceneObject* surface);
    void addPlayerIDToSurface(int playerID, SceneObject* surface);
    void removePlayerIDToSurface(int playerID, int surfaceIndex);
    void setSurfaceTransparent(surfaceInfo& surface);
    void setSurfaceToRegular(int surfaceIndex, bool removeSurfaceAtEnd);
    // See-through again, or regular without removal, for a record this player holds.
    void changeSurfacesToTransparentOrRegularTemporaly(int playerID, int surfaceIndex,
                                                       bool setTransparentSurface);
    // Every record no player holds turns back, removed at the end.
    void checkSurfacesToRemove();
    // Stops the material's running blend and starts a new one.
    void setAlphaValue(surfaceInfo& surface, int materialIndex, Material* material,
                       bool changingToTransparent, engine::Shader* originalShader,
                       float originalAlphaColor, bool removeSurfaceAtEnd);

  private:
    engine::Task alphaBlend(Ref<SceneObject> surface, int materialIndex, Ref<Material> material,
                            bool changingToTransparent, Ref<engine::Shader> originalShader,
                            float originalAlphaColor, bool removeSurfaceAtEnd);
    void removeSurface(int surfaceIndex);

    int transparentAmountID = -1;
    static engine::Ref<setTransparentSurfacesSystem> _setTransparentSurfacesSystemInstance;
    bool instanceInitialized = false;
};
