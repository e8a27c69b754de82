/*
 * Turns a part's corner objects into a flat triangulated tile and moves the part between its
 * unrevealed and revealed looks. createMapTileElement builds the geometry on its first call and
 * then applies the starting state; enableMapPart does the reveal later and spreads it to the
 * linked parts. Both depend on mapPartEnabled, which also keeps a reveal from running twice. The
 * flat tile is made from the corners' local x and y, while the centre is taken from their world
 * positions.
 */
#include "src/progression/map/mapTileBuilder.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/progression/map/QRN_Triangulator_Utils.h"
#include "src/progression/map/mapCreator.h"

// Missing corners are skipped, so the result can be shorter than verticesPosition and its indices
// need not match that list.
std::vector<Vector3> mapTileBuilder::cornerWorldPositions() const {
    std::vector<Vector3> corners;
    for (const auto& corner : verticesPosition)
        if (corner) corners.push_back(corner->position());
    return corners;
}

// The mean of the corners, not the centroid of the area: several corners close together pull it
// towards them. The division is skipped for a part without corners.
Vector3 mapTileBuilder::computeCenter() const {
    const std::vector<Vector3> corners = cornerWorldPositions();
    Vector3 sum;
    for (const Vector3& c : corners) sum = sum + c;
    return corners.empty() ? sum : sum / static_cast<float>(corners.size());
}

void mapTileBuilder::calculateMapTileMesh() {
    std::vector<Vector2> points;
    tileVertices.clear();
    // Both lists are filled in the same pass, so an index from the triangulation of points fits
    // tileVertices too.
    for (const auto& corner : verticesPosition) {
        if (!corner) continue;
        const Vector3 local = corner->localPosition();
        points.emplace_back(local.x, local.y);
        tileVertices.emplace_back(local.x, local.y, 0.0f);
    }
    tileTriangles = QRN_Triangulator_Utils(points).Triangulate();
    center = computeCenter();
    tileColor = mapPartMaterialColor;
    mapTileCreated = true;
}

void mapTileBuilder::createMapTileElement() {
    if (!mapTileCreated) {
        calculateMapTileMesh();
        // Runs after the flat tile is built because it may reverse verticesPosition; the tile has
        // its own copy of the corners by then, so its triangles stay valid.
        generateMapPart3dMesh(mapPart3dHeight);
    }
    if (!mapPartEnabled) {
        if (useOtherColorIfMapPartDisabled) {
            tileColor = colorIfMapPartDisabled;
            enableOrDisableTextMesh(false);
        } else {
            disableMapPart();
        }
        enableOrDisableMapPart3dMesh(false);
        return;
    }
    if (onlyUse3dMapPartMesh) tileVisible = false;
}

void mapTileBuilder::disableMapPart() {
    tileVisible = false;
    enableOrDisableTextMesh(false);
    mapPartEnabled = false;
}

void mapTileBuilder::enableOrDisableTextMesh(bool state) {
    for (const auto& label : textMeshList)
        if (label) label->setActive(state);
    // Switching the labels also recolours the tile for parts that use the other colour.
    // enableMapPart relies on this to bring back the normal colour.
    if (useOtherColorIfMapPartDisabled)
        tileColor = state ? mapPartMaterialColor : colorIfMapPartDisabled;
}

void mapTileBuilder::enableOrDisableEventTriggerList(bool state) {
    for (const auto& trigger : eventTriggerList)
        if (trigger) trigger->setActive(state);
}

// A part already revealed only reports itself as the current part, so parts listed in each
// other's extra list reveal each other once.
void mapTileBuilder::enableMapPart() {
    if (!mapPartEnabled) {
        if (!onlyUse3dMapPartMesh) tileVisible = true;
        enableOrDisableTextMesh(true);
        // Has to be set before the extra parts are visited: if A and B list each other, B's call
        // back into A finds the flag set and goes no deeper.
        mapPartEnabled = true;
        // The icons of the objects of this part may show now.
        if (mapCreator* creator = mapManager.get())
            creator->enableOrDisableSingleMapIconByMapPartIndex(mapPartBuildingIndex, mapPartIndex,
                                                                mapPartFloorIndex, true);
        enableOrDisableEventTriggerList(false);
        for (const auto& extra : extraMapPartsToActive)
            if (extra)
                if (auto* part = extra->getComponent<mapTileBuilder>()) part->enableMapPart();
        enableOrDisableMapPart3dMesh(true);
    }
    // The extra parts have already reported themselves by now, so reporting last leaves the part
    // that was asked for as the current one.
    if (mapCreator* creator = mapManager.get()) creator->setCurrentMapPartIndex(mapPartIndex);
}

const engine::MessageTable* mapTileBuilder::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("enableMapPart", &mapTileBuilder::enableMapPart);
    return &table;
}
