// Every level, built with all its areas: no key and no gamepad button of its action table is
// shared by two actions, since one press would fire both, except the few shares listed below
// that are meant. Keys an area's driver reads straight from the keyboard count as actions too.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/levelActions.h"
#include "content/scenes/levelNames.h"
#include "engine/input/keyCode.h"
#include "src/input/inputManager.h"
#include "tests/content/directKeys.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using padButton = inputManager::joystickButtons;

using direct_keys::kDirectKeys;
using direct_keys::KeyedAction;

// The number keys pick and use the quick-access slots in every level (1 to 9, then 0).
std::vector<KeyedAction> numberKeys() {
    std::vector<KeyedAction> keys;
    for (int digit = 0; digit <= 9; ++digit)
        keys.push_back({"Quick Access / Slot Key " + std::to_string(digit),
                        static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit)});
    return keys;
}

// Shares that are meant, as pairs of actions (in either order).
const std::set<std::pair<std::string, std::string>> kMeantShares = {
    // One fire key for both kinds of weapon: only one of the two is drawn at a time.
    {"Melee / Attack", "Weapons / Fire"},
    // The save point is used with the use key, as a device is.
    {"Devices / Activate Device", "Save Point / Save"},
    // The view leans only outside a fight in turns, whose previous-target key is the left arrow.
    {"Camera / Lean Left", "Turn Based Combat System / Previous Target"},
    // Nor does it turn behind in one, whose cancel key is the down arrow.
    {"Camera / Look Behind", "Turn Based Combat System / Cancel Command"},
    // The click sets the campfire down only while one is being placed, as a menu's click does.
    {"Weapons / Fire", "Workshop / Confirm Place"},
    {"Melee / Attack", "Workshop / Confirm Place"},
    // One device is used at a time: the examine's zoom and reset and the puzzle's distance and
    // reset are the same keys.
    {"Examine / Zoom In", "Puzzle / Piece Farther"},
    {"Examine / Zoom Out", "Puzzle / Piece Nearer"},
    {"Examine / Reset View", "Puzzle / Reset Puzzle"},
    // Nothing is examined or moved at a puzzle table while an object is being placed: the
    // placement's choice and cancel keys are the examine's and the puzzle's zoom keys.
    {"Placement / Next Object To Place", "Examine / Zoom In"},
    {"Placement / Next Object To Place", "Puzzle / Piece Farther"},
    {"Placement / Cancel Placement", "Examine / Zoom Out"},
    {"Placement / Cancel Placement", "Puzzle / Piece Nearer"},
    // At a vehicle's controls nothing is examined, placed or moved at a puzzle table: the car's
    // eject and the motorbike's brake share those keys.
    {"Car Eject / Eject", "Examine / Zoom Out"},
    {"Car Eject / Eject", "Placement / Cancel Placement"},
    {"Car Eject / Eject", "Puzzle / Piece Nearer"},
    {"Motorbike Brake / Brake", "Examine / Cancel"},
    // The photo camera's keys are read only while photo mode is on, which holds the player: his
    // camera's keys are not read then, and no fight in turns runs.
    {"Photo Camera / Camera Up", "Camera / Lock On"},
    {"Photo Camera / Camera Down", "Camera / Look Behind"},
    {"Photo Camera / Camera Down", "Turn Based Combat System / Cancel Command"},
    {"Photo Camera / Roll Left", "Camera / Lean Left"},
    {"Photo Camera / Roll Left", "Turn Based Combat System / Previous Target"},
    {"Photo Camera / Roll Right", "Camera / Lean Right"},
    {"Photo Camera / Turbo", "Camera / Farther View"},
    // The bounce lab's shield key reaches the shield only on the lab's ground, where no plane is
    // flown: the plane's roll is read only at its controls.
    {"Bounce Lab / Shield", "Plane Flight / Roll Left"},
    // The floating keys act only while the player floats, or holds the gravity power, which is
    // his only while he floats: nobody floats at a vehicle's controls, where alone the plane's,
    // the car's and the hand cart's keys are read.
    {"Floating / Move Vertically", "Plane Flight / Take Off Or Land"},
    {"Floating / Adjust To Surface", "Plane Flight / Roll Left"},
    {"Floating / Reset Rotation", "Plane Flight / Roll Right"},
    {"Floating / Faster", "Hand Cart / Get Off"},
    {"Floating / Gravity Power", "Vehicle Engine / Engine On Off"},
    {"Floating / Reverse Gravity", "Car Boost / Boost"},
    // Nobody climbs while he floats or sits at a vehicle's controls, and the roll is readied
    // only in a fall, never while floating.
    {"Climb And Fall / Slide Down", "Floating / Move Vertically"},
    {"Climb And Fall / Slide Down", "Plane Flight / Take Off Or Land"},
    {"Climb And Fall / Call Off Roll", "Floating / Reset Rotation"},
    {"Climb And Fall / Call Off Roll", "Plane Flight / Roll Right"},
    // The bounce lab's ground has no zero gravity, and its shield key reaches the shield only
    // there: the floating keys are read only in the far north-east's room and field.
    {"Bounce Lab / Shield", "Floating / Adjust To Surface"},
    // The car yard's and the sail boat's keys are read only at their controls, where nobody
    // throws a grenade, floats, climbs or raises the bounce lab's shield.
    {"Car Yard Fuel / Refill", "Grenade / Throw Grenade"},
    {"Sail Boat / Wind", "Grenade / Throw Grenade"},
    {"Car Yard Lift / Lift", "Floating / Move Vertically"},
    {"Car Yard Lift / Lift", "Climb And Fall / Slide Down"},
    {"Car Yard Weapons / Previous Weapon", "Bounce Lab / Shield"},
    {"Car Yard Weapons / Previous Weapon", "Floating / Adjust To Surface"},
    {"Car Yard Weapons / Next Weapon", "Floating / Reset Rotation"},
    {"Car Yard Weapons / Next Weapon", "Climb And Fall / Call Off Roll"},
    {"Car Yard Self Destruct / Self Destruct", "Floating / Faster"},
    // One weapon is in the hands at a time, and each of these keys acts only on its own: the
    // firearm's secondary keys only while a firearm is aimed, the bow's arrow change only while
    // the bow is drawn, the blade drills' keys only while a blade is in hand (the bow is not).
    {"Secondary Action / Secondary Action", "Bow / Change Arrow"},
    {"Secondary Action / Secondary Action", "Melee Drills / Next Extra Action"},
    {"Secondary Action / Secondary Action", "Melee Drills / Next Attack Set"},
    {"Bow / Change Arrow", "Melee Drills / Next Extra Action"},
    {"Bow / Change Arrow", "Melee Drills / Next Attack Set"},
    {"Secondary Action / Secondary Button", "Melee Drills / Extra Action"},
    // The flight to a thrown blade is read only while the blade is away, the blade's extra
    // action only while it is in hand.
    {"Leap Blade / Leap To Blade", "Secondary Action / Secondary Button"},
    {"Leap Blade / Leap To Blade", "Melee Drills / Extra Action"},
    // Each acts on what only its own blade has: the sabre's extra actions, the stance blade's
    // two sets of attacks.
    {"Melee Drills / Next Extra Action", "Melee Drills / Next Attack Set"},
    // The sphere's climb switch is read only by the rolling ball's own keys, while the player's
    // stand aside; the grenade is thrown only on foot, in the grenade ground's window.
    {"Grenade / Throw Grenade", "Sphere Climb / Climb Switch"},
    // Each vehicle's own keys are read only at its controls, and one vehicle is driven at a
    // time: the car yard's car and the sail boat share their keys with the sphere, the plane and
    // the hand cart, and with each other.
    {"Car Yard Horn / Horn", "Sphere Climb / Climb"},
    {"Car Yard Fuel / Refill", "Sphere Climb / Climb Switch"},
    {"Car Yard Lift / Lift", "Plane Flight / Take Off Or Land"},
    {"Car Yard Weapons / Previous Weapon", "Plane Flight / Roll Left"},
    {"Car Yard Weapons / Next Weapon", "Plane Flight / Roll Right"},
    {"Car Yard Self Destruct / Self Destruct", "Hand Cart / Get Off"},
    {"Sail Boat / Sail", "Car Yard Horn / Horn"},
    {"Sail Boat / Sail", "Sphere Climb / Climb"},
    {"Sail Boat / Wind", "Car Yard Fuel / Refill"},
    {"Sail Boat / Wind", "Sphere Climb / Climb Switch"},
    // The boat's ballast keys are read only at its helm, the sparring keys only with the fists
    // up in the sparring ring.
    {"Boat Ballast / Ride Lower", "Sparring / Throw"},
    {"Boat Ballast / Ride Higher", "Sparring / Jab"},
    // The map's floor keys are read only while the map is open, which holds the player's camera
    // (no lock-on, no look behind), and no fight in turns or photo mode runs behind it.
    {"Map Floors / Next Floor", "Camera / Lock On"},
    {"Map Floors / Next Floor", "Photo Camera / Camera Up"},
    {"Map Floors / Previous Floor", "Camera / Look Behind"},
    {"Map Floors / Previous Floor", "Turn Based Combat System / Cancel Command"},
    {"Map Floors / Previous Floor", "Photo Camera / Camera Down"},
};

bool meant(const std::string& a, const std::string& b) {
    return kMeantShares.count({a, b}) > 0 || kMeantShares.count({b, a}) > 0;
}

class LevelKeyClashes : public testing_support::DemoLevelFixture,
                        public testing::WithParamInterface<const char*> {
  protected:
    LevelKeyClashes() : DemoLevelFixture(GetParam()) {}

    // The level's table, then the keys read straight from the keyboard.
    static std::vector<KeyedAction> levelActions(const std::string& level) {
        std::vector<KeyedAction> all;
        for (const inputManager::multiAxes& group : content::levelActionTable().multiAxesList)
            for (const inputManager::Axes& a : group.axes)
                all.push_back({group.axesName + " / " + a.Name, a.key, a.joystickButton});
        for (const KeyedAction& direct : kDirectKeys.at(level)) all.push_back(direct);
        for (const KeyedAction& digit : numberKeys()) all.push_back(digit);
        return all;
    }
};

TEST_P(LevelKeyClashes, NoTwoActionsShareAKeyOrAGamepadButton) {
    step(2);
    const std::vector<KeyedAction> all = levelActions(GetParam());
    ASSERT_GT(all.size(), 40u) << "the level's areas added their keys";
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const KeyedAction &a = all[i], &b = all[j];
            if (meant(a.name, b.name)) continue;
            if (a.key != KeyCode::None && a.key == b.key)
                ADD_FAILURE() << a.name << " and " << b.name << " share the key "
                              << engine::keyCodeName(a.key);
            if (a.button != padButton::None && a.button == b.button)
                ADD_FAILURE() << a.name << " and " << b.name << " share the gamepad button "
                              << inputManager::joystickButtonName(a.button);
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelKeyClashes,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel, content::kProvingLevel));

}  // namespace
