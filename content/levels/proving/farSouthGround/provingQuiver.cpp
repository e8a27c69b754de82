/*
 * Runs a bow range where the arrows are counted in the player's inventory and a rack lends out the
 * bow. The keys reach QuiverBowKeys, which works the bow; the arrow manager tells the bow whether
 * there are arrows, and an arrow leaving the string raises a count that lets the key handler press
 * the shooter of that kind. One static set of parts joins these, and its bow reference is what
 * tells the rack, the keys and the touch buttons whether the bow is out. The arrow manager has to
 * be there before the first hand-over. The pilot's steps go through the same rack and keys as a
 * player's.
 */
#include "content/levels/proving/farSouthGround/provingQuiver.h"

#include <cstdio>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/items/demoItemIcons.h"
#include "content/levels/proving/provingFarSouth.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/rigs/bowRig.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "content/weapons/tracedRound.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/render/texture2D.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/combat/bow/arrowManager.h"
#include "src/combat/bow/bowHolderSystem.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/devices/electronicDevice.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryCategoryInfo.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The stand and the target share x 4, so walking due south to the stand also lines the pilot up
// with the target, whose centre is 11.5 m further on.
const Vector3 kStand(4, 0, -90.5f);
const Vector3 kStraw(4, 1.2f, -102);
// kQuiverArrows is both the number handed over and the number of regular shots the pilot takes, so
// starting with no arrows he has none left for the pull that follows.
constexpr int kQuiverArrows = 3, kHeavyArrows = 2;
// The bow's kinds of arrow: the regular one, and the heavy one that hits harder.
constexpr int kRegularID = 0, kHeavyID = 1;
constexpr const char* kGroup = "Bow";
constexpr const char* kBowRack = "Bow Rack";
const Vector3 kRackAt(2.2f, 0.8f, -90.5f);

// Filled in stages: the target by the build function, the panel and the arrow manager by the play
// function, the bow and what belongs to it at each hand-over.
struct QuiverParts {
    engine::Ref<bowSystem> bow;
    engine::Ref<arrowManager> arrows;
    engine::Ref<SceneObject> panel;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::RawImage> icon;
    // What the current hand-over made, kept so that takeBack() can destroy it.
    std::vector<engine::Ref<SceneObject>> made;
    engine::Ref<health> straw;
    // Goes up as an arrow leaves the string and is not set back when the bow is returned, so it
    // counts over all hand-overs.
    int shots = 0;
};
QuiverParts& quiverParts() {
    static QuiverParts parts;
    return parts;
}

// The bow's keys, as the action table binds them: the bow key draws the bow or puts it away;
// the shoot key's press aims and, the arrow on the string, starts the pull; its release shoots
// the pulled arrow and lets go of the aim.
class QuiverBowKeys : public engine::Behaviour {
  public:
    void inputDrawOrPutAwayBow() {
        // The keys stay bound while the bow is on the rack, so the handlers here do nothing when
        // there is no bow.
        if (bowSystem* b = quiverParts().bow.get()) b->setBowActiveState(!b->bowActive);
    }
    void inputPullBow() {
        bowSystem* b = quiverParts().bow.get();
        if (!b) return;
        // The aim comes first and does not depend on an arrow: with none on the string the press
        // aims, and the pull is left out.
        b->inputSetAimBowState(true);
        if (b->bowLoadedActive) b->setPullBowState(true);
    }
    void inputLooseBow() {
        bowSystem* b = quiverParts().bow.get();
        if (!b) return;
        // The shooter is pressed only as an arrow leaves the string: with none on it, the
        // release launches nothing.
        const int shots = quiverParts().shots;
        // The count is compared across this call, so the bow's callback has to raise it before
        // inputFireArrow() returns. From 2 to 3 the shooter is pressed; from 2 to 2 it is not.
        b->inputFireArrow();
        if (quiverParts().shots > shots) b->fireCurrentBowWeapon();
        // Pull and aim are let go whether or not an arrow left, so a release with an empty string
        // also brings the bow back to rest.
        b->setPullBowState(false);
        b->inputSetAimBowState(false);
    }
    // The bow's next kind of arrow, while it is drawn and not aimed.
    void inputChangeArrowType() {
        if (bowSystem* b = quiverParts().bow.get()) b->inputChangeArrowType();
    }
    const engine::MessageTable* messageTable() const override {
        // The input bindings name these handlers by string, so an entry here and the string given
        // to bindInputHandler must match. The table starts from the base class's, which keeps its
        // messages, and is built once.
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputDrawOrPutAwayBow", &QuiverBowKeys::inputDrawOrPutAwayBow)
                .add("inputChangeArrowType", &QuiverBowKeys::inputChangeArrowType)
                .add("inputPullBow", &QuiverBowKeys::inputPullBow)
                .add("inputLooseBow", &QuiverBowKeys::inputLooseBow);
        return &table;
    }
};

class QuiverStation : public FarSouthStation {
  public:
    QuiverStation() : FarSouthStation("quiver", kQuiverStart, kQuiverEnd) {}

  private:
    int inInventory(const char* arrow = kRegularArrow) const {
        auto* inventory = sceneObject().getComponent<inventoryManager>();
        // A missing inventory and a negative answer both come out as 0, so the notes do not show a
        // count below zero.
        const int n = inventory ? inventory->getInventoryObjectAmountByName(arrow) : -1;
        return n < 0 ? 0 : n;
    }
    // The kind of arrow on the bow, and the one whose icon the HUD's arrow panel shows.
    std::string kind() const {
        const QuiverParts& p = quiverParts();
        const bowSystem* b = p.bow.get();
        // Without a bow the index is -1, and the range check then fails before b is read. The same
        // check covers an index past the end of the list.
        const int at = b ? b->currentBowWeaponSystemInfo : -1;
        const std::string on = at >= 0 && at < static_cast<int>(b->bowWeaponSystemInfoList.size())
                                   ? b->bowWeaponSystemInfoList[static_cast<std::size_t>(at)].Name
                                   : std::string("none");
        // The icon is recognised by comparing the panel's texture with the one itemIcon() gives
        // for each arrow, which relies on that call giving the same texture each time. It stays
        // "no" while the panel is hidden.
        std::string icon = "no";
        if (p.icon && p.icon->sceneObject().activeInHierarchy())
            for (const char* arrow : {kRegularArrow, kHeavyArrow})
                if (p.icon->texture == itemIcon(arrow)) icon = std::string("the ") + arrow + "'s";
        char heavy[64];
        std::snprintf(heavy, sizeof heavy, ", the inventory's heavy arrows %d",
                      inInventory(kHeavyArrow));
        return "the bow's arrows " + on + ", the panel shows " + icon + " icon" + heavy;
    }
    // With three arrows, the panel hidden and no shot yet it reads "the inventory's arrows 3, the
    // HUD's arrow panel hidden, 0 shot, the straw target 100". A target of -1 means there is none.
    std::string status() const {
        const QuiverParts& p = quiverParts();
        const std::string panel = p.panel && p.panel->activeInHierarchy()
                                      ? "shows " + (p.amount ? p.amount->text : std::string("?"))
                                      : std::string("hidden");
        char straw[32];
        std::snprintf(straw, sizeof straw, ", the straw target %.0f",
                      static_cast<double>(p.straw ? p.straw->getCurrentHealthAmount() : -1));
        return "the inventory's arrows " + std::to_string(inInventory()) +
               ", the HUD's arrow panel " + panel + ", " + std::to_string(p.shots) + " shot" +
               straw;
    }
    // The arrow type's shooter: a shot along the bow sight's line, with an arrow's brown
    // streak, that the bow presses as it lets an arrow go.
    simpleWeaponSystem& arrowShooter(SceneObject& sight, const char* arrow, float damage) {
        // The shooter hangs on the player and is entered in made, so it goes when the bow is taken
        // back and a new one is made at the next hand-over.
        SceneObject& hold = SceneObject::create(std::string(arrow) + " Shooter", &transform());
        quiverParts().made.push_back(&hold);
        auto& shooter = hold.addComponent<simpleWeaponSystem>();
        weaponInfo& w = shooter.weaponSettings;
        w.Name = arrow;
        w.projectilesPerShoot = 1;
        w.useRayCastShoot = true;
        w.useFakeProjectileTrails = true;
        w.projectileDamage = damage;
        w.fireRate = 0.2f;
        w.clipSize = 1;
        // The inventory counts the arrows; the shooter itself never runs dry.
        w.infiniteAmmo = true;
        // The sight is both where the round starts and, further down, the camera the shooter aims
        // by, so the shot follows the sight and not the player's view.
        w.projectilePosition = {&sight.transform()};
        // Made once while it lasts: held by a reference that knows when the round is gone (with
        // the scene that made it), not by a plain one left pointing at it.
        static engine::Ref<SceneObject> round;
        if (!round)
            round = &tracedRound(
                "Bow Arrow Round", "Bow Arrow Streak",
                {0.25f, 0.04f, 0.02f, Color(0.45f, 0.3f, 0.15f, 1), Color(0.45f, 0.3f, 0.15f, 0)});
        shooter.weaponProjectile = round.get();
        shooter.projectilesPoolEnabled = false;
        shooter.mainCameraTransform = &sight.transform();
        // Each shift makes a mask of one layer, the two are joined and the result is turned over,
        // so the shot passes the player and the trigger volumes and can meet the other layers.
        // Were the two layers 3 and 5, the joined mask would be 8 + 32 = 40, and bits 3 and 5
        // would be the ones missing.
        shooter.layer =
            ~((1 << engine::LayerMask::nameToLayer("Player")) | (1 << kTriggerVolumeLayer));
        // Damage is open to every layer, as the mask above already limits what the shot can meet.
        shooter.targetToDamageLayer = ~0;
        shooter.playerControllerGameObject = &sceneObject();
        shooter.playerCollider = sceneObject().getComponent<engine::Collider>();
        // Starts disabled; its shots are asked for by inputLooseBow() through the bow's
        // fireCurrentBowWeapon().
        shooter.setEnabled(false);
        return shooter;
    }

  public:
    // The bow rack's use: hands the bow over with its quiver, or takes it back.
    void useBowRack() {
        // The bow reference is the only record of where the bow is, so the rack needs no flag that
        // could fall out of step with it.
        if (quiverParts().bow)
            takeBack();
        else
            handOver();
    }

  private:
    void handOver() {
        // The bow is fitted out completely before p.bow is set, so the keys and touch buttons find
        // it with both kinds of arrow and its arrow manager in place.
        QuiverParts& p = quiverParts();
        BowRig rig = handOverBow(
            sceneObject(), 1.4f, p.made, [this](const std::string& what) { note(what); },
            [this] {
                // This is the count that inputLooseBow() watches. The callbacks hold the station's
                // own pointer, so the station has to outlast the bow.
                ++quiverParts().shots;
                note("an arrow flies");
            });
        bowSystem& b = *rig.bow;
        // The rig must come with at least one kind of arrow, which is made into the regular one
        // here. The name is a reference, so the settings below go straight into the bow's list.
        bowSystem::bowWeaponSystemInfo& type = b.bowWeaponSystemInfoList.front();
        type.bowWeaponID = kRegularID;
        type.checkArrowsOnInventory = true;
        type.arrowInventoryObjectName = kRegularArrow;
        type.bowIcon = itemIcon(kRegularArrow);
        type.mainSimpleWeaponSystem = &arrowShooter(*rig.sight, kRegularArrow, 15);
        // The heavy arrows: a kind of their own, counted in the inventory as the regular ones.
        bowSystem::bowWeaponSystemInfo heavy = type;
        // The copy already has checkArrowsOnInventory set, so it must be taken after the regular
        // kind is filled in; what differs is replaced here.
        heavy.Name = kHeavyArrow;
        heavy.bowWeaponID = kHeavyID;
        heavy.arrowInventoryObjectName = kHeavyArrow;
        heavy.bowIcon = itemIcon(kHeavyArrow);
        // If every shot hits for its full figure, three regular arrows take the straw target from
        // 100 to 55 and the heavy one takes it on to 30.
        heavy.mainSimpleWeaponSystem = &arrowShooter(*rig.sight, kHeavyArrow, 25);
        // Adding to the list can move its entries, after which the reference named type would no
        // longer be valid, so nothing may use it beyond this line.
        b.bowWeaponSystemInfoList.push_back(heavy);
        // The bow cycles through both, from the regular one each time it is drawn.
        if (auto* holder = rig.bowObject->getComponent<bowHolderSystem>()) {
            holder->bowWeaponID = kRegularID;
            holder->canUseMultipleArrowType = true;
            // These must be the same numbers as the bowWeaponID of the entries in the bow's list,
            // since the holder names the kinds by them.
            holder->bowWeaponIDList = {kRegularID, kHeavyID};
        }
        b.arrowsManagedByInventory = true;
        b.mainArrowManager = p.arrows;
        // The arrow manager's answer reaches the bow before it loads or after it shoots.
        p.arrows->eventOnArrowsFoundOnInventory.addPersistentListener(
            b, &bowSystem::setArrowsAvailableToFireState, true);
        // The same setter is bound to both events with opposite values, so the latest answer
        // decides whether the bow may shoot.
        p.arrows->eventOnArrowsNotFoundOnInventory.addPersistentListener(
            b, &bowSystem::setArrowsAvailableToFireState, false);
        p.bow = &b;
        if (auto* inventory = sceneObject().getComponent<inventoryManager>()) {
            // The amounts are added to what the inventory holds, not set, and the items must
            // already be in the catalog under these names.
            inventory->addObjectAmountToInventoryByName(kRegularArrow, kQuiverArrows);
            inventory->addObjectAmountToInventoryByName(kHeavyArrow, kHeavyArrows);
        }
        note("the bow is handed over with a quiver: " + status());
        note("and " + std::to_string(inInventory(kHeavyArrow)) + " heavy arrows");
    }
    void takeBack() {
        QuiverParts& p = quiverParts();
        // Only the bow's component is destroyed here; the objects made with it follow from the
        // list. p.bow is not cleared by hand, as the reference reads null once the bow is gone.
        if (bowSystem* b = p.bow.get()) engine::Object::destroy(*b);
        // An object that has already gone is skipped, and clearing the list afterwards keeps the
        // next hand-over's objects apart from these.
        for (auto& o : p.made)
            if (SceneObject* s = o.get()) engine::Object::destroy(*s);
        p.made.clear();
        note("the bow is handed back");
    }
    void shot(int n) {
        actions.push_back({0.3f, [this] { return hold(kQuiverShootKey, "hold O: aim and pull"); }});
        // The long hold gives the bow time to aim and draw the string before the release.
        actions.push_back({1.8f, [this] { return letGo(kQuiverShootKey, "let go of O: shoot"); }});
        actions.push_back({0.6f, [this, n] {
                               note("after shot " + std::to_string(n) + ": " + status());
                               if (n == 1)
                                   frameKeyMoment(Vector3(7, 2.2f, -88.5f), Vector3(4, 1.2f, -93));
                               return true;
                           }});
        // Does nothing but let time pass. inputPullBow() starts a pull only if an arrow is on the
        // string at the press, so a press that came too soon after the last shot would just aim.
        actions.push_back({1.6f, [] { return true; }});
    }

    // A heavy arrow shot, and the note of what it did once it has hit.
    void heavyShot() {
        actions.push_back(
            {0.3f, [this] { return hold(kQuiverShootKey, "hold O: aim and pull a heavy arrow"); }});
        actions.push_back({1.8f, [this] { return letGo(kQuiverShootKey, "let go of O: shoot"); }});
        // The pause lets the round reach the target, so that the health in the note already shows
        // the hit.
        actions.push_back({0.6f, [this] {
                               note("after the heavy shot: " + kind() + "; " + status());
                               return true;
                           }});
    }

    void begin() override {
        goTo(kStand + Vector3(0, 0, 3.5f), "walk to the quiver range");
        // The last steps south leave the player facing the straw target.
        walk(kStand, "step up to the stand, facing the straw target");
        actions.push_back({0.2f, [this] { return use(kBowRack); }});
        // The use of the rack is taken to have worked once the bow is there; the draw key would do
        // nothing without it.
        actions.push_back({0.2f, [] { return quiverParts().bow.get() != nullptr; }});
        actions.push_back({0.3f, [this] { return tap(kQuiverBowKey, "press Z: draw the bow"); }});
        actions.push_back({0.5f, [this] {
                               note("drawn: " + status());
                               return true;
                           }});
        // Queues twelve steps, four for each of the three arrows, which use up the regular arrows
        // handed over.
        for (int n = 1; n <= kQuiverArrows; ++n) shot(n);
        actions.push_back(
            {0, [this] { return hold(kQuiverShootKey, "hold O with the quiver empty"); }});
        actions.push_back({1.0f, [this] {
                               // The string is looked at while the key is still down, since the
                               // release lets go of the pull and the aim.
                               const bowSystem* b = quiverParts().bow.get();
                               note(
                                   std::string("the string ") +
                                   (b && b->bowLoadedActive ? "holds an arrow" : "holds no arrow") +
                                   ": " + status());
                               return letGo(kQuiverShootKey, "let go of O");
                           }});
        // Comes after the release because the kind of arrow can be changed only while the bow is
        // not aimed. The kind is noted before the key and again after it, to show the change.
        actions.push_back({0.3f, [this] {
                               note("drawn with " + kind());
                               return tap(kChangeArrowKey,
                                          "press Num Lock: the next kind of arrow");
                           }});
        actions.push_back({0.4f, [this] {
                               note("changed: " + kind() + "; " + status());
                               return true;
                           }});
        heavyShot();
        actions.push_back(
            {0, [this] { return tap(kChangeArrowKey, "press Num Lock: back to the regular"); }});
        actions.push_back({0.4f, [this] {
                               note("changed back: " + kind() + "; " + status());
                               return true;
                           }});
        actions.push_back(
            {2.2f, [this] { return tap(kQuiverBowKey, "press Z: put the bow away"); }});
        actions.push_back({0.5f, [this] {
                               note("put away: " + status());
                               return true;
                           }});
        actions.push_back({0.2f, [this] { return use(kBowRack); }});
        // Waits on the reference turning null, the same sign the rack goes by, before the pilot
        // walks off.
        actions.push_back({0.2f, [] { return quiverParts().bow.get() == nullptr; }});
        backToTheStrip();
    }
};

// The HUD's arrow panel: the arrow type's icon and the amount left, low on the right.
void addArrowPanel(arrowManager& arrows) {
    SceneObject& canvas = menuCanvas("Arrow HUD", 4);
    SceneObject& panel = SceneObject::create("Arrow Info Panel", &canvas.transform());
    anchoredRect(panel, {0.88f, 0.12f}, {0, 0}, {120, 44});
    panel.addComponent<engine::Image>().color = Color(0.08f, 0.08f, 0.1f, 0.6f);
    SceneObject& icon = SceneObject::create("Arrow Type Icon", &panel.transform());
    anchoredRect(icon, {0.25f, 0.5f}, {0, 0}, {36, 36});
    auto& image = icon.addComponent<engine::RawImage>();
    // The regular arrow's icon and the "0" below stand there until the arrow manager writes its
    // own values.
    image.texture = itemIcon(kRegularArrow);
    engine::Text& text = wideMenuLabel(panel, {22, 0}, 60, 20);
    text.text = "0";
    SceneObject& infinite = SceneObject::create("Infinite Arrows Icon", &panel.transform());
    anchoredRect(infinite, {0.7f, 0.5f}, {0, 0}, {30, 14});
    infinite.addComponent<engine::Image>().color = Color(0.9f, 0.85f, 0.4f, 1);
    // This icon lies over the place of the amount, so it starts hidden and the number can be read.
    infinite.setActive(false);
    panel.setActive(false);
    arrows.arrowInfoPanel = &panel;
    arrows.arrowAmountText = &text;
    arrows.arrowTypeIcon = &image;
    // The arrow manager changes the panel's parts, while quiverParts() keeps them just so that the
    // station's notes can read what the HUD shows.
    quiverParts().icon = &image;
    arrows.infiniteArrowsIcon = &infinite;
    quiverParts().panel = &panel;
    quiverParts().amount = &text;
}

// The arrows as an item of the level's catalog, in a category of their own after the others.
void addArrowItem() {
    inventoryListManager& catalog = levelItemCatalog();
    // Both kinds are added together, so finding the regular one means the work is done; without
    // this return, building the station again would add the category twice.
    if (catalog.getInventoryInfoFromName(kRegularArrow)) return;
    // Makes one catalog entry from a name, which also serves as the key for its icon and its
    // pickup, so both kinds differ only in name, text and weight.
    const auto item = [](const char* name, const char* about, float weight) {
        inventoryInfo arrow;
        arrow.Name = name;
        arrow.objectInfo = about;
        arrow.weight = weight;
        arrow.canBeDropped = true;
        arrow.canBeDiscarded = true;
        arrow.inventoryGameObject = SceneObject::createTemplate(std::string(name) + " Mesh");
        arrow.inventoryObjectPrefab = &storedItemPickupTemplate(name);
        arrow.icon = itemIcon(name);
        return arrow;
    };
    inventoryCategoryInfo arrows;
    arrows.Name = "Arrows";
    arrows.inventoryList = {item(kRegularArrow, "An arrow for the bow.", 0.05f),
                            item(kHeavyArrow, "A heavy arrow for the bow: it hits harder.", 0.1f)};
    catalog.inventoryCategoryInfoList.push_back(arrows);
    // Has to follow the new category, so that the catalog takes its items in.
    catalog.updateInventoryList();
}

}  // namespace

void buildQuiverStation(std::vector<std::string>& journal) {
    provingFarSouthGround();
    SceneObject& straw = provingBlock("Quiver Straw Target", kStraw, Vector3(4, 2, 0.6f),
                                      Color(0.8f, 0.7f, 0.35f, 1));
    // The target's health starts at 100 and is kept here for the station's notes.
    quiverParts().straw = &provingTarget(straw, 100);
    provingBlock("Bow Rack", kRackAt, Vector3(0.4f, 1.6f, 1.2f), Color(0.4f, 0.28f, 0.18f, 1));
    // Done while the level is built, so that the arrows are known by name before the rack first
    // hands them over.
    addArrowItem();
    journal.push_back(
        "proving: the quiver range's straw target stands at z -102 on the far "
        "south ground");
}

void playQuiverStation(LevelPlayer& player) {
    auto& arrows = player.object.addComponent<arrowManager>();
    // The arrow manager counts in the same inventory that handOver() fills and the notes read.
    arrows.mainInventoryManager = player.object.getComponent<inventoryManager>();
    addArrowPanel(arrows);
    quiverParts().arrows = &arrows;
    auto& station = player.object.addComponent<QuiverStation>();
    station.journal = &player.journal;
    // The rack beside the stand: its use hands the bow over and takes it back.
    electronicDevice& rack = provingDevice(kBowRack, kRackAt + Vector3(0.9f, 0.2f, 0),
                                           Vector3(2.4f, 2, 2.4f), "Take or return the bow");
    // The listener keeps its own reference to the station instead of the local variable, which
    // ends with this function, and a use after the station is gone does nothing.
    rack.functionToUseDevice.addListener([s = engine::Ref<QuiverStation>(&station)] {
        if (QuiverStation* q = s.get()) q->useBowRack();
    });
    auto& keys = player.object.addComponent<QuiverBowKeys>();
    // Without an input manager the keys and the touch buttons are left out, though the rack can
    // still be used.
    if (auto* router = player.object.getComponent<playerInputManager>()) {
        // The first list holds the keys and the second the actions, whose number is the key's
        // place in the first. "Shoot Bow" and "Shoot Bow Up" both carry 1, so one key gives two
        // actions, one as it goes down and one as it comes up.
        addLevelKeyGroup(*router, kGroup,
                         {{"Draw Bow", kQuiverBowKey},
                          {"Shoot Bow", kQuiverShootKey},
                          {"Change Arrow", kChangeArrowKey, "Num Lock"}},
                         {{"Draw Bow", 0, inputManager::buttonType::getKeyDown},
                          {"Shoot Bow", 1, inputManager::buttonType::getKeyDown},
                          {"Shoot Bow Up", 1, inputManager::buttonType::getKeyUp},
                          {"Change Arrow", 2, inputManager::buttonType::getKeyDown}});
        // The second name must be an action of the group above and the last one an entry in the
        // message table of QuiverBowKeys.
        router->bindInputHandler(kGroup, "Draw Bow", keys, "inputDrawOrPutAwayBow");
        router->bindInputHandler(kGroup, "Change Arrow", keys, "inputChangeArrowType");
        router->bindInputHandler(kGroup, "Shoot Bow", keys, "inputPullBow");
        router->bindInputHandler(kGroup, "Shoot Bow Up", keys, "inputLooseBow");
        // On touch, the bow's buttons show while the bow is handed over.
        const auto handedOver = [] { return quiverParts().bow.get() != nullptr; };
        // The condition holds no state of its own and reads the bow reference when asked, so the
        // buttons follow the rack without being told.
        addUseTouchButton(player.object, kGroup, "Draw Bow Button", kGroup, "Draw Bow", handedOver);
        addUseTouchButton(player.object, kGroup, "Shoot Bow Button", kGroup, "Shoot Bow",
                          handedOver);
        addUseTouchButton(player.object, kGroup, "Arrow Button", kGroup, "Change Arrow",
                          handedOver);
    }
}

}  // namespace content
