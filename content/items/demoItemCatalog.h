// The demo game's item catalog: the scene's "Main Inventory Manager" with its categories and
// items (a health kit, canned food, pistol ammunition, a door key, a pistol, batteries and fuel
// cans, workshop parts, an armor vest, tools, the workshop's machines), each with its display
// object and, but for the machines, its world template (a pickup that carries the item's record).
#pragma once

#include <string>

namespace engine {
class SceneObject;
}
class inventoryListManager;

namespace content {

// Item names, as the inventory and the catalog compare them.
inline constexpr const char* kHealthKit = "Health Kit";
inline constexpr const char* kCannedFood = "Canned Food";
inline constexpr const char* kWaterBottle = "Water Bottle";
inline constexpr const char* kPistolAmmo = "Pistol Ammo";
inline constexpr const char* kDoorKey = "Door Key";
inline constexpr const char* kPistol = "Pistol";
inline constexpr const char* kBattery = "Battery";
inline constexpr const char* kFuelCan = "Fuel Can";
inline constexpr const char* kCampfireKit = "Campfire Kit";
inline constexpr const char* kIronOre = "Iron Ore";
inline constexpr const char* kIronIngot = "Iron Ingot";
// A torso piece worn through the armor and cloth system; its body category.
inline constexpr const char* kArmorVest = "Armor Vest";
inline constexpr const char* kTorsoCategory = "Torso";
// A flashlight without a battery; combined with a battery it becomes a working one.
inline constexpr const char* kFlashlight = "Flashlight";
inline constexpr const char* kLitFlashlight = "Working Flashlight";
// Coils of rope: they stack and can be dropped, and nothing uses them.
inline constexpr const char* kRope = "Rope";
// Machines the player sets down and links: a generator that powers a work lamp linked to it.
inline constexpr const char* kGeneratorKit = "Generator Kit";
inline constexpr const char* kWorkLampKit = "Work Lamp Kit";
// Litres of fuel in one can.
inline constexpr int kFuelCanLitres = 25;

// Builds the catalog in the current scene and returns it.
inventoryListManager& buildDemoItemCatalog();
// The current scene's catalog, built when the scene has none yet: every level has one, as the
// inventory a travelling player brings along is rebuilt from it.
inventoryListManager& levelItemCatalog();

// The world template of an item that is only kept (keys, materials, arrows): the pickup that
// stores it in the inventory, with the item component on a child, named "<name> Pickup".
engine::SceneObject& storedItemPickupTemplate(const std::string& name);

// A pickup of the named item at `position` holding `amount` units; null for an item the catalog
// lacks.
engine::SceneObject* placeItemPickup(inventoryListManager& catalog, const std::string& itemName,
                                     float x, float y, float z, int amount);

}  // namespace content
