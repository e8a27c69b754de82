/*
 * Doors are wired here to condition components, and a scripted pilot then walks the player through
 * three booths and notes what each one did. The build puts the doors and conditions in one shared
 * set of references, boothParts(), and the station reads that set, so the build has to come first.
 * A door opens by having its block deactivated, which the conditions and the vending device do
 * through persistent listeners; the station never moves a door itself. Its begin() queues walks,
 * uses, key presses and notes, and each note reads the doors, the money and the held condition as
 * it runs.
 */
#include "content/levels/proving/farNorth/provingConditionBooths.h"

#include <functional>
#include <string>

#include "content/items/demoPickups.h"
#include "content/levels/proving/provingFarNorth.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/core/events/QRNConditionSystem.h"
#include "src/core/events/QRNCurrencyConditionSystem.h"
#include "src/core/events/QRNMeleeConditionSystem.h"
#include "src/core/events/QRNVendorConditionSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/items/vendors/currencySystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Each booth: its volume, and its door 2.5 m north of the volume's centre.
constexpr float kVolumeZ = 95, kDoorZ = 97.5f, kBeforeZ = 92;
// Each booth is 5 m wide, from x - 2.5 to x + 2.5, so at this spacing they meet edge to edge: the
// money booth ends at 34.5, where the vending booth begins. Moving one leaves a gap or an overlap
// in the front.
constexpr float kMoneyX = 37, kVendorX = 32, kSwordX = 27;
// The pouch is filled with kMoneyAsked too, so one is enough whatever he had. The first visit is
// refused only if he arrives with less: with 20 he is turned away, holds 5020 after the pouch and
// 4870 after buying.
constexpr float kMoneyAsked = 5000, kPrice = 150;
constexpr const char* kVendingBooth = "Vending Booth";
const Vector3 kPouch(41.5f, 0.6f, kBeforeZ);

// The conditions are kept by their base type, so held() can compare them with whatever the
// player's system holds.
struct BoothParts {
    engine::Ref<SceneObject> moneyDoor, vendorDoor, swordDoor;
    engine::Ref<QRNConditionInfo> money, vendor, sword;
};
// One instance shared by the build and the station. It lasts as long as the program, so each build
// empties it before filling it again.
BoothParts& boothParts() {
    static BoothParts parts;
    return parts;
}

// A missing door counts as shut, so a step that asks for an open door can't pass on an empty
// reference.
bool open(const engine::Ref<SceneObject>& door) {
    return door && !door->activeSelf();
}

class ConditionBoothsStation : public FarNorthStation {
  public:
    ConditionBoothsStation()
        : FarNorthStation("condition booths", kConditionBoothsStart, kConditionBoothsEnd) {}

  private:
    playerComponentsManager* registry() const {
        return sceneObject().getComponent<playerComponentsManager>();
    }
    // Gives -1 when the registry or the currency system is missing, which a note can tell apart
    // from an empty purse at 0.
    int money() const {
        playerComponentsManager* r = registry();
        currencySystem* c = r ? r->mainCurrencySystem.get() : nullptr;
        return c ? c->currentMoneyAmount : -1;
    }
    std::string held() const {
        playerComponentsManager* r = registry();
        QRNConditionSystem* s = r ? r->getQRNConditionSystem() : nullptr;
        const QRNConditionInfo* c = s ? s->currentQRNConditionInfo.get() : nullptr;
        const BoothParts& p = boothParts();
        // This test has to come first: a booth reference not yet set is null too, and an empty
        // condition would match it and be reported as that booth's.
        if (!c) return "none";
        if (c == p.money.get()) return "the money booth's";
        if (c == p.vendor.get()) return "the vending booth's";
        if (c == p.sword.get()) return "the sword booth's";
        return "another";
    }
    std::string line(const char* booth, const engine::Ref<SceneObject>& door) const {
        return std::string("the ") + booth + " door is " + (open(door) ? "open" : "shut") +
               ", money " + std::to_string(money()) + ", the condition held: " + held();
    }
    std::string vendorLine() const {
        // The cast holds because the build stores nothing but a QRNVendorConditionSystem in this
        // reference.
        const auto* v = static_cast<const QRNVendorConditionSystem*>(boothParts().vendor.get());
        return line("vending booth's", boothParts().vendorDoor) + ", stock " +
               std::to_string(v ? v->vendorObjectAmount : -1);
    }
    // Actions: into the volume at `x` from before it, a note of what the booth did, and out.
    void tryBooth(float x, const char* what, std::function<std::string()> state) {
        // Going from z 92 to 95 he crosses the volume's south face at 93.8, and coming back he
        // crosses it again, so one call covers both the entry and the exit. The notes copy `state`
        // because they run after this call has returned.
        walk(Vector3(x, 0, kBeforeZ), "walk before the booth");
        walk(Vector3(x, 0, kVolumeZ), what);
        actions.push_back({0.6f, [this, state] {
                               note("in the booth: " + state());
                               return true;
                           }});
        walk(Vector3(x, 0, kBeforeZ), "step out of the booth");
        actions.push_back({0.4f, [this, state] {
                               note("out of the booth: " + state());
                               return true;
                           }});
    }
    bool swordDrawn() const {
        auto* runner = sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
        return runner && runner->carryingObject;
    }

    void begin() override {
        auto moneyState = [this] { return line("money booth's", boothParts().moneyDoor); };
        auto vendorState = [this] { return vendorLine(); };
        walkOut();
        tryBooth(kMoneyX, "walk into the money booth", moneyState);
        walk(Vector3(kPouch.x, 0, kPouch.z), "walk east to the coin pouch");
        actions.push_back({0.6f, [this] {
                               note("by the pouch: money " + std::to_string(money()));
                               return true;
                           }});
        // kVolumeZ - 3 is 92, the same line as kBeforeZ: he lines up south of the booth first and
        // enters it head on, not slantwise from the pouch.
        walk(Vector3(kMoneyX, 0, kVolumeZ - 3), "walk back west");
        walk(Vector3(kMoneyX, 0, kVolumeZ), "walk into the money booth again");
        // Written out instead of calling tryBooth, because the key moment has to be framed while
        // he is still inside: stepping out shuts the door.
        actions.push_back({0.6f, [this, moneyState] {
                               note("in the booth: " + moneyState());
                               frameKeyMoment(Vector3(kMoneyX + 4, 2.5f, kBeforeZ - 3),
                                              Vector3(kMoneyX, 1, kDoorZ));
                               return true;
                           }});
        walk(Vector3(kMoneyX, 0, kBeforeZ), "step out of the booth");
        walk(Vector3(kVendorX, 0, kBeforeZ), "walk before the vending booth");
        walk(Vector3(kVendorX, 0, kVolumeZ), "walk into the vending booth");
        // With one item in stock, the first use takes 150, brings the stock from 1 to 0 and opens
        // the door. The second ends that use and shuts it, and the third is a new start, refused
        // with nothing left to sell.
        for (const char* what :
             {"after the first use", "after the second use", "after the third use"}) {
            actions.push_back({0.4f, [this] { return use(kVendingBooth); }});
            actions.push_back({0.6f, [this, what, vendorState] {
                                   note(std::string(what) + ": " + vendorState());
                                   return true;
                               }});
        }
        walk(Vector3(kVendorX, 0, kBeforeZ), "step out of the booth");

        auto swordState = [this] { return line("sword booth's", boothParts().swordDoor); };
        walk(Vector3(kSwordX, 0, kBeforeZ), "walk before the sword booth");
        walk(Vector3(kSwordX, 0, kVolumeZ), "walk into the sword booth empty-handed");
        actions.push_back({0.6f, [this, swordState] {
                               note("in the booth: " + swordState());
                               return true;
                           }});
        // He stays in the volume from here until the sword is sheathed, so the door has to follow
        // the repeated check, with no entry or exit to set it off.
        actions.push_back(
            {0.2f, [this] { return tap(engine::KeyCode::V, "press V, draw the sword"); }});
        // Holds only when the hand and the door agree, as the door waits for the condition's next
        // answer after the sword is out.
        actions.push_back({0.3f, [this] { return swordDrawn() && open(boothParts().swordDoor); }});
        actions.push_back({0.2f, [this, swordState] {
                               note("with the sword drawn: " + swordState());
                               return true;
                           }});
        actions.push_back(
            {0.3f, [this] { return tap(engine::KeyCode::V, "press V, sheathe the sword"); }});
        // The door must shut while he is still inside, which shows the failed condition at work
        // and not the exit event.
        actions.push_back(
            {0.3f, [this] { return !swordDrawn() && !open(boothParts().swordDoor); }});
        actions.push_back({0.2f, [this, swordState] {
                               note("the sword sheathed: " + swordState());
                               return true;
                           }});
        walk(Vector3(kSwordX, 0, kBeforeZ), "step out of the booth");
        walk(Vector3(kFarNorthCorner.x, 0, kBeforeZ), "walk east past the booths");
        walkBack();
    }
};

// A booth's two side walls and its door north of `x`.
void boothDoor(const char* name, float x, engine::Ref<SceneObject>& door, Color colour) {
    // Each wall is 1.8 m wide and centred 1.6 m out, so its inner edge lies 0.7 m from `x` and the
    // 1.4 m door fills the opening exactly.
    const std::string n(name);
    const Color wall(0.5f, 0.5f, 0.48f, 1);
    provingBlock((n + " Wall West").c_str(), Vector3(x - 1.6f, 1.2f, kDoorZ),
                 Vector3(1.8f, 2.4f, 0.3f), wall);
    provingBlock((n + " Wall East").c_str(), Vector3(x + 1.6f, 1.2f, kDoorZ),
                 Vector3(1.8f, 2.4f, 0.3f), wall);
    door = &provingBlock((n + " Door").c_str(), Vector3(x, 1.2f, kDoorZ), Vector3(1.4f, 2.4f, 0.2f),
                         colour);
}

// A booth whose volume on the triggers' layer asks its condition `C` as the player enters,
// opening or shutting the door, and shuts the door again as he leaves.
template <typename C>
C& booth(const char* name, float x, engine::Ref<SceneObject>& door, Color colour) {
    // `C` must offer the flags, layer mask and events set below; what belongs to one kind only,
    // such as the amount asked, is left to the caller through the returned reference.
    const std::string n(name);
    // Comes before the listeners, which bind to *door and need it filled.
    boothDoor(name, x, door, colour);
    SceneObject& volume = SceneObject::create(n + " Condition");
    volume.setLayer(kTriggerVolumeLayer);
    volume.transform().setPosition(Vector3(x, 1, kVolumeZ));
    // Reaches from z 93.8 to 96.2, so he is asked 1.2 m before the door's face.
    volume.addComponent<engine::BoxCollider>(Vector3(2.4f, 2, 2.4f)).setIsTrigger(true);
    auto& condition = volume.addComponent<C>();
    condition.conditionCheckEnabled = true;
    // Only characters count: a drawn blade's collider entering would replace the player.
    condition.layermaskToCheck = LayerMask(1 << kPlayerCharacterLayer);
    // The flag is the state of the block, not the answer: a met condition sends false to take it
    // away, a failed one sends true to put it back.
    condition.eventOnConditionComplete.addPersistentListener(*door, &SceneObject::setActive, false);
    condition.eventOnConditionNotComplete.addPersistentListener(*door, &SceneObject::setActive,
                                                                true);
    condition.useEventOnTriggerExit = true;
    condition.eventOnTriggerExit.addPersistentListener(*door, &SceneObject::setActive, true);
    return condition;
}

}  // namespace

void buildConditionBoothsStation(std::vector<std::string>& journal) {
    BoothParts& p = boothParts();
    p = {};
    provingFarNorthGround();

    auto& money = booth<QRNCurrencyConditionSystem>("Money Booth", kMoneyX, p.moneyDoor,
                                                    Color(0.75f, 0.62f, 0.2f, 1));
    money.amountToCheck = kMoneyAsked;
    p.money = &money;
    placeCoinPouch(kPouch.x, kPouch.y, kPouch.z, static_cast<int>(kMoneyAsked));

    // One item in stock, paid for as the booth is used: each use opens or shuts its door, and
    // it opens only once its condition has taken the price.
    boothDoor("Vending Booth", kVendorX, p.vendorDoor, Color(0.25f, 0.45f, 0.6f, 1));
    // Not made with booth(), because this door answers to uses and not to walking in; the device
    // brings its own volume, the same size as the others.
    electronicDevice& device =
        provingDevice(kVendingBooth, Vector3(kVendorX, 1, kVolumeZ), Vector3(2.4f, 2, 2.4f), "Buy");
    auto& vendor = device.sceneObject().addComponent<QRNVendorConditionSystem>();
    vendor.conditionCheckEnabled = true;
    vendor.layermaskToCheck = LayerMask(1 << kPlayerCharacterLayer);
    vendor.vendorObjectPrice = kPrice;
    vendor.vendorObjectAmount = 1;
    // Only starting a use goes through the condition, so the use that shuts the door again is not
    // charged.
    device.useConditionSystemToStartDevice = true;
    device.mainQRNConditionInfoToStartDevice = &vendor;
    device.useEventOnStartUsingDevice = device.useEventOnStopUsingDevice = true;
    device.eventOnStartUsingDevice.addPersistentListener(*p.vendorDoor, &SceneObject::setActive,
                                                         false);
    device.eventOnStopUsingDevice.addPersistentListener(*p.vendorDoor, &SceneObject::setActive,
                                                        true);
    p.vendor = &vendor;

    // Asked every physics step while the player stands in it; each change of the answer is
    // reported once.
    auto& sword = booth<QRNMeleeConditionSystem>("Sword Booth", kSwordX, p.swordDoor,
                                                 Color(0.55f, 0.3f, 0.25f, 1));
    sword.checkConditionOnCoroutine = true;
    sword.checkBothConditionsOnCoroutineUpdate = true;
    // Any blade of his drawn: the one he draws is whichever he last held, and a station before
    // may have handed him another than his training sword.
    sword.checkIfWeaponOnHand = true;
    p.sword = &sword;
    journal.push_back(
        "proving: three condition booths (money, vending, sword) in the far north at x 27..37");
}

// A condition system he already has is kept; one is added only when his registry gives none. This
// comes before the station, whose notes read the condition held there.
void playConditionBoothsStation(LevelPlayer& player) {
    // His condition system: the volumes he enters register their condition with it.
    if (auto* registry = player.object.getComponent<playerComponentsManager>())
        if (!registry->getQRNConditionSystem())
            registry->mainQRNConditionSystem = &player.object.addComponent<QRNConditionSystem>();
    player.object.addComponent<ConditionBoothsStation>().journal = &player.journal;
}

}  // namespace content
