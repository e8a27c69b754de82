/*
 * Sets out a spell circle with four posts, a pickup and a bandit, gives the player two fire spells
 * and a health drain, and scripts a run through them. The build step makes the scenery and records
 * it in spellParts(); the play step needs it done, because it adds the caster to the player and
 * hooks the circle's trigger to it. A cast goes from the key through the router to the caster,
 * whose spell event switches on a burn area ahead of the player. Both spells stay locked until the
 * pickup grants the power that enables them. The station presses the keys, and watch() notes what
 * changed.
 */
#include "content/levels/proving/spellGround/provingSpells.h"

#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingPowerHands.h"
#include "content/levels/proving/provingSpellGround.h"
#include "content/player/playerFaction.h"
#include "content/player/playerShotLayers.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/meshRenderer.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamageOnArea.h"
#include "src/combat/health/health.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/pickupKinds/powerPickup.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "src/powers/drain/drainStatSystem.h"
#include "src/powers/energyPowers/powersAndAbilitiesSystem.h"
#include "src/powers/grenades/simpleThrowFireWaveAbility.h"
#include "src/powers/spells/magicSpellActionSystem.h"
#include "src/progression/playerStatsSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGroup = "Spells";
// Used both as the type of the two spells and as the argument of the cast key's handler, so the
// key and the spells must share this one string.
constexpr const char* kFireType = "Fire";
// These names label the spells in the caster's list and are also what the fire magic's events pass
// to enable or disable them.
constexpr const char* kWave = "Fire Wave";
constexpr const char* kLance = "Fire Lance";
// The general power the pickup gives, which lets the fire spells be cast.
constexpr const char* kFireMagic = "Fire Magic";
// One wave and one lance together cost 45 energy, which the energy figures in the journal let a
// reader follow.
constexpr float kWaveCost = 30, kLanceCost = 15;
constexpr float kWaveDamage = 30, kLanceDamage = 45;

// The circle, and the posts west of it: three in a row 5 m ahead, one alone 10 m ahead.
const Vector3 kCircle(-64, 0, -5.4f);
// Shares the circle's z and lies 2 m outside its east edge at x -62.5. Stepping in from here means
// walking due west, which leaves the player facing the posts.
const Vector3 kOutside(-60.5f, 0, -5.4f);
// The walks between kOutside and the circle run along z -5.4, 3.6 m from this spot and well beyond
// the pickup's 0.7 m trigger, so they do not take it by accident.
const Vector3 kPickupSpot(-60.5f, 0, -9);
// These match the burn offsets of 5 and 10 in addSpells: facing west from x -64, the wave is
// centred at x -69 and the lance at x -74. The wave's 2.6 m sphere takes in the side posts 2 m off
// the middle and ends at x -71.6, short of the far post. The lance's 1.2 m sphere does not reach
// back to the row.
constexpr float kRowX = -69, kFarX = -74;
// A point to look at on the line through the circle, the middle post and the far post.
const Vector3 kWest(-90, 1.2f, -5.4f);
// The bandit the drain takes health from: north-west of the circle, his back to it.
const Vector3 kBanditPost(-70, 0, 3);
// The drain picks its target by the view, so the pilot aims at the body, 1.3 m up, and not at the
// feet.
const Vector3 kBanditChest = kBanditPost + Vector3(0, 1.3f, 0);
// The bandit's stat, the drain's target list and his health component all find each other by this
// string.
constexpr const char* kHealthStat = "Current Health";
// Both amounts are written as positive numbers; addDrain negates the drained one when it fills in
// the pair.
constexpr float kDrainPerTick = 5, kGainPerTick = 5;

// References shared by the build step, the play step and the station. The static instance outlives
// a level, so the build resets it.
struct SpellParts {
    struct Post {
        const char* name = "";
        engine::Ref<health> life = {};
        // The health last written to the journal, against which watch() detects a hit.
        float shown = 0;
    };
    // The names go by position, so the build must fill indices 0 to 3 in the order north, middle,
    // south, far.
    Post posts[4] = {{"north post"}, {"middle post"}, {"south post"}, {"far post"}};
    engine::Ref<magicSpellActionSystem> caster;
    engine::Ref<simpleThrowFireWaveAbility> wave;
    engine::Ref<SceneObject> bandit;
    engine::Ref<health> banditLife;
    engine::Ref<drainStatSystem> drain;
    engine::Ref<SceneObject> pickup;
};
SpellParts& spellParts() {
    static SpellParts parts;
    return parts;
}

health& addPost(const char* name, Vector3 at) {
    SceneObject& post =
        provingBlock(name, at, Vector3(0.8f, 2, 0.8f), Color(0.55f, 0.5f, 0.42f, 1));
    // The block is 2 m high and the callers pass a centre at y 1, so the post stands on y 0. Its
    // own transform, the middle of the block, serves as the place to shoot at.
    health& life = provingTarget(post, 100);
    life.placeToShoot = &post.transform();
    return life;
}

// Lives on the player, so component lookups through sceneObject() find the player's parts, while
// the scenery comes from spellParts().
class SpellCircleStation : public PowerHandsStation {
  public:
    SpellCircleStation() : PowerHandsStation("spell circle", kSpellCircleStart, kSpellCircleEnd) {}

  private:
    // The flags hold what watch() last reported. They start at the idle state: mode off, nothing
    // burning or draining, spells locked.
    bool modeShown = false;
    bool waveShown = false;
    bool drainShown = false;
    bool learntShown = false;
    // How many of the screen's messages have been noted, which is also the index of the next one
    // to note.
    size_t messagesShown = 0;

    // Whether every spell of the caster may be cast.
    bool learnt() const {
        magicSpellActionSystem* c = caster();
        // An empty list must not count as learnt, which the loop alone would report, having found
        // no locked spell.
        if (!c || c->magicSpellActionInfoList.empty()) return false;
        for (const auto& spell : c->magicSpellActionInfoList)
            if (!spell.magicEnabled) return false;
        return true;
    }
    pickUpsScreenInfo* screen() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        return registry ? registry->getPickUpsScreenInfo() : nullptr;
    }

    std::string banditLine() const {
        // Reads -1 when the bandit or his health is gone, so that this is not mistaken for a
        // health of 0.
        health* life = spellParts().banditLife.get();
        return format("the bandit's health %.0f, ", life ? life->healthAmount : -1) + energy();
    }

    magicSpellActionSystem* caster() const { return spellParts().caster.get(); }
    std::string energy() const {
        otherPowers* p = powers();
        return format("the player's energy %.0f", p ? p->getCurrentEnergyAmount() : 0);
    }
    std::string spellChosen() const {
        magicSpellActionSystem* c = caster();
        // The index is signed and can lie outside the list, so both ends are checked before it is
        // cast to size_t.
        if (!c || c->currentAttackIndex < 0 ||
            c->currentAttackIndex >= static_cast<int>(c->magicSpellActionInfoList.size()))
            return "none";
        return c->magicSpellActionInfoList[static_cast<size_t>(c->currentAttackIndex)].Name;
    }
    void begin() override {
        // When the pilot plays, the build left the bandit and the pickup switched off; they enter
        // the scene here.
        if (SceneObject* bandit = spellParts().bandit.get()) bandit->setActive(true);
        if (SceneObject* pickup = spellParts().pickup.get()) pickup->setActive(true);
        // Messages already on the screen are counted as noted, so the journal starts with those
        // that appear during the station.
        if (pickUpsScreenInfo* s = screen()) messagesShown = s->textList.size();
        // Taking the present health as the starting point keeps watch() from reporting a hit that
        // happened before the station, or none at all.
        for (SpellParts::Post& post : spellParts().posts)
            post.shown = post.life ? post.life->healthAmount : 0;
        walkOut(kOutside);
        actions.push_back({0.3f, [this] {
                               lookAt(kWest);
                               return true;
                           }});
        // This press comes with the magic mode off, and the next one inside the circle with both
        // spells still locked. Each prints the energy, so a spell that went off after all would
        // show as a drop in the next figure.
        actions.push_back(
            {0.2f,
             [this] { return tap(kCastSpellKey, "press F3 outside the circle: " + energy()); }});
        walk(kCircle, "step into the spell circle");
        actions.push_back({0.3f, [this] {
                               return tap(kCastSpellKey,
                                          "press F3 before the fire magic is learnt: " + energy());
                           }});
        walk(kPickupSpot, "walk over the fire magic pickup");
        // He goes back to the east side first and does not cut across from the pickup. That direct
        // line runs north-west, and since the burn areas hang on the player, it would turn them
        // about 45 degrees away from the row.
        walk(kOutside, "walk back to the circle's east side");
        walk(kCircle, "step into the spell circle again");
        // The text is put together before the key goes down, so it names the spell about to be
        // cast and the energy before its cost.
        actions.push_back({0.3f, [this] {
                               return tap(kCastSpellKey,
                                          "press F3: cast " + spellChosen() + ", " + energy());
                           }});
        // The wait of 2 is longer than the wave's minDelayBeforeNextAttack of 1.2, so the next
        // cast does not fall into the pause after the first.
        actions.push_back(
            {2, [this] { return tap(kPreviousSpellKey, "press F5, previous spell"); }});
        // The choice is read in an action of its own, once the key press has had time to reach the
        // caster.
        actions.push_back({0.3f, [this] {
                               note("the spell chosen: " + spellChosen());
                               return true;
                           }});
        actions.push_back({0.3f, [this] {
                               return tap(kCastSpellKey,
                                          "press F3: cast " + spellChosen() + ", " + energy());
                           }});
        actions.push_back({2, [this] { return tap(kNextSpellKey, "press F4, next spell"); }});
        actions.push_back({0.3f, [this] {
                               note("the spell chosen: " + spellChosen() + ", " + energy());
                               return true;
                           }});
        // The drain: started on the bandit, stopped by hand, started again until he is
        // drained.
        actions.push_back({0.3f, [this] {
                               lookAt(kBanditChest);
                               return true;
                           }});
        // The drain key must not be pressed until the view has settled on the bandit, since the
        // drain takes the character in view.
        actions.push_back({0, [this] { return onTarget(); }});
        actions.push_back(
            {0.3f, [this] { return tap(kDrainKey, "press F6 at the bandit: " + banditLine()); }});
        actions.push_back(
            {1.3f, [this] { return tap(kDrainKey, "press F6 again: " + banditLine()); }});
        actions.push_back(
            {1, [this] { return tap(kDrainKey, "press F6 at the bandit: " + banditLine()); }});
        // No key is pressed here: the check comes true once the second drain has ended by itself.
        actions.push_back({0.5f, [this] {
                               drainStatSystem* d = spellParts().drain.get();
                               return d && !d->drainActive;
                           }});
        actions.push_back({0.5f, [this] {
                               note("after the drain: " + banditLine());
                               return true;
                           }});
        // The forced look is let go before he walks, or his view would stay on the bandit.
        actions.push_back({0.3f, [this] {
                               stopLooking();
                               return true;
                           }});
        walk(kOutside, "step out of the circle");
        walkBack();
    }
    void watch() override {
        PowerHandsStation::watch();
        magicSpellActionSystem* c = caster();
        const bool mode = c && c->magicSystemActive;
        // Mode, wave, drain and learning follow one pattern: compare with the last reported value,
        // note the difference, then store the new value. The stored value must be updated after
        // the comparison, or no change would ever be seen.
        if (mode != modeShown) {
            auto* motor = sceneObject().getComponent<playerController>();
            note(std::string("the magic mode ") + (mode ? "is on" : "is off") +
                 (motor && motor->isStrafeModeActive() ? ", the player strafes"
                                                       : ", the player walks freely"));
        }
        modeShown = mode;
        simpleThrowFireWaveAbility* w = spellParts().wave.get();
        const bool wave = w && w->currentState;
        if (wave != waveShown) {
            note(wave ? "a fire wave rolls out" : "the fire wave dies down");
            // Framed when the wave starts, not when it ends, from a point south-east of the row
            // and looking down on its middle.
            if (wave) frameKeyMoment(Vector3(-62, 3.2f, -10.5f), Vector3(-69, 0.8f, -5.4f));
        }
        waveShown = wave;
        drainStatSystem* d = spellParts().drain.get();
        const bool draining = d && d->drainActive;
        if (draining != drainShown) {
            note((draining ? "the drain begins: " : "the drain ends: ") + banditLine());
            if (draining) frameKeyMoment(Vector3(-62.5f, 2.6f, -8), kBanditChest);
        }
        drainShown = draining;
        if (learnt() != learntShown)
            note(learnt() ? "the fire magic is learnt: Fire Wave and Fire Lance can be cast"
                          : "the fire magic is forgotten");
        learntShown = learnt();
        if (pickUpsScreenInfo* s = screen()) {
            // The count is an index into a list that can shrink. If the list is now shorter than
            // the count, reading starts again at its front: with 3 noted and 1 entry left, that
            // entry is noted and the count becomes 1.
            if (s->textList.size() < messagesShown) messagesShown = 0;
            for (; messagesShown < s->textList.size(); ++messagesShown)
                note("the screen says " + s->textList[messagesShown].text);
        }
        for (SpellParts::Post& post : spellParts().posts) {
            health* life = post.life.get();
            // An exact float comparison is enough, because shown is a copy of the same field and
            // differs only after the field was written.
            if (!life || life->healthAmount == post.shown) continue;
            // Gives the old value and then the new one: a post last seen at 100 and hit by the
            // wave's 30 reads 100 -> 70.
            note(std::string("the ") + post.name + format(" burns: its health %.0f", post.shown) +
                 format(" -> %.0f", life->healthAmount));
            post.shown = life->healthAmount;
        }
    }
};

// A burning area ahead of the player: once switched on it burns what its sphere holds, once,
// and shows its look while it is on.
applyDamageOnArea& addBurn(SceneObject& player, const char* name, Vector3 local, Vector3 size,
                           float radius, float damage, Color colour) {
    // A child of the player, so the area turns and moves with him, and the z of its local position
    // is the distance ahead.
    SceneObject& burn = SceneObject::create(name, &player.transform());
    burn.transform().setLocalPosition(local);
    SceneObject& look = SceneObject::create(std::string(name) + " Look", &burn.transform());
    giveBoxLook(look, size);
    giveColourLook(look, colour, name);
    auto* renderer = look.getComponent<engine::MeshRenderer>();
    if (renderer) renderer->setEnabled(false);
    auto& area = burn.addComponent<applyDamageOnArea>();
    // The burn object has no collider, so its targets are found with a sphere query and not by
    // trigger contacts.
    area.useColliderTriggerForDetection = false;
    area.useOverlapSphereForDetection = true;
    area.overlapSphereRadius = radius;
    area.layerToAffect = 1 << 0;
    area.checkIfObjectHasRigidbody = false;
    area.useObjectsToIgnoreList = true;
    // Keeps the player out of his own burn. At the present sizes the spheres do not reach him, but
    // a larger radius or a shorter offset could.
    area.objectsToIgnoreList = {&player};
    area.effectAmount = damage;
    area.attacker = &player;
    if (renderer) {
        // The look follows the area's own events, so what is seen and what burns share one switch
        // and cannot drift apart.
        area.eventOnEffectActive.addPersistentListener(*renderer, &engine::Component::setEnabled,
                                                       true);
        area.eventOnEffectDeactivate.addPersistentListener(*renderer,
                                                           &engine::Component::setEnabled, false);
    }
    return area;
}

void addSpells(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* router = player.getComponent<playerInputManager>();
    auto* motor = player.getComponent<playerController>();
    otherPowers* powers = powersOf(player);
    // Everything needed is checked before anything is added, so the player never ends up with half
    // the set. On this return the caster reference stays empty, and the circle is then left
    // unhooked.
    if (!registry || !router || !motor || !powers) return;

    // The wave: wide and short, over the row of posts; the ability's state switches it.
    applyDamageOnArea& waveBurn =
        addBurn(player, "Fire Wave Burn", Vector3(0, 1.2f, 5), Vector3(5.5f, 0.5f, 1.2f), 2.6f,
                kWaveDamage, Color(1, 0.45f, 0.1f, 1));
    auto& wave = player.addComponent<simpleThrowFireWaveAbility>();
    // The wave takes two steps: the caster sets the ability's state, and the ability's events
    // switch the burn on and off. That state is also what watch() reads to report the wave.
    wave.eventOnActivateState.addPersistentListener(waveBurn,
                                                    &applyEffectOnArea::setEffectActiveState, true);
    wave.eventOnDeactivateState.addPersistentListener(
        waveBurn, &applyEffectOnArea::setEffectActiveState, false);
    // The lance: narrow and long, its burn lasting a moment of its own.
    applyDamageOnArea& lance =
        addBurn(player, "Fire Lance Burn", Vector3(0, 1.2f, 10), Vector3(0.4f, 0.4f, 3), 1.2f,
                kLanceDamage, Color(1, 0.8f, 0.2f, 1));
    // The lance is switched on for a set time, so unlike the wave it needs no listener to switch
    // it off.
    lance.areaEffectDuration = 0.6f;

    auto& caster = player.addComponent<magicSpellActionSystem>();
    caster.mainOtherPowers = powers;
    caster.mainPlayerController = motor;
    caster.mainRemoteEventSystem = registry->getRemoteEventSystem();
    caster.useEnergyOnMagic = true;
    // No strafing in the mode: the walk clips have no sideways motion, so a strafing player
    // would stand rooted in the circle. He faces where he walked in, toward the posts.
    caster.useStrafeMode = false;
    // The player picks the spell with the next and previous keys: a cast leaves it chosen.
    caster.useNextMagicSpellOnListForNextAttackEnabled = false;
    caster.useEventsOnAttack = true;
    // The wave burns while the cast lasts.
    caster.eventOnAttackEnd.addPersistentListener(
        wave, &simpleThrowFireWaveAbility::setCurrentState, false);
    magicSpellActionSystem::magicSpellActionInfo waveSpell;
    waveSpell.Name = kWave;
    waveSpell.magicTypeName = kFireType;
    waveSpell.energyAmountUsed = kWaveCost;
    waveSpell.attackDuration = 1;
    waveSpell.minDelayBeforeNextAttack = 1.2f;
    waveSpell.delayToActiveEvent = 0.3f;
    waveSpell.eventOnMagicUsed.addPersistentListener(
        wave, &simpleThrowFireWaveAbility::setCurrentState, true);
    // The order of these insertions sets the spells' indices, the wave at 0 and the lance at 1,
    // which is what currentAttackIndex refers to.
    caster.magicSpellActionInfoList.push_back(std::move(waveSpell));
    magicSpellActionSystem::magicSpellActionInfo lanceSpell;
    lanceSpell.Name = kLance;
    lanceSpell.magicTypeName = kFireType;
    lanceSpell.energyAmountUsed = kLanceCost;
    lanceSpell.attackDuration = 0.8f;
    lanceSpell.minDelayBeforeNextAttack = 1;
    lanceSpell.delayToActiveEvent = 0.2f;
    // Goes straight to the burn area, with no ability in between.
    lanceSpell.eventOnMagicUsed.addPersistentListener(
        lance, &applyEffectOnArea::setEffectActiveStateWithDuration);
    // Both spells have to be in the list before the loop below locks them, since it changes the
    // list's own entries and not the moved-from locals.
    caster.magicSpellActionInfoList.push_back(std::move(lanceSpell));
    spellParts().caster = &caster;
    spellParts().wave = &wave;

    // The fire magic, a general power the player gains from its pickup: it lets the spells be
    // cast, which he cannot until then.
    for (auto& spell : caster.magicSpellActionInfoList) spell.magicEnabled = false;
    auto& general = player.addComponent<powersAndAbilitiesSystem>();
    powersAndAbilitiesSystem::powerInfo fireMagic;
    // The pickup asks for the power by this name, so both sides use the same constant.
    fireMagic.Name = kFireMagic;
    // Each spell gets a listener on both events, so gaining the power unlocks the pair and losing
    // it locks the pair. The name is wrapped in a std::string to hand the listener a string and
    // not a bare character pointer.
    for (const char* spell : {kWave, kLance}) {
        fireMagic.eventToEnable.addPersistentListener(
            caster, &magicSpellActionSystem::enableMagicByName, std::string(spell));
        fireMagic.eventToDisable.addPersistentListener(
            caster, &magicSpellActionSystem::disableMagicByName, std::string(spell));
    }
    general.powerInfoList.push_back(std::move(fireMagic));

    using press = inputManager::buttonType;
    // The numbers in the second list are positions in the first: 0 is the cast key, 1 the next key
    // and 2 the previous key. Reordering one list means renumbering the other.
    addLevelKeyGroup(*router, kGroup,
                     {{"Cast Spell", kCastSpellKey},
                      {"Next Spell", kNextSpellKey},
                      {"Previous Spell", kPreviousSpellKey}},
                     {{"Cast Spell", 0, press::getKeyDown},
                      {"Next Spell", 1, press::getKeyDown},
                      {"Previous Spell", 2, press::getKeyDown}});
    // The handler is named by a string, which the compiler does not check against the class, so a
    // renamed method has to be changed here as well.
    router->bindInputHandler(kGroup, "Cast Spell", caster, "useMagicSpell", kFireType);
    router->bindInputHandler(kGroup, "Next Spell", caster, "inputSetNextOrPreviousAttackIndex",
                             true);
    router->bindInputHandler(kGroup, "Previous Spell", caster, "inputSetNextOrPreviousAttackIndex",
                             false);
    // On touch, the spells' buttons show while the magic mode holds them, in the circle.
    const auto inCircle = [c = engine::Ref<magicSpellActionSystem>(&caster)] {
        // The lambda holds a Ref and tests it first, because the buttons may ask after the caster
        // is gone.
        return c && c->magicSystemActive;
    };
    addUseTouchButton(player, "Spells", "Cast Button", kGroup, "Cast Spell", inCircle);
    addUseTouchButton(player, "Spells", "Next Spell Button", kGroup, "Next Spell", inCircle);
    addUseTouchButton(player, "Spells", "Previous Spell Button", kGroup, "Previous Spell",
                      inCircle);
}

// The drain on the player: the drain key starts it on the character the view rests on, and
// again stops it; each tick takes health from him and gives the player energy, through the
// stats on both sides.
void addDrain(SceneObject& player, otherPowers& powers) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* router = player.getComponent<playerInputManager>();
    auto* motor = player.getComponent<playerController>();
    playerStatsSystem* stats = registry ? registry->getPlayerStatsSystem() : nullptr;
    // Without a stats component on the player there is nothing to put the gain into, so no drain
    // is added and its reference stays empty.
    if (!router || !motor || !stats) return;
    // The energy stat's gains reach the pool, which writes its stat back.
    const int energy = stats->getStatValueIndex(powers.energyStatName);
    // A negative index means the player has no stat of that name; it must be ruled out before the
    // cast to size_t, which would turn it into a huge index.
    if (energy >= 0)
        stats->statInfoList[static_cast<size_t>(energy)].eventToAddAmount.addPersistentListener(
            powers, &otherPowers::getEnergy);
    auto& drain = player.addComponent<drainStatSystem>();
    drain.drainEnabled = true;
    drain.layerToCheck = kPlayerShotLayers;
    drain.activateDrainCoroutineDirectly = true;
    // From the circle's centre the bandit is about 10.3 m away (6 m west, 8.4 m north). That is
    // within this reach, yet far outside the 4 m at which he sees.
    drain.maxDrainDistance = 15;
    drain.mainCameraTransform = motor->mainCameraTransform;
    drain.playerTransform = &player.transform();
    drain.mainPlayerStatsSystem = stats;
    drainStatSystem::statsInfo pair;
    pair.statToIncrease = powers.energyStatName;
    pair.increaseStatAmount = kGainPerTick;
    // The sign makes this a loss: a tick asks for -5 on the bandit's health and +5 on the player's
    // energy, so three ticks move 15 points.
    pair.drainStatAmount = -kDrainPerTick;
    pair.statToDrainList = {kHealthStat};
    drain.statsInfoList.push_back(std::move(pair));
    // A second press while it runs stops it.
    drain.eventToStopDrainManually.addPersistentListener(drain,
                                                         &drainStatSystem::stopDrainIfActive);
    spellParts().drain = &drain;

    // A group of its own, so the index 0 here counts within the drain's single key and not within
    // the spells' group.
    addLevelKeyGroup(*router, "Drain", {{"Drain", kDrainKey}},
                     {{"Drain", 0, inputManager::buttonType::getKeyDown}});
    router->bindInputHandler("Drain", "Drain", drain, "checkTargetToDrain");
}

// The bandit's health as a stat the drain can take: a use of the stat takes his health, which
// writes the stat back.
void giveHealthStat(SceneObject& bandit, health& life) {
    // Stat and health are tied both ways: using the stat calls the health's damage function, and
    // the health knows the stat's owner and name to write its value back. With one link missing,
    // the two numbers would part.
    auto& stats = bandit.addComponent<playerStatsSystem>();
    stats.useByAI = true;
    playerStatsSystem::statInfo stat;
    stat.Name = kHealthStat;
    // A copy of the health at this moment, so the health has to be set up before this is called.
    stat.currentValue = life.healthAmount;
    stat.eventToUseStat.addPersistentListener(life, &health::takeHealthWithoutDamageReaction);
    stats.statInfoList.push_back(std::move(stat));
    life.playerStatsManager = &stats;
    life.healthStatName = kHealthStat;
    // Registers the stats with the character as well, so that a lookup through his registry finds
    // them.
    if (auto* registry = bandit.getComponent<playerComponentsManager>())
        registry->mainPlayerStatsSystem = &stats;
}

// The pickup of the fire magic, taken by walking over it; there only while the station plays.
SceneObject& buildFireMagicPickup() {
    SceneObject& pickup = SceneObject::create("Fire Magic Pickup");
    pickup.transform().setPosition(kPickupSpot + Vector3(0, 0.4f, 0));
    // A trigger, not a solid body, so the player walks through it; its 0.7 m radius is wider than
    // the 0.35 m box that is seen.
    pickup.addComponent<engine::SphereCollider>(0.7f).setIsTrigger(true);
    giveBoxLook(pickup, Vector3(0.35f, 0.35f, 0.35f));
    giveColourLook(pickup, Color(1, 0.4f, 0.1f, 1), "Fire Magic Pickup");
    pickup.addComponent<pickUpObject>().staticPickUp = true;
    auto& kind = pickup.addComponent<powerPickup>();
    kind.powerName = kFireMagic;
    kind.useCustomPickupMessage = false;
    return pickup;
}

// The circle: a flat disc's look on the ground and a trigger of its size that switches the
// caster's magic mode on as the player steps in and off as he steps out.
void buildCircle() {
    SceneObject& circle = SceneObject::create("Spell Circle");
    circle.setLayer(kTriggerVolumeLayer);
    // Centred at y 1 with a height of 2, the trigger spans y 0 to 2. It is a square, x -65.5 to
    // -62.5 and z -6.9 to -3.9.
    circle.transform().setPosition(kCircle + Vector3(0, 1, 0));
    circle.addComponent<engine::BoxCollider>(Vector3(3, 2, 3)).setIsTrigger(true);
    SceneObject& mark = SceneObject::create("Spell Circle Mark", &circle.transform());
    // The mark's centre comes to y 0.02 (1 - 0.98) and it is 0.04 thick, so it lies on the ground
    // with its top at 0.04.
    mark.transform().setLocalPosition(Vector3(0, -0.98f, 0));
    giveBoxLook(mark, Vector3(3, 0.04f, 3));
    giveColourLook(mark, Color(0.5f, 0.3f, 0.8f, 1), "Spell Circle Mark");
    auto& trigger = circle.addComponent<eventTriggerSystem>();
    // The script enters the circle twice, before and after the pickup, so the trigger has to work
    // more than once.
    trigger.callFunctionEveryTimeTriggered = true;
    trigger.dontUseDelay = true;
    trigger.triggerEventType = eventTriggerSystem::triggerType::both;
    // Restricted to the player's tag, so another character crossing the circle does not switch his
    // magic mode.
    trigger.useTagToTrigger = true;
    trigger.tagNeededToTrigger = "Player";
    eventTriggerSystem::eventInfo in;
    in.name = "Magic mode on";
    in.useEventFunction = true;
    // Copied while the first event is still whole, as it is moved into its list further down.
    // Neither has a listener yet; bindCircle adds them to the entry at index 0 of each list.
    eventTriggerSystem::eventInfo out = in;
    out.name = "Magic mode off";
    trigger.enterEventList.push_back(std::move(in));
    trigger.exitEventList.push_back(std::move(out));
}

void bindCircle(magicSpellActionSystem& caster) {
    // Found by its name, which has to be the same string that buildCircle gives it.
    SceneObject* circle = SceneObject::find("Spell Circle");
    auto* trigger = circle ? circle->getComponent<eventTriggerSystem>() : nullptr;
    // Index 0 is read from both lists below, so an empty one ends the function before either is
    // touched.
    if (!trigger || trigger->enterEventList.empty() || trigger->exitEventList.empty()) return;
    trigger->enterEventList[0].eventFunction.addPersistentListener(
        caster, &magicSpellActionSystem::enableOrDisableMagicSystem, true);
    trigger->exitEventList[0].eventFunction.addPersistentListener(
        caster, &magicSpellActionSystem::enableOrDisableMagicSystem, false);
}

}  // namespace

void buildSpellCircleStation(std::vector<std::string>& journal) {
    provingSpellGround();
    SpellParts& p = spellParts();
    // Besides dropping the old references, assigning an empty value applies the default
    // initialisers again, so the four posts get their names back.
    p = {};
    buildCircle();
    // North is +z here: the row stands at z -3.4, -5.4 and -7.4, with the middle post level with
    // the circle's centre.
    p.posts[0].life = &addPost("Spell Post North", Vector3(kRowX, 1, kCircle.z + 2));
    p.posts[1].life = &addPost("Spell Post Middle", Vector3(kRowX, 1, kCircle.z));
    p.posts[2].life = &addPost("Spell Post South", Vector3(kRowX, 1, kCircle.z - 2));
    p.posts[3].life = &addPost("Spell Post Far", Vector3(kFarX, 1, kCircle.z));
    SceneObject& pickup = buildFireMagicPickup();
    // Taken, it stays taken after a load.
    makePickupPersistent(pickup);
    if (!AreaDriver::playedByHand()) pickup.setActive(false);
    p.pickup = &pickup;
    // He looks north, away from the circle, and sees 4 m; he keeps out of the scene until the
    // station opens.
    aiCharacterParts bandit = buildAICharacter("Drained Bandit", kBanditFaction, 1, kBanditPost, 0);
    // Down, he stays down after a load.
    if (bandit.life) makeCharacterPersistent(*bandit.life);
    bandit.core->fovRadius = 4;
    if (bandit.life) giveHealthStat(*bandit.body, *bandit.life);
    // Switched off after his stats are attached; begin() switches him on again through the body
    // reference stored next.
    if (!AreaDriver::playedByHand()) bandit.body->setActive(false);
    p.bandit = bandit.body;
    p.banditLife = bandit.life;
    journal.push_back(
        "proving: a spell circle at x -64, z -5.4 on the spell ground, four posts "
        "west of it, the fire magic's pickup south-east of it and a bandit to drain at "
        "x -70, z 3");
}

void playSpellCircleStation(LevelPlayer& player) {
    // Comes first because it creates the caster that the circle is bound to below. The drain does
    // not depend on the spells and is added even if they were not.
    addSpells(player.object);
    if (otherPowers* powers = powersOf(player.object)) addDrain(player.object, *powers);
    if (magicSpellActionSystem* caster = spellParts().caster.get()) bindCircle(*caster);
    player.object.addComponent<SpellCircleStation>().journal = &player.journal;
}

}  // namespace content
