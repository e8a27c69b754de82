/*
 * Puts a rune blade and an upgrade bench into the level, then gives the pilot a scripted walk that
 * journals what they do. Building creates the scene's side (the records component, the blade
 * template, the bench) and playing wires the player's side (stats registry, weapon lists, rack,
 * crafting menu, station). The two halves meet only through the reference that records() returns,
 * so building has to come first; without it, playing changes nothing. At run time the bench's
 * listener and the station's checks reach the menu through that same reference.
 */
#include "content/levels/proving/workshopGround/provingBladeStats.h"

#include <string>

#include "content/levels/proving/provingBladeRack.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWorkshopGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/math/vector2.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/devices/electronicDevice.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/stats/objectStatButtonInfo.h"
#include "src/items/stats/objectStatsInfoTemplate.h"
#include "src/items/stats/objectStatsSystemOnMeleeWeapons.h"
#include "src/items/stats/objectsStatsSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// One string ties the parts together: template, stats, weapon list entry, attack profile, rack and
// the menu's selected object all use it, and the station compares the weapon in hand with it.
constexpr const char* kRuneBlade = "Rune Blade";
constexpr const char* kRack = "Rune Blade Rack";
constexpr const char* kBench = "Blade Bench";
// One row more than the blade's two stats; a row left hidden is skipped when the panel is read.
constexpr int kRows = 3;
// The rack's frame and where the player stands at it (west of it), and the bench's stand.
const Vector3 kRackAt(-136, 0, -12), kRackStand(-136.9f, 0, -12);
const Vector3 kBenchStand(-145, 0, -12);
const Vector3 kWayIn(-134, 0, -6);

// The blade's stats as the crafting screens show them, kept by a component of the scene so
// that they live as long as it.
class BladeStatsRecords : public engine::Behaviour {
  public:
    // The blade's stats component is given this member's address, so it is filled in place.
    objectStatsInfoTemplate stats;
    Ref<SceneObject> bladeTemplate;
    Ref<craftingUISystem> menu;
    // The same rows are also in the menu's own list; keeping them here lets panelLine read the
    // bench's rows alone, whatever else that menu holds.
    std::vector<Ref<objectStatButtonInfo>> rows;
};
// Returned by reference so that building can assign it; until then it is null, which its readers
// check for.
Ref<BladeStatsRecords>& records() {
    static Ref<BladeStatsRecords> r;
    return r;
}

// What the bench's panel shows: each shown row's name and value.
std::string panelLine() {
    BladeStatsRecords* r = records().get();
    if (!r) return "no panel";
    std::string line;
    for (const Ref<objectStatButtonInfo>& row : r->rows) {
        // This tests the row's own active flag, not whether the panel is open, so atBench checks
        // panelShown before it asks for this line.
        if (!row || !row->buttonGameObject || !row->buttonGameObject->activeSelf()) continue;
        // Rows reading "Damage", "12" and "Speed", "1.5" would give "Damage 12, Speed 1.5".
        line += (line.empty() ? "" : ", ") + (row->statNameText ? row->statNameText->text : "") +
                " " + (row->statValueText ? row->statValueText->text : "");
    }
    return line.empty() ? "no stats" : line;
}

class BladeStatsStation : public WorkshopGroundStation {
  public:
    BladeStatsStation() : WorkshopGroundStation("blade stats", kBladeStatsStart, kBladeStatsEnd) {}

  private:
    // Gives -1 when the player has no stats registry at all, which the journal can then tell from
    // 0, an empty one.
    int registered() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        objectsStatsSystem* stats = registry ? registry->getObjectsStatsSystem() : nullptr;
        return stats ? static_cast<int>(stats->objectStatsSystemList.size()) : -1;
    }
    // The weapon's name is asked for only while something is carried; otherwise the result is
    // "nothing", the exact word the sheathing steps compare with.
    std::string inHand() const {
        auto* runner = sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
        return runner && runner->carryingObject ? runner->getCurrentMeleeWeaponName()
                                                : std::string("nothing");
    }
    // Also false when the records or the menu are missing, so only the check that the panel is
    // open proves there is a menu.
    bool panelShown() const {
        BladeStatsRecords* r = records().get();
        craftingUISystem* menu = r ? r->menu.get() : nullptr;
        return menu && menu->upgradePanelActive;
    }
    // Queues a full visit: open, read, close, check closed. The bench's use is a toggle, so a
    // visit that left the panel open would make the next one close it instead. The label is kept
    // as a bare pointer until the step runs, so pass a string literal.
    void atBench(const char* what) {
        actions.push_back({0.3f, [this] { return use(kBench); }});
        actions.push_back({0.3f, [this, what] {
                               if (!panelShown()) return false;
                               note(std::string(what) + ": the bench's panel shows " + panelLine() +
                                    "; the registry holds " + std::to_string(registered()) +
                                    " object's stats");
                               return true;
                           }});
        actions.push_back({0.5f, [this] { return use(kBench); }});
        actions.push_back({0.3f, [this] { return !panelShown(); }});
    }
    // The lambdas queued here read the hand and the registry when they run, not while the list is
    // being built, so each note tells the state at that point of the walk.
    void begin() override {
        walkToWorkshopGround();
        walk(kWayIn, "walk south on the workshop ground");
        walk(kBenchStand, "walk to the blade bench");
        atBench("before the blade");
        walk(kRackStand, "walk to the rune blade rack");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        actions.push_back({0.3f, [this] {
                               if (inHand() != kRuneBlade) return false;
                               note("the rune blade is in hand; the registry holds " +
                                    std::to_string(registered()) + " object's stats");
                               return true;
                           }});
        walk(kBenchStand, "walk back to the blade bench");
        atBench("with the blade");
        actions.push_back(
            {0.3f, [this] { return tap(engine::KeyCode::V, "press V, sheathe the blade"); }});
        // The hand must be empty before the rack is used again, so that the second take is a real
        // draw and not the first blade still held.
        actions.push_back({0.3f, [this] { return inHand() == "nothing"; }});
        // Drawn again, the same blade registers nothing more.
        walk(kRackStand, "walk to the rack again");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        // The step checks only that the blade is in hand; the count goes into the journal, to be
        // compared with the one noted at the first draw.
        actions.push_back({0.3f, [this] {
                               if (inHand() != kRuneBlade) return false;
                               note("drawn again; the registry holds " +
                                    std::to_string(registered()) + " object's stats");
                               return true;
                           }});
        actions.push_back(
            {0.3f, [this] { return tap(engine::KeyCode::V, "press V, sheathe it again"); }});
        actions.push_back({0.3f, [this] { return inHand() == "nothing"; }});
        walk(kWayIn, "walk north on the workshop ground");
        walkHomeFromWorkshopGround();
    }
};

// The blade: the training sword's shape, its stats (damage and speed) registered with the
// character who draws it.
SceneObject& runeBladeTemplate(BladeStatsRecords& r) {
    SceneObject& blade = createNamedSwordTemplate(kTriggerVolumeLayer, kRuneBlade);
    auto* weapon = blade.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    weapon->useObjectStatsSystemEnabled = true;
    r.stats.Name = kRuneBlade;
    r.stats.usedOnObject = true;
    objectStatInfo damage;
    damage.Name = "Damage";
    damage.currentFloatValue = 12;
    damage.maxFloatValue = 30;
    objectStatInfo speed;
    speed.Name = "Speed";
    speed.currentFloatValue = 1.5f;
    speed.maxFloatValue = 3;
    // The list takes copies, so both stats are filled in before this line.
    r.stats.objectStatInfoList = {damage, speed};
    auto& stats = blade.addComponent<objectStatsSystemOnMeleeWeapons>();
    stats.objectName = kRuneBlade;
    stats.mainObjectStatsInfoTemplate = &r.stats;
    weapon->mainObjectStatsSystem = &stats;
    return blade;
}

// The bench's upgrade panel: a row for each stat, its name and its value.
void addUpgradePanel(craftingUISystem& menu, BladeStatsRecords& r) {
    SceneObject& canvas = menuCanvas("Blade Bench Panel", 4);
    SceneObject& panel = menuPanelAt(canvas, "Blade Bench Upgrade Panel", Vector2(360, 200),
                                     Vector2(-420, 160), Color(0.1f, 0.08f, 0.06f, 0.85f));
    menuLabel(panel, "Upgrade", Vector2(0, 70), 24);
    for (int i = 0; i < kRows; ++i) {
        // The row centres fall at 25, -17 and -59; with a height of 36 and a step of 42, a gap of
        // 6 stays between neighbours.
        SceneObject& row = menuPanelAt(panel, "Stat Row " + std::to_string(i + 1), Vector2(320, 36),
                                       Vector2(0, 25 - 42.0f * i), Color(0.2f, 0.16f, 0.12f, 1));
        auto& info = row.addComponent<objectStatButtonInfo>();
        info.buttonGameObject = &row;
        info.statNameText = &menuLabel(row, "", Vector2(-70, 0), 20);
        info.statValueText = &menuLabel(row, "", Vector2(100, 0), 20);
        // Rows start hidden, so panelLine answers "no stats" until the menu turns one on.
        row.setActive(false);
        menu.objectStatButtonInfoList.push_back(&info);
        r.rows.push_back(&info);
    }
    panel.setActive(false);
    menu.upgradePanel = &panel;
    menu.useUpgradePanelEnabled = true;
    // Opening the panel is what refreshes the rows; nothing else in this station fills them.
    menu.eventOnOpenUpgradeObjectPanel.addPersistentListener(
        menu, &craftingUISystem::updateObjectStatsPanelListInfo);
}

// The bench's use: set to the rune blade, it shows its upgrade panel, and the next use puts
// it away.
void useBench() {
    BladeStatsRecords* r = records().get();
    craftingUISystem* menu = r ? r->menu.get() : nullptr;
    // The menu is set only once the player's side has been wired; until then using the bench does
    // nothing.
    if (!menu) return;
    if (menu->upgradePanelActive) {
        menu->closeUpgradePanel();
        return;
    }
    // Chosen before the panel opens, because the opening event refreshes the rows.
    menu->currentObjectSelectedName = kRuneBlade;
    menu->showUpgradePanel();
}

}  // namespace

void buildBladeStatsStation(std::vector<std::string>& journal) {
    provingWorkshopGround();
    auto& r = SceneObject::create("Blade Stats Records").addComponent<BladeStatsRecords>();
    records() = &r;
    r.bladeTemplate = &runeBladeTemplate(r);
    // The body is centred 1.2 m south of the stand and is 0.8 m deep, so its near face is at z
    // -12.8 and the player at z -12 stands clear of it.
    provingBlock("Blade Bench Body", kBenchStand + Vector3(0, 0.45f, -1.2f),
                 Vector3(1.6f, 0.9f, 0.8f), Color(0.45f, 0.32f, 0.2f, 1));
    electronicDevice& bench = provingDevice(kBench, kBenchStand + Vector3(0, 1, -0.5f),
                                            Vector3(1.8f, 2, 1.8f), "Upgrade");
    bench.functionToUseDevice.addListener(useBench);
    journal.push_back(
        "proving: a rune blade's rack and a blade bench on the workshop ground's "
        "south side");
}

void playBladeStatsStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    BladeStatsRecords* r = records().get();
    auto* registry = body.getComponent<playerComponentsManager>();
    craftingSystem* facade = registry ? registry->getCraftingSystem() : nullptr;
    auto* manager = body.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = body.getComponent<grabbedObjectMeleeAttackSystem>();
    // Checked before anything is changed, so a player who lacks one of these parts is left as he
    // was.
    if (!r || !facade || !manager || !runner || !r->bladeTemplate) return;
    // The player's registry of his objects' stats, which the crafting asks.
    auto& stats = body.addComponent<objectsStatsSystem>();
    // Registry and crafting share one component, so the count the station notes and the stats the
    // crafting asks for come from the same list.
    registry->mainObjectsStatsSystem = &stats;
    facade->mainObjectsStatsSystem = &stats;
    // The size is read before the entry is added, so the last field is the entry's own index: with
    // four weapons listed, the blade gets 4.
    manager->meleeWeaponPrefabInfoList.push_back(
        {kRuneBlade, r->bladeTemplate.get(),
         static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = kRuneBlade;
    runner->grabbedWeaponInfoList.push_back(std::move(profile));
    provingBladeRack(kRack, kRackAt, body, kRuneBlade);
    // The player's crafting menu (a bare one when the level gave him none) with the bench's
    // upgrade panel.
    craftingUISystem* menu = facade->mainCraftingUISystem.get();
    if (!menu) {
        menu = &SceneObject::create("Blade Bench Menu").addComponent<craftingUISystem>();
        menu->mainCraftingSystem = facade;
        menu->componentsAssigned = true;
        facade->assignCraftingMenu(*menu);
    }
    addUpgradePanel(*menu, *r);
    // From here on the bench's use and panelShown have a menu to work with.
    r->menu = menu;
    // The station looks up its components on the object it sits on, so it belongs on the player's
    // body.
    body.addComponent<BladeStatsStation>().journal = &player.journal;
}

}  // namespace content
