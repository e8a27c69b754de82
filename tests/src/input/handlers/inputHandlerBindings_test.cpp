// Every public input handler of every component class can be bound by name, as scene data binds
// it to a named action of a character's input router. The classes and their handlers are read
// from the headers themselves, so a class or a handler added later fails here until it answers
// by name; the component classes below are the ones the test can make, and the test fails for a
// class of the headers that is not among them.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/sceneObject.h"
#include "src/input/playerInputManager.h"
#include "tests/src/input/handlers/headerHandlers.h"
#include "tests/support/sceneFixture.h"

// The component classes with input handlers, and what their inline code reads
// (BezierSpline, climbRopeTriggerSystem).
#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/friendListManager.h"
#include "src/ai/hiding/hideCharacterFixedPlaceSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/ai/turrets/AITurret.h"
#include "src/ai/turrets/flyingTurretSystem.h"
#include "src/camera/effects/cameraEffectSystem.h"
#include "src/camera/playerCamera.h"
#include "src/camera/scripted/photoModeSystem.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/body/bulletTimeFiringSystem.h"
#include "src/character/controller/QRNCharacterController.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/states/playerStatesManager.h"
#include "src/character/states/quickPlayerModeChangeSystem.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/firearm/weaponSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabObjectsPowerSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/melee/slicing/cuttingModeSystem.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "src/combat/melee/weapons/meleeWeaponRangeAttacksManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/special/attrackObjectsSystem.h"
#include "src/combat/special/gravityGun.h"
#include "src/combat/weaponHUD/weaponListManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/core/managers/switchCompanionSystem.h"
#include "src/core/utils/BezierSpline.h"
#include "src/devices/examine/examineObjectSystem.h"
#include "src/devices/puzzles/puzzleSystem.h"
#include "src/devices/terminals/padlockSystem.h"
#include "src/devices/terminals/padlockSystemPlayerManagement.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/actionInputDelaySystem.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/locomotion/flight/flySystem.h"
#include "src/locomotion/flight/freeFallCharacterActivator.h"
#include "src/locomotion/flight/jetpackSystem.h"
#include "src/locomotion/flight/paragliderSystem.h"
#include "src/locomotion/flight/rollOnLandingSystem.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/railsAndBeams/railSystem.h"
#include "src/locomotion/railsAndBeams/walkOnBalanceSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerSystem.h"
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/energyPowers/powersListManager.h"
#include "src/powers/grenades/throwGrenadeSystem.h"
#include "src/powers/grenades/throwObjectTrayectorySystem.h"
#include "src/powers/remoteControl/overrideController.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/powers/scanner/scannerSystem.h"
#include "src/powers/spells/magicSpellActionSystem.h"
#include "src/powers/timeControl/dashSystem.h"
#include "src/powers/timeControl/timeBullet.h"
#include "src/progression/dialog/dialogSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/ui/developer/consoleMode.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/airCraftController.h"
#include "src/vehicles/controllers/boatController.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/controllers/dummyVehicleController.h"
#include "src/vehicles/controllers/flyingController.h"
#include "src/vehicles/controllers/hoverBoardController.h"
#include "src/vehicles/controllers/hoverCraftController.h"
#include "src/vehicles/controllers/motorBikeController.h"
#include "src/vehicles/controllers/sphereController.h"
#include "src/vehicles/controllers/turretController.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/hud/vehicleInteractionPanelSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"
#include "src/vehicles/riders/spiderCharacterController.h"
#include "src/vehicles/riders/wolfCharacterController.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace {

// One component class: its name as the headers write it, and how to add it to an object (none
// for an abstract class, whose handlers are bound on the classes made from it).
struct componentEntry {
    // Serves as the key into the header scan and as the name of the action group in the binding
    // test, so it must match the scanned name exactly.
    std::string name;
    // Empty for an abstract class. Calling an empty std::function throws, so test it first, as the
    // tests below do.
    std::function<engine::Component&(engine::SceneObject&)> add;
};

// With the Itanium C++ ABI, type_info::name() gives a mangled name such as "12actionSystem", which
// this turns back into "actionSystem". If that fails, the mangled name is returned, and the
// comparison in listedComponent then shows it.
std::string demangledClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc when it is given no buffer, so it has to be
    // released with free and not delete. The returned std::string is a copy made before that
    // happens.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

// Makes the list entry for T. The expectation inside runs while the fixture is being constructed,
// so a wrong name is reported in each test of the suite and not only in one.
template <typename T>
componentEntry listedComponent(const char* name) {
    // Checked at compile time, so a class that is no component stops the build instead of failing
    // a test.
    static_assert(std::is_base_of_v<engine::Component, T>, "a component class");
    // The name given is the class's own: a wrong one would hide the class from the check.
    EXPECT_EQ(demangledClassName(typeid(T)), name);
    componentEntry e{name, nullptr};
    // The branch has to be `if constexpr`: for an abstract T the lambda is then not instantiated
    // at all, whereas a plain `if` would still have to compile addComponent<T>() for a class that
    // cannot be made.
    if constexpr (!std::is_abstract_v<T>)
        e.add = [](engine::SceneObject& o) -> engine::Component& { return o.addComponent<T>(); };
    return e;
}

// A new component class with handlers needs its header included above and one line here. The type
// and the text are both written out, and listedComponent checks them against each other. The order
// is also the order in which the binding test adds the components to its single object.
std::vector<componentEntry> listedComponentClasses() {
    return {
        listedComponent<actionSystem>("actionSystem"),
        listedComponent<playerActionSystem>("playerActionSystem"),
        listedComponent<AIFireWeaponsSystemBrain>("AIFireWeaponsSystemBrain"),
        listedComponent<friendListManager>("friendListManager"),
        listedComponent<hideCharacterFixedPlaceSystem>("hideCharacterFixedPlaceSystem"),
        listedComponent<turnBasedCombatActionsSystem>("turnBasedCombatActionsSystem"),
        listedComponent<turnBasedCombatSystem>("turnBasedCombatSystem"),
        listedComponent<turnBasedCombatUISystem>("turnBasedCombatUISystem"),
        listedComponent<AITurret>("AITurret"),
        listedComponent<flyingTurretSystem>("flyingTurretSystem"),
        listedComponent<cameraEffectSystem>("cameraEffectSystem"),
        listedComponent<playerCamera>("playerCamera"),
        listedComponent<photoModeSystem>("photoModeSystem"),
        listedComponent<characterAspectCustomizationUISystem>(
            "characterAspectCustomizationUISystem"),
        listedComponent<inventoryCharacterCustomizationSystem>(
            "inventoryCharacterCustomizationSystem"),
        listedComponent<bulletTimeFiringSystem>("bulletTimeFiringSystem"),
        listedComponent<QRNCharacterController>("QRNCharacterController"),
        listedComponent<playerController>("playerController"),
        listedComponent<gravitySystem>("gravitySystem"),
        listedComponent<playerStatesManager>("playerStatesManager"),
        listedComponent<quickPlayerModeChangeSystem>("quickPlayerModeChangeSystem"),
        listedComponent<bowSystem>("bowSystem"),
        listedComponent<simpleWeaponSystem>("simpleWeaponSystem"),
        listedComponent<weaponSystem>("weaponSystem"),
        listedComponent<grabObjects>("grabObjects"),
        listedComponent<grabObjectsPowerSystem>("grabObjectsPowerSystem"),
        listedComponent<grabbedObjectMeleeAttackSystem>("grabbedObjectMeleeAttackSystem"),
        listedComponent<closeCombatSystem>("closeCombatSystem"),
        listedComponent<cuttingModeSystem>("cuttingModeSystem"),
        listedComponent<meleeCombatThrowReturnWeaponSystem>("meleeCombatThrowReturnWeaponSystem"),
        listedComponent<meleeWeaponRangeAttacksManager>("meleeWeaponRangeAttacksManager"),
        listedComponent<meleeWeaponsGrabbedManager>("meleeWeaponsGrabbedManager"),
        listedComponent<attrackObjectsSystem>("attrackObjectsSystem"),
        listedComponent<gravityGun>("gravityGun"),
        listedComponent<weaponListManager>("weaponListManager"),
        listedComponent<playerWeaponsManager>("playerWeaponsManager"),
        listedComponent<playerCharactersManager>("playerCharactersManager"),
        listedComponent<switchCompanionSystem>("switchCompanionSystem"),
        listedComponent<examineObjectSystem>("examineObjectSystem"),
        listedComponent<puzzleSystem>("puzzleSystem"),
        listedComponent<padlockSystem>("padlockSystem"),
        listedComponent<padlockSystemPlayerManagement>("padlockSystemPlayerManagement"),
        listedComponent<usingDevicesSystem>("usingDevicesSystem"),
        listedComponent<actionInputDelaySystem>("actionInputDelaySystem"),
        listedComponent<craftingPlacementSystem>("craftingPlacementSystem"),
        listedComponent<inventoryManager>("inventoryManager"),
        listedComponent<inventoryQuickAccessSlotsSystem>("inventoryQuickAccessSlotsSystem"),
        listedComponent<flySystem>("flySystem"),
        listedComponent<freeFallCharacterActivator>("freeFallCharacterActivator"),
        listedComponent<jetpackSystem>("jetpackSystem"),
        listedComponent<paragliderSystem>("paragliderSystem"),
        listedComponent<rollOnLandingSystem>("rollOnLandingSystem"),
        listedComponent<freeClimbSystem>("freeClimbSystem"),
        listedComponent<grapplingHookSystem>("grapplingHookSystem"),
        listedComponent<climbLedgeSystem>("climbLedgeSystem"),
        listedComponent<railSystem>("railSystem"),
        listedComponent<walkOnBalanceSystem>("walkOnBalanceSystem"),
        listedComponent<climbRopeSystem>("climbRopeSystem"),
        listedComponent<playerLadderSystem>("playerLadderSystem"),
        listedComponent<swimSystem>("swimSystem"),
        listedComponent<playerAbilitiesSystem>("playerAbilitiesSystem"),
        listedComponent<playerAbilitiesUISystem>("playerAbilitiesUISystem"),
        listedComponent<otherPowers>("otherPowers"),
        listedComponent<powersListManager>("powersListManager"),
        listedComponent<throwGrenadeSystem>("throwGrenadeSystem"),
        listedComponent<throwObjectTrayectorySystem>("throwObjectTrayectorySystem"),
        listedComponent<overrideController>("overrideController"),
        listedComponent<overrideElementControlSystem>("overrideElementControlSystem"),
        listedComponent<scannerSystem>("scannerSystem"),
        listedComponent<magicSpellActionSystem>("magicSpellActionSystem"),
        listedComponent<dashSystem>("dashSystem"),
        listedComponent<timeBullet>("timeBullet"),
        listedComponent<dialogSystem>("dialogSystem"),
        listedComponent<playerExperienceSystem>("playerExperienceSystem"),
        listedComponent<mapSystem>("mapSystem"),
        listedComponent<objectiveLogSystem>("objectiveLogSystem"),
        listedComponent<consoleMode>("consoleMode"),
        listedComponent<menuPause>("menuPause"),
        listedComponent<vehicleCameraController>("vehicleCameraController"),
        listedComponent<airCraftController>("airCraftController"),
        listedComponent<boatController>("boatController"),
        listedComponent<carController>("carController"),
        listedComponent<dummyVehicleController>("dummyVehicleController"),
        listedComponent<flyingController>("flyingController"),
        listedComponent<hoverBoardController>("hoverBoardController"),
        listedComponent<hoverCraftController>("hoverCraftController"),
        listedComponent<motorBikeController>("motorBikeController"),
        listedComponent<sphereController>("sphereController"),
        listedComponent<turretController>("turretController"),
        listedComponent<vehicleController>("vehicleController"),
        listedComponent<vehicleGravityControl>("vehicleGravityControl"),
        listedComponent<vehicleHUDManager>("vehicleHUDManager"),
        listedComponent<vehicleInteractionPanelSystem>("vehicleInteractionPanelSystem"),
        listedComponent<IKDrivingSystem>("IKDrivingSystem"),
        listedComponent<QRNSimpleRiderSystem>("QRNSimpleRiderSystem"),
        listedComponent<spiderCharacterController>("spiderCharacterController"),
        listedComponent<wolfCharacterController>("wolfCharacterController"),
        listedComponent<vehicleWeaponSystem>("vehicleWeaponSystem"),
    };
}

// The result points into `entries`, so it is good only while that vector lives unchanged. It is
// null for a name that is not listed, which callers must expect.
const componentEntry* findListedComponent(const std::vector<componentEntry>& entries,
                                          const std::string& name) {
    for (const componentEntry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

// Shares one header scan between the tests and gives each test its own component list. GoogleTest
// runs SetUpTestSuite before it constructs the first fixture object, and the reference member
// below depends on that order.
class InputHandlerBindings : public testing_support::SceneFixture {
  protected:
    // Read once for the suite: the headers do not change while it runs.
    static void SetUpTestSuite() {
        // The macro is wrapped in std::string so that "/src" can be appended with +. The scan
        // names files relative to the parent of this folder, so failure messages show paths that
        // start with "src".
        scanned =
            new headerHandlerScan(scanHeaderHandlers(std::string(PROJECT_SOURCE_DIR) + "/src"));
    }
    static void TearDownTestSuite() {
        delete scanned;
        // Reset so that no dangling pointer stays behind, and so that a repeated run of the suite
        // starts from null again.
        scanned = nullptr;
    }
    // Points to const, since all the tests share the one scan and none may change what the next
    // one reads.
    static inline const headerHandlerScan* scanned = nullptr;
    // Bound when the fixture object is constructed, that is, anew for each test, when the scan
    // already exists.
    const headerHandlerScan& scan = *scanned;
    // Built again for each test, since GoogleTest constructs a new fixture object every time. It
    // holds only names and functions; no component is made until a test calls `add`.
    const std::vector<componentEntry> entries = listedComponentClasses();

    // A handler with more than one parameter cannot be bound to a callback list (a list passes
    // one argument at most): code calls those.
    static bool bindable(const headerHandler& h) { return h.parameters <= 1; }
};

// The scan places every declaration it finds in a class, so a handler cannot slip past it
// unread; and it finds the handlers the engine's router is known to call.
TEST_F(InputHandlerBindings, theHeaderScanPlacesEveryHandlerDeclaration) {
    // The first counter takes in every line that matches a handler declaration, the second only
    // those found directly in a class body. A difference means the scan lost track of a class or
    // of the brace depth, and the other tests would then miss handlers without a word.
    EXPECT_EQ(scan.placedDeclarations, scan.declarationLines);
    // A scan that read nothing would pass the comparison above as 0 == 0. The lower bound rules
    // that out, and it has to come down if the headers ever declare fewer handlers than this.
    EXPECT_GT(scan.declarationLines, 300);
    // These three are known samples of different paths through the scan: a plain lookup, a handler
    // reached through a public base, and a class whose head does not end on its first line.
    EXPECT_EQ(scan.handlersOf("playerController").count("inputJump"), 1u);
    EXPECT_EQ(scan.handlersOf("carController").count("inputHorn"), 1u) << "inherited";
    EXPECT_EQ(scan.handlersOf("playerWeaponsManager").count("inputDrawWeapon"), 1u)
        << "a class head over several lines";
}

// Every class of the headers that has bindable handlers, its own or inherited, is listed here;
// an abstract one is reached through a listed class made from it.
TEST_F(InputHandlerBindings, everyClassWithHandlersIsListed) {
    // Goes from the headers to the list: each scanned class is looked up among the entries, and
    // the loop at the end goes the other way.
    for (const auto& [name, c] : scan.classes) {
        bool any = false;
        // Inherited handlers count too, so a class that declares none of its own must still be
        // listed if a public base has one. A class whose handlers all take two or more parameters
        // is passed over.
        for (const auto& [handler, h] : scan.handlersOf(name)) any = any || bindable(h);
        if (!any) continue;
        const componentEntry* e = findListedComponent(entries, name);
        // EXPECT does not stop the test, so one run reports all the missing classes. That is also
        // why the next line has to test the pointer before it reads `add`.
        EXPECT_TRUE(e) << name << " (" << c.file << ") has input handlers but is not listed";
        if (!e || e->add) continue;
        // An abstract class cannot be added to an object, so its handlers are bound only through a
        // class derived from it. At least one listed class that can be made must therefore derive
        // from it, directly or through other classes.
        bool made = false;
        for (const componentEntry& other : entries)
            made = made || (other.add && scan.derivesFrom(other.name, name));
        EXPECT_TRUE(made) << name << " is abstract and no listed class is made from it";
    }
    // The other direction: handlersOf gives an empty map for a name the scan does not know, so the
    // binding test would go through such an entry without binding anything and still pass.
    for (const componentEntry& e : entries)
        EXPECT_TRUE(scan.classes.count(e.name)) << e.name << " is not a class of the headers";
}

// Each handler, the class's own and those it inherits, bound by name through the router as scene
// data binds it: the binding finds the handler in the class's message table.
TEST_F(InputHandlerBindings, everyHandlerOfEveryClassBindsByName) {
    // One object carries the router and all the components, so it must be made inactive before the
    // first of them is added.
    engine::SceneObject& holder = object("Components");
    holder.setActive(false);  // the components are only looked at, never started
    auto& router = holder.addComponent<playerInputManager>();
    // Counts the bindings tried, whether they succeed or not, to show at the end that the loops
    // did real work.
    int bound = 0;
    for (const componentEntry& e : entries) {
        // Abstract classes are left out here; their handlers come up again under the derived
        // classes, since handlersOf includes those of the public bases.
        if (!e.add) continue;
        engine::Component& component = e.add(holder);
        // Each class gets an action group of its own, named after the class, with one action for
        // each bindable handler, named after the handler. Two classes with a handler of the same
        // name, such as an inherited one, therefore do not clash.
        playerInputManager::multiAxes group;
        group.axesName = e.name;
        // Kept in a variable because it is walked twice: once to fill the group, and once to bind
        // after the group is in the router.
        const auto handlers = scan.handlersOf(e.name);
        for (const auto& [name, h] : handlers) {
            if (!bindable(h)) continue;
            playerInputManager::Axes action;
            action.Name = name;
            group.axes.push_back(action);
        }
        // The group goes in complete and before any binding, because bindInputHandler is given the
        // group and the action by name.
        router.multiAxesList.push_back(group);
        for (const auto& [name, h] : handlers) {
            if (!bindable(h)) continue;
            // Emptied before each binding, so that the messages read afterwards belong to this
            // handler alone.
            log.clear();
            // The handler name is passed twice: first as the action to bind to, then as the method
            // to look for on the component.
            EXPECT_TRUE(router.bindInputHandler(e.name, name, component, name));
            // Any message logged during the binding is a failure as well, even when the call
            // returned true. It is reported with the header and line of the declaration, which may
            // be in a base class.
            for (const std::string& line : log.messages())
                ADD_FAILURE() << e.name << "::" << name << " (" << h.file << ":" << h.line
                              << "): " << line;
            ++bound;
        }
    }
    // Without this the test would also pass if the scan or the list were empty. An inherited
    // handler counts once for each class that has it, so the number can be higher than the count
    // of declarations.
    EXPECT_GT(bound, 300);
}

// A table names each input entry after the method it calls, so a name bound in scene data runs
// the handler of that name.
TEST_F(InputHandlerBindings, tablesNameEachHandlerAfterItsMethod) {
    namespace fs = std::filesystem;
    // For .add("inputJump", &playerController::inputJump the first group is the quoted name and
    // the second the method after the last "::". The optional static_cast part covers entries that
    // pick an overload. The pattern itself contains )" and so needs the raw string delimiter "re";
    // a plain R"(...)" would end in the middle of it.
    const std::regex added(
        R"re(\.add\(\s*"(input\w*)"\s*,\s*(?:static_cast<[^>]*>\(\s*)?&[\w:]*::(\w+))re");
    // Counts the table entries found, for the lower bound at the end.
    int entriesSeen = 0;
    for (const auto& file :
         fs::recursive_directory_iterator(std::string(PROJECT_SOURCE_DIR) + "/src")) {
        // The tables are looked for in the .cpp files only, while the header scan reads only the
        // .h files.
        if (file.path().extension() != ".cpp") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // The source is searched as it stands, not passed through the blanking that the header
        // scan uses, because the names to compare are inside string literals. The text is kept in
        // a variable since the regex iterator refers to it during the whole loop.
        const std::string s = text.str();
        // Skips files without a literal that starts with "input", which spares them the far slower
        // regex search.
        if (s.find("\"input") == std::string::npos) continue;
        // The iterator also keeps a pointer to the regex, so `added` must be a named object that
        // outlives the loop. `end` is default-constructed, which marks the end of the matches.
        for (std::sregex_iterator it(s.begin(), s.end(), added), end; it != end; ++it) {
            ++entriesSeen;
            // A table that paired "inputJump" with another method would still bind without an
            // error, so the binding test cannot notice it; this comparison does, and names the
            // file.
            EXPECT_EQ((*it)[1].str(), (*it)[2].str()) << file.path().string();
        }
    }
    // If the tables came to be written in a form the pattern does not match, no entry would be
    // compared and nothing could fail; the lower bound turns that into a failure.
    EXPECT_GT(entriesSeen, 300);
}

}  // namespace
