// One saved item of an inventory, bank or vendor stock, in the member order of the save files.
#pragma once

#include <string>
#include <tuple>

#include "engine/io/nrbf/nrbfCodec.h"

// Keeps one inventory entry as a flat set of values covering identity, amount, trade, durability
// and weapon state. All fields are described for every item, so one that is no weapon or has no
// durability still carries those fields at their defaults.
class persistanceInventoryObjectInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceInventoryObjectInfo";

    // Has a placeholder default, unlike inventoryObjectName below; the two are separate fields and
    // are saved under separate names.
    std::string Name = "New Object";
    int amount = 0;
    bool infiniteAmount = false;
    std::string inventoryObjectName;
    int categoryIndex = 0;
    int elementIndex = 0;
    bool isEquipped = false;
    // -1 lies outside the range of list indexes, so an item without a quick slot is not mistaken
    // for one in slot 0.
    int quickAccessSlotIndex = -1;
    float vendorPrice = 0;
    float sellPrice = 0;
    // Distinct from infiniteAmount above: each flag is saved by itself, and setting one does not
    // set the other.
    bool infiniteVendorAmountAvailable = false;
    bool useMinLevelToBuy = false;
    float minLevelToBuy = 0;
    bool spawnObject = false;
    bool useDurability = false;
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;
    // Saved as its own state and not worked out from durabilityAmount, so a change to one has to
    // be carried over to the other.
    bool objectIsBroken = false;
    bool isWeapon = false;
    bool isMeleeWeapon = false;
    // -1 differs from 0, which would be an empty magazine.
    int projectilesInMagazine = -1;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceInventoryObjectInfo;
        // Keep this order in step with the save files when adding or moving a field.
        return std::tuple{
            nrbf::member("Name", &S::Name),
            nrbf::member("amount", &S::amount),
            nrbf::member("infiniteAmount", &S::infiniteAmount),
            nrbf::member("inventoryObjectName", &S::inventoryObjectName),
            nrbf::member("categoryIndex", &S::categoryIndex),
            nrbf::member("elementIndex", &S::elementIndex),
            nrbf::member("isEquipped", &S::isEquipped),
            nrbf::member("quickAccessSlotIndex", &S::quickAccessSlotIndex),
            nrbf::member("vendorPrice", &S::vendorPrice),
            nrbf::member("sellPrice", &S::sellPrice),
            nrbf::member("infiniteVendorAmountAvailable", &S::infiniteVendorAmountAvailable),
            nrbf::member("useMinLevelToBuy", &S::useMinLevelToBuy),
            nrbf::member("minLevelToBuy", &S::minLevelToBuy),
            nrbf::member("spawnObject", &S::spawnObject),
            nrbf::member("useDurability", &S::useDurability),
            nrbf::member("durabilityAmount", &S::durabilityAmount),
            nrbf::member("maxDurabilityAmount", &S::maxDurabilityAmount),
            nrbf::member("objectIsBroken", &S::objectIsBroken),
            nrbf::member("isWeapon", &S::isWeapon),
            nrbf::member("isMeleeWeapon", &S::isMeleeWeapon),
            nrbf::member("projectilesInMagazine", &S::projectilesInMagazine)};
    }
};
