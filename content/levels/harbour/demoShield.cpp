/*
 * Builds and plays a stretch of the harbour level in which the player raises a shield against one
 * bandit, throws the caught shots back at him and then hides from him by stealth. buildShieldArea
 * places the bandit asleep and records him in built(); playShieldArea gives the player the
 * abilities, the d-pad, the keys and the ShieldArea behaviour that drives them. That behaviour
 * steps through phases that watch the abilities' state, write to the journal and tap keys. A tap
 * takes the way of a key press: input layer, input manager, ShieldKeys, d-pad HUD, ability.
 */
#include "content/levels/harbour/demoShield.h"

#include <cmath>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/areaDriver.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/armorSurfaceSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/abilities/abilitySlotElement.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "src/powers/abilities/playerShieldSystem.h"
#include "src/powers/abilities/playerStealthSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kGroup = "Shield Area";
// Both the bindings in playShieldArea and the script's taps use these two constants, so the script
// follows a change made here. The journal lines in the phases spell the keys out as [ and ] and
// have to be changed by hand.
constexpr KeyCode kDpadUp = KeyCode::LeftBracket, kDpadDown = KeyCode::RightBracket;
// The way from the strip's west end to the stand, clear of the sign post at (-7.5, -6).
const Vector3 kStripWest{-5, 0, -2.5f};
const Vector3 kWayPoint{-22, 0, -9};
// The approach, the stand and the bandit's start share x = -30, so the last walk, from z = -12 to
// z = -14, runs straight toward the bandit, who waits 11 units further on at z = -25.
const Vector3 kApproach{-30, 0, -12};
const Vector3 kStand{-30, 0, -14};
const Vector3 kBanditStart{-30, 0, -25};
const Vector3 kBackOnStrip{-3, 0, -2.5f};
// The shield's plate in front of the player's chest; the layer its armor catches shots on.
const Vector3 kPlateOffset{0, 1.2f, 0.9f}, kPlateSize{1.6f, 2.2f, 0.15f};
// Taken only when no layer carries the name "Armor Surface" yet.
constexpr int kArmorLayerFallback = 17;
constexpr float kShieldCoolDown = 2;
// How long the shield soaks the bandit's fire, and the longest wait for him to lose the player.
constexpr float kSoakTime = 7, kStealthWait = 8;
// How long the player stays hidden once the bandit has lost him.
constexpr float kHiddenTime = 2.5f;

// Height is left out, so a difference in y between the player and a target point (these all lie at
// y = 0) cannot hold up an arrival. From kApproach to kStand it gives hypot(0, 2) = 2.
float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Looks the layer up by name and, where it is missing, puts the name on the fallback number first.
// Later calls then find that name and get the same number, so the plate's layer and the bit taken
// out of the throw-back mask agree.
int armorLayer() {
    int layer = engine::LayerMask::nameToLayer("Armor Surface");
    if (layer < 0) {
        engine::LayerMask::setLayerName(kArmorLayerFallback, "Armor Surface");
        layer = kArmorLayerFallback;
    }
    return layer;
}

struct BuiltArea {
    aiCharacterParts bandit;
};
// One record for the whole program, made on first use: buildShieldArea fills it and the behaviour
// and the stealth listener read it. Building the area again replaces the bandit, so readers fetch
// him from here each time instead of keeping a copy.
BuiltArea& built() {
    static BuiltArea area;
    return area;
}

// The scene's faction table with the player's faction and the bandits, when the level has none.
void ensureFactions() {
    // A table already in the scene is left as it is, so its own entries decide how the player and
    // the bandits stand to each other.
    if (SceneObject::find(factionSystem::mainManagerName)) return;
    using relation = factionSystem::relationInfo::relationType;
    auto& factions =
        SceneObject::create(factionSystem::mainManagerName).addComponent<factionSystem>();
    // The number in each relation is the other faction's place in this list: the player's entry
    // names Bandits as 1, the bandits' entry names Player as 0. buildShieldArea passes the same 1
    // for the bandit, so reordering the list means changing all three.
    factions.factionList = {{"Player", false, false, false, {{"Bandits", 1, relation::enemy}}},
                            {"Bandits", false, false, false, {{"Player", 0, relation::enemy}}}};
    factions.getFactionStringList();
}

// Plays the area through the input layer: the pilot's walks, the d-pad keys.
class ShieldArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<playerAbilitiesSystem> abilities;
    Ref<playerAbilitiesUISystem> hud;
    Ref<playerShieldSystem> shield;
    Ref<playerStealthSystem> stealth;
    Ref<health> life;
    // Total over the whole area, kept apart from the shield's own store, which empties again when
    // the shots leave it.
    int shotsCaught = 0;
    // Places in the player's ability list. These defaults hold only until addAbilities writes the
    // real ones, which are higher when the list already has entries.
    int shieldIndex = 0, stealthIndex = 1;

    void update() override {
        // Comes before every test below, since they all read the phase and a loaded level gets its
        // reached phase here.
        progress.keep(phase);
        const float now = levelTime();
        // Played by hand, the bandit stands awake on the shield's ground from the start.
        if (AreaDriver::playedByHand()) {
            // Called every frame in this mode; wakeBandit acts only the first time. The return
            // keeps the script from pressing keys while someone else plays.
            wakeBandit();
            return;
        }
        if (now < kShieldStart || phase == Phase::done || !motor || !router) return;
        // A level built from a save made once the shield was up goes on from its phase: the
        // bandit stands awake again, as raising the shield woke him.
        if (!restored) {
            restored = true;
            // Up to and including raising, the phases wake him themselves; from walkingBack on he
            // has already been put to sleep. Both tests lean on the order of Phase.
            if (phase > Phase::raising && phase < Phase::walkingBack) wakeBandit();
        }
        // A tapped key stays down for one update and is let go in the next, which does nothing
        // else. A phase entered by a tap therefore first runs two updates after it: press in
        // update 1, release in update 2, phase function in update 3. By then the press has gone
        // through, so the phase can read its outcome.
        if (held != KeyCode::None) {
            keys().releaseKey(held);
            held = KeyCode::None;
            return;
        }
        countCaughtShots();
        // The last nine seconds of the window are kept for the way back, about 29.5 units from the
        // stand by way of kWayPoint. The test on the phase makes this happen once, as walkBack
        // enters walkingBack.
        if (now > kShieldEnd - 9 && phase < Phase::walkingBack) {
            note("out of time");
            windDown();
            walkBack();
        }
        // Indexed by the value of Phase, so a phase added to the enum needs its function at the
        // same place here; a shifted entry would run the wrong step without any error.
        static constexpr PhaseStep steps[] = {
            &ShieldArea::starting,    &ShieldArea::toStand,     &ShieldArea::raising,
            &ShieldArea::soaking,     &ShieldArea::throwing,    &ShieldArea::refused,
            &ShieldArea::coolingDown, &ShieldArea::lowering,    &ShieldArea::reengaging,
            &ShieldArea::stealthOn,   &ShieldArea::hiding,      &ShieldArea::hidden,
            &ShieldArea::stealthOff,  &ShieldArea::walkingBack, &ShieldArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
    };
    using PhaseStep = void (ShieldArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame& f) {
        // The d-pad belongs to this area: it shows for the area's window only.
        if (playerAbilitiesUISystem* h = hud.get()) h->enableOrDisableDpadPanel(true);
        start(f.now);
    }

    void toStand(const Frame&) {
        if (!arrived(kStand)) return;
        // Taken before the shield goes up and before the script wakes the bandit, so the soaking
        // phase can compare against an unharmed player.
        startHealth = life ? life->healthAmount : 0;
        note(format("at the stand facing the bandit, the player's health %.0f", startHealth));
        note("the d-pad holds " + dpadName(0) + " (up) and " + dpadName(1) + " (down)");
        // The same key does different work as the area goes on: this press raises the shield, the
        // second throws the caught shots back, the third falls into the cool-down, and the fourth
        // lowers the shield.
        tap(kDpadUp, "press [ (d-pad up): " + dpadName(0));
        enter(Phase::raising);
    }

    void raising(const Frame& f) {
        if (!shield->shieldActive) {
            if (f.now > since + 1) {
                note("the shield does not come up");
                wakeBandit();
                enter(Phase::stealthOn);
            }
            return;
        }
        note("the shield is up, current ability " + abilities->currentAbilityName);
        // He wakes only now, with the shield already active, so his first shots meet the plate.
        wakeBandit();
        enter(Phase::soaking);
    }

    void soaking(const Frame& f) {
        if (f.now < since + kSoakTime) return;
        note(format("the shield caught %.0f shots", shotsCaught) +
             format(", the player's health %.0f", life ? life->healthAmount : 0) +
             format(" (%.0f before)", startHealth));
        if (life && life->healthAmount >= startHealth)
            note("the player's health is unchanged while the shield is up");
        // The order matters. His fire stops first so that nothing new is caught, then the stored
        // shots and his health are copied, and only then is the key pressed. Copied after the
        // press, the list could already have lost the shots that throwing() wants to count.
        holdFire(true);
        held_ = armor() ? armor()->projectilesStored : std::vector<Ref<projectileSystem>>{};
        banditHealthAtThrow = banditHealth();
        tap(kDpadUp, "press [ (d-pad up): throw the caught shots back");
        enter(Phase::throwing);
    }

    void throwing(const Frame&) {
        // What flies is what left the shield and is moving again, not what the store no longer
        // lists.
        int flying = 0;
        // A shot that no longer exists gives a null pointer and is passed over, so the count can
        // be lower than the number of shots held.
        for (const Ref<projectileSystem>& p : held_)
            if (const projectileSystem* shot = p.get(); shot && !shot->projectilePaused) ++flying;
        note((flying > 0 ? format("%.0f caught shots fly back", flying)
                         : std::string("nothing is thrown back")) +
             (shield->shieldActive ? ", the shield stays up" : ", the shield is down") +
             (shield->coolDownInProcess
                  ? format(", cooling down %.1f s", shield->currentCoolDownDuration)
                  : std::string()));
        // The cool-down lasts two seconds and this runs a couple of updates after the throw, so
        // the press lands while it is still going.
        tap(kDpadUp, "press [ (d-pad up) while the shield cools down");
        enter(Phase::refused);
    }

    void refused(const Frame&) {
        note(shield->shieldActive ? "the press is refused, the shield stays up"
                                  : "the shield is down");
        enter(Phase::coolingDown);
    }

    void coolingDown(const Frame& f) {
        // The thrown-back shots reach the bandit while the shield cools down.
        if (!banditHit && banditHealth() < banditHealthAtThrow) {
            // Set at the first drop in his health, so later hits in the same volley add no more
            // lines.
            banditHit = true;
            note(format("a thrown-back shot hits the bandit, his health %.1f", banditHealth()) +
                 format(" (%.1f before)", banditHealthAtThrow));
        }
        if (shield->coolDownInProcess) return;
        // The time counts from the entry into this phase, which comes a few updates after the
        // throw that started the cool-down.
        note(format("the cool-down is over after %.1f s", f.now - since));
        tap(kDpadUp, "press [ (d-pad up): lower the shield");
        enter(Phase::lowering);
    }

    void lowering(const Frame&) {
        note(shield->shieldActive ? "the shield stays up" : "the shield is down");
        holdFire(false);
        enter(Phase::reengaging);
    }

    void reengaging(const Frame& f) {
        findObjectivesSystem* core = built().bandit.core;
        // This behaviour sits on the player's object, so comparing with its own scene object asks
        // whether the bandit's target is the player and not somebody else.
        const bool engaged = core && core->getCurrentTargetToAttack() == &sceneObject();
        // Waits three seconds at most and then goes on with stealth either way, so a bandit who
        // never turns back cannot stall the script.
        if (!engaged && f.now < since + 3) return;
        note(engaged ? "the bandit has the player in his sights again"
                     : "the bandit does not take the player again");
        tap(kDpadDown, "press ] (d-pad down): " + dpadName(1));
        enter(Phase::stealthOn);
    }

    void stealthOn(const Frame& f) {
        if (!stealth->stealthModeActive) {
            if (f.now > since + 1) {
                note("stealth does not start");
                windDown();
                walkBack();
            }
            return;
        }
        // Even with stealth active, the state is reported no sooner than 0.05 s after the phase
        // began.
        if (since + 0.05f > f.now) return;
        note(std::string("stealth is on, current ability ") + abilities->currentAbilityName +
             (motor->isCharacterVisibleToAI() ? ", still visible" : ", hidden from the AI"));
        enter(Phase::hiding);
    }

    void hiding(const Frame& f) {
        findObjectivesSystem* core = built().bandit.core;
        // Lost means that he has no target at all. If that does not come about within
        // kStealthWait, the phase notes it and goes on.
        const bool lost = core && !core->getCurrentTargetToAttack();
        if (!lost && f.now < since + kStealthWait) return;
        note(lost ? format("the bandit loses the player after %.1f s", f.now - since)
                  : "the bandit still has the player");
        enter(Phase::hidden);
    }

    void hidden(const Frame& f) {
        if (f.now < since + kHiddenTime) return;
        findObjectivesSystem* core = built().bandit.core;
        note(core && !core->getCurrentTargetToAttack()
                 ? format("the bandit has not found the player again after %.1f s", f.now - since)
                 : "the bandit has found the player again");
        tap(kDpadDown, "press ] (d-pad down): leave stealth");
        enter(Phase::stealthOff);
    }

    void stealthOff(const Frame&) {
        note(stealth->stealthModeActive ? "stealth stays on" : "stealth is off");
        windDown();
        walkBack();
    }

    void walkingBack(const Frame& f) {
        // Half a second before the window closes the walk is given up, so that the d-pad is still
        // hidden and the phase still ends. Entered at the latest moment, nine seconds before the
        // end, the walk has 8.5 s.
        if (!arrived(kBackOnStrip) && f.now < kShieldEnd - 0.5f) return;
        note(arrived(kBackOnStrip) ? "back on the strip" : "did not reach the strip");
        // The d-pad goes with the area, so later areas' pictures do not carry it.
        if (playerAbilitiesUISystem* h = hud.get()) h->enableOrDisableDpadPanel(false);
        enter(Phase::done);
    }

    void done(const Frame&) {}

    // The order carries meaning: update() uses the value as an index into its table and compares
    // phases with < and >. A new phase between raising and walkingBack counts as one with the
    // bandit awake.
    enum class Phase {
        starting,
        toStand,
        raising,
        soaking,
        throwing,
        refused,
        coolingDown,
        lowering,
        reengaging,
        stealthOn,
        hiding,
        hidden,
        stealthOff,
        walkingBack,
        done
    };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoShield"};
    // Level time at which the current phase was entered; enter() sets it, and the waits in the
    // phases are measured from it.
    float since = 0;
    float startHealth = 0;
    bool banditAwake = false;
    bool restored = false;
    // The tapped key still to be released. There is room for one, so a phase function may tap only
    // once; a second tap would overwrite the first key and leave it pressed.
    KeyCode held = KeyCode::None;

    static engine::ScriptedInput& keys() { return AreaDriver::hands(); }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "shield: " + what);
    }
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void tap(KeyCode key, const std::string& line) {
        keys().pressKey(key);
        held = key;
        note(line);
    }
    // Reads the name from the icon itself, so the journal shows which ability the d-pad holds. A
    // missing HUD, an index past the list or an icon without an ability all give "nothing".
    std::string dpadName(int i) const {
        const playerAbilitiesUISystem* h = hud.get();
        return h && i < static_cast<int>(h->dpadIconInfoList.size()) &&
                       !h->dpadIconInfoList[i].abilityName.empty()
                   ? h->dpadIconInfoList[i].abilityName
                   : std::string("nothing");
    }
    // Adds one step to the pilot's list and returns at once; the phases find out by arrived()
    // whether the player got there.
    void walk(const char* what, Vector3 point, bool run, float radius = 0.3f) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, point, run, radius)});
    }
    // Being near is not enough: both movement inputs must have gone back to zero, so the player
    // has stopped. The walks to the two points tested here use a radius of 0.3, inside the 0.5
    // allowed, while the points on the way use wider ones and are never tested.
    bool arrived(Vector3 point) const {
        return flatDistance(transform().position(), point) < 0.5f &&
               router->manualMovementHorizontalInput == 0 &&
               router->manualMovementVerticalInput == 0;
    }
    void start(float now) {
        walk("run west off the strip", kStripWest, true, 0.8f);
        walk("run south-west toward the harbour's shield stand", kWayPoint, true, 0.8f);
        walk("walk to the stand", kApproach, false, 0.5f);
        walk("step south onto the stand, facing the bandit", kStand, false, 0.3f);
        (void)now;
        enter(Phase::toStand);
    }
    // Adds up the growth of the shield's store from update to update and ignores any drop. Counts
    // of 0, 2, 5, 0, 1 add 2, 3, 0 and 1, six in all, so throwing the shots back takes nothing off
    // the total.
    void countCaughtShots() {
        if (!shield) return;
        const armorSurfaceSystem* armor = shield->armorSurfaceManager.get();
        const int stored = armor ? static_cast<int>(armor->projectilesStored.size()) : 0;
        if (stored > lastStored) shotsCaught += stored - lastStored;
        lastStored = stored;
    }
    int lastStored = 0;
    // The shots the shield held when the throw-back key was pressed, and the bandit's health
    // then.
    std::vector<Ref<projectileSystem>> held_;
    float banditHealthAtThrow = 0;
    bool banditHit = false;
    const armorSurfaceSystem* armor() const {
        return shield ? shield->armorSurfaceManager.get() : nullptr;
    }
    static float banditHealth() {
        const health* h = built().bandit.life;
        return h ? h->healthAmount : 0;
    }
    // Works once: banditAwake is never cleared, so after sleepBandit he stays asleep for the rest
    // of the run. The flag also tells holdFire that there is someone to pause.
    void wakeBandit() {
        aiCharacterParts& b = built().bandit;
        if (banditAwake || !b.body) return;
        banditAwake = true;
        b.body->setActive(true);
        b.core->setEnabled(true);
        note("the bandit wakes and turns on the player");
    }
    // The bandit's senses and fire pause while the player throws the shots back and lowers the
    // shield, so that no new shot is caught between the presses.
    void holdFire(bool state) {
        findObjectivesSystem* core = built().bandit.core;
        if (!core || !banditAwake) return;
        core->setEnabled(!state);
        note(state ? "the bandit holds his fire" : "the bandit takes up the fight again");
    }
    // Undoes waking in reverse: the senses go off first, then the whole body.
    void sleepBandit() {
        aiCharacterParts& b = built().bandit;
        if (!b.body) return;
        b.core->setEnabled(false);
        b.body->setActive(false);
    }
    // Can be called from any phase. The abilities are switched off directly and not by key
    // presses, which would need further updates to be released and handled. Each caller goes on to
    // walkBack.
    void windDown() {
        if (held != KeyCode::None) {
            keys().releaseKey(held);
            held = KeyCode::None;
        }
        if (shield && shield->shieldActive) shield->deactivateAbility();
        if (stealth && stealth->stealthModeActive) stealth->deactivateAbility();
        sleepBandit();
    }
    void walkBack() {
        walk("walk back north-east toward the strip", kWayPoint, true, 0.8f);
        walk("run back onto the strip", kBackOnStrip, true, 0.3f);
        enter(Phase::walkingBack);
    }
};

// The area's keys reach the d-pad only in its window.
class ShieldKeys : public engine::Behaviour {
  public:
    Ref<playerAbilitiesUISystem> hud;
    // Built once on the first call and shared by all instances, starting from the base class's
    // entries so that those keep working. The names must match the strings given to
    // bindInputHandler in playShieldArea.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("upDown", &ShieldKeys::upDown)
                                                      .add("upUp", &ShieldKeys::upUp)
                                                      .add("downDown", &ShieldKeys::downDown)
                                                      .add("downUp", &ShieldKeys::downUp);
        return &table;
    }
    void upDown() { press(0, true); }
    void upUp() { press(0, false); }
    void downDown() { press(1, true); }
    void downUp() { press(1, false); }

  private:
    // Direction 0 is up and 1 is down; a release carries no direction on to the HUD. The window
    // includes kShieldStart and leaves out kShieldEnd, and outside it the keys do nothing.
    void press(int direction, bool down) {
        const float now = levelTime();
        playerAbilitiesUISystem* h = hud.get();
        if (!h || now < kShieldStart || now >= kShieldEnd) return;
        if (down)
            h->inputUseDpadDirectionPressDown(direction);
        else
            h->inputUseDpadDirectionPressUp();
    }
};

// Adds the component without looking for one, so it is meant for freshly made objects. The
// reference lets the caller go on, as buildHud does with the panel's anchors.
engine::RectTransform& rectOf(SceneObject& o, Vector2 position, Vector2 size) {
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// One d-pad icon: a filled image (its fill shows the cool-down) with the ability's name.
playerAbilitiesUISystem::dpadIconInfo dpadIcon(engine::Transform& panel, const char* name,
                                               Vector2 at,
                                               playerAbilitiesUISystem::dpadDirection d) {
    // The record is returned by value, but its pointers lead to objects in the scene, so copies of
    // it still drive the same icon.
    playerAbilitiesUISystem::dpadIconInfo info;
    info.Name = name;
    info.currentDpadDirection = d;
    SceneObject& o = SceneObject::create(std::string("Abilities Dpad ") + name, &panel);
    rectOf(o, at, {64, 64});
    auto& image = o.addComponent<engine::Image>();
    image.color = engine::Color(0.35f, 0.75f, 0.95f, 0.9f);
    image.type = engine::Image::Type::Filled;
    info.icon = &image;
    info.dpadIconGameObject = &o;
    SceneObject& limit =
        SceneObject::create(std::string("Abilities Dpad Limit ") + name, &o.transform());
    rectOf(limit, {0, 0}, {64, 24});
    auto& text = limit.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = 16;
    info.limitText = &text;
    info.limitTextGameObject = &limit;
    limit.setActive(false);
    return info;
}

// Needs addAbilities to have run: it reads the ability manager, the two list indices and the
// shield from the area. It sets area.hud, which the phases and ShieldKeys use.
void buildHud(SceneObject& player, ShieldArea& area) {
    SceneObject& canvas = SceneObject::create("Abilities Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 5;
    // Scaled as the rest of the HUD, the pad keeps its place beside the touch controls.
    scaleWithScreen(canvas);
    // The pad sits right of the left thumb's sword and power buttons, its lower icon clear of
    // the hotbar (whose top lies 102 units above the bottom): held to the bottom left corner as
    // those buttons are, it keeps beside them on every screen shape. Hidden until the area's
    // window opens.
    SceneObject& panel = SceneObject::create("Abilities Dpad", &canvas.transform());
    auto& panelRect = rectOf(panel, {492, 226}, {200, 200});
    panelRect.anchorMin = panelRect.anchorMax = {0, 0};
    panel.setActive(false);
    auto& hud = player.addComponent<playerAbilitiesUISystem>();
    hud.abilityListManagerEnabled = true;
    hud.openMenuEnabled = false;  // the area uses the d-pad, not the wheel
    hud.mainPlayerAbilitiesSystem = area.abilities;
    hud.playerControllerManager = area.motor;
    hud.playerInput = area.router;
    if (auto* registry = player.getComponent<playerComponentsManager>())
        hud.pauseManager = registry->mainPauseManager;
    hud.dpadPanel = &panel;
    // The wheel's slots (one per ability; the d-pad takes only abilities that have one). The
    // area does not open the wheel: it stays hidden.
    SceneObject& wheel = SceneObject::create("Abilities Wheel", &canvas.transform());
    rectOf(wheel, {0, 0}, {300, 300});
    SceneObject& ring = SceneObject::create("Abilities Wheel Slots", &wheel.transform());
    auto& ringRect = rectOf(ring, {0, 0}, {10, 10});
    SceneObject& slot = SceneObject::create("Abilities Wheel Slot Template", &ring.transform());
    rectOf(slot, {0, 0}, {10, 10});
    slot.addComponent<abilitySlotElement>().slotInfo.slotRectTransform =
        slot.getComponent<engine::RectTransform>();
    wheel.setActive(false);
    hud.completeAbilityWheel = &wheel;
    hud.abilitySlotsWheel = &ringRect;
    hud.wheelAbilityListElement = &slot;
    // Each icon starts its search at its own ability, wherever other areas put theirs.
    using D = playerAbilitiesUISystem::dpadDirection;
    auto up = dpadIcon(panel.transform(), "Up", {0, 70}, D::up);
    up.setInitialAbilityIndex = true;
    up.initialAbilityIndex = area.shieldIndex;
    auto down = dpadIcon(panel.transform(), "Down", {0, -70}, D::down);
    down.setInitialAbilityIndex = true;
    down.initialAbilityIndex = area.stealthIndex;
    // Up goes in first and down second, as dpadName(0) and dpadName(1) expect.
    hud.dpadIconInfoList.push_back(up);
    hud.dpadIconInfoList.push_back(down);
    area.abilities->mainPlayerAbilitiesUISystem = &hud;
    area.abilities->mainPlayerAbilitiesUISystemAssigned = true;
    area.hud = &hud;
    // The shield's cool-down fills its d-pad icon.
    if (playerShieldSystem* s = area.shield.get())
        s->eventOnCoolDownActivate.addListener([h = Ref<playerAbilitiesUISystem>(&hud)] {
            // The name has to equal shield.Name from addAbilities. The HUD is looked up each time
            // the event fires and skipped if it is gone.
            if (playerAbilitiesUISystem* ui = h.get()) ui->activateAbilityCoolDown("Shield");
        });
}

void addAbilities(SceneObject& player, ShieldArea& area) {
    auto* registry = player.getComponent<playerComponentsManager>();
    playerAbilitiesSystem* manager = player.getComponent<playerAbilitiesSystem>();
    // A manager already on the player is used again, so abilities added earlier stay in its list
    // and keep their places.
    if (!manager) {
        manager = &player.addComponent<playerAbilitiesSystem>();
        manager->mainPlayerController = area.motor;
        // The demo's player has no energy stat: the abilities spend none.
        manager->ignoreUseOfEnergy = true;
        if (registry) registry->mainPlayerAbilitiesSystem = manager;
    }
    area.abilities = manager;

    // The plate, held in front of the chest, hidden until the shield is raised; a solid body on
    // the armor layer, so the bandit's shots stop on it.
    SceneObject& plate =
        engine::PrimitiveMesh::createObject(engine::PrimitiveType::Cube, "Ability Shield Plate");
    plate.transform().setParent(&player.transform(), false);
    plate.transform().setLocalPosition(kPlateOffset);
    plate.transform().setLocalScale(kPlateSize);
    if (auto* renderer = plate.getComponent<engine::MeshRenderer>()) {
        engine::Material* look = engine::Material::create(engine::Shader::find("Standard"));
        look->setName("Ability Shield");
        look->setColor(engine::Color(0.3f, 0.7f, 1, 0.6f));
        renderer->setSharedMaterial(look);
    }
    // The aim mask below takes this same layer out. On the fallback layer 17, 1 << 17 is 131072,
    // and clearing that bit keeps the throw-back aim from stopping on the player's own plate.
    plate.setLayer(armorLayer());
    if (!plate.getComponent<engine::BoxCollider>()) plate.addComponent<engine::BoxCollider>();
    auto& armor = plate.addComponent<armorSurfaceSystem>();
    armor.armorOwner = &player;
    plate.setActive(false);

    auto& shield = player.addComponent<playerShieldSystem>();
    shield.Name = "Shield";
    shield.abilityDescription = "Raises an energy shield that catches shots";
    shield.abilityEnabled = true;
    shield.shieldEnabled = true;
    shield.useInputOnPressDown = true;
    shield.useCoolDown = shield.useCoolDownOnPressDown = true;
    shield.coolDownDuration = kShieldCoolDown;
    shield.shield = &plate;
    shield.armorSurfaceManager = &armor;
    shield.mainCameraTransform = area.motor->mainCameraTransform;
    // The throw-back aim meets what the player's shots meet, past his own capsule and the
    // plate itself.
    shield.layerToDamage.value = kPlayerShotLayers & ~(1 << armorLayer());
    shield.playerCollider = area.motor->mainCollider;
    shield.mainPlayerAbilitiesSystem = manager;
    area.shield = &shield;

    auto& stealth = player.addComponent<playerStealthSystem>();
    stealth.Name = "Stealth";
    stealth.abilityDescription = "Hides the player from the bandits";
    stealth.abilityEnabled = true;
    stealth.useInputOnPressDown = true;
    stealth.mainPlayerAbilitiesSystem = manager;
    Ref<playerController> motor = area.motor;
    // Stealth hides the player from the computer-run characters, and the area's bandit loses
    // him as his target.
    stealth.eventToActivateStealthMode.addListener([motor] {
        playerController* m = motor.get();
        if (!m) return;
        // The flag goes on before the bandit drops his target, so the player already counts as
        // hidden if the bandit looks for a new one. He is told only when his target is this
        // player; any other target stays.
        m->setStealthModeActiveState(true);
        if (findObjectivesSystem* core = built().bandit.core)
            if (core->getCurrentTargetToAttack() == &m->sceneObject())
                core->enemyLost(&m->sceneObject());
    });
    stealth.eventToDeactivateStealthMode.addListener([motor] {
        if (playerController* m = motor.get()) m->setStealthModeActiveState(false);
    });
    area.stealth = &stealth;
    // The size before the push is the index the ability gets. With two abilities already in the
    // list, the shield becomes 2 and stealth 3.
    area.shieldIndex = static_cast<int>(manager->abilityInfoList.size());
    manager->abilityInfoList.push_back(&shield);
    area.stealthIndex = static_cast<int>(manager->abilityInfoList.size());
    manager->abilityInfoList.push_back(&stealth);
}

}  // namespace

// The faction table comes first, as the bandit is built as a member of it. He is left switched
// off, senses and body both, until wakeBandit.
void buildShieldArea(std::vector<std::string>& journal) {
    ensureFactions();
    aiCharacterParts bandit = buildAICharacter("Shield Bandit", "Bandits", 1, kBanditStart, 0);
    if (bandit.core) {
        bandit.core->fovRadius = 40;
        bandit.core->visionRange = 360;
        bandit.core->setEnabled(false);
    }
    // Poor shots: his rounds deal a twentieth of the weapon's damage.
    if (bandit.body)
        if (auto* w = bandit.body->getComponent<playerWeaponsManager>())
            w->damageMultiplierStat = 0.05f;
    if (bandit.body) bandit.body->setActive(false);
    built().bandit = bandit;
    journal.push_back("shield area built: the Shield Bandit waits at (-30, 0, -25)");
}

// Does nothing for a player without a controller or input manager, since the script moves through
// the one and presses keys through the other. The bandit is looked up only while the area runs.
void playShieldArea(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* motor = body.getComponent<playerController>();
    auto* router = body.getComponent<playerInputManager>();
    if (!motor || !router) return;
    auto& area = body.addComponent<ShieldArea>();
    area.journal = &player.journal;
    area.pilot = &player.pilot;
    area.motor = motor;
    area.router = router;
    area.life = body.getComponent<health>();
    // This order is required: buildHud reads what addAbilities stored in the area, and the keys
    // take the HUD that buildHud leaves there.
    addAbilities(body, area);
    buildHud(body, area);
    auto& keys = body.addComponent<ShieldKeys>();
    keys.hud = area.hud;
    using press = inputManager::buttonType;
    addLevelKeyGroup(*router, kGroup, {{"Dpad Up", kDpadUp}, {"Dpad Down", kDpadDown}},
                     {{"Dpad Up Down", 0, press::getKeyDown},
                      {"Dpad Up Up", 0, press::getKeyUp},
                      {"Dpad Down Down", 1, press::getKeyDown},
                      {"Dpad Down Up", 1, press::getKeyUp}});
    // Each action is tied by name to a method in the ShieldKeys table. Press and release are
    // separate actions on the same key, so both reach the d-pad.
    router->bindInputHandler(kGroup, "Dpad Up Down", keys, "upDown");
    router->bindInputHandler(kGroup, "Dpad Up Up", keys, "upUp");
    router->bindInputHandler(kGroup, "Dpad Down Down", keys, "downDown");
    router->bindInputHandler(kGroup, "Dpad Down Up", keys, "downUp");
}

}  // namespace content
