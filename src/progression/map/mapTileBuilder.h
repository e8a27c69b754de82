// One flat polygon of a floor's map (a room, a corridor, an outdoor zone), with its corners as
// child objects in order, its flat tile (triangulated once) and its reveal state. An unrevealed
// part is hidden or drawn in its own colour; revealing it reveals its extra parts too. A part
// may also carry an extruded 3-D mesh of its polygon.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class mapCreator;
namespace engine {
class MeshRenderer;
}  // namespace engine

class mapTileBuilder : public engine::Behaviour {
  public:
    Ref<Transform> mapPartParent;
    int mapPartBuildingIndex = 0;
    int mapPartFloorIndex = 0;
    int mapPartIndex = 0;
    // The corners in order; children of the part.
    std::vector<Ref<Transform>> verticesPosition;
    std::vector<Ref<SceneObject>> eventTriggerList;
    // Parts revealed together with this one.
    std::vector<Ref<SceneObject>> extraMapPartsToActive;
    Ref<mapCreator> mapManager;
    bool mapPartEnabled = true;
    bool useOtherColorIfMapPartDisabled = false;
    engine::Color colorIfMapPartDisabled{0.3f, 0.3f, 0.3f, 1};
    engine::Color mapPartMaterialColor{1, 1, 1, 1};
    std::vector<Ref<SceneObject>> textMeshList;
    Vector3 center;
    std::string mapPartName;
    std::string internalName;
    bool onlyUse3dMapPartMesh = false;
    bool mapTileCreated = false;
    // The extruded 3-D mesh: the polygon raised by `mapPart3dHeight` metres, placed at
    // `center` + `mapPart3dOffset`, shown in the map's 3-D view.
    bool generate3dMapPartMesh = false;
    Ref<SceneObject> mapPart3dGameObject;
    Vector3 mapPart3dOffset;
    float mapPart3dHeight = 1;
    bool mapPart3dMeshCreated = false;
    Ref<engine::MeshRenderer> mapPart3dMeshRenderer;
    engine::Color originalMapPart3dMeshRendererColor{1, 1, 1, 1};

    // The flat tile: corner positions in the part's frame and three indices per triangle.
    std::vector<Vector3> tileVertices;
    std::vector<int> tileTriangles;
    // Whether the flat tile is shown, and in which colour.
    bool tileVisible = true;
    engine::Color tileColor{1, 1, 1, 1};

    // Builds the tile when not built yet and applies the initial reveal state.
    void createMapTileElement();
    void calculateMapTileMesh();
    void enableMapPart();
    void disableMapPart();
    void enableOrDisableTextMesh(bool state);
    void enableOrDisableEventTriggerList(bool state);
    void setWallRendererMaterialColor(engine::Color newColor) { tileColor = newColor; }
    void setMapPartEnabledState(bool state) { mapPartEnabled = state; }

    // Builds the 3-D mesh (when the map creator has them on and this part or the creator asks
    // for it), replacing an existing one.
    void generateMapPart3dMesh(float meshHeight);
    void removeMapPart3dMesh();
    void enableOrDisableMapPart3dMesh(bool state);
    void set3dMapPartMaterialColor(engine::Color newColor);
    void setOriginal3dMapPartMaterialColor();
    void updateMapPart3dMeshPosition(Vector3 offset);

    // The corners' world positions, and their mean.
    std::vector<Vector3> cornerWorldPositions() const;
    Vector3 computeCenter() const;

    // The answer to the engine message "enableMapPart" sent by reveal triggers.
    const engine::MessageTable* messageTable() const override;
};
