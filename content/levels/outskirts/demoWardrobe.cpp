/*
 * Plays a scripted wardrobe scene during its time window and writes what happens to a journal.
 * buildWardrobeArea sets out the rack and the vest, then addWardrobeDriver puts two behaviours on
 * the player. WardrobeBandit builds the bandit into the other behaviour's `bandit` field and takes
 * him away after the window. WardrobeArea steps through its phases: it dresses the player through
 * the aspect menu, collects the vest, compares a shot taken without it to one taken with it,
 * fights back and collects the loot. Phases act only through simulated keys, mouse and walk steps,
 * then read the result from the game's own components.
 */
#include "content/levels/outskirts/demoWardrobe.h"

#include <algorithm>

#include "content/characters/aiCharacterTemplate.h"
#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/look/characterOutfits.h"
#include "content/player/playerAppearance.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "engine/ui/button.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/ragdoll/ragdollBuilder.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/dropPickUpSystem.h"
#include "src/items/pickups/pickUpElementInfo.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The three marks stand on open ground: the vest lies 2 units east of the stand, and the bandit
// waits 8.5 units straight north of it (same x, z 14 against 5.5).
const Vector3 kStand{16, 0, 5.5f};
const Vector3 kVestAt{18, 0, 5.5f};
const Vector3 kBanditAt{16, 0, 14};

struct BuiltArea {
    Ref<SceneObject> rack;
    Ref<SceneObject> vestPickup;
};

// One record shared by buildWardrobeArea, which fills it, and the driver's update, which shows and
// hides the rack. It outlives a level, so the builder resets it first.
BuiltArea& built() {
    static BuiltArea area;
    return area;
}

// The player's appearance, which his set-up gives him in every level.
struct Appearance {
    Ref<characterCustomizationManager> manager;
    Ref<characterAspectCustomizationUISystem> menu;
};

// The menu is reached through the armor component. If the player lacks that component, `menu`
// stays empty and the jacket phase leaves with "no aspect menu" instead of clicking blindly.
Appearance appearanceOf(SceneObject& player) {
    Appearance a;
    a.manager = player.getComponent<characterCustomizationManager>();
    if (auto* armor = player.getComponent<inventoryCharacterCustomizationSystem>())
        a.menu = armor->mainCharacterAspectCustomizationUISystem;
    return a;
}

// A state machine run once per frame. A phase function checks its condition and returns if it is
// not met yet, so it is simply called again next frame; when met, it acts and calls next() or
// leave(). Waiting phases need no timeout of their own, because update() ends the scene near the
// window's close.
class WardrobeArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerInputManager> router;
    Ref<playerController> motor;
    Ref<inventoryManager> inventory;
    Ref<health> life;
    Appearance look;

    // Reads `life` once, so addWardrobeDriver must have filled the fields before start runs;
    // without a health component no hit is ever recorded and the scene waits at firstHit until
    // time runs out.
    void start() override { listenForHits(); }

    AreaSetOutByHand byHand;
    void update() override {
        progress.keep(phase);
        // When the area is played by hand, the rack is set out and the scripted phases below are
        // skipped.
        if (byHand.played([&] {
                if (SceneObject* rack = built().rack.get()) rack->setActive(true);
            }))
            return;
        const float now = levelTime();
        const bool inWindow = now >= kWardrobeStart && now <= kWardrobeEnd;
        // The rack is switched only when its state differs from the window, so setActive is not
        // called every frame.
        if (SceneObject* rack = built().rack.get(); rack && rack->activeSelf() != inWindow)
            rack->setActive(inWindow);
        // The phases use `motor` without checking it, relying on this test. Note that a finished
        // scene returns here, before releaseHeld() can run.
        if (!inWindow || phase == Phase::done || !motor) return;
        // A level built from a save made once the bandit stepped out, before the fight, goes
        // on from its phase: he is awake and shooting again, as that phase woke him.
        if (!restored) {
            restored = true;
            if (phase > Phase::wakeBandit && phase < Phase::fighting && !banditAwake) {
                banditAwake = true;
                if (bandit.core) bandit.core->setEnabled(true);
            }
        }
        // Input pressed in one frame is let go in the next, and that frame runs no phase. So a
        // press lasts one update, and a phase never starts with a key or button still down from
        // the phase before.
        if (releaseHeld()) return;
        if (now < waitUntil) return;
        // Three seconds are kept back for the run to the strip. With a window ending at 100, any
        // unfinished phase is cut short once the time passes 97.
        if (now > kWardrobeEnd - 3 && phase < Phase::leaving) return leave("out of time");
        // Indexed by the value of Phase, so entries must follow the enum exactly; `leaving` has no
        // function of its own and its slot holds `done`. The PhaseStep type also picks the right
        // one of the two wakeBandit overloads.
        static constexpr PhaseStep steps[] = {
            &WardrobeArea::walking,     &WardrobeArea::jacket,      &WardrobeArea::cap,
            &WardrobeArea::closeMenu,   &WardrobeArea::closingMenu, &WardrobeArea::toVest,
            &WardrobeArea::backToStand, &WardrobeArea::wakeBandit,  &WardrobeArea::firstHit,
            &WardrobeArea::selectVest,  &WardrobeArea::equipVest,   &WardrobeArea::closeInventory,
            &WardrobeArea::secondHit,   &WardrobeArea::aiming,      &WardrobeArea::fighting,
            &WardrobeArea::collecting,  &WardrobeArea::done,        &WardrobeArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now});
    }

    // The bandit of the window, built by the area when it opens.
    aiCharacterParts bandit;
    bool banditAwake = false;

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
    };
    using PhaseStep = void (WardrobeArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void walking(const Frame&) {
        if (!arrived(kStand)) return;
        tap(kAspectMenuKey, engine::keyCodeName(kAspectMenuKey) + ", the aspect menu");
        next(Phase::jacket, 1.0f);
    }

    // Runs a second after the menu key was tapped. The panel must really be open by then, since
    // the buttons are clicked on screen.
    void jacket(const Frame&) {
        if (!look.menu || !look.menu->menuPanelOpened) return leave("no aspect menu");
        note("the aspect menu is open");
        clickButton(std::string(kFieldJacket) + " Button", Phase::cap);
    }

    void cap(const Frame&) {
        noteWorn(kFieldJacket);
        clickButton(std::string(kCap) + " Button", Phase::closeMenu);
    }

    // Only reports the cap and leaves the menu up for one more second, so the finished outfit can
    // be seen; closingMenu then taps the key.
    void closeMenu(const Frame&) {
        noteWorn(kCap);
        next(Phase::closingMenu, 1.0f);
    }

    void closingMenu(const Frame&) {
        tap(kAspectMenuKey, engine::keyCodeName(kAspectMenuKey) + ", close the aspect menu");
        next(Phase::toVest, 1.0f);
    }

    void toVest(const Frame&) {
        walk("walk over the armor vest", kVestAt);
        next(Phase::backToStand, 0.5f);
    }

    void backToStand(const Frame&) {
        if (!arrived(kVestAt)) return;
        walk("walk back in front of the rack", kStand);
        next(Phase::wakeBandit, 0.5f);
    }

    // Reaching the stand again means the player has crossed the vest and come back, so the count
    // noted here shows whether the pickup worked. Only now is the bandit switched on, which keeps
    // shots out of the dressing part.
    void wakeBandit(const Frame&) {
        if (!arrived(kStand)) return;
        note(format("the armor vest is in the inventory: %.0f",
                    inventory ? inventory->getInventoryObjectAmountByName(kArmorVest) : 0));
        wakeBandit(true, "a bandit steps out and opens fire");
        next(Phase::firstHit, 0.2f);
    }

    // hits[0] is the reference value taken without the vest; secondHit reports the later one for
    // comparison.
    void firstHit(const Frame&) {
        if (hits.empty()) return;
        note(format("a bandit's shot took %.1f health", hits[0]));
        tap(KeyCode::I, "I, the inventory");
        next(Phase::selectVest, 1.0f);
    }

    // Clicks the vest's slot first, so that equipVest, half a second later, presses Equip with
    // that slot chosen. The press is released by releaseHeld() in between.
    void selectVest(const Frame&) {
        SceneObject* slot = vestSlot();
        if (!slot) return leave("the vest is not in the inventory");
        if (!pressMouseOn(*slot)) return leave("the vest's slot is hidden");
        mouseHeld = true;
        next(Phase::equipVest, 0.5f);
    }

    // A missing or hidden button does not stop the scene: it goes on, and closeInventory's note
    // then tells whether the vest is on.
    void equipVest(const Frame&) {
        if (SceneObject* button = inventory ? inventory->equipButton.get() : nullptr;
            button && pressMouseOn(*button)) {
            mouseHeld = true;
            note("click Equip");
        }
        next(Phase::closeInventory, 0.6f);
    }

    // Remembering the count makes hits[hitsBeforeVest] the first shot after the vest. With 3 hits
    // so far, index 3 is the fourth hit, and secondHit waits until the size exceeds 3.
    void closeInventory(const Frame&) {
        noteWorn(kArmorVest);
        // The shots from here on meet the vest.
        hitsBeforeVest = hits.size();
        tap(KeyCode::I, "I, close the inventory");
        next(Phase::secondHit, 1.0f);
    }

    // waitUntil still holds the moment this phase was allowed to begin. If the inventory was
    // closed at 100, the phase starts at 101 and gives up waiting at 105, going on to the fight
    // without a second figure.
    void secondHit(const Frame& f) {
        if (hits.size() <= hitsBeforeVest) {
            // A bandit who stopped shooting is not waited for past a few seconds.
            if (f.now < waitUntil + 4) return;
            note("the bandit holds his fire");
        } else {
            note(format("a bandit's shot took %.1f health with the vest on", hits[hitsBeforeVest]));
        }
        tap(KeyCode::G, "G, draw the weapon");
        next(Phase::aiming, 0.6f);
    }

    void aiming(const Frame&) {
        // Without a fire weapon in the hands the aim button would aim a power instead.
        if (auto* w = motor->sceneObject().getComponent<playerWeaponsManager>();
            !w || !w->isPlayerCarringWeapon())
            return leave("no weapon in the hands: the bandit is left standing");
        AreaDriver::hands().pressMouseButton(1);
        aimHeld = true;
        note("right mouse button, aim at the bandit");
        next(Phase::fighting, 0.5f);
    }

    void fighting(const Frame& f) { fight(f.now); }

    // Waits for the two boxes addLoot puts in the drop: with 12 held before, it ends at 14. It
    // gives up six seconds before the window's end, ahead of the general cut-off at three, so the
    // count is still noted.
    void collecting(const Frame& f) {
        if (ammoHeld() < lootBefore + 2 && f.now < kWardrobeEnd - 6) return;
        note(format("picked up the loot: %.0f more boxes of pistol ammo", ammoHeld() - lootBefore));
        leave("the bandit is down");
    }

    void done(const Frame&) {}

    // The order carries meaning: the values index the table in update(), and the restore and
    // time-out tests compare them with < and >. A new phase needs its function at the same place
    // in the table. `leaving` serves as the bound that separates the running phases from the end.
    enum class Phase {
        walking,
        jacket,
        cap,
        closeMenu,
        closingMenu,
        toVest,
        backToStand,
        wakeBandit,
        firstHit,
        selectVest,
        equipVest,
        closeInventory,
        secondHit,
        aiming,
        fighting,
        collecting,
        leaving,
        done
    };
    Phase phase = Phase::walking;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoWardrobe"};
    bool restored = false;
    // Level time before which no phase runs; set by next().
    float waitUntil = 0;
    // The key currently pressed, None when there is none. There is room for one, so a phase may
    // tap only one key per frame, or the first would never be released.
    KeyCode held = KeyCode::None;
    bool mouseHeld = false;
    // Carries the attacker from one health event to the next; see listenForHits().
    bool hitByBandit = false;
    std::vector<float> hits;
    size_t hitsBeforeVest = 0;
    float nextShot = 0;
    float nextReport = 0;
    // Level time at which the bandit was first seen dead; negative until then.
    float fallenAt = -1;
    int lootBefore = 0;
    // Clamped at zero so that a negative count from the inventory cannot distort the before and
    // after difference.
    int ammoHeld() const {
        return inventory ? std::max(0, inventory->getInventoryObjectAmountByName(kPistolAmmo)) : 0;
    }

    // Called each frame of the fight: it turns the look toward the bandit's chest and pulls the
    // trigger only when a weapon is carried, the look is on target and the pause since the last
    // shot is over. Once he is dead it switches to fetching the loot.
    void fight(float now) {
        // Shot down before the save the level was built from: there is no one to fight.
        if (!bandit.body) return leave("no bandit to fight");
        health* target = bandit.life;
        if (!target || target->isDead()) {
            // A moment for the body to fall before the player puts the pistol away.
            if (fallenAt < 0) fallenAt = now;
            // The bandit is seen dead at, say, 200.0; everything below then waits until 201.5 and
            // runs once, as next() changes the phase.
            if (now < fallenAt + 1.5f) return;
            noteRagdoll();
            tap(KeyCode::G, "G, holster");
            if (router) releaseLook(*router);
            // Counted before the player walks over the loot, since collecting measures the gain
            // against this number.
            lootBefore = ammoHeld();
            walk("run over the bandit's loot", bandit.body->transform().position(), true);
            next(Phase::collecting, 0.5f);
            return;
        }
        auto* weapons = motor->sceneObject().getComponent<playerWeaponsManager>();
        engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
        if (!weapons || !view || !router) return;
        // A body's position is taken as its foot point, so 1.2 units are added to aim at the chest
        // rather than the ground.
        const Vector3 chest = bandit.body->transform().position() + Vector3(0, 1.2f, 0);
        const bool onTarget = steerLookToward(*router, *view, chest, LookSteering{0.03f, 3});
        // Reported every two seconds and before the firing test, so the journal also shows why no
        // shot is being fired.
        if (now >= nextReport) {
            nextReport = now + 2;
            note(format("fight: bandit health %.0f", target->healthAmount) +
                 (weapons->isPlayerCarringWeapon() ? " carrying" : " not carrying") +
                 (onTarget ? " on target" : " off target"));
        }
        if (!weapons->isPlayerCarringWeapon() || !onTarget || now < nextShot) return;
        playerWeaponSystem* gun = weapons->getCurrentWeaponSystem();
        if (gun && gun->isWeaponReloading()) return;
        // An empty magazine turns this turn into a reload tap. While the reload runs, the test
        // above returns early, so the trigger is not pulled.
        if (gun && gun->getProjectilesInMagazine() == 0) {
            tap(KeyCode::R, "R, reload");
            nextShot = now + 0.3f;
            return;
        }
        // The button goes up again on the next update, making each shot a separate pull, at least
        // 0.3 seconds after the last.
        AreaDriver::hands().pressMouseButton(0);
        mouseButtonHeld = true;
        nextShot = now + 0.3f;
    }
    bool mouseButtonHeld = false;
    bool aimHeld = false;

    // Counts the bones whose rigidbody is no longer kinematic, that is, moved by physics instead
    // of animation. If one of 11 bones were still kinematic, the line would read "10 of 11".
    void noteRagdoll() {
        SceneObject* body = bandit.body;
        auto* builder = body ? body->getComponent<ragdollBuilder>() : nullptr;
        auto* ragdoll = body ? body->getComponent<ragdollActivator>() : nullptr;
        if (!builder || !ragdoll) return;
        int limp = 0;
        for (const ragdollBuilder::boneParts& part : builder->bones)
            if (auto* rb = part.boneRigidbody.get(); rb && !rb->isKinematic()) ++limp;
        note("the bandit is down: " + std::to_string(limp) + " of " +
             std::to_string(builder->bones.size()) + " bones the ragdoll builder made hang limp");
    }

    // The bandit's hits on the player, as the player's health reports them (other harm, such as
    // hunger, has no attacker or another one).
    void listenForHits() {
        health* l = life.get();
        if (!l) return;
        // Both events are needed, as one names the attacker and the other gives the amount. The
        // pairing relies on the attacker event coming first for the same damage: it sets
        // hitByBandit, and the amount event uses the flag and clears it, so later harm is not put
        // down to the bandit.
        l->useEventOnDamageWithAttacker = true;
        l->useEventOnDamageWithAmount = true;
        // The comparison is made when the event fires, so it works although the bandit is built
        // after this listener is added. The null test keeps harm without an attacker from matching
        // an empty body.
        l->eventOnDamageWithAttacker.addListener(
            [this](SceneObject* attacker) { hitByBandit = attacker && attacker == bandit.body; });
        l->eventOnDamageWithAmount.addListener([this](float amount) {
            if (hitByBandit && banditAwake) hits.push_back(amount);
            hitByBandit = false;
        });
    }

    // Switches the bandit's AI together with banditAwake. The two must agree, since hits are only
    // recorded while the flag is set.
    void wakeBandit(bool state, const std::string& line) {
        note(line);
        banditAwake = state;
        if (bandit.core) bandit.core->setEnabled(state);
    }

    // Returns null if there is no inventory, or no slot holding at least one vest with a button to
    // click.
    SceneObject* vestSlot() const {
        if (!inventory) return nullptr;
        for (const inventoryInfo& slot : inventory->inventoryList)
            if (slot.Name == kArmorVest && slot.amount > 0 && slot.button)
                return &slot.button->sceneObject();
        return nullptr;
    }

    // `name` must end in " Button", whose 7 characters are cut for the journal: "Cap Button" is
    // noted as "click Cap". A button that is missing or cannot be pressed ends the scene.
    void clickButton(const std::string& name, Phase then) {
        SceneObject* button = SceneObject::find(name);
        if (!button || !pressMouseOn(*button)) return leave("no " + name);
        mouseHeld = true;
        note("click " + name.substr(0, name.size() - 7));
        next(then, 0.8f);
    }

    // Judges by the object shown on the character, not by the menu: the item is "on" only if its
    // element exists and is active. For the vest it also notes the bullet resistance held by the
    // player's health.
    void noteWorn(const char* name) {
        SceneObject* shown = nullptr;
        if (characterCustomizationManager* m = look.manager.get())
            for (const auto* lists :
                 {&m->characterObjectTypeInfoList, &m->characterAccessoriesTypeInfoList})
                for (const auto& group : *lists)
                    for (const auto& info : group.characterObjectInfoList)
                        if (info.Name == name) shown = info.elementObject.get();
        note(std::string(name) + (shown && shown->activeSelf() ? " on" : " not on"));
        if (std::string(name) == kArmorVest && life)
            for (const health::damageTypeInfo& t : life->damageTypeInfoList)
                if (t.Name == kBulletDamageName)
                    note(format("bullet resistance %.2f", t.damageTypeResistance));
    }

    // Lets go of everything pressed since the last update and tells whether there was anything, in
    // which case update() skips its phase for this frame.
    bool releaseHeld() {
        engine::ScriptedInput& keys = AreaDriver::hands();
        bool any = false;
        if (held != KeyCode::None) {
            keys.releaseKey(held);
            held = KeyCode::None;
            any = true;
        }
        if (mouseHeld) {
            releaseMouse();
            mouseHeld = false;
            any = true;
        }
        if (mouseButtonHeld) {
            keys.releaseMouseButton(0);
            mouseButtonHeld = false;
            any = true;
        }
        if (aimHeld) {
            keys.releaseMouseButton(1);
            aimHeld = false;
            any = true;
        }
        return any;
    }
    void tap(KeyCode key, const std::string& line) {
        note(line);
        AreaDriver::hands().pressKey(key);
        held = key;
    }
    // Only queues a step for the pilot, timed from now, and returns at once; phases learn of the
    // arrival by polling arrived().
    void walk(const char* what, Vector3 to, bool run = false) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, to, run, 0.25f)});
    }
    // Measured on the ground plane, with height ignored. From (16.2, 5.7) to the stand at (16,
    // 5.5) the distance is about 0.28, which counts as arrived; the limit is 0.35.
    bool arrived(Vector3 to) const {
        Vector3 at = motor->transform().position();
        at.y = to.y = 0;
        return Vector3::distance(at, to) < 0.35f;
    }
    void next(Phase p, float delay) {
        phase = p;
        waitUntil = levelTime() + delay;
    }
    // The common way out, for success and failure alike: it gives the look back, stops the bandit
    // and sends the player home. It must not follow a press in the same frame, because `done`
    // makes update() return before releaseHeld(), and the input would stay down.
    void leave(const std::string& why) {
        note("leaving: " + why);
        if (router) releaseLook(*router);
        if (bandit.core) bandit.core->setEnabled(false);
        banditAwake = false;
        walk("run back to the strip", Vector3(14, 0, -2.5f), true);
        phase = Phase::done;
    }
    void note(const std::string& line) {
        if (journal) journal->push_back(timeStamp() + "wardrobe: " + line);
    }
};

// Builds the bandit when the window opens, with its ragdoll made by the ragdoll builder from
// its skeleton in place of the body's own, and takes it away when the window ends.
class WardrobeBandit : public engine::Behaviour {
  public:
    Ref<WardrobeArea> area;
    std::vector<std::string>* journal = nullptr;
    void update() override {
        WardrobeArea* a = area.get();
        if (!a) return;
        const float now = levelTime();
        // Played by hand the bandit stands in the wardrobe from the level's start.
        const bool inWindow = now >= kWardrobeStart && now < kWardrobeEnd;
        // `built` is set before building and never cleared, so the bandit is made at most once
        // even if build() ends with no body.
        if (!built && (inWindow || AreaDriver::playedByHand())) {
            built = true;
            build(*a);
        }
        // The body's mesh is there from its first frame on: then it takes the bandits' clothes.
        if (a->bandit.body && !dressed)
            if (const Outfit* clothes = outfitFor("Bandit"))
                for (auto* skin :
                     a->bandit.body->getComponentsInChildren<engine::SkinnedMeshRenderer>(true))
                    if (skin->sceneObject().name() == "Body" && skin->transform().parent())
                        dressed =
                            dressCharacter(skin->transform().parent()->sceneObject(), *clothes);
        // The agent is found by a name derived from the body's, so it has to be looked up before
        // the body is removed. Emptying the parts afterwards keeps WardrobeArea from using a
        // bandit who is gone.
        if (a->bandit.body && now > kWardrobeEnd && !AreaDriver::playedByHand()) {
            if (SceneObject* agent = SceneObject::find(a->bandit.body->name() + " Agent"))
                SceneObject::destroy(agent);
            // Gone for good, down or standing: a level rebuilt from a later save does not set
            // him out again.
            removeFromLevel(*a->bandit.body);
            a->bandit = {};
            setEnabled(false);
        }
    }

  private:
    bool built = false;
    bool dressed = false;
    // The order matters: the template's ragdoll goes before the new one is made, and
    // keepBanditDown() comes last because it may empty a.bandit.
    void build(WardrobeArea& a) {
        a.bandit = buildAICharacter("Wardrobe Bandit", "Bandits", 1, kBanditAt, 180);
        SceneObject* body = a.bandit.body;
        if (!body) return;
        if (findObjectivesSystem* core = a.bandit.core) {
            // He stands idle until the wakeBandit phase enables this again.
            core->setEnabled(false);
            core->fovRadius = 22;
            core->visionRange = 360;
        }
        // The bandit dies into a ragdoll built from its skeleton by the builder.
        auto* ragdoll = body->getComponent<ragdollActivator>();
        auto& builder = body->addComponent<ragdollBuilder>();
        builder.animator = body->getComponent<engine::Animator>();
        builder.mainRagdollActivator = ragdoll;
        builder.totalMass = 70;
        // Done before createRagdoll(), or bones would carry the old joints and colliders next to
        // the new ones.
        if (ragdoll) removeTemplateRagdoll(*ragdoll);
        const bool made = builder.createRagdoll();
        // The health component is told of a ragdoll only if the builder really made one.
        if (a.bandit.life) a.bandit.life->advancedSettings.haveRagdoll = made;
        addLoot(*body);
        if (journal)
            journal->push_back(timeStamp() + "wardrobe: the bandit's ragdoll builder made " +
                               std::to_string(builder.bones.size()) + " bones");
        keepBanditDown(a);
    }
    // Down, the bandit stays down in the saves from now on, and his loot lying is kept too.
    void keepBanditDown(WardrobeArea& a) {
        if (!a.bandit.life || makeCharacterPersistent(*a.bandit.life)) return;
        // Down in the slot the level was built from: he is not there, nor is his agent.
        if (SceneObject* agent = SceneObject::find(a.bandit.body->name() + " Agent"))
            SceneObject::destroy(agent);
        a.bandit = {};
        if (journal)
            journal->push_back(timeStamp() +
                               "wardrobe: the bandit was shot down before the save: he is gone");
    }
    // The bandit drops two boxes of pistol ammunition and a tin of food when he dies.
    void addLoot(SceneObject& body) {
        inventoryListManager& catalog = levelItemCatalog();
        pickUpElementInfo supplies;
        supplies.pickUpType = "Supplies";
        for (const char* name : {kPistolAmmo, kCannedFood})
            supplies.pickUpTypeList.push_back(
                {name, catalog.getInventoryPrefabByName(name), nullptr, false, nullptr});
        auto& loot = body.addComponent<dropPickUpSystem>();
        loot.managerPickUpList = {supplies};
        dropPickUpSystem::dropPickUpElementInfo drop;
        drop.typeIndex = 0;
        dropPickUpSystem::dropPickUpTypeElementInfo ammo, food;
        ammo.nameIndex = 0;
        ammo.amount = 2;
        ammo.quantity = 1;
        food.nameIndex = 1;
        food.amount = 1;
        food.quantity = 1;
        drop.dropPickUpTypeList = {ammo, food};
        loot.dropPickUpList = {drop};
        loot.maxRadiusToInstantiate = 0.6f;
        loot.extraForceToPickup = 1;
        loot.pickUpOffset = Vector3(0, 0.5f, 0);
        // The drop is tied to the death event. The listener holds a Ref and tests it, so it does
        // nothing with a drop component that no longer exists by then.
        if (health* life = body.getComponent<health>())
            life->deadFuncionCall.addListener([this, drop = Ref<dropPickUpSystem>(&loot)] {
                if (dropPickUpSystem* d = drop.get()) d->createDropPickUpObjects();
                if (journal)
                    journal->push_back(timeStamp() +
                                       "wardrobe: the bandit drops his loot: 2 pistol ammo, 1 "
                                       "canned food");
            });
    }
    // The body came with the template's hand-made ragdoll: its joints, bodies and colliders go.
    static void removeTemplateRagdoll(ragdollActivator& ragdoll) {
        // A copy of the list, so destroying its bodies cannot disturb the loop.
        const std::vector<Ref<Rigidbody>> bodies = ragdoll.getBodyRigidbodyList();
        for (const Ref<Rigidbody>& body : bodies) {
            Rigidbody* rb = body.get();
            if (!rb) continue;
            SceneObject& bone = rb->sceneObject();
            // The joint goes before the rigidbody it is attached to, and destroyImmediate removes
            // them at once, so the builder that runs next in the same frame finds bare bones.
            if (auto* joint = bone.getComponent<engine::CharacterJoint>())
                engine::Object::destroyImmediate(joint);
            engine::Object::destroyImmediate(rb);
            if (auto* collider = bone.getComponent<engine::Collider>())
                engine::Object::destroyImmediate(collider);
        }
    }
};

}  // namespace

void buildWardrobeArea(std::vector<std::string>& journal) {
    BuiltArea& area = built();
    // Clears the references left by an earlier build of the level.
    area = BuiltArea{};
    // West of the stand, clear of the line between the player and the bandit.
    SceneObject& rack = box("Wardrobe Rack", Vector3(13.5f, 1, 6), Vector3(0.3f, 2, 2.4f));
    // Hidden until the driver's update sees the window open or the area played by hand.
    rack.setActive(false);
    area.rack = &rack;
    area.vestPickup =
        placeItemPickup(levelItemCatalog(), kArmorVest, kVestAt.x, 0.5f, kVestAt.z, 1);
    journal.push_back("Wardrobe built: the rack, an armor vest, a bandit waiting to the north");
}

// Expects a player who is already set up, since each component is looked up once here. The journal
// is kept by address, so it must outlive both behaviours.
void addWardrobeDriver(SceneObject& player, DemoPilot& pilot, std::vector<std::string>& journal) {
    auto& driver = player.addComponent<WardrobeArea>();
    driver.journal = &journal;
    driver.pilot = &pilot;
    driver.router = player.getComponent<playerInputManager>();
    driver.motor = player.getComponent<playerController>();
    driver.inventory = player.getComponent<inventoryManager>();
    driver.life = player.getComponent<health>();
    driver.look = appearanceOf(player);
    auto& bandit = player.addComponent<WardrobeBandit>();
    // The bandit's behaviour writes into this driver, which is how the phases get at his body,
    // health and AI.
    bandit.area = &driver;
    bandit.journal = &journal;
    // The walk that the first phase, `walking`, waits for: both use kStand, and changing only one
    // would leave the scene waiting there.
    pilot.addSteps({DemoPilot::walkToStep(kWardrobeStart, "walk north to the wardrobe", kStand)});
}

}  // namespace content
