/*
 * Stages a scripted trial of the player's ability wheel, in which abilities are used by key and
 * dragged on and off the wheel in an editor. The build function puts up the beacon and flare
 * blocks and resets a shared set of parts; the play function then gives the player two abilities,
 * the wheel, its editor and the keys. Building has to come first, because playing stops early when
 * the beacon's lamp is missing. The station added last queues timed steps that walk, press and
 * drag through the input layer, and writes to the journal what it reads back from the live
 * systems. Helpers, event listeners and steps meet in the shared parts, so they need no pointers
 * to one another.
 */
#include "content/levels/proving/abilityGround/provingAbilityWheel.h"

#include <array>
#include <string>
#include <vector>

#include "content/levels/proving/provingAbilityKit.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/messageTable.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/input/playerInputManager.h"
#include "src/powers/abilities/abilitySlotElement.h"
#include "src/powers/abilities/customAbilitySystem.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerAbilitiesUIEditorSystem.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "src/powers/abilities/templateAbilitySystem.h"
#include "src/ui/localization/localizedText.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using slotInfo = playerAbilitiesUISystem::abilitySlotInfo;

// Ties together the key group, its handler bindings and its touch buttons, which all look the
// group up by this text.
constexpr const char* kGroup = "Ability Wheel";
// Slots are found by comparing their Name with this text, and the station makes the beacon current
// by it, so it must differ from the other abilities' names.
constexpr const char* kBeacon = "Beacon";
constexpr const char* kFlare = "Flare";
// The ground north of the ability ground, and the beacon's post and the flare's height on it.
const Vector3 kGround(-110, -0.5f, 35.5f), kGroundSize(30, 1, 19);
// Read as block centres, the heights stack up: the post spans y 0 to 3, the lamp, 0.6 high about
// 3.3, spans 3 to 3.6, and the signal, 0.5 high about 4.1, floats from 3.85 to 4.35.
const Vector3 kPost(-116, 1.5f, 40), kPostSize(0.4f, 3, 0.4f);
const Vector3 kLamp(-116, 3.3f, 40), kSignal(-116, 4.1f, 40);
const Vector3 kFlareHigh(-104, 9, 41);
const Vector3 kSpot(-110, 0, 32);
// The way there: as the teleport's, round the spell circle along z 14, then north past the
// gravity ability's canopy.
const Vector3 kStripEnd(-5, 0, -2.5f), kWayWest(-7, 0, -5.4f), kLaneEast(-57, 0, -5.4f),
    kNorthEast(-57, 0, 14), kNorthWest(-100, 0, 14), kNorthSide(-101, 0, 27);
// The beacon's release rules: a release within 0.3 s of the press is a tap, one after 1 s a
// long hold; between the two neither list is raised.
constexpr float kTapWithin = 0.3f, kLongAfter = 1;

// What the station's steps and the abilities' listeners share. The scene references may be empty,
// so the steps test them before use; the counters are raised by the abilities' events and read for
// the journal.
struct WheelParts {
    engine::Ref<playerAbilitiesSystem> manager;
    engine::Ref<playerAbilitiesUISystem> hud;
    engine::Ref<playerAbilitiesUIEditorSystem> editor;
    engine::Ref<SceneObject> lamp, signal, flare;
    engine::Ref<SceneObject> panel, list, wheelBackground;
    int taps = 0, longHolds = 0, flares = 0;
};
// One set for the whole program, made on first use. Two wheel stations at once would overwrite
// each other's parts and add to the same counts.
WheelParts& wheelParts() {
    static WheelParts parts;
    return parts;
}

// Reads the object's own active flag, without regard to its parents; an empty reference counts as
// "out".
std::string lit(const engine::Ref<SceneObject>& o) {
    return o && o->activeSelf() ? "lit" : "out";
}

// Joins the names with commas: Beacon and Flare give "Beacon, Flare", and an empty list gives
// "nothing", so a journal line never ends in a blank.
std::string names(const std::vector<std::string>& list) {
    if (list.empty()) return "nothing";
    std::string out;
    for (const std::string& n : list) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// For a UI object this is the midpoint of two opposite corners, which holds wherever the pivot
// lies: corners (100, 200) and (196, 296) give (148, 248). An object without a RectTransform gives
// its transform's position instead.
Vector3 centreOf(const SceneObject& o) {
    const auto* rect = o.getComponent<engine::RectTransform>();
    if (!rect) return o.transform().position();
    const auto corners = rect->worldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// The slot of the editor's list that shows `name`, while it is shown.
SceneObject* listSlotOf(const std::string& name) {
    // Tests activeInHierarchy, so a slot inside the closed editor is not found even if its own
    // flag is on. Callers must expect null.
    playerAbilitiesUIEditorSystem* editor = wheelParts().editor.get();
    if (!editor) return nullptr;
    for (slotInfo* slot : editor->abilitySlotInfoList)
        if (slot->Name == name && slot->slot && slot->slot->activeInHierarchy())
            return slot->slot.get();
    return nullptr;
}

// The icon of the wheel's slot of `name`, while the wheel shows it.
SceneObject* wheelIconOf(const std::string& name) {
    // Gives the icon and not the slot, because the slot's own rectangle sits at the wheel's centre
    // while the icon hangs 110 units out. Pointing at the slot would put the mouse in the middle
    // of the wheel.
    playerAbilitiesUISystem* hud = wheelParts().hud.get();
    if (!hud) return nullptr;
    for (slotInfo* slot : hud->getAbilitySlotInfoList())
        if (slot->Name == name && slot->slotActive && slot->abilityIcon &&
            slot->abilityIcon->sceneObject().activeInHierarchy())
            return &slot->abilityIcon->sceneObject();
    return nullptr;
}

// Each slot's label names its ability: the slots are made from one template as the wheel
// and the list fill.
void nameSlots(const std::vector<slotInfo*>& slots) {
    // The entries themselves must not be null; their slot objects may be, and those are skipped.
    // The search for the label includes inactive children, and the text is written only when it
    // differs, so calling this each frame does not keep rewriting labels.
    for (slotInfo* slot : slots) {
        SceneObject* o = slot->slot.get();
        if (!o) continue;
        if (auto* label = o->getComponentInChildren<engine::Text>(true))
            if (label->text != slot->Name) label->text = slot->Name;
    }
}

// The wheel's panel on the player: Clear opens the editor and closes it again, and each slot
// of the wheel and the list is labelled with its ability's name, as the slots are made.
class AbilityWheelPanel : public engine::Behaviour {
  public:
    engine::Ref<playerAbilitiesUISystem> hud;
    engine::Ref<playerAbilitiesUIEditorSystem> editor;
    // Adds the handler to the base class's table under the text that bindInputHandler is given
    // when the keys are set up. Renaming the method means changing both texts, since the compiler
    // does not compare them.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputOpenOrCloseAbilitiesUIEditor",
                     &AbilityWheelPanel::inputOpenOrCloseAbilitiesUIEditor);
        return &table;
    }
    // Asks the editor for the opposite of its present state and keeps no flag here, so the key
    // stays in step when the editor's own Close button has shut it.
    void inputOpenOrCloseAbilitiesUIEditor() {
        if (playerAbilitiesUIEditorSystem* e = editor.get())
            e->openOrCloseAbilitiesUIEditor(!e->abilitiesUIEditorActive);
    }
    // Runs each frame while the editor is open, so slots that appear or change during a drag get
    // their names. With the editor shut it returns at once and the labels keep their last text.
    void update() override {
        playerAbilitiesUIEditorSystem* e = editor.get();
        if (!e || !e->abilitiesUIEditorActive) return;
        if (playerAbilitiesUISystem* h = hud.get()) nameSlots(h->getAbilitySlotInfoList());
        nameSlots(e->abilitySlotInfoList);
    }
};

// Plays the trial as a queue of steps, each a wait in seconds and a function to run after it. The
// functions answer true when done; those that look for a slot answer false while it can't be
// found.
class AbilityWheelStation : public ProvingStation {
  public:
    AbilityWheelStation() : ProvingStation("ability wheel", kAbilityWheelStart, kAbilityWheelEnd) {}

  private:
    // The name is trusted only while the manager has a current ability's record; otherwise the
    // answer is "none", not a stale name.
    static std::string current() {
        const playerAbilitiesSystem* m = wheelParts().manager.get();
        return m && m->currentAbilityInfo ? m->currentAbilityName : std::string("none");
    }
    // Uses each slot's own active flag where the drag helpers use activeInHierarchy. That lets the
    // line list the contents after the editor has been closed and its parents hidden. Of the
    // d-pad, the first place is reported, which is the one the set-up adds.
    static std::string wheelLine() {
        WheelParts& p = wheelParts();
        std::vector<std::string> wheel, list;
        if (const playerAbilitiesUISystem* hud = p.hud.get())
            for (const slotInfo* slot : hud->getAbilitySlotInfoList())
                if (slot->slotActive && slot->slot && slot->slot->activeSelf())
                    wheel.push_back(slot->Name);
        if (const playerAbilitiesUIEditorSystem* editor = p.editor.get())
            for (const slotInfo* slot : editor->abilitySlotInfoList)
                if (slot->slot && slot->slot->activeSelf()) list.push_back(slot->Name);
        const playerAbilitiesUISystem* hud = p.hud.get();
        const std::string dpad =
            hud && !hud->dpadIconInfoList.empty() && !hud->dpadIconInfoList[0].abilityName.empty()
                ? hud->dpadIconInfoList[0].abilityName
                : std::string("nothing");
        return "the wheel holds " + names(wheel) + "; the list shows " + names(list) +
               "; the d-pad holds " + dpad + "; the current ability " + current();
    }
    // Puts the lamp and signal beside the release counts, so that a release which raised no event
    // can be told from one that did: the lights may look the same, but the counts do not move.
    static std::string beaconLine() {
        WheelParts& p = wheelParts();
        return "the beacon's lamp " + lit(p.lamp) + ", its signal " + lit(p.signal) +
               format(" (tap releases %.0f", p.taps) + format(", long releases %.0f)", p.longHolds);
    }
    // The second step's wait is the length of the hold: press(1.5f, ...) holds the key down, then
    // lets go 1.5 s later. The last step reads the beacon 0.4 s after the release, leaving its
    // events time to run.
    void press(float seconds, const std::string& what) {
        actions.push_back(
            {0.3f, [this, what] { return hold(kAbilityUseKey, "hold SysReq " + what); }});
        actions.push_back({seconds, [this] { return letGo(kAbilityUseKey, "let go of SysReq"); }});
        actions.push_back({0.4f, [this] {
                               note("after the use: " + beaconLine());
                               return true;
                           }});
    }
    // Presses the mouse on what `from` finds for `name`, moves it half way and on to the point
    // `to` gives, and lets it go there.
    void drag(SceneObject* (*from)(const std::string&), const std::string& name, Vector3 (*to)(),
              const std::string& what, bool picture = false) {
        // The slot is looked up when the step runs, not when it is queued: begin queues the drags
        // before the editor has been opened, when there is nothing to find. Hence `from` and `to`
        // are functions and not positions. A missing slot makes the step answer false before
        // anything is pointed at or noted.
        actions.push_back({0.4f, [this, from, name, what] {
                               SceneObject* o = from(name);
                               if (!o) return false;
                               pointAt(centreOf(*o));
                               note("drag " + name + " " + what);
                               return true;
                           }});
        // Pressed in a step of its own, after the pointer has had time to settle on the slot.
        actions.push_back({0.1f, [] {
                               hands().pressMouseButton(0);
                               return true;
                           }});
        // The slot is looked up again, as it may have moved or gone since the press. If it is
        // gone, `to` stands in for it and the midpoint becomes the target itself. The stop half
        // way gives the UI a movement with the button down before the drop.
        actions.push_back({0.2f, [from, name, to] {
                               SceneObject* o = from(name);
                               const Vector3 a = o ? centreOf(*o) : to();
                               pointAt((a + to()) * 0.5f);
                               return true;
                           }});
        actions.push_back({0.2f, [to] {
                               pointAt(to());
                               return true;
                           }});
        // Released one step after the pointer reaches the target, so the drop is judged at the
        // target and not at the half-way point.
        actions.push_back({0.2f, [] {
                               hands().releaseMouseButton(0);
                               return true;
                           }});
        actions.push_back({0.4f, [this, picture] {
                               // The picture shows the editor over the beacon's ground.
                               if (picture) frameKeyMoment(Vector3(-110, 2, 28), kLamp);
                               note("after the drop: " + wheelLine());
                               return true;
                           }});
    }
    // Starts at the list's centre and goes down by 0.38 of its height; the difference of the
    // corners is negative, which makes the offset point down. On the 400-unit list that is 152
    // below the centre, 48 above the bottom edge.
    static Vector3 onTheList() {
        SceneObject* list = wheelParts().list.get();
        // Low on the list, below its slots.
        if (!list) return Vector3();
        const auto corners = list->getComponent<engine::RectTransform>()->worldCorners();
        return Vector3::lerp(corners[0], corners[2], 0.5f) +
               Vector3(0, (corners[0].y - corners[2].y) * 0.38f, 0);
    }
    // Aims at the wheel's background, which is the drop area, and not at a slot, so the target
    // exists even when the wheel is empty.
    static Vector3 onTheWheel() {
        SceneObject* back = wheelParts().wheelBackground.get();
        return back ? centreOf(*back) : Vector3();
    }
    static Vector3 offBoth() {
        SceneObject* panel = wheelParts().panel.get();
        if (!panel) return Vector3();
        // The panel's bottom right corner, clear of the list, the wheel and the close button.
        const auto corners = panel->getComponent<engine::RectTransform>()->worldCorners();
        // The fractions follow the panel's size on screen. On the 900 by 500 panel the point is 36
        // in from the right edge and 40 up from the bottom, or (414, -210) from the centre.
        return Vector3(corners[2].x - (corners[2].x - corners[0].x) * 0.04f,
                       corners[0].y + (corners[2].y - corners[0].y) * 0.08f, 0);
    }
    // The pointer `what` is kept in the queue, not a copy of its text, so pass a string literal or
    // something that lives as long. The key toggles, and the second step reports the state the
    // editor is really in instead of the one expected.
    void editorKey(const char* what) {
        actions.push_back({0.4f, [this, what] { return tap(kAbilityWheelEditKey, what); }});
        actions.push_back({0.4f, [this] {
                               const playerAbilitiesUIEditorSystem* e = wheelParts().editor.get();
                               note(std::string(e && e->abilitiesUIEditorActive
                                                    ? "the editor is open: "
                                                    : "the editor is shut: ") +
                                    wheelLine());
                               return true;
                           }});
    }
    // Apart from choosing the current ability, this only fills the queue; the order of the calls
    // is the order of play.
    void begin() override {
        // The wheel's own ability is the current one as the station opens.
        if (playerAbilitiesSystem* m = wheelParts().manager.get())
            m->setCurrentAbilityByName(kBeacon);
        walk(kStripEnd, "walk to the strip's west end");
        walk(kWayWest, "walk south-west off the strip");
        walk(kLaneEast, "walk west to the spell ground's east side");
        walk(kNorthEast, "walk north past the spell circle");
        walk(kNorthWest, "walk west onto the ability ground");
        walk(kNorthSide, "walk north past the canopy");
        walk(kSpot, "walk to the beacon's ground");
        actions.push_back({0.3f, [this] {
                               note("at the beacon: the current ability " + current() + ", " +
                                    beaconLine());
                               return true;
                           }});
        // The tap is meant to fall inside the 0.3 s limit, which lights the signal as well as the
        // lamp.
        actions.push_back({0.2f, [this] { return tap(kAbilityUseKey, "tap SysReq: a tap"); }});
        actions.push_back({0.5f, [this] {
                               note("after the tap: " + beaconLine());
                               return true;
                           }});
        // By the beacon's rules, 0.6 s lies between 0.3 and 1, so neither release event is raised
        // and both lights stay on from the tap. The 1.5 s hold that follows passes 1 and puts both
        // out. The counts should then read one tap and one long release.
        press(0.6f, "0.6 s");
        press(1.5f, "1.5 s");
        editorKey("press Clear: open the wheel's editor");
        // The three drags need the editor open and build on each other. The flare goes back to the
        // list first, so it is still there for the third drag; the beacon leaves the wheel in
        // between, before the flare joins it.
        drag(listSlotOf, kFlare, onTheList, "from the list and drop it back on the list");
        drag(wheelIconOf, kBeacon, offBoth, "off the wheel and drop it outside both");
        drag(listSlotOf, kFlare, onTheWheel, "from the list onto the wheel", true);
        editorKey("press Clear: close the wheel's editor");
        // The name is read inside the function, so the journal tells which ability is current
        // after the drags, not the one that was current when the step was queued.
        actions.push_back(
            {0.2f, [this] { return tap(kAbilityUseKey, "tap SysReq: use " + current()); }});
        // Checks the flare's object and its count separately: the object shows that the event
        // reached the scene, the count how often the ability was used.
        actions.push_back({1, [this] {
                               WheelParts& p = wheelParts();
                               note(std::string(p.flare && p.flare->activeSelf()
                                                    ? "the flare burns over the ground"
                                                    : "no flare goes up") +
                                    format(" (%.0f used), ", p.flares) + beaconLine());
                               return true;
                           }});
        // The flare burns out as the player leaves, ready to be sent up again.
        actions.push_back({0.3f, [this] {
                               if (SceneObject* f = wheelParts().flare.get()) f->setActive(false);
                               return true;
                           }});
        // Retraces the way out in reverse, corner by corner, so the player goes round the canopy
        // and the spell circle again instead of cutting across them.
        walk(kNorthSide, "walk back south past the canopy");
        walk(kNorthWest, "walk east off the ability ground");
        walk(kNorthEast, "walk east past the spell circle");
        walk(kLaneEast, "walk south to the spell ground's east side");
        walk(kWayWest, "walk east toward the strip");
        walkBackToStrip(kStripEnd, "walk back onto the strip");
    }
};

// Adds a RectTransform, so it is meant for an object just created without one. Anchors and pivot
// keep their defaults; `at` is the offset from the anchor.
engine::RectTransform& rectOf(SceneObject& o, Vector2 at, Vector2 size) {
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

// The wheel: its background (where an ability is dropped to join it), the ring of slots made
// from one template, each slot's icon 110 units out from the centre with its name; hidden
// until the editor shows it.
void buildWheel(SceneObject& canvas, playerAbilitiesUISystem& hud) {
    // Records the background in the shared parts, where buildEditor picks it up, so this must run
    // before buildEditor.
    WheelParts& p = wheelParts();
    SceneObject& wheel = SceneObject::create("Ability Wheel", &canvas.transform());
    rectOf(wheel, {0, 0}, {340, 340});
    SceneObject& back = menuPanelAt(wheel, "Ability Wheel Background", Vector2(340, 340),
                                    Vector2(0, 0), Color(0.1f, 0.14f, 0.2f, 0.85f));
    p.wheelBackground = &back;
    SceneObject& ring = SceneObject::create("Ability Wheel Slots", &wheel.transform());
    auto& ringRect = rectOf(ring, {0, 0}, {10, 10});
    SceneObject& slot = SceneObject::create("Ability Wheel Slot", &ring.transform());
    auto& slotRect = rectOf(slot, {0, 0}, {10, 10});
    // The template carries its own slotInfo, filled below with its rectangle, icon and inner
    // transform. These have to point into the template's own children.
    auto& element = slot.addComponent<abilitySlotElement>();
    element.slotInfo.slotRectTransform = &slotRect;
    SceneObject& icon = SceneObject::create("Ability Wheel Slot Icon", &slot.transform());
    // At the top of the ring the icon reaches 110 + 48 = 158 units from the centre, inside the
    // background's half width of 170. The offset is on the child, so turning the slot about the
    // centre carries the icon round at the same distance.
    rectOf(icon, {0, 110}, {96, 96});
    auto& image = icon.addComponent<engine::RawImage>();
    image.color = Color(0.85f, 0.6f, 0.2f, 1);
    element.slotInfo.abilityIcon = &image;
    element.slotInfo.innerSlot = &icon.transform();
    engine::Text& label = menuLabel(icon, "", Vector2(0, 0), 18);
    // The label lies over the icon. Were it a raycast target, it would catch the pointer in place
    // of the icon that is to be dragged.
    label.raycastTarget = false;
    hud.completeAbilityWheel = &wheel;
    hud.completeAbilityWheelRectTransform = wheel.getComponent<engine::RectTransform>();
    hud.wheelBackground = &back;
    hud.abilitySlotsWheel = &ringRect;
    hud.wheelAbilityListElement = &slot;
    wheel.setActive(false);
}

// The editor: a panel with the list on its left (the slot template, a column laid out from
// the top) and the wheel's place on its right.
void buildEditor(SceneObject& canvas, playerAbilitiesUIEditorSystem& editor) {
    // Reads the wheel's background from the shared parts without a test, and so relies on
    // buildWheel having run.
    WheelParts& p = wheelParts();
    SceneObject& panel = menuPanelAt(canvas, "Ability Wheel Editor", Vector2(900, 500),
                                     Vector2(0, 0), Color(0.05f, 0.07f, 0.1f, 0.9f));
    engine::Text& title = menuLabel(panel, "", Vector2(-90, 218), 24);
    QRN::Localization::writeLocalizedText(
        title, "ABILITY WHEEL - drag an ability onto the wheel, or off it");
    title.raycastTarget = false;
    // Its own close: on a phone the panel covers the touch button that opened it.
    engine::Button& close = menuButton(panel, "Ability Wheel Editor Close", "", Vector2(350, 218));
    close.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(140, 44);
    QRN::Localization::writeLocalizedText(
        *close.sceneObject().getComponentInChildren<engine::Text>(true), "Close");
    // Bound with a fixed false, so the button closes the editor and cannot open it, unlike the
    // key, which toggles.
    close.onClick.addPersistentListener(
        editor, &playerAbilitiesUIEditorSystem::openOrCloseAbilitiesUIEditor, false);
    SceneObject& list = menuPanelAt(panel, "Ability Wheel Editor List", Vector2(300, 400),
                                    Vector2(-270, -20), Color(0.12f, 0.16f, 0.22f, 0.95f));
    SceneObject& content = SceneObject::create("Ability Wheel Editor Content", &list.transform());
    // Leaves a margin of 10 units on each side within the 300 by 400 list.
    anchoredRect(content, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(280, 380));
    auto& column = content.addComponent<engine::VerticalLayoutGroup>();
    // With slots 64 high, each further one takes 74 units: five need 5 * 64 + 4 * 10 = 360 and fit
    // the 380 of the column, while six need 434 and run over.
    column.spacing = 10;
    // The column sets where the slots stand but leaves them their own height of 64; without this
    // line and the next, the layout could resize them or spread them over the spare space.
    column.childControlHeight = false;
    column.childForceExpandHeight = false;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    SceneObject& element = menuPanelAt(content, "Ability Wheel Editor Slot", Vector2(260, 64),
                                       Vector2(0, 0), Color(0.85f, 0.6f, 0.2f, 1));
    element.addComponent<abilitySlotElement>();
    engine::Text& label = menuLabel(element, "", Vector2(0, 0), 22);
    // Keeps the pointer's hits on the slot itself, as with the wheel's labels.
    label.raycastTarget = false;
    SceneObject& place = SceneObject::create("Ability Wheel Editor Place", &panel.transform());
    rectOf(place, {190, -20}, {10, 10});
    // Enlarges the 340-unit wheel to 374. Centred on the place at x 190, it spans 3 to 377, clear
    // of the list, whose right edge is at -120, and inside the panel's half width of 450.
    editor.abilitiesWheelScale = 1.1f;
    editor.abilitiesUIEditorObject = &panel;
    editor.fullAbilitiesUIEditorContent = &content.transform();
    editor.fullAbilitiesPanelTransform = &list.transform();
    editor.currentWheelAbilitiesPanelBackgroundTransform =
        &wheelParts().wheelBackground->transform();
    editor.abilitiesWheelPosition = &place.transform();
    editor.abilityListElement = &element;
    // Hidden once everything is in place; opening it is left to the editor system.
    panel.setActive(false);
    p.panel = &panel;
    p.list = &list;
}

// The beacon: its press lights the lamp; let go at once (a tap) it lights the signal too, let
// go after a long hold it puts both out.
customAbilitySystem& addBeacon(SceneObject& player) {
    // The lamp and signal are dereferenced as the listeners are bound, so their blocks must have
    // been built already.
    WheelParts& p = wheelParts();
    auto& beacon = player.addComponent<customAbilitySystem>();
    beacon.Name = kBeacon;
    beacon.abilityDescription = "Tap to light the beacon, hold long to put it out";
    beacon.abilityEnabled = true;
    beacon.useInputOnPressDown = beacon.useInputOnPressUp = true;
    beacon.useEventOnPressDown = true;
    // Fires on each press, before it is known how long the key will be held. A long hold on a dark
    // beacon therefore shows the lamp lit until the release puts it out.
    beacon.eventOnPressDown.addPersistentListener(*p.lamp, &SceneObject::setActive, true);
    beacon.useEventOnPressUp = true;
    beacon.useEventOnPressUpBeforeAndAfter = true;
    // The two limits leave a gap: a release at 0.6 s is later than the first and earlier than the
    // second, so it raises neither list.
    beacon.delayTimeToUseEventOnPressUpBefore = kTapWithin;
    beacon.delayTimeToUseEventOnPressUpAfter = kLongAfter;
    beacon.eventOnPressUpBefore.addPersistentListener(*p.signal, &SceneObject::setActive, true);
    beacon.eventOnPressUpAfter.addPersistentListener(*p.lamp, &SceneObject::setActive, false);
    beacon.eventOnPressUpAfter.addPersistentListener(*p.signal, &SceneObject::setActive, false);
    // The station's own count of each release, for its journal.
    beacon.eventOnPressUpBefore.addListener([] { ++wheelParts().taps; });
    beacon.eventOnPressUpAfter.addListener([] { ++wheelParts().longHolds; });
    return beacon;
}

// The flare: its use sends the flare up over the ground.
templateAbilitySystem& addFlare(SceneObject& player) {
    WheelParts& p = wheelParts();
    auto& flare = player.addComponent<templateAbilitySystem>();
    flare.Name = kFlare;
    flare.abilityDescription = "Sends a flare up over the ground";
    flare.abilityEnabled = true;
    // The flare acts on the press alone; unlike the beacon, the length of the hold makes no
    // difference to it.
    flare.useInputOnPressDown = true;
    // It waits in the editor's list until the player puts it on the wheel.
    flare.abilityCanBeShownOnWheelSelection = false;
    flare.useEventOnUseAbility = true;
    // Switching on a flare that already burns changes nothing to be seen, but the count below
    // still goes up. The station puts the flare out at the end.
    flare.eventOnUseAbility.addPersistentListener(*p.flare, &SceneObject::setActive, true);
    flare.eventOnUseAbility.addListener([] { ++wheelParts().flares; });
    return flare;
}

}  // namespace

void buildAbilityWheelStation(std::vector<std::string>& journal) {
    provingAbilityGround();
    provingBlock("Ability Wheel Ground", kGround, kGroundSize, Color(0.36f, 0.4f, 0.38f, 1));
    provingBlock("Beacon Post", kPost, kPostSize, Color(0.3f, 0.3f, 0.33f, 1));
    WheelParts& p = wheelParts();
    // Clears references and counts left by an earlier build. It must come before the blocks are
    // stored, or it would wipe them again.
    p = WheelParts{};
    p.lamp =
        &provingBlock("Beacon Lamp", kLamp, Vector3(0.7f, 0.6f, 0.7f), Color(1, 0.95f, 0.7f, 1));
    p.signal =
        &provingBlock("Beacon Signal", kSignal, Vector3(0.5f, 0.5f, 0.5f), Color(1, 0.3f, 0.2f, 1));
    p.flare =
        &provingBlock("Flare Star", kFlareHigh, Vector3(0.9f, 0.9f, 0.9f), Color(1, 0.5f, 0.9f, 1));
    // All three start dark, so that what lights up later is the work of the abilities' events.
    p.lamp->setActive(false);
    p.signal->setActive(false);
    p.flare->setActive(false);
    journal.push_back(
        "proving: the beacon's post on the ability ground's north side at x -116, z 40, and the "
        "player's ability wheel with its editor");
}

void playAbilityWheelStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    playerAbilitiesSystem* manager = provingAbilities(body);
    auto* router = body.getComponent<playerInputManager>();
    WheelParts& p = wheelParts();
    // Leaves before anything has been added to the player, so a player without the manager or the
    // input router, or a level built without the beacon, is left without half a wheel.
    if (!manager || !router || !p.lamp) return;
    p.manager = manager;
    customAbilitySystem& beacon = addBeacon(body);
    templateAbilitySystem& flare = addFlare(body);
    // Taken before the two abilities are appended, so it is the index the beacon is about to get:
    // with five abilities in the list, the beacon becomes 5 and the flare 6.
    const int beaconIndex = static_cast<int>(manager->abilityInfoList.size());
    // The casts bring two different types to their common base for one loop. The beacon has to
    // stay first, as the index above counts on it.
    for (abilityInfo* a : {static_cast<abilityInfo*>(&beacon), static_cast<abilityInfo*>(&flare)}) {
        a->mainPlayerAbilitiesSystem = manager;
        manager->abilityInfoList.push_back(a);
    }

    // A menu of its own, over the HUD and the touch controls.
    SceneObject& canvas = menuCanvas("Ability Wheel Canvas", 12);
    auto& hud = body.addComponent<playerAbilitiesUISystem>();
    hud.abilityListManagerEnabled = true;
    hud.mainPlayerAbilitiesSystem = manager;
    hud.playerInput = router;
    hud.useCurrentAbilityIcon = true;
    buildWheel(canvas, hud);
    // One d-pad place, holding the beacon to begin with; the editor moves the abilities on and
    // off it with the wheel.
    playerAbilitiesUISystem::dpadIconInfo up;
    // The fields are set before the push, since the list takes a copy and later changes to `up`
    // would not reach it.
    up.Name = "Up";
    up.setInitialAbilityIndex = true;
    up.initialAbilityIndex = beaconIndex;
    hud.dpadIconInfoList.push_back(up);
    // Links the manager back to the wheel, which already points at the manager. The flag beside it
    // has to be set as well as the pointer.
    manager->mainPlayerAbilitiesUISystem = &hud;
    manager->mainPlayerAbilitiesUISystemAssigned = true;
    p.hud = &hud;

    auto& editor = body.addComponent<playerAbilitiesUIEditorSystem>();
    editor.mainPlayerAbilitiesSystem = manager;
    editor.mainPlayerAbilitiesUISystem = &hud;
    // Dereferences the wheel that buildWheel stored in the HUD, so that call must come before this
    // one.
    editor.mainAbilitiesWheelTransform = &hud.completeAbilityWheel->transform();
    editor.originalAbilitiesWheelParent = &canvas.transform();
    buildEditor(canvas, editor);
    p.editor = &editor;

    auto& key = body.addComponent<AbilityWheelPanel>();
    key.hud = &hud;
    key.editor = &editor;
    using press = inputManager::buttonType;
    // The number in each action is its key's place in the first list: 0 is Edit Wheel and 1 is Use
    // Ability. Three actions share key 1, so one key reports its press, its hold and its release.
    // Reordering the keys means renumbering the actions.
    addLevelKeyGroup(*router, kGroup,
                     {{"Edit Wheel", kAbilityWheelEditKey}, {"Use Ability", kAbilityUseKey}},
                     {{"Edit Wheel", 0, press::getKeyDown},
                      {"Use Ability Down", 1, press::getKeyDown},
                      {"Use Ability Hold", 1, press::getKey},
                      {"Use Ability Up", 1, press::getKeyUp}});
    router->bindInputHandler(kGroup, "Edit Wheel", key, "inputOpenOrCloseAbilitiesUIEditor");
    // Holds the editor by a Ref and tests it first, so the question can still be answered with
    // "not open" once the editor is gone.
    tieKeysToTheirMenu(*router, kGroup,
                       [e = engine::Ref(&editor)] { return e && e->abilitiesUIEditorActive; });
    // The three phases go to three methods of the manager. The release matters as much as the
    // press, since the beacon's tap and long hold are told apart there.
    router->bindInputHandler(kGroup, "Use Ability Down", *manager,
                             "inputPressDownUseCurrentAbility");
    router->bindInputHandler(kGroup, "Use Ability Hold", *manager,
                             "inputPressHoldUseCurrentAbility");
    router->bindInputHandler(kGroup, "Use Ability Up", *manager, "inputPressUpUseCurrentAbility");

    // On touch, the editor's and the use's buttons show on the wheel's ground.
    const auto onTheGround = [b = engine::Ref<SceneObject>(&body)] {
        if (!b) return false;
        const Vector3 p = b->transform().position();
        // These bounds are the ground block's edges written out: x -110 with a width of 30 gives
        // -125 to -95, and z 35.5 with a depth of 19 gives 26 to 45. If the block moves, they must
        // move too. Height is not looked at.
        return p.x > -125 && p.x < -95 && p.z > 26 && p.z < 45;
    };
    // The touch buttons are given the keys' names, not the actions', so Use Ability stands for its
    // press, hold and release together.
    addUseTouchButton(body, "Abilities", "Wheel Button", kGroup, "Edit Wheel", onTheGround);
    addUseTouchButton(body, "Abilities", "Ability Button", kGroup, "Use Ability", onTheGround);

    // Added last, when the manager, the wheel, the editor and the bindings its steps depend on are
    // in place. It keeps a pointer to the journal, which must outlive it.
    body.addComponent<AbilityWheelStation>().journal = &player.journal;
}

}  // namespace content
