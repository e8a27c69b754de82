// Reveals a chosen set of map parts at once (a map pickup sends it "unlockMapZone"). Its lists
// mirror the map creator's buildings, floors and part builders by position, not by name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class mapCreator;
class mapTileBuilder;

class mapZoneUnlocker : public engine::Behaviour {
  public:
    struct mapPartInfo {
        std::string mapPartName;
        // Whether this part is revealed.
        bool mapPartEnabled = false;
        Ref<mapTileBuilder> mapTileBuilderManager;
    };
    struct floorInfo {
        std::string Name;
        // Whether this floor takes part.
        bool floorEnabled = false;
        std::vector<mapPartInfo> mapPartsList;
    };
    struct buildingInfo {
        std::string Name;
        std::vector<floorInfo> buildingFloorsList;
    };

    std::vector<buildingInfo> buildingList;
    float initialIndex = 0;
    float finalIndex = 0;
    std::string mainMapCreatorManagerName = "Map Creator";
    Ref<mapCreator> mapCreatorManager;

    // Shows every chosen part (and its icons) on the map creator's matching part builder.
    // Nothing without a map creator; positions past its lists are skipped.
    void unlockMapZone();
    mapCreator* checkGetMapCreatorManager();
    // Editing tools: the lists rebuilt from the map creator, and parts chosen by floor or range.
    void searchBuildingList();
    void clearAllBuildingList() { buildingList.clear(); }
    void enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex);
    void enableOrDisableMapPartsRange(bool state, int buildingIndex, int floorIndex);
    void updateComponent() {}

    const engine::MessageTable* messageTable() const override;

  private:
    floorInfo* floorAt(int buildingIndex, int floorIndex);
};
