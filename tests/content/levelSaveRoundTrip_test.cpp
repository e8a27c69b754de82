// What a save keeps, level by level: each of the five levels is played once by the pilot, and at
// the end of each of its areas the game is paused, saved to a slot and loaded back through the
// pause menu's own rows and the slot panel's buttons, as a player does it. A snapshot of what the
// player can see and use, taken as the game is paused for the save, is taken again once the
// level built from the slot stands: the two are the same but for what a load sets afresh, which
// each level's exception list names with its reason.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/items/demoItemCatalog.h"
#include "content/levels/course/demoSpecialWeapons.h"
#include "content/levels/depot/depotPatrolYard.h"
#include "content/levels/outskirts/demoTraversalPowers.h"
#include "content/levels/proving/bankGround/provingPickupItems.h"
#include "content/levels/proving/bankGround/provingPickupKinds.h"
#include "content/levels/proving/farNorth/provingCompanionSwitch.h"
#include "content/levels/proving/workshopGround/provingCraftingZone.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/navigation/AIWayPointPatrol.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/devices/props/laserDevice.h"
#include "src/devices/props/laserReceiver.h"
#include "src/input/playerInputManager.h"
#include "src/items/crafting/craftedObjectPlacedHelper.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/levelSnapshot.h"

namespace {

using engine::SceneObject;
using testing_support::LevelSnapshot;

// The slot the round trips save to: one no level saves to on its own.
constexpr int kRoundTripSlot = 3;
// An area is saved this long before its window ends: the pilot has played it through and its
// objects still stand (an area takes them away in its last half second).
constexpr float kBeforeAreaEnd = 1.0f;
// Frames the level built from the slot runs before it is looked at: the player is placed on its
// first frame and the persistent elements take their saved state on it.
constexpr int kSettleFrames = 10;
// Tries of a round trip, each this many seconds of the level after the one before.
constexpr int kAttempts = 10;
constexpr float kRetryAfter = 0.3f;
// Frames the level's clock may stand still before the run gives up on the level.
constexpr int kStillFrames = 600;

// What a load sets afresh in every level.
const std::vector<LevelSnapshot::Exception> kLoadSetsAfreshInEveryLevel = {
    {"object:Level Clock/*", "the level's clock is made again by the level built from the slot"},
    {"object:Player Camera/*", "the camera is placed behind the player where the load puts him"},
    {"object:Player Agent/*", "the player's navigation agent is placed on him afresh"},
    {"object:* Agent/at", "a character's navigation agent is placed on its character afresh"},
    {"object:Ledge Climb Point/*", "the player's ledge finder places it afresh every frame"},
    {"object:Ledge Hold Point/*", "the player's ledge finder places it afresh every frame"},
    {"object:Climb Out Edge/*",
     "the player's swim climb-out marks the edge it grabs as it grabs it: made afresh with the "
     "player, it waits switched off for his next climb out of the water"},
    {"object:Fixed Grabbed Transform/*", "the grab system makes it at its first grab"},
    {"object:Empty Target Position Transform*", "an aiming character makes it for its target"},
    {"object:Lock On Direction*", "the lock-on makes it for the target it aims at"},
    {"object:Locked Camera Elements/*",
     "the locked view's camera is placed as the player enters "
     "its zone"},
    {"object:* Camera/at", "a vehicle's camera follows its vehicle"},
    {"object:*/Hips/*",
     "a character saved down falls again after the load: the fall takes a "
     "moment"},
    {"object:Key Moment Camera/*", "a fight's close-up camera, made for its moment"},
    {"object:Compass Directions/at",
     "the map puts the compass on the player as it draws, a frame after he moved: his own place "
     "is compared"},
    {"object:Decal Parent/*", "bullet holes and marks are effects, not saved"},
    {"object:*Bullet (*", "a shot in flight or in its pool is not saved"},
    {"object:*Tracer*", "a shot's trail is an effect"},
    {"object:Energy Bolt*", "a power's bolt in flight is not saved"},
    {"player:weapon/*/clip",
     "a weapon's rounds are saved as one count, which the load puts "
     "into the clip first"},
    {"object:*/Weapons Parent/*", "a character draws its weapons as its AI decides"},
    {"object:*/Weapons Holster/*", "a character holsters its weapons as its AI decides"},
};

struct RoundTripLevel {
    const char* level;
    const content::LevelPlan& (*plan)();
    // What a load of this level sets afresh, beyond kLoadSetsAfreshInEveryLevel.
    std::vector<LevelSnapshot::Exception> exceptions;
};

std::ostream& operator<<(std::ostream& out, const RoundTripLevel& c) {
    return out << c.level;
}

// Objects of one kind the saves do not keep yet, with why (none is listed now).
[[maybe_unused]] std::vector<LevelSnapshot::Exception> notYetPersistent(
    const std::string& why, std::initializer_list<const char*> patterns) {
    std::vector<LevelSnapshot::Exception> list;
    for (const char* pattern : patterns) list.push_back({pattern, "not yet persistent: " + why});
    return list;
}

std::vector<LevelSnapshot::Exception> joined(
    std::initializer_list<std::vector<LevelSnapshot::Exception>> lists) {
    std::vector<LevelSnapshot::Exception> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

const RoundTripLevel kRoundTripLevels[] = {
    {content::kCourseLevel, &content::coursePlan,
     joined({
         {{"object:Turret Round (Clone)*", "a shot in flight or in its pool is not saved"},
          {"object:Pillar Dummy*/at",
           "a dummy saved dead falls again after the load where it lay: the fall takes a "
           "moment"},
          {"object:Hazard Barrel Pieces/*",
           "a barrel saved broken breaks again as the load sets it out: its staves fall and fade "
           "anew"},
          {"object:Storeroom Chest/Storeroom Chest Content/* Pickup (Clone)*",
           "a pickup the load lays out again is made from its template, at the level's root"},
          {"object:Rope (inventory)*",
           "a pickup the load lays out again is made from its template, under the template's "
           "name"},
          {"object:Rope Pickup*",
           "a pickup the load lays out again is made from its template, under the template's "
           "name"},
          {"object:Pistol Ammo Pickup*",
           "a pickup the load lays out again is made from its template, at the level's root"}},
     })},
    {content::kCompoundLevel, &content::compoundPlan,
     joined({
         {{"object:Blade Bandit/Place To Carry Physical Objects/*",
           "a character saved down falls again after the load: his carry place goes as he "
           "falls"}},
         {{"object:Watch Post Round (Clone)*",
           "a round the watch post's turret fired, spent where it fell, is a shot as a bullet "
           "is: a save does not keep it"}},
     })},
    {content::kOutskirtsLevel, &content::outskirtsPlan,
     joined({
         {{"object:Car/at", "a car put back where it was parked settles on its wheels"},
          {"object:Seeker Orb*", "a power's orb in flight is not saved"}},
         {{"object:Player Model/*",
           "a character down at the save is not in the level built from it, nor is the body he "
           "fell as (his loot lies as it was saved)"},
          {"object:Wardrobe Bandit Agent/*",
           "a character down at the save is not in the level built from it, nor is his "
           "navigation agent"}},
     })},
    {content::kHarbourLevel, &content::harbourPlan,
     joined({
         {{"object:*/Arrow/*",
           "an arrow stuck where it hit is a shot, as a bullet is: a save does not keep it"}},
         {{"object:Basin Boat/at",
           "the vehicle the player drives at the save is kept by the driven vehicle's record, "
           "which seats him in a new one where he was: the level's own stands where it was built"},
          {"object:Basin Craft/at",
           "the vehicle the player drives at the save is kept by the driven vehicle's record, "
           "which seats him in a new one where he was: the level's own stands where it was "
           "built"}},
         {{"object:Climbing Sphere/at",
           "the player's free climb feels the wall with a sphere made afresh with him: it waits "
           "below the wall until his next climb"},
          {"object:Climb Over Edge/*",
           "the player's free climb marks the top edge it hands him to as it does so: made "
           "afresh with him, it waits switched off for his next climb over"}},
     })},
    {content::kDepotLevel, &content::depotPlan,
     joined({
         {{"object:Loading Bay Bandit/at",
           "the loading bay's bandit saved down falls again after the load where he lay: the "
           "fall takes a moment, his root following his hips"},
          {"object:Player Model/at",
           "the loading bay's bandit saved down falls again after the load: his body leaves him "
           "where the fall starts, where he lay at the save, not where he stood when shot"}},
         {{"object:*/Place To Shoot/*Bullet Hole*",
           "bullet holes and marks are effects, not saved, on a target as on the walls"}},
     })},
};

// The moments of a level's round trips, with the areas each one ends: every area with a window,
// a little before its window's end.
struct RoundTripMoment {
    float at;
    std::string areas;
};

std::vector<RoundTripMoment> roundTripMomentsOf(const content::LevelPlan& plan) {
    std::vector<RoundTripMoment> moments;
    for (const content::LevelArea& area : plan.areas) {
        if (area.end <= area.start) continue;
        const float at = std::max(area.start, area.end - kBeforeAreaEnd);
        auto same = std::find_if(moments.begin(), moments.end(),
                                 [at](const RoundTripMoment& m) { return m.at == at; });
        if (same != moments.end())
            same->areas += std::string(", ") + area.name;
        else
            moments.push_back({at, area.name});
    }
    std::sort(moments.begin(), moments.end(),
              [](const RoundTripMoment& a, const RoundTripMoment& b) { return a.at < b.at; });
    return moments;
}

// A level played by the pilot, with the pause menu's Save and Load at the moments a test picks.
class RoundTripFixture : public testing_support::DemoLevelFixture {
  protected:
    // `areas`: the areas built and played; empty: every area of the level.
    RoundTripFixture(std::string level, std::vector<std::string> areas = {})
        : DemoLevelFixture(level), level_(std::move(level)), areas_(std::move(areas)) {}
    std::string folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/level_round_trip_" + level_ +
                 "_" + std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        content::setLevelAreasOnly(areas_);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        std::filesystem::remove_all(folder);
    }

    // The round trip at the level's clock reading `at`: the snapshots as saved and as loaded;
    // false, with `failure` saying why, when it could not be made. An area may hold a screen of
    // its own open at the moment (a shop, a reward): it is tried again a little later.
    bool roundTripAt(float at, LevelSnapshot& saved, LevelSnapshot& loaded, std::string& failure) {
        if (!playUntil(at)) {
            failure =
                "the level's clock stood still at " + std::to_string(content::levelTime()) + " s";
            return false;
        }
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // A screen of the area's own open: the pause key would close it, not pause.
            if (ownScreenOpen()) {
                failure = "the area's own screen stayed open";
            } else if (roundTrip(saved, loaded, failure)) {
                return true;
            } else {
                leaveThePause();
            }
            playUntil(content::levelTime() + kRetryAfter);
        }
        return false;
    }

    menuPause* hub() const { return player ? player->getComponent<menuPause>() : nullptr; }
    saveGameSystem* saves() const {
        return player ? player->getComponent<saveGameSystem>() : nullptr;
    }

    // A click as the pilot makes it: pressed on one frame, landing with the release.
    bool click(SceneObject* target) {
        if (!target || !content::pressMouseOn(*target)) return false;
        step(1);
        content::releaseMouse();
        step(2);
        return true;
    }
    void pressPause() {
        auto& script = engine::InputSystem::current()->scripted();
        script.pressKey(engine::KeyCode::Escape);
        step(1);
        script.releaseKey(engine::KeyCode::Escape);
        step(2);
    }
    SceneObject* row(const char* name) const {
        engine::Transform* found = hub()->pauseMenu->transform().find(name);
        return found ? &found->sceneObject() : nullptr;
    }
    SceneObject* entry() const {
        return saves()
            ->saveGameListElements.at(static_cast<size_t>(kRoundTripSlot))
            .slotGameObject.get();
    }

    // Runs until the level's clock reads `seconds`; false when it stands still (a menu left
    // open stops the game), the journal's last lines printed.
    bool playUntil(float seconds) {
        float last = content::levelTime();
        int still = 0;
        while (content::levelTime() < seconds) {
            step(1);
            const float now = content::levelTime();
            still = now > last ? 0 : still + 1;
            last = now;
            if (still > kStillFrames) {
                for (size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i)
                    std::cout << lines[i] << "\n";
                return false;
            }
        }
        return true;
    }

    // Whether a screen of the player's (a shop, a menu, a device in use) or the death screen is
    // open: the hub answers whether a window may open now.
    bool ownScreenOpen() const {
        const menuPause* pause = hub();
        return pause && (pause->playerMenuActive || !pause->inGameWindowOpened() || pause->dead ||
                         pause->gamePaused);
    }

    // The pause menu's screens open, for a failure's message.
    std::string openScreens() const {
        std::string open;
        for (const menuPause::submenuInfo& entry : hub()->submeneInfoList)
            if (entry.menuOpened) open += (open.empty() ? "" : ", ") + entry.Name;
        return open.empty() ? "no screen open" : open + " open";
    }

    // After a round trip that did not happen: the slot panel closed and the game resumed.
    void leaveThePause() {
        saveGameSystem* panel = saves();
        if (panel && panel->saveMenu && panel->saveMenu->activeInHierarchy())
            if (engine::Transform* found = panel->saveMenu->transform().find("Close Button"))
                click(&found->sceneObject());
        if (hub() && hub()->gamePaused) click(row("Resume Button"));
        if (hub() && hub()->gamePaused) pressPause();
        step(2);
    }

    // Pause, Save, the slot, Save; Close; Load, the slot, Load: the snapshot as the game was
    // saved and the one of the level built from the slot. Empty when a step did not happen,
    // with `failure` saying which.
    bool roundTrip(LevelSnapshot& saved, LevelSnapshot& loaded, std::string& failure) {
        pressPause();
        if (!hub() || !hub()->gamePaused) return (failure = "the pause menu did not open"), false;
        saved = LevelSnapshot::take();
        const size_t beforeSave = lines.size();
        if (!click(row("Pause Save Button")))
            return (failure = "the pause menu's Save row could not be clicked"), false;
        if (!saves()->saveMenu->activeInHierarchy())
            return (failure = "the Save row did not open the slot panel (" + openScreens() + ")"),
                   false;
        if (!click(entry())) return (failure = "the slot's entry could not be clicked"), false;
        if (!saves()->canSave) return (failure = "the slot panel did not allow the save"), false;
        if (!click(&saves()->saveButton->sceneObject()))
            return (failure = "the Save button could not be clicked"), false;
        if (lineOf("pause save: saved to slot " + std::to_string(kRoundTripSlot + 1), {},
                   static_cast<int>(beforeSave)) < 0)
            return (failure = "the save was not written"), false;
        SceneObject* close = nullptr;
        if (engine::Transform* found = saves()->saveMenu->transform().find("Close Button"))
            close = &found->sceneObject();
        if (!click(close) || !click(row("Pause Load Button")) || !click(entry()) ||
            !saves()->canLoad)
            return (failure = "the slot panel did not offer the load"), false;
        const size_t beforeLoad = lines.size();
        if (!click(&saves()->loadButton->sceneObject()))
            return (failure = "the Load button could not be clicked"), false;
        const std::string built = level_ + " level built: ";
        for (int i = 0; i < 10 && lineOf(built, {}, static_cast<int>(beforeLoad)) < 0; ++i) step(1);
        if (lineOf(built, {}, static_cast<int>(beforeLoad)) < 0)
            return (failure = "the slot did not load"), false;
        step(kSettleFrames);
        loaded = LevelSnapshot::take();
        return true;
    }

  private:
    std::string level_;
    std::vector<std::string> areas_;
};

class LevelSaveRoundTrip : public RoundTripFixture,
                           public testing::WithParamInterface<RoundTripLevel> {
  protected:
    LevelSaveRoundTrip() : RoundTripFixture(GetParam().level) {}
};

TEST_P(LevelSaveRoundTrip, EveryAreaSavedAtItsEndLoadsBackAsItWasLeft) {
    const RoundTripLevel& level = GetParam();
    std::vector<LevelSnapshot::Exception> exceptions = kLoadSetsAfreshInEveryLevel;
    exceptions.insert(exceptions.end(), level.exceptions.begin(), level.exceptions.end());

    std::vector<std::string> differences;
    for (const RoundTripMoment& moment : roundTripMomentsOf(level.plan())) {
        LevelSnapshot saved, loaded;
        std::string failure;
        const bool done = roundTripAt(moment.at, saved, loaded, failure);
        // A round trip that cannot be made counts as a difference under "round trip/" and the
        // areas' names, unless an exception names it.
        if (!done) {
            const std::string path = "round trip/" + moment.areas;
            const bool excepted = std::any_of(
                exceptions.begin(), exceptions.end(),
                [&path](const auto& e) { return LevelSnapshot::matches(e.pattern, path); });
            if (!excepted) differences.push_back(moment.areas + ": " + failure);
            if (failure.find("stood still") != std::string::npos) break;
            continue;
        }
        for (const std::string& difference : saved.differencesFrom(loaded, exceptions))
            differences.push_back(moment.areas + ": " + difference);
    }
    for (const std::string& difference : differences) std::cout << difference << "\n";
    EXPECT_EQ(differences.size(), 0u)
        << "states that differ after a load in the " << level.level << " level";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSaveRoundTrip, testing::ValuesIn(kRoundTripLevels),
                         [](const testing::TestParamInfo<RoundTripLevel>& info) {
                             return std::string(info.param.level);
                         });

}  // namespace

namespace {

// A state a level keeps through a save, shown by playing one area to its end as the pilot does
// (his keys, his walks), then the pause menu's Save and Load: each path holds, as saved and as
// loaded, the value the area left ("*": any value, the same after the load; an object's
// "active" of "no" is also an object not there).
struct KeptState {
    const char* name;
    const char* level;
    const content::LevelPlan& (*plan)();
    const char* area;
    std::vector<std::pair<std::string, std::string>> stays;
    // The save is made this long before the area's window ends.
    float before = kBeforeAreaEnd;
    // How far a place may be from the saved one.
    float tolerance = 0.25f;
    // Areas built and played before it, whose set-out stands at the save.
    std::vector<std::string> areasBefore = {};
};

std::ostream& operator<<(std::ostream& out, const KeptState& c) {
    return out << c.name;
}

const KeptState kKeptStates[] = {
    {"ExplosiveBarrelStaysBlownAndTheCratesWhereTheBlastThrewThem",
     content::kDepotLevel,
     &content::depotPlan,
     "barrel yard",
     {{"object:Explosive Barrel/active", "no"},
      {"object:Yard Crate/at", "*"},
      {"object:Yard Crate#2/at", "*"},
      {"object:Barrel Yard Bandit/health", "65.0"}}},
    {"TheRingBanditKnockedDownStaysOutOfTheRing",
     content::kDepotLevel,
     &content::depotPlan,
     "boxing ring",
     {{"object:Ring Bandit/active", "no"}}},
    {"TheCarStaysWhereItWasParked",
     content::kOutskirtsLevel,
     &content::outskirtsPlan,
     "vehicles",
     {{"object:Car/at", "*"}},
     kBeforeAreaEnd,
     // Put back where it was parked, the car settles on its wheels.
     0.6f},
    {"TheTargetDummyStaysDown",
     content::kCourseLevel,
     &content::coursePlan,
     "damage",
     {{"object:Target Dummy/health", "dead"}}},
    {"TheVaultStaysOpen",
     content::kCompoundLevel,
     &content::compoundPlan,
     "vault",
     {{"object:Vault Door/door", "open"}, {"object:Vault Padlock/padlock", "unlocked"}}},
    {"TheBallStaysWhereItCameToRest",
     content::kCourseLevel,
     &content::coursePlan,
     "course",
     {{"object:Ball/at", "*"}}},
    {"ThePlanetCratesStayWhereTheyCameToRest",
     content::kCourseLevel,
     &content::coursePlan,
     "gravity",
     {{"object:Planet Crate 2/at", "*"}, {"object:Planet Crate 3/at", "*"}}},
    {"TheSkillBookAndCoinPouchTakenStayTaken",
     content::kCourseLevel,
     &content::coursePlan,
     "items use",
     {{"object:Skill Book/active", "no"}, {"object:Coin Pouch/active", "no"}}},
    {"TheLabGatesStayOpenAndItsCrateOnThePlate",
     content::kCompoundLevel,
     &content::compoundPlan,
     "lab",
     {{"object:Lab Area/Plate Gate/door", "open"},
      {"object:Lab Area/Hack Gate/door", "open"},
      {"object:Lab Area/Records Door/door", "open"},
      {"object:Lab Area/Lab Crate/at", "*"}}},
    {"TheMeleeCrateStaysWhereItWasThrown",
     content::kCompoundLevel,
     &content::compoundPlan,
     "melee",
     {{"object:Melee Crate/at", "*"}}},
    // The boat, which the player drives at the save, is kept by the driven vehicle's record
    // (the level's own stands where it was built): the mount load's test shows it.
    {"TheBoardStaysWhereItWasLeft",
     content::kHarbourLevel,
     &content::harbourPlan,
     "water",
     {{"object:Hoverboard/at", "*"}}},
    {"MiraAndHerWellStaySetOutAfterHerWindow",
     content::kCourseLevel,
     &content::coursePlan,
     "trade post",
     {{"object:Villager Area/active", "yes"},
      {"object:Villager Area/Mira/active", "yes"},
      {"object:Villager Area/Old Well/active", "yes"}},
     kBeforeAreaEnd,
     0.25f,
     {"villager"}},
    {"TheSupplyPostSendsItsFlashlightAndBatteryOnce",
     content::kHarbourLevel,
     &content::harbourPlan,
     "inventory bench",
     {{"player:inventory/Flashlight", ""}, {"player:inventory/Battery", ""}}},
    {"TheFittingShopsTargetsKeepTheirHealth",
     content::kDepotLevel,
     &content::depotPlan,
     "fitting shop",
     {{"object:Practice Crate/health", "*"}, {"object:Target Board/health", "*"}}},
    {"ThePowerTargetStaysHurt",
     content::kOutskirtsLevel,
     &content::outskirtsPlan,
     "traversal",
     {{"object:Power Target/health", "70.0"}}},
    {"TheZeroGravityRoomsCratesStayAfloat",
     content::kOutskirtsLevel,
     &content::outskirtsPlan,
     "character body",
     {{"object:Floating Crate/at", "*"}, {"object:Floating Crate#3/at", "*"}}},
    {"TheRopeCoilsTheVacuumStoredStayOffTheShelf",
     content::kHarbourLevel,
     &content::harbourPlan,
     "store",
     {{"object:Rope Coil 2/active", "no"}, {"object:Rope Coil 3/active", "no"}}},
    {"TheGateStaysPutAwayAndItsHazardAblaze",
     content::kHarbourLevel,
     &content::harbourPlan,
     "gate",
     {{"object:Harbour Doorway/active", "no"},
      {"object:Harbour Hazard/active", "no"},
      {"object:Hazard Blaze/active", "yes"},
      {"object:Hazard Rest/active", "no"}}},
    // Laid out again at his feet, the dropped coils wait for him to step off them.
    {"TheRopeDroppedAtTheBenchStaysOnTheGround",
     content::kHarbourLevel,
     &content::harbourPlan,
     "inventory bench",
     {{"object:Rope (inventory)/pickup", "1"},
      {"object:Rope (inventory)#3/pickup", "1"},
      {"player:inventory/Rope", ""}}},
    {"TheRifleDroppedInTheArmouryLiesWhereItFell",
     content::kDepotLevel,
     &content::depotPlan,
     "armoury",
     {{"object:Rifle Dropped (Clone)/at", "*"}}},
    // Played alone, the course's armory finds the pistol selected: it is the one dropped.
    {"TheWeaponDroppedInTheCoursesArmoryLiesWhereItFell",
     content::kCourseLevel,
     &content::coursePlan,
     "armory",
     {{"object:Pistol Dropped (Clone)/at", "*"}}},
    // Set out again by the load, the loading bay's bandit falls again where he lay, his agent
    // with him (the level's round trip finds no loot dropped a second time).
    {"TheLoadingBayBanditStaysDown",
     content::kDepotLevel,
     &content::depotPlan,
     "loading bay",
     {{"object:Loading Bay Bandit/health", "dead"},
      {"object:Loading Bay Bandit Agent/active", "yes"},
      {"object:Player Model/active", "yes"}}},
    // Put down again by the load, the Blade Bandit does not hold his sword: it lies where it
    // fell as he went down.
    {"TheBladeBanditsSwordLiesWhereItFell",
     content::kCompoundLevel,
     &content::compoundPlan,
     "hideout",
     {{"object:Blade Bandit/health", "dead"},
      {"object:Training Sword (Clone)#2/active", "yes"},
      {"object:Training Sword (Clone)#2/at", "*"}}},
    {"TheSlipwayBoardStaysWhereItWasRiddenTo",
     content::kDepotLevel,
     &content::depotPlan,
     "slipway",
     {{"object:Slipway Hoverboard/at", "*"}}},
    {"TheTurnCombatsBanditsStayBeaten",
     content::kCompoundLevel,
     &content::compoundPlan,
     "turn combat",
     {{"object:Turn Bandit 1/active", "no"}, {"object:Turn Bandit 2/active", "no"}}},
    {"TheLabsPanelComputerAndPuzzleStayDone",
     content::kCompoundLevel,
     &content::compoundPlan,
     "lab",
     {{"object:Lab Area/Hack Panel/Hack Panel Screen/active", "yes"},
      {"object:Lab Area/Lab Computer/computer", "unlocked"},
      {"object:Lab Area/Puzzle Table/puzzle", "solved"},
      {"object:Lab Area/Puzzle Gear/at", "*"}}},
    {"TheTakedownPlayedIsPutAway",
     content::kCompoundLevel,
     &content::compoundPlan,
     "actions",
     {{"object:Takedown/active", "no"}}},
    {"TheBrawlBanditStaysDown",
     content::kCompoundLevel,
     &content::compoundPlan,
     "brawl",
     {{"object:Brawl Bandit/health", "dead"}}},
    // Hurt in the fight with the patrolling bandits, the guard keeps what health he has left,
    // where he stood, with the rounds he has left.
    {"TheFriendlyGuardKeepsHisHealthPlaceAndRounds",
     content::kCompoundLevel,
     &content::compoundPlan,
     "ai",
     {{"object:Friendly Guard/health", "384.0"},
      {"object:Friendly Guard/at", "*"},
      {"object:Friendly Guard/weapon/Pistol/rounds", "*"}}},
};

class AreaSaveKeeps : public RoundTripFixture, public testing::WithParamInterface<KeptState> {
  protected:
    AreaSaveKeeps() : RoundTripFixture(GetParam().level, areasOf(GetParam())) {}
    static std::vector<std::string> areasOf(const KeptState& kept) {
        std::vector<std::string> areas = kept.areasBefore;
        areas.push_back(kept.area);
        return areas;
    }

    static std::string shown(const LevelSnapshot& snapshot, const std::string& path) {
        const std::string value = snapshot.valueOf(path);
        const bool activeEntry =
            path.size() > 7 && path.compare(path.size() - 7, 7, "/active") == 0;
        return activeEntry && value.empty() ? "no" : value;
    }
};

TEST_P(AreaSaveKeeps, ThroughThePauseMenusSaveAndLoad) {
    const KeptState& kept = GetParam();
    float end = 0;
    for (const content::LevelArea& area : kept.plan().areas)
        if (area.name == std::string(kept.area)) end = area.end;
    ASSERT_GT(end, 0) << kept.area;
    LevelSnapshot saved, loaded;
    std::string failure;
    ASSERT_TRUE(roundTripAt(end - kept.before, saved, loaded, failure)) << failure;
    const std::vector<std::string> differences = saved.differencesFrom(loaded, {}, kept.tolerance);
    for (const auto& [path, value] : kept.stays) {
        SCOPED_TRACE(path);
        if (value == "*") {
            EXPECT_NE(saved.valueOf(path), "");
            EXPECT_TRUE(std::none_of(
                differences.begin(), differences.end(),
                [&path](const std::string& d) { return d.rfind(path + ": ", 0) == 0; }))
                << saved.valueOf(path) << " -> " << loaded.valueOf(path);
        } else {
            EXPECT_EQ(shown(saved, path), value) << "as the area left it";
            EXPECT_EQ(shown(loaded, path), value) << "after the load";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaSaveKeeps, testing::ValuesIn(kKeptStates),
                         [](const testing::TestParamInfo<KeptState>& info) {
                             return std::string(info.param.name);
                         });

// The laser connection made in the special weapons area stands through a save: the level built
// from the slot makes it again as the beam makes it, the connector where the player caught the
// emitter's beam, the emitter's beam ending there and the receiver powering its lamp.
class LaserConnectionSaveKeeps : public RoundTripFixture {
  protected:
    LaserConnectionSaveKeeps() : RoundTripFixture(content::kCourseLevel, {"special weapons"}) {}
    static laserReceiver* receiver() {
        SceneObject* object = SceneObject::find("Laser Receiver");
        return object ? object->getComponent<laserReceiver>() : nullptr;
    }
    static laserDevice* emitter() {
        SceneObject* object = SceneObject::find("Laser Emitter");
        return object ? object->getComponent<laserDevice>() : nullptr;
    }
};

TEST_F(LaserConnectionSaveKeeps, TheConnectorStandsAndTheReceiverIsPowered) {
    LevelSnapshot saved, loaded;
    std::string failure;
    ASSERT_TRUE(roundTripAt(content::kSpecialWeaponsEnd - kBeforeAreaEnd, saved, loaded, failure))
        << failure;
    EXPECT_EQ(saved.valueOf("object:Laser Connector/active"), "yes") << "connected at the save";
    EXPECT_EQ(loaded.valueOf("object:Laser Connector/active"), "yes");
    const std::vector<std::string> differences = saved.differencesFrom(loaded, {});
    EXPECT_TRUE(std::none_of(differences.begin(), differences.end(), [](const std::string& d) {
        return d.rfind("object:Laser Connector/", 0) == 0;
    })) << loaded.valueOf("object:Laser Connector/at");
    ASSERT_NE(receiver(), nullptr);
    EXPECT_TRUE(receiver()->connected);
    ASSERT_NE(emitter(), nullptr);
    EXPECT_TRUE(emitter()->assigned);
    // The level built from the slot: the last build in the journal.
    int built = -1;
    for (int at = lineOf("course level built: "); at >= 0;
         at = lineOf("course level built: ", {}, at + 1))
        built = at;
    EXPECT_GE(lineOf("special weapons: the receiver's lamp is lit", {}, built), 0)
        << "the lamp is lit again in the level built from the slot";
    // The connection holds on while the player walks on.
    playUntil(content::kSpecialWeaponsEnd - 0.6f);
    EXPECT_TRUE(receiver() && receiver()->connected);
}

// A patrol saved on its way goes on from there: the depot's yard bandit, saved as he has just
// left a point of his round, walks on after the load to the point he was walking to, not to
// the point nearest him (the one he left) nor back to the start of his round.
class PatrolSaveKeeps : public RoundTripFixture {
  protected:
    PatrolSaveKeeps() : RoundTripFixture(content::kDepotLevel, {"patrol yard"}) {}

    static AIPatrolSystem* patrol() {
        SceneObject* bandit = SceneObject::find("Yard Bandit");
        return bandit ? bandit->getComponent<AIPatrolSystem>() : nullptr;
    }
    // The point of his round nearest him; -1 without a round.
    static int nearestPoint(const AIPatrolSystem& walk) {
        if (!walk.patrolPath || walk.patrolPath->patrolList.empty()) return -1;
        const auto& points = walk.patrolPath->patrolList[0].wayPoints;
        const engine::Vector3 at = walk.transform().position();
        int nearest = -1;
        float best = 1e30f;
        for (size_t i = 0; i < points.size(); ++i) {
            const float d = engine::Vector3::distance(at, points[i]->position());
            if (d < best) best = d, nearest = static_cast<int>(i);
        }
        return nearest;
    }
};

TEST_F(PatrolSaveKeeps, TheYardBanditWalksOnToThePointHeWasWalkingTo) {
    float start = 0;
    for (const content::LevelArea& area : content::depotPlan().areas)
        if (area.name == std::string("patrol yard")) start = area.start;
    ASSERT_TRUE(playUntil(start + 1));
    // On his way to a point past the one he left, which is still the nearest.
    int walkingTo = -1;
    for (int frame = 0; frame < 6000 && walkingTo <= 0; ++frame) {
        step(1);
        const AIPatrolSystem* walk = patrol();
        if (walk && walk->patrolAssigned && !walk->settingNextPoint &&
            nearestPoint(*walk) != walk->currentWaypointIndex)
            walkingTo = walk->currentWaypointIndex;
    }
    ASSERT_GT(walkingTo, 0) << "he never walked on from a point of his round";
    LevelSnapshot saved, loaded;
    std::string failure;
    ASSERT_TRUE(roundTripAt(content::levelTime(), saved, loaded, failure)) << failure;
    const AIPatrolSystem* walk = patrol();
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->currentWaypointIndex, walkingTo) << "the point he walks to after the load";
    EXPECT_NE(nearestPoint(*walk), walkingTo) << "he stands where he was saved, on his way";
}

// Saved as the player waits at the tin can, the area goes on from there after the load: the
// bandit, woken as the area began, walks his beat listening again, hears the can the player
// kicks and turns round to it.
TEST_F(PatrolSaveKeeps, ALoadAtTheCanGoesOnWithTheBanditListening) {
    while (lineOf("patrol yard: at the tin can") < 0 &&
           content::levelTime() < content::kPatrolYardEnd)
        step(1);
    ASSERT_GE(lineOf("patrol yard: at the tin can"), 0);
    LevelSnapshot saved, loaded;
    std::string failure;
    ASSERT_TRUE(roundTripAt(content::levelTime(), saved, loaded, failure)) << failure;
    const int loadedAt = static_cast<int>(lines.size());
    SceneObject* bandit = SceneObject::find("Yard Bandit");
    ASSERT_NE(bandit, nullptr);
    ASSERT_TRUE(playUntil(content::levelTime() + 0.2f));
    auto* core = bandit->getComponent<findObjectivesSystem>();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(core->enabled()) << "he walks his beat asleep after the load";
    ASSERT_TRUE(playUntil(content::kPatrolYardEnd + 0.5f));
    EXPECT_GE(lineOf("patrol yard: Yard Bandit heard the can rattle", {}, loadedAt), 0);
    EXPECT_GE(lineOf("patrol yard: back on the strip", {}, loadedAt), 0);
}

}  // namespace

namespace {

// What the player holds, kept through two saves and loads in a row: one area played by the
// pilot to a little before its end, then the pause menu's Save and Load twice. A load that gives
// the player something again (rounds, a gift, his experience) shows on the second at the latest.
struct HeldThroughLoads {
    const char* name;
    const char* level;
    const content::LevelPlan& (*plan)();
    const char* area;
    // The paths of what he holds, each the same after either load as at the first save.
    std::vector<std::string> paths;
    // Areas built and played before it, that give what it holds.
    std::vector<std::string> before = {};
};

std::ostream& operator<<(std::ostream& out, const HeldThroughLoads& c) {
    return out << c.name;
}

const HeldThroughLoads kHeldThroughLoads[] = {
    {"ThePistolsRoundsAndTheArmourysAmmunition",
     content::kDepotLevel,
     &content::depotPlan,
     "armoury",
     {"player:weapon/Pistol/rounds", "player:inventory/Pistol Ammo"}},
    {"TheTwinPistolHandedBackByTheFittingShop",
     content::kDepotLevel,
     &content::depotPlan,
     "boxing ring",
     {"player:weapon/Twin Pistol/enabled", "player:weapon/Twin Pistol/rounds"},
     {"fitting shop"}},
};

class PlayerHoldsThroughLoads : public RoundTripFixture,
                                public testing::WithParamInterface<HeldThroughLoads> {
  protected:
    PlayerHoldsThroughLoads() : RoundTripFixture(GetParam().level, areasOf(GetParam())) {}
    static std::vector<std::string> areasOf(const HeldThroughLoads& held) {
        std::vector<std::string> areas = held.before;
        areas.push_back(held.area);
        return areas;
    }
};

TEST_P(PlayerHoldsThroughLoads, TwoSavesAndLoadsInARow) {
    const HeldThroughLoads& held = GetParam();
    float end = 0;
    for (const content::LevelArea& area : held.plan().areas)
        if (area.name == std::string(held.area)) end = area.end;
    ASSERT_GT(end, 0) << held.area;
    LevelSnapshot saved, loaded, savedAgain, loadedAgain;
    std::string failure;
    ASSERT_TRUE(roundTripAt(end - kBeforeAreaEnd, saved, loaded, failure)) << failure;
    ASSERT_TRUE(roundTripAt(content::levelTime() + kRetryAfter, savedAgain, loadedAgain, failure))
        << failure;
    for (const std::string& path : held.paths) {
        SCOPED_TRACE(path);
        EXPECT_NE(saved.valueOf(path), "") << "the area gave it";
        EXPECT_EQ(loaded.valueOf(path), saved.valueOf(path)) << "after the first load";
        EXPECT_EQ(loadedAgain.valueOf(path), saved.valueOf(path)) << "after the second load";
    }
}

INSTANTIATE_TEST_SUITE_P(Held, PlayerHoldsThroughLoads, testing::ValuesIn(kHeldThroughLoads),
                         [](const testing::TestParamInfo<HeldThroughLoads>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// The proving ground's stations, each built and played alone to a little before its window's
// end, then saved and loaded back through the pause menu.
const char* const kProvingStations[] = {
    "token machine",
    "recharger",
    "closet",
    "lift",
    "one-way ledge",
    "turntable",
    "hoist",
    "crate dispenser",
    "tv screen",
    "piano",
    "notice board",
    "flamethrower",
    "healer",
    "turret",
    "laser vision",
    "shield",
    "keypad terminal",
    "turret hack",
    "coin trail",
    "tall grass",
    "survival",
    "spark blade",
    "twin blades",
    "cutting mode",
    "far switch",
    "place swap",
    "joined crates",
    "floating bandit",
    "stasis",
    "photo mode",
    "screen stats",
    "smartphone",
    "camera tour",
    "refraction cube",
    "lab bench",
    "fuse box",
    "strongroom",
    "mechanism",
    "wind zone",
    "balance beam",
    "ropes",
    "stairs",
    "gravity ramp",
    "spell circle",
    "remote ball",
    "launcher",
    "explosive barrel",
    "drop hazards",
    "worn shield",
    "dive",
    "turncoat",
    "flying turret",
    "range fighter",
    "sparring ring",
    "changing booths",
    "sphere mode",
    "course",
    "wall runs",
    "hook yard",
    "circuit",
    "airfield",
    "hovercraft",
    "dive pool",
    "item tabs",
    "bank",
    "beam cutter",
    "headshot",
    "laser fence",
    "ground strikes",
    "hideout yard",
    "sleep dart",
    "armed door",
    "climbing",
    "weighed crates",
    "one-way door",
    "scanner post",
    "plated target",
    "gun emplacement",
    "rolling ball",
    "teleport",
    "gravity ability",
    "pickup row",
    "pad run",
    "ability wheel",
    "extraction",
    "crafting zone",
    "creature carry",
    "blade stats",
    "worn arms",
    "auto-fire switch",
    "homing blade",
    "condition booths",
    "hand cart",
    "companion switch",
    "attractor",
    "quiver",
    "scoped rifle",
    "attachment bench",
    "laser line",
    "turn duel",
    "companion orders",
    "power caster",
    "pickup kinds",
    "laser bounces",
    "outlined crate",
    "zero gravity",
    "fall tower",
    "torch rifle",
    "blade drills",
    "leap blade",
    "grenade return",
    "archer",
    "car yard",
    "sail boat",
    "quick-slot check",
    "map floors",
    "shatter urn",
    "severing blade",
    "leg snare",
    "tinker yard",
    "world gravity",
};

// What a load of a station sets afresh or does not keep yet, beyond kLoadSetsAfreshInEveryLevel.
// Each names the station and what it leaves that a load gives back otherwise.
const std::vector<LevelSnapshot::Exception> kProvingExceptions = joined(
    {{{"object:*Round (Clone)*",
       "a round a turret, a rifle, a bow or a blade fired, in flight or spent where it fell, is "
       "a shot as a bullet is: a save does not keep it"},
      {"object:Caster Bolt (*", "a bolt the power caster fired is a power's shot: not saved"},
      {"object:Duelist Spark (*", "a spark the duelist fired is a power's shot: not saved"}},
     {{"object:Range Fighter/weapon/*/current",
       "the range fighter takes the weapon for his target's range, and a load has him find his "
       "target afresh: the weapon in his hands with it"}},
     {{"object:Yard Car/at", "a car put back where it was parked settles on its wheels"},
      {"object:Dive Car/at", "a car put back where it was parked settles on its wheels"},
      {"object:Circuit Car/at", "a car put back where it was parked settles on its wheels"},
      {"object:Dive Car/Roof Crate/at", "the crate on the dive car's roof settles with the car"},
      {"object:Circuit Car Target/*",
       "the circuit car's target is set afresh by its route's tracker from where the car stands "
       "as the loaded level starts"},
      {"object:Heavy Crate/Heavy Crate Drag Spot/*",
       "the heavy crate's drag spot is set where the player stands at each push's start"},
      {"object:Turn Combat System/*",
       "the turn combat's own place is set where the player stands at each fight's start"},
      {"object:Sleepy Bandit Sleep Icons*",
       "the sleep icons' holder is set on the sleeper as he falls asleep; awake, it shows "
       "nothing"},
      {"object:*/Sleepy Bandit Sleep Icons*",
       "the sleep icons' holder is set on the sleeper as he falls asleep; awake, it shows "
       "nothing"},
      {"object:Turret Hack Panel*",
       "a turret on the player's side switches its hack panel off at its first frame, so a "
       "load of the hacked turret has it off where the hack itself left it standing"},
      {"object:Sphere Camera/*",
       "the sphere mode makes its ball and the ball's camera at its first use, which a load "
       "leaves to the next use: put away, the ball is off and its camera idle"}},
     {{"object:Cut Bandit/at",
       "the severing blade's bandit, saved down, drops into his ragdoll again after the load from "
       "where he stood, his limb severed again: the fall takes a moment"}},
     {{"object:Buckler Shield (Clone)/*",
       "the buckler a load hands back to the pickup kinds' player is mounted on his arm, where "
       "the run's own copy stays parked above the level where its pickup made it"},
      {"object:Homing Sled/at",
       "the homing sled runs on along its rail in the frames the loaded level settles; its "
       "place and heading are kept"}}});

class StationSaveRoundTrip : public RoundTripFixture,
                             public testing::WithParamInterface<const char*> {
  protected:
    StationSaveRoundTrip() : RoundTripFixture(content::kProvingLevel, {GetParam()}) {}
};

TEST_P(StationSaveRoundTrip, SavedAtItsEndLoadsBackAsItWasLeft) {
    // The station alone: the clock runs through its window only.
    engine::SceneObject* clockObject = engine::SceneObject::find("Level Clock");
    auto* clock = clockObject ? clockObject->getComponent<content::LevelClock>() : nullptr;
    ASSERT_TRUE(clock && !clock->windows.empty());
    std::vector<LevelSnapshot::Exception> exceptions = kLoadSetsAfreshInEveryLevel;
    exceptions.insert(exceptions.end(), kProvingExceptions.begin(), kProvingExceptions.end());
    const std::string station = GetParam();
    const bool excused =
        std::any_of(exceptions.begin(), exceptions.end(), [&station](const auto& e) {
            return LevelSnapshot::matches(e.pattern, "round trip/" + station);
        });
    LevelSnapshot saved, loaded;
    std::string failure;
    if (!roundTripAt(clock->windows.back().end - kBeforeAreaEnd, saved, loaded, failure)) {
        EXPECT_TRUE(excused) << failure;
        return;
    }
    const std::vector<std::string> differences = saved.differencesFrom(loaded, exceptions);
    for (const std::string& difference : differences)
        std::cout << station << ": " << difference << "\n";
    EXPECT_EQ(differences.size(), 0u) << "states that differ after a load at the " << station;
}

INSTANTIATE_TEST_SUITE_P(Stations, StationSaveRoundTrip, testing::ValuesIn(kProvingStations),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// What a station leaves that a save keeps, shown as the pilot plays the station alone (his walks,
// his keys, his aim) to a little before its end, then the pause menu's Save and Load: each path
// holds the value the station left, as saved and after the load ("*": the same either way).
struct StationKeeps {
    const char* name;
    const char* station;
    std::vector<std::pair<std::string, std::string>> stays;
    // The save is made this long before the station's window ends.
    float before = kBeforeAreaEnd;
};

std::ostream& operator<<(std::ostream& out, const StationKeeps& c) {
    return out << c.name;
}

const StationKeeps kStationKeeps[] = {
    {"TheCoinsPickedUpStayTakenAndInThePocket",
     "coin trail",
     {{"object:Trail Coin 1/active", "no"},
      {"object:Trail Coin 5/active", "no"},
      {"player:coins", "5"}}},
    // Targets hurt by a turret's rounds, a blade's sparks, the blades' cuts and a launcher's
    // shells stay as hurt.
    {"TheTurretsTargetStaysHurt", "turret", {{"object:Turret Target/health", "260.0"}}},
    {"TheSparkBladesTargetStaysHurt", "spark blade", {{"object:Spark Target/health", "40.0"}}},
    {"TheTwinBladesDummyStaysHurt", "twin blades", {{"object:Twin Blades Dummy/health", "80.0"}}},
    {"TheShieldedDummyStaysHurt", "shield", {{"object:Shielded Dummy/health", "70.0"}}},
    {"TheLaunchersDummiesStayHurt",
     "launcher",
     {{"object:Launcher Dummy Left/health", "10.0"},
      {"object:Launcher Dummy Right/health", "40.0"}}},
    {"ThePickupsTakenFromTheRowStayTaken",
     "pickup row",
     {{"object:Experience Orb/active", "no"}, {"object:Weight Bag/active", "no"}}},
    // Crates pushed, blown and pulled lie where the player left them.
    {"TheCratesTheWindBlewStayWhereTheyCameToRest", "wind zone", {{"object:Tunnel Crate/at", "*"}}},
    {"TheJoinedCratesStayTogether",
     "joined crates",
     {{"object:Join Crate North/at", "*"}, {"object:Join Crate South/at", "*"}}},
    {"TheCratesTheAttractorPulledStayWhereTheyFell",
     "attractor",
     {{"object:Attractor Crate/at", "*"}, {"object:Attractor Crate#3/at", "*"}}},
    {"TheClosetsDoorsStayOpenOnTheBlanket",
     "closet",
     {{"object:Closet/Folded Blanket/active", "yes"}}},
    {"TheGearStaysSeatedAndTheHatchOpen",
     "mechanism",
     {{"object:Gear Socket/Brass Gear/active", "yes"}, {"object:Gear Lock Hatch/active", "no"}}},
    {"TheFireMagicTakenStaysTaken", "spell circle", {{"object:Fire Magic Pickup/active", "no"}}},
    {"TheHovercraftStaysWhereItWasLeft", "hovercraft", {{"object:Hover Dock Hovercraft/at", "*"}}},
    {"TheDozingBanditStaysHurt", "flying turret", {{"object:Dozing Bandit/health", "36.0"}}},
    // Talked round, the deserter stands with the player after a load, where he stood.
    {"TheDeserterStaysTurned",
     "turncoat",
     {{"object:Deserter/side", "Player"}, {"object:Deserter/at", "*"}}},
    // What stations make while played lies where it was left, and what they leave stays so.
    {"TheDispensedCratesLieWhereTheySlidAndTheDispenserStaysEmpty",
     "crate dispenser",
     {{"object:Supply Crate (Clone)/at", "*"},
      {"object:Supply Crate (Clone)#2/at", "*"},
      {"object:Crate Dispenser Empty Lamp/active", "yes"}}},
    {"TheCampfiresSetDownStandWhereTheyWereSetDown",
     "crafting zone",
     {{"object:Campfire/at", "*"}, {"object:Campfire#2/at", "*"}}},
    {"TheRemoteBallStaysWhereItCameToRest", "remote ball", {{"object:Remote Ball/at", "*"}}},
    {"TheShatteredUrnStaysBroken", "shatter urn", {{"object:Clay Urn/active", "no"}}},
    // The tinker's yard as the player left it: the gate's signs swapped, its tapes down and its
    // lantern lit, the flare pad used, the lamp lit, the door swung open, the cart and its flag
    // at the track's end, the hatch's lid aside, the ghost crate faded, the show's lamps lit, the
    // shoved crate where it came to rest.
    {"TheTinkerYardStaysAsThePlayerLeftIt",
     "tinker yard",
     {{"object:Yard Closed Sign/active", "no"},
      {"object:Yard Open Sign/active", "yes"},
      {"object:Yard Entry Tapes/active", "no"},
      {"object:Yard Welcome Light/active", "yes"},
      {"object:Yard Flare Pad/active", "no"},
      {"object:Yard Lamp Light/active", "yes"},
      {"object:Yard Bar/active", "no"},
      {"object:Yard Ghost Crate/active", "no"},
      {"object:Yard Door Hinge/Yard Door Swing/Yard Door Leaf/at", "*"},
      {"object:Yard Cart/at", "*"},
      {"object:Yard Hatch Lid/at", "*"},
      {"object:Yard Clank Crate/at", "*"},
      {"object:Yard Lantern/active", "yes"},
      {"object:Yard Show Lamp 3/active", "yes"},
      {"object:Yard Cart Flag/at", "*"}}},
    // Saved while the bar stands across the lane, it stands there after the load.
    {"TheTinkerYardsBarStaysUpThroughALoad",
     "tinker yard",
     {{"object:Yard Bar/active", "yes"}, {"object:Yard Lamp Light/active", "yes"}},
     150},
    // A bandit a station wakes stands after a load made in its window, and is not there after
    // one made once the station put him away.
    {"TheArcherStaysAwayOncePutAway", "archer", {{"object:Archer/active", "no"}}},
    {"TheArcherStandsThroughALoadMadeMidStation",
     "archer",
     {{"object:Archer/active", "yes"}, {"object:Archer Agent/active", "yes"}},
     120},
    {"TheGrenadierStaysAwayOncePutAway", "grenade return", {{"object:Grenadier/active", "no"}}},
    {"TheGrenadierStandsThroughALoadMadeMidStation",
     "grenade return",
     {{"object:Grenadier/active", "yes"}, {"object:Grenadier Agent/active", "yes"}},
     120},
};

class StationSaveKeeps : public RoundTripFixture, public testing::WithParamInterface<StationKeeps> {
  protected:
    StationSaveKeeps() : RoundTripFixture(content::kProvingLevel, {GetParam().station}) {}
};

TEST_P(StationSaveKeeps, ThroughThePauseMenusSaveAndLoad) {
    const StationKeeps& kept = GetParam();
    engine::SceneObject* clockObject = engine::SceneObject::find("Level Clock");
    auto* clock = clockObject ? clockObject->getComponent<content::LevelClock>() : nullptr;
    ASSERT_TRUE(clock && !clock->windows.empty());
    LevelSnapshot saved, loaded;
    std::string failure;
    ASSERT_TRUE(roundTripAt(clock->windows.back().end - kept.before, saved, loaded, failure))
        << failure;
    const std::vector<std::string> differences = saved.differencesFrom(loaded);
    // An object's "active" of "no" is also an object not there.
    const auto shown = [](const LevelSnapshot& snapshot, const std::string& path) {
        const std::string value = snapshot.valueOf(path);
        const bool activeEntry =
            path.size() > 7 && path.compare(path.size() - 7, 7, "/active") == 0;
        return activeEntry && value.empty() ? std::string("no") : value;
    };
    for (const auto& [path, value] : kept.stays) {
        SCOPED_TRACE(path);
        if (value == "*") {
            EXPECT_NE(saved.valueOf(path), "");
            EXPECT_TRUE(std::none_of(
                differences.begin(), differences.end(),
                [&path](const std::string& d) { return d.rfind(path + ": ", 0) == 0; }))
                << saved.valueOf(path) << " -> " << loaded.valueOf(path);
        } else {
            EXPECT_EQ(shown(saved, path), value) << "as the station left it";
            EXPECT_EQ(shown(loaded, path), value) << "after the load";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stations, StationSaveKeeps, testing::ValuesIn(kStationKeeps),
                         [](const testing::TestParamInfo<StationKeeps>& info) {
                             return std::string(info.param.name);
                         });

// A campfire the crafting zone set down before a save is one the player takes back after the
// load: the placing key (which starts with no kit left to set down), his aim on it and the
// take-back key hand its kit back to him.
class CampfireAfterALoad : public RoundTripFixture {
  protected:
    CampfireAfterALoad() : RoundTripFixture(content::kProvingLevel, {"crafting zone"}) {}
    // A key pressed and let go, the placing aim held as the station holds it, 50 degrees down
    // toward the west, on every frame.
    void tapKey(engine::KeyCode key) {
        auto& script = engine::InputSystem::current()->scripted();
        script.pressKey(key);
        stepAiming(2);
        script.releaseKey(key);
        stepAiming(2);
    }
    void stepAiming(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (SceneObject* aim = SceneObject::find("Workshop Placing Aim"))
                aim->transform().setRotation(engine::Quaternion::euler(50, 270, 0));
            step(1);
        }
    }
    int kits() const {
        auto* inventory = player->getComponent<inventoryManager>();
        // The inventory answers -1 for an item it holds none of.
        return inventory
                   ? std::max(0, inventory->getInventoryObjectAmountByName(content::kCampfireKit))
                   : -1;
    }
};

TEST_F(CampfireAfterALoad, IsTakenBackByTheTakeBackKey) {
    LevelSnapshot saved, loaded;
    std::string failure;
    ASSERT_TRUE(roundTripAt(content::kCraftingZoneEnd - kBeforeAreaEnd, saved, loaded, failure))
        << failure;
    // Past the station's window, the pilot's hands off the stick.
    ASSERT_TRUE(playUntil(content::kCraftingZoneEnd + 0.5f));
    if (auto* router = player->getComponent<playerInputManager>()) {
        router->manualMovementVerticalInput = 0;
        router->manualMovementHorizontalInput = 0;
    }
    const auto fires = engine::findObjectsOfType<craftedObjectPlacedHelper>();
    ASSERT_EQ(fires.size(), 2u) << "the two campfires stand after the load";
    const engine::Vector3 fire = fires.front()->transform().position();
    // The player a little east of it: his aim meets the campfire's top.
    player->transform().setPosition(fire + engine::Vector3(1.2f, 0, 0));
    ASSERT_NE(SceneObject::find("Workshop Placing Aim"), nullptr);
    stepAiming(2);
    ASSERT_EQ(kits(), 0) << "both kits were set down";
    tapKey(content::kWorkshopPlacingKey);
    auto* placement = player->getComponent<craftingPlacementSystem>();
    ASSERT_TRUE(placement && placement->placementActive);
    tapKey(content::kCraftingZoneTakeBackKey);
    EXPECT_EQ(kits(), 1) << "its kit is back in the inventory";
    EXPECT_EQ(engine::findObjectsOfType<craftedObjectPlacedHelper>().size(), 1u);
}

// The traversal powers saved as the player hangs on the hook, half through the show: the level
// built from the slot goes on from there with the moves working and the power wheel set out, as
// the show's start set them out, and the show plays to its end.
class TraversalPowersAfterALoad : public RoundTripFixture {
  protected:
    TraversalPowersAfterALoad()
        : RoundTripFixture(content::kOutskirtsLevel, {"traversal powers"}) {}
};

TEST_F(TraversalPowersAfterALoad, TheShowGoesOnWithItsMovesAndItsWheel) {
    while (lineOf("traversal powers: hook attached") < 0 &&
           content::levelTime() < content::kTraversalPowersEnd)
        step(1);
    ASSERT_GE(lineOf("traversal powers: hook attached"), 0);
    LevelSnapshot saved, loaded;
    std::string failure;
    ASSERT_TRUE(roundTripAt(content::levelTime(), saved, loaded, failure)) << failure;
    const int loadedAt = static_cast<int>(lines.size());
    ASSERT_TRUE(playUntil(content::kTraversalPowersEnd));
    for (const char* line :
         {"traversal powers: power wheel open", "traversal powers: power wheel: the pointer chose",
          "traversal powers: back on the strip"})
        EXPECT_GE(lineOf(line, {}, loadedAt), 0) << line;
    EXPECT_LT(lineOf("traversal powers: the power wheel did not open", {}, loadedAt), 0);
}

// The companion switch's second character, saved through the pause menu once the control is
// back on the first: the level built from the slot has him again where he stood, with his
// camera, the control on the first; handed the control, his camera comes on.
class CompanionSwitchAfterALoad : public RoundTripFixture {
  protected:
    CompanionSwitchAfterALoad() : RoundTripFixture(content::kProvingLevel, {"companion switch"}) {}
    // The roster names the second character as he joins it.
    static constexpr const char* kSecond = "Player 2";
    static std::string controlled() {
        SceneObject* o = SceneObject::find("Player Characters Manager");
        auto* roster = o ? o->getComponent<playerCharactersManager>() : nullptr;
        if (!roster || roster->currentCharacterToControlIndex < 0 ||
            roster->currentCharacterToControlIndex >= static_cast<int>(roster->playerList.size()))
            return "none";
        SceneObject* character =
            roster->playerList[static_cast<size_t>(roster->currentCharacterToControlIndex)]
                .playerControllerGameObject.get();
        return character ? character->name() : "none";
    }
    // A character's router reads no key in its first 0.4 s, the first frames of a level built
    // from a save among them.
    static constexpr float kRoutersStartUp = 0.5f;
    void pressSwitchOnceTheRoutersListen() {
        ASSERT_TRUE(playUntil(content::levelTime() + kRoutersStartUp));
        pressSwitch();
    }
    // Mouse6 pressed for a frame, let go, and a second for the roster's wait between switches.
    void pressSwitch() {
        auto& script = engine::InputSystem::current()->scripted();
        script.pressKey(content::kSwitchCharacterKey);
        step(1);
        script.releaseKey(content::kSwitchCharacterKey);
        ASSERT_TRUE(playUntil(content::levelTime() + 1.1f));
    }
    static bool cameraOn(SceneObject* character) {
        auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
        playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
        engine::Camera* lens = rig ? rig->getMainCamera() : nullptr;
        return lens && lens->enabled();
    }
};

TEST_F(CompanionSwitchAfterALoad, TheSecondCharacterStandsAndTakesTheControl) {
    while (lineOf("companion switch: switched back: ") < 0 &&
           content::levelTime() < content::kCompanionSwitchEnd)
        step(1);
    ASSERT_TRUE(playUntil(content::levelTime() + 0.5f));
    SceneObject* second = SceneObject::find(kSecond);
    ASSERT_NE(second, nullptr);
    const std::string first = controlled();
    ASSERT_NE(first, kSecond);
    const engine::Vector3 stood = second->transform().position();
    LevelSnapshot saved, loaded;
    std::string failure;
    ASSERT_TRUE(roundTrip(saved, loaded, failure)) << failure;
    second = SceneObject::find(kSecond);
    ASSERT_NE(second, nullptr) << "the second character is not there after the load";
    EXPECT_LT(engine::Vector3::distance(second->transform().position(), stood), 0.25f);
    EXPECT_EQ(controlled(), first);
    EXPECT_FALSE(cameraOn(second)) << "his camera is off while the first has the control";
    // The switch key hands him the control, his camera comes on; pressed again, it hands the
    // control back to the first.
    pressSwitchOnceTheRoutersListen();
    EXPECT_EQ(controlled(), kSecond);
    EXPECT_TRUE(cameraOn(second)) << "his camera";
    pressSwitch();
    EXPECT_EQ(controlled(), first);
}

// Saved through the pause menu the second character opens while he has the control: the level
// built from the slot gives it back to him, his Escape pauses it again and the switch key hands
// the control to the first.
TEST_F(CompanionSwitchAfterALoad, SavedWhileTheSecondHasTheControl) {
    while (lineOf("companion switch: switched: ") < 0 &&
           content::levelTime() < content::kCompanionSwitchEnd)
        step(1);
    ASSERT_TRUE(playUntil(content::levelTime() + 0.5f));
    ASSERT_EQ(controlled(), kSecond);
    LevelSnapshot saved, loaded;
    std::string failure;
    ASSERT_TRUE(roundTrip(saved, loaded, failure)) << failure;
    ASSERT_TRUE(playUntil(content::levelTime() + kRoutersStartUp));
    EXPECT_EQ(controlled(), kSecond);
    pressPause();
    EXPECT_TRUE(hub()->gamePaused) << "his Escape did not pause the level built from the save";
    pressPause();
    EXPECT_FALSE(hub()->gamePaused) << "his Escape did not resume";
    pressSwitch();
    EXPECT_NE(controlled(), kSecond);
    pressSwitch();
    EXPECT_EQ(controlled(), kSecond);
}

// The buckler the pickup kinds' player took from its post goes onto his arm, not into his
// inventory: after the pause menu's Save and Load it is on his arm again.
class BucklerAfterALoad : public RoundTripFixture {
  protected:
    BucklerAfterALoad() : RoundTripFixture(content::kProvingLevel, {"pickup kinds"}) {}
    std::string shieldOnArm() const {
        auto* carrier = player->getComponent<meleeWeaponsGrabbedManager>();
        return carrier ? carrier->getCurrentShieldName() : "no melee weapons";
    }
};

TEST_F(BucklerAfterALoad, IsOnThePlayersArm) {
    LevelSnapshot saved, loaded;
    std::string failure;
    ASSERT_TRUE(roundTripAt(content::kPickupKindsEnd - kBeforeAreaEnd, saved, loaded, failure))
        << failure;
    EXPECT_EQ(shieldOnArm(), content::kBucklerShield);
}

// Every station of the proving ground is in the table above: each area the level builds that
// the table does not name has no window of its own (the strip, the ground's fixtures).
class ProvingStationTable : public testing_support::DemoLevelFixture {
  protected:
    ProvingStationTable() : DemoLevelFixture(content::kProvingLevel) {}
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(ProvingStationTable, NamesEveryStationOfTheProvingGround) {
    const int built = lineOf("proving level built: ");
    ASSERT_GE(built, 0);
    std::string names = lines[static_cast<size_t>(built)];
    names = names.substr(names.find(": ") + 2);
    std::vector<std::string> unlisted;
    for (size_t from = 0; from < names.size();) {
        const size_t comma = names.find(", ", from);
        const std::string name =
            names.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (std::none_of(std::begin(kProvingStations), std::end(kProvingStations),
                         [&name](const char* station) { return name == station; }))
            unlisted.push_back(name);
        from = comma == std::string::npos ? names.size() : comma + 2;
    }
    for (const std::string& name : unlisted) {
        SCOPED_TRACE(name);
        content::setLevelAreasOnly({name});
        engine::SceneManager::loadScene(content::kProvingLevel);
        step(1);
        engine::SceneObject* clockObject = engine::SceneObject::find("Level Clock");
        auto* clock = clockObject ? clockObject->getComponent<content::LevelClock>() : nullptr;
        ASSERT_NE(clock, nullptr);
        EXPECT_TRUE(clock->windows.empty()) << "a station the round trip's table does not name";
    }
}

}  // namespace
