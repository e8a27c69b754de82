/*
 * Sets up one item bank shared by two counters, gives the player a menu for it, and runs a script
 * that stores at one counter, looks at the other, saves, takes everything out and loads.
 * buildBankStation must come first: it makes the bank and the counters and leaves them in
 * BankParts, and playBankStation then adds the menu and the station. The load builds the level
 * again, so BankStation::begin has two courses, one up to the load and one after it. Its notes
 * compare what the bank holds with what the player carries at each stage.
 */
#include "content/levels/proving/bankGround/provingBank.h"

#include <functional>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingPauseSave.h"
#include "content/player/playerDevices.h"
#include "content/player/playerPauseSave.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/button.h"
#include "engine/ui/gridLayoutGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/bank/inventoryBankManager.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/bank/inventoryBankUISystem.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryListElement.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryStockList.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The way there: west along z 1.5 south of the survival station, north along x -36.5 between
// the powers' ground and the turret, and west again onto the bank's ground.
const Vector3 kStripEnd(-4, 0, -2.5f), kSouthLane(-10, 0, 1.5f), kPowersCorner(-36.5f, 0, 1.5f),
    kNorthCorner(-36.5f, 0, 32), kGroundEdge(-55, 0, 32);
// Where the player stands at the teller and at the locker; their bodies stand north of him.
const Vector3 kTeller(-60, 0, 38), kLocker(-70, 0, 38);
// The save slot used from the pause menu (the entry "Save 3").
constexpr int kSaveSlot = 2;

// What the build and play halves share. The station reads the bank from here for its notes, and
// the ref stays empty when the level has no item catalog.
struct BankParts {
    engine::Ref<inventoryBankManager> bank;
    engine::Ref<inventoryBankSystem> teller, locker;
    engine::Ref<SceneObject> canvas;
};
BankParts& bankParts() {
    static BankParts parts;
    return parts;
}

// Searches depth first, the root included, and returns the first match. It does not look at
// whether an object is active, and a null root gives null, so callers may pass on a menu's empty
// ref.
SceneObject* namedUnder(SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (engine::Transform* child : root->transform().children())
        if (SceneObject* found = namedUnder(&child->sceneObject(), name)) return found;
    return nullptr;
}

// A template, so that the bank's list and the player's can be of different types as long as their
// elements read as inventoryInfo. Slots with amount 0 are left out: A x2, B x0, C x1 gives "A x2,
// C x1", and a list of empty slots gives "nothing".
template <typename Stock>
std::string stockLine(const Stock& stock) {
    std::string line;
    for (const inventoryInfo& item : stock)
        if (item.amount > 0)
            line += (line.empty() ? "" : ", ") + item.Name + " x" + std::to_string(item.amount);
    return line.empty() ? "nothing" : line;
}

// The base class gets the save slot here and supplies the save and load steps that begin places
// among its own.
class BankStation : public ProvingSaveStation {
  public:
    BankStation() : ProvingSaveStation("bank", kBankStart, kBankEnd, kSaveSlot) {}

  private:
    // Looked up on each call, as the player may be using a menu that was there before addBankMenu
    // ran.
    inventoryBankUISystem* menu() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        return registry ? registry->mainInventoryBankUISystem.get() : nullptr;
    }
    // "no bank" tells a missing bank from an empty one, which reads "nothing".
    std::string bankLine() const {
        inventoryBankManager* bank = bankParts().bank.get();
        return bank ? stockLine(bank->bankInventoryList) : "no bank";
    }
    std::string carried() const {
        auto* inventory = sceneObject().getComponent<inventoryManager>();
        return inventory ? stockLine(inventory->getInventoryList()) : "nothing";
    }
    // Both lists are read inside the lambda, so the note shows the amounts at the moment the step
    // runs and not when it was queued. `what` is captured by copy because the caller's string is
    // gone by then.
    void report(float after, const std::string& what) {
        actions.push_back({after, [this, what] {
                               note(what + ": the bank holds " + bankLine() + "; the player " +
                                    "carries " + carried());
                               return true;
                           }});
    }
    // A missing menu counts as closed, so the wait in openAt goes on while the one in closeMenu
    // ends.
    bool menuOpen() const {
        inventoryBankUISystem* m = menu();
        return m && m->menuOpened;
    }
    // Uses the counter at `stand` and waits for the bank menu.
    void openAt(const char* counter) {
        // The lambdas keep the bare pointer and run much later, so `counter` has to be a string
        // literal or something that lives as long.
        actions.push_back({0.3f, [this, counter] { return use(counter); }});
        actions.push_back({0.3f, [this, counter] {
                               if (!menuOpen()) return false;
                               note(std::string("the bank menu opens at the ") + counter);
                               return true;
                           }});
    }
    // The button is looked up by name under the menu's panel when the step runs. The name must
    // match one given in addBankMenu, so rename them together.
    void clickButton(const char* button, const char* what) {
        actions.push_back({0.5f, [this, button, what] {
                               inventoryBankUISystem* m = menu();
                               return click(
                                   m ? namedUnder(m->inventoryMenu.get(), button) : nullptr, what);
                           }});
    }
    // The second step holds the script until the menu is shut, so the next walk or save does not
    // start with it still open.
    void closeMenu() {
        clickButton("Bank Close Button", "click Close");
        actions.push_back({0.3f, [this] { return !menuOpen(); }});
    }

    // The way out in reverse, back through the same corners, so he keeps clear of the stations
    // between the bank and the strip.
    void walkHome() {
        walk(kGroundEdge, "walk east off the bank's ground");
        walk(kNorthCorner, "walk east to the turret's west side");
        walk(kPowersCorner, "walk south past the powers' ground");
        walk(kSouthLane, "walk east south of the survival station");
        walkBackToStrip(kStripEnd);
    }

    void begin() override {
        // A resume time later than this station's start means that a save made during it has been
        // loaded. The save came before the first Take all, so the stored goods should be in the
        // bank again and the steps below take them out a second time.
        if (LevelClock::resumedAt() > start_) {
            playOwnScriptAfterTheLoad();
            // Built again from the load made at the locker.
            report(0.5f, "after the load");
            openAt("Bank Locker");
            clickButton("Take All Button", "click Take all");
            report(0.3f, "taken out at the locker");
            closeMenu();
            walkHome();
            return;
        }
        // The two lie at x -45 and -48 on z 32, on the leg from x -36.5 to -55, so the walk itself
        // picks them up. This is passed over after a load, since the branch above has returned.
        if (auto* catalog = engine::findObjectOfType<inventoryListManager>()) {
            placeItemPickup(*catalog, kBattery, -45, 0.5f, kNorthCorner.z, 1);
            placeItemPickup(*catalog, kRope, -48, 0.5f, kNorthCorner.z, 1);
            note("a battery and a rope lie on the way to the bank");
        }
        // The starting point for the later notes, taken before he reaches the pickups.
        report(0, "at the start");
        walk(kSouthLane, "walk west south of the survival station");
        walk(kPowersCorner, "walk west to the powers' ground");
        walk(kNorthCorner, "walk north past the turret");
        walk(kGroundEdge, "walk west over the battery and the rope onto the bank's ground");
        walk(kTeller, "walk to the teller");
        report(0.2f, "at the teller");
        openAt("Bank Teller");
        clickButton("Store All Button", "click Store all");
        report(0.3f, "stored at the teller");
        closeMenu();
        walk(kLocker, "walk to the locker");
        // The locker is opened only to look: what was stored at the teller should be listed here
        // too, as both counters serve one bank.
        openAt("Bank Locker");
        report(0.3f, "at the locker");
        closeMenu();
        // Saved while the goods are still in the bank. The Take all that follows changes that, so
        // the load has something to undo.
        save();
        openAt("Bank Locker");
        clickButton("Take All Button", "click Take all");
        report(0.3f, "taken out at the locker");
        closeMenu();
        // Has to stay the last step: the level is built again from here, and the rest of the
        // course, the walk home included, is in the branch at the top.
        load();
    }
};

// A counter of the bank as a designer sets one out: a device the use key reaches while the
// player stands at `stand`, its body just north of him.
inventoryBankSystem& counter(const char* name, Vector3 stand, Color colour) {
    SceneObject& o = SceneObject::create(name);
    o.setLayer(kTriggerVolumeLayer);
    o.setTag(kDeviceTag);
    // The box is centred 0.4 m north of the player's spot. For the teller at z 38 it covers z 37.3
    // to 39.5 and y 0 to 2, so he is inside it as soon as he arrives.
    o.transform().setPosition(stand + Vector3(0, 1, 0.4f));
    o.addComponent<engine::BoxCollider>(Vector3(2.2f, 2, 2.2f)).setIsTrigger(true);
    auto& prompt = o.addComponent<deviceStringAction>();
    prompt.deviceName = name;
    prompt.deviceAction = "Open";
    prompt.showIcon = true;
    // The near face is 1.3 m north of the player's spot, z 39.3 for the teller, so the solid body
    // does not stop him from reaching it.
    provingBlock((std::string(name) + " Body").c_str(), stand + Vector3(0, 0.6f, 1.7f),
                 Vector3(1.6f, 1.2f, 0.8f), colour);
    // Both counters show and change the shared bank.
    auto& point = o.addComponent<inventoryBankSystem>();
    point.useInventoryFromThisBank = false;
    return point;
}

// The menu's row template: a button with a label, which the lists copy.
SceneObject& bankRow(SceneObject& list, inventoryBankUISystem& menu, const char* name) {
    SceneObject& row = SceneObject::create(name, &list.transform());
    anchoredRect(row, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 40));
    auto& background = row.addComponent<engine::Image>();
    background.color = Color(0.16f, 0.2f, 0.28f, 1);
    auto& button = row.addComponent<engine::Button>();
    button.targetGraphic = &background;
    SceneObject& text = SceneObject::create("Label", &row.transform());
    engine::RectTransform& textRect =
        anchoredRect(text, Vector2(0.5f, 0.5f), Vector2(-16, 0), Vector2(-48, -4));
    // With the anchors stretched to the row's corners, the size given above becomes a difference
    // from the row's: 48 narrower and 4 lower. The label so follows the width the grid sets, about
    // 101 in a player cell of 149.
    textRect.anchorMin = Vector2(0, 0);
    textRect.anchorMax = Vector2(1, 1);
    auto& label = text.addComponent<engine::Text>();
    label.font = engine::TrueTypeFont::systemDefault();
    label.fontSize = 20;
    label.color = Color(1, 1, 1, 1);
    label.alignment = engine::TextAnchor::MiddleLeft;
    // The pointer passes through the text and meets the row's image, which is the button's own
    // graphic.
    label.raycastTarget = false;
    auto& widget = row.addComponent<inventoryMenuIconElement>();
    widget.button = &button;
    widget.iconName = &label;
    // Rows of both lists call the same handler, and the row object passed along tells it which one
    // was pressed.
    button.onClick.addPersistentListener(menu, &inventoryBankUISystem::getPressedButton, &row);
    // The template stays inactive so that it is neither drawn nor given a cell by the grid.
    row.setActive(false);
    return row;
}

SceneObject& bankList(SceneObject& panel, const char* name, Vector2 size, Vector2 at, int columns) {
    SceneObject& list = SceneObject::create(name, &panel.transform());
    anchoredRect(list, Vector2(0.5f, 0.5f), at, size);
    auto& layout = list.addComponent<engine::GridLayoutGroup>();
    layout.spacing = Vector2(6, 6);
    // The gaps between columns are taken off before the width is shared out: three columns in 460
    // give (460 - 12) / 3, about 149.3, and one column in 300 keeps all 300. `columns` must be at
    // least 1.
    layout.cellSize = Vector2((size.x - 6 * static_cast<float>(columns - 1)) / columns, 40);
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = columns;
    return list;
}

// The player's bank menu, when no area of the level gave him one: his slots on the left, the
// bank's on the right, Store all, Take all and Close at its foot.
void addBankMenu(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* inventory = player.getComponent<inventoryManager>();
    // A menu he already has is kept and used by the station as it is; then no canvas is made and
    // BankParts holds none.
    if (!registry || !inventory || registry->mainInventoryBankUISystem) return;
    SceneObject& canvas = menuCanvas("Bank Menus", 40);
    SceneObject& panel =
        menuPanel(canvas, "Bank Menu", Vector2(900, 488), Color(0.06f, 0.08f, 0.1f, 0.94f));
    menuLabel(panel, "Bank", Vector2(0, 214), 30);
    panel.setActive(false);
    auto& menu = player.addComponent<inventoryBankUISystem>();
    menu.playerInventoryManager = inventory;
    menu.pauseManager = registry->getPauseManager();
    menu.playerInput = registry->getPlayerInputManager();
    menu.usingDevicesManager = registry->getUsingDevicesSystem();
    menu.inventoryMenu = &panel;
    menu.dragAndDropIcons = false;
    // On the 900 wide panel this list spans x -420 to 40 and the bank's 110 to 410, so they do not
    // overlap. A height of 320 holds seven rows of 40 with gaps of 6, which makes 21 player slots
    // and 7 for the bank.
    SceneObject& mine = bankList(panel, "Player Slots", Vector2(460, 320), Vector2(-190, 20), 3);
    // The list is both the slots' frame and their content, as there is no scrolling view between
    // the two.
    menu.playerInventorySlots = &mine;
    menu.playerInventorySlotsContent = &mine;
    menu.playerInventorySlot = &bankRow(mine, menu, "Player Slot");
    SceneObject& theirs = bankList(panel, "Bank Slots", Vector2(300, 320), Vector2(260, 20), 1);
    menu.bankInventorySlots = &theirs;
    menu.bankInventorySlotsContent = &theirs;
    menu.bankInventorySlot = &bankRow(theirs, menu, "Bank Slot");
    // The three buttons differ only in name, label and x. The names are the ones the station's
    // clickButton calls search for.
    const auto foot = [&panel](const char* name, const char* label, float x) -> engine::Button& {
        return menuButton(panel, name, label, Vector2(x, -204));
    };
    foot("Store All Button", "Store all", -300)
        .onClick.addPersistentListener(
            menu, &inventoryBankUISystem::confirmMoveFullPlayerInventoryToBankInventory);
    foot("Take All Button", "Take all", 0)
        .onClick.addPersistentListener(
            menu, &inventoryBankUISystem::confirmMoveFullInventoryBankToPlayerInventory);
    // The handler both opens and closes; this button can only be clicked while the panel shows, so
    // here it closes.
    foot("Bank Close Button", "Close", 300)
        .onClick.addPersistentListener(
            menu, &inventoryBankUISystem::openOrCloseInventoryBankMenuByButton);
    // This is where menu() finds it, and what makes a second call of this function return early.
    registry->mainInventoryBankUISystem = &menu;
    bankParts().canvas = &canvas;
}

}  // namespace

void buildBankStation(std::vector<std::string>& journal) {
    // Emptied first, so that a level built again after the load does not start with refs from the
    // build before, even if the return below is taken.
    bankParts() = {};
    // Covers x -90 to -50 and z 30 to 60 with its top at y 0, so the edge point, the teller and
    // the locker all stand on it.
    provingBlock("Bank Ground", Vector3(-70, -0.5f, 45), Vector3(40, 1, 30),
                 Color(0.45f, 0.43f, 0.4f, 1));
    // The shared bank sits on the item catalog, where the counters look for it; it starts with
    // a health kit in it, and is saved with the game.
    auto* catalog = engine::findObjectOfType<inventoryListManager>();
    // Without a catalog the ground is there but no bank, counter or journal line, and the
    // station's notes then say "no bank".
    if (!catalog) return;
    auto& bank = catalog->sceneObject().addComponent<inventoryBankManager>();
    bank.mainInventoryManager = catalog;
    bank.saveCurrentBankInventoryToSaveFile = true;
    inventoryListElement kit;
    kit.Name = kit.inventoryObjectName = kHealthKit;
    kit.categoryIndex = 0;
    kit.elementIndex = 0;
    kit.amount = 1;
    // This is the stock the bank starts from. The station's notes read bankInventoryList, the
    // bank's current contents.
    bank.inventoryListManagerList = {kit};
    catalog->mainInventoryBankManager = &bank;
    bankParts().bank = &bank;
    bankParts().teller = &counter("Bank Teller", kTeller, Color(0.55f, 0.42f, 0.25f, 1));
    bankParts().locker = &counter("Bank Locker", kLocker, Color(0.3f, 0.4f, 0.5f, 1));
    journal.push_back("proving: the bank's teller and locker stand on the ground at x -60 and -70");
}

// The menu is added before the station, whose steps look it up through the player's registry. The
// journal is kept by pointer and must outlive the station.
void playBankStation(LevelPlayer& player) {
    addBankMenu(player.object);
    player.object.addComponent<BankStation>().journal = &player.journal;
}

}  // namespace content
