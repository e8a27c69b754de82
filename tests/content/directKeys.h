// The keys the areas' drivers read straight from the keyboard, level by level, each named by
// the area that reads it: they are in no action table, so neither the Controls screen nor a
// rebinding reaches them. The key-clash test counts them as actions; the controls page lists them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/levels/compound/demoSaveRebuild.h"
#include "content/levels/course/demoSave.h"
#include "content/levels/course/demoSpecialWeapons.h"
#include "content/levels/course/demoWorkshop.h"
#include "content/levels/harbour/demoArrowLimb.h"
#include "content/levels/harbour/demoStore.h"
#include "content/levels/outskirts/demoCharacterBody.h"
#include "content/scenes/levelNames.h"
#include "engine/input/keyCode.h"
#include "src/input/inputManager.h"

namespace direct_keys {

using engine::KeyCode;
using padButton = inputManager::joystickButtons;

// One action of a level: its table group and name ("group / action"), key and gamepad button.
struct KeyedAction {
    std::string name;
    KeyCode key;
    padButton button = padButton::None;
};

// The keys the areas' drivers read straight from the keyboard, level by level (named by the
// area that reads them).
inline const std::map<std::string, std::vector<KeyedAction>> kDirectKeys = {
    {content::kCourseLevel,
     {{"Save Point / Save", content::kSavePointSaveKey},
      {"Save Point / Load", content::kSavePointLoadKey},
      {"Save Point / Slot Menu", content::kSavePointSlotMenuKey},
      {"Special Weapons / Bow", content::kToolBowKey},
      {"Special Weapons / Aim Bow", content::kToolBowAimKey},
      {"Special Weapons / Fire Bow", content::kToolBowFireKey},
      {"Special Weapons / Weapon Laser", content::kToolLaserKey},
      {"Special Weapons / Grab", content::kToolGrabKey},
      {"Special Weapons / Throw", content::kToolThrowKey},
      {"Special Weapons / Rotor", content::kToolRotorKey},
      {"Workshop / Place", content::kWorkshopPlaceKey},
      {"Workshop / Confirm Place", KeyCode::Mouse0}}},
    {content::kCompoundLevel,
     {{"Save Rebuild / Save", content::kRebuildSaveKey},
      {"Save Rebuild / Load", content::kRebuildLoadKey}}},
    {content::kOutskirtsLevel, {{"Character Body / Quick Mode", content::kQuickModeKey}}},
    {content::kHarbourLevel,
     {{"Store / Flashlight", content::kStoreFlashlightKey},
      {"Store / Vacuum Gun", content::kStoreVacuumKey},
      {"Arrow Limb / Bow", content::kArrowLimbBowKey},
      {"Arrow Limb / Aim Bow", content::kArrowLimbAimKey},
      {"Arrow Limb / Fire Bow", content::kArrowLimbFireKey}}},
    {content::kDepotLevel, {}},
    {content::kProvingLevel, {}},
};

}  // namespace direct_keys
