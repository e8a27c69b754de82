/*
 * Sets up a paused bandit, a pistol whose hits sedate, and a pilot that shoots him and waits for
 * him to wake. The build step fills one shared set of references, the play step arms the player
 * and adds the station, and the station then reads those references as its queued steps run. The
 * bandit's health raises an event as sedation starts and another as it ends; both drive the icon
 * system, and the station follows the sleep through that system. The build step must come before
 * the station runs, since it clears and refills the shared references.
 */
#include "content/levels/proving/eastYard/provingSleepDart.h"

#include <algorithm>
#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/eastYard/provingEastYard.h"
#include "content/levels/proving/provingKeptCharacter.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/sleepingStateIconSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/core/utils/QRN_Utils.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Both the weapon's table row and the pilot's take-up step use this name, so the two must stay the
// same.
constexpr const char* kDartPistol = "Dart Pistol";
const fireWeaponTable kDartPistolWeapon{kDartPistol, 8, 4, 12, true, 1, 0.6f, false, 1.5f, 0};
// Seconds of sedation. It must stay longer than the 3 s the pilot waits before he notes the icons,
// or that note would find the bandit awake; at 8 there are 5 s to spare.
constexpr float kSleepFor = 8;
// The bandit dozes facing west; the way round the flying turret's range to where the player
// shoots from, 6 m north of him.
const Vector3 kBanditPost(111, 0, -23);
// Each point is walked twice, in on the way to the bandit and out in the reverse order.
const Vector3 kWayEast(104, 0, -2), kWaySouth(111, 0, -10);
const Vector3 kShootFrom(111, 0, -17);

struct SleepDartParts {
    engine::Ref<health> life;
    engine::Ref<ragdollActivator> ragdoll;
    engine::Ref<sleepingStateIconSystem> icons;
};
// One set serves the builder and the station. Being static it outlives a level, so each build has
// to clear it.
SleepDartParts& dartParts() {
    static SleepDartParts parts;
    return parts;
}

class SleepDartStation : public EastYardStation {
  public:
    SleepDartStation() : EastYardStation("sleep dart", kSleepDartStart, kSleepDartEnd) {}

  private:
    // The sleep state at the last watch, kept to tell a change from a lasting state.
    bool wasAsleep = false;
    size_t mostIcons = 0;

    // Asks the icon system and not the bandit's health, so with the icons gone it answers false.
    static bool asleep() {
        sleepingStateIconSystem* icons = dartParts().icons.get();
        return icons && icons->sleepStateActive;
    }
    static std::string iconsLine() {
        sleepingStateIconSystem* icons = dartParts().icons.get();
        if (!icons) return "no icons";
        return format("%.0f sleep icons over him", double(icons->sleepIconList.size())) +
               format(", their colour %.2f of the way to red", icons->transitionColor);
    }

    // Only queues the steps. What the lambdas read, such as the icon count or the health, is read
    // when their step runs, not here.
    void begin() override {
        walkToYard(kWayEast);
        walk(kWaySouth, "walk south past the turret's range");
        walk(kShootFrom, "walk to the dozing bandit");
        takeUp(kDartPistol, kBanditPost + Vector3(0, 1, 0));
        actions.push_back({0.3f, [this] { return holdFire("hold the left mouse button, fire"); }});
        actions.push_back(
            {0.2f, [this] { return releaseFire("let go of the left mouse button"); }});
        // Holds the queue until the sedation has begun, so the 3 s of the icon note count from the
        // sleep and not from the shot.
        actions.push_back({0, [this] { return asleep(); }});
        putAway();
        actions.push_back({3, [this] {
                               note("asleep for 3 s: " + iconsLine());
                               frameKeyMoment(Vector3(108.5f, 2, -19), kBanditPost);
                               return true;
                           }});
        // Waits out the rest of the sedation, so that the next note tells what is left after it.
        actions.push_back({0, [this] { return !asleep(); }});
        actions.push_back(
            {0.2f, [this] {
                 health* life = dartParts().life.get();
                 note(format(
                          "after the sedation: %.0f icons left",
                          double(dartParts().icons ? dartParts().icons->sleepIconList.size() : 0)) +
                      format(", at most %.0f at a time", double(mostIcons)) +
                      format(", his health %.0f", life ? life->healthAmount : 0));
                 return true;
             }});
        walk(kWaySouth, "walk back north");
        walk(kWayEast, "walk back round the turret's range");
        walkHome();
    }
    // Notes the edges only: awake, asleep, asleep, awake gives one note at the second reading and
    // one at the fourth. The highest icon count is gathered here because by the closing note the
    // icons may have gone.
    void watch() override {
        EastYardStation::watch();
        const bool now = asleep();
        if (now && !wasAsleep) note("the dart sedates the bandit: " + iconsLine());
        if (!now && wasAsleep) note("the bandit's sedation ends");
        wasAsleep = now;
        if (sleepingStateIconSystem* icons = dartParts().icons.get())
            mostIcons = std::max(mostIcons, icons->sleepIconList.size());
    }
};

// The icon that rises: a small pale card the system colours along the sedation.
SceneObject& sleepIcon() {
    SceneObject& icon = SceneObject::createTemplate("Sleep Icon");
    giveBoxLook(icon, Vector3(0.18f, 0.18f, 0.02f));
    giveColourLook(icon, Color(1, 1, 1, 1), "Sleep Icon");
    return icon;
}

}  // namespace

void buildSleepDartStation(std::vector<std::string>& journal) {
    SleepDartParts& p = dartParts();
    // Drops the references of an earlier build before new ones are made.
    p = {};
    provingEastYardGround();
    aiCharacterParts bandit =
        buildAICharacter("Sleepy Bandit", kBanditFaction, 1, kBanditPost, 270);
    // Down, he stays down after a load.
    if (bandit.life) keepProvingCharacter(*bandit.life);
    // Both his controller and his senses are paused: with the senses left running he could still
    // pick the player as a target.
    QRN_Utils::pauseOrResumeCharacter(true, bandit.body->getComponent<playerController>(), 2);
    bandit.core->pauseAction(true);
    auto* registry = bandit.body->getComponent<playerComponentsManager>();
    ragdollActivator* ragdoll = registry ? registry->getRagdollActivator() : nullptr;
    // He sleeps in his ragdoll: his health falls back on it.
    bandit.life->advancedSettings.haveRagdoll = ragdoll != nullptr;
    p.life = bandit.life;
    p.ragdoll = ragdoll;

    // The icons ride over his hips, which his sleeping body lies by.
    SceneObject& holder = SceneObject::create("Sleepy Bandit Sleep Icons");
    // The icon system sits on an object of its own and is told separately what to follow, so it
    // does not depend on how the bandit's body is made up.
    auto& icons = holder.addComponent<sleepingStateIconSystem>();
    icons.sleepIcon = &sleepIcon();
    icons.spawnPosition = &holder.transform();
    icons.spawnPositionOffset = 0.3f;
    icons.localOffset = Vector3(0, 0.4f, 0);
    icons.healthManager = bandit.life;
    icons.changeTextColorToDuration = true;
    icons.lifeTime = 1.6f;
    icons.spawnRate = 0.5f;
    icons.maxNumberOfIconsAtTime = 3;
    // Without a ragdoll or its hips the icons follow his body's root instead.
    engine::Rigidbody* hips = ragdoll ? ragdoll->getHipsRigidbody() : nullptr;
    icons.parentToAttach = hips ? &hips->transform() : &bandit.body->transform();
    bandit.life->useEventOnSedate = true;
    // The same setter hangs on both events with a fixed argument, true at the start and false at
    // the end.
    bandit.life->sedateStartEvent.addPersistentListener(
        icons, &sleepingStateIconSystem::setSleepState, true);
    bandit.life->sedateEndEvent.addPersistentListener(
        icons, &sleepingStateIconSystem::setSleepState, false);
    p.icons = &icons;
    journal.push_back("proving: a bandit dozes in the east yard's south-east corner at x 111");
}

void playSleepDartStation(LevelPlayer& player) {
    if (IKWeaponSystem* dart = addStationWeapon(player.object, kDartPistolWeapon)) {
        // A reference, so the changes land in this pistol's own settings: its hits sedate at once,
        // for kSleepFor seconds.
        weaponInfo& w = dart->weaponSystemManager->weaponSettings;
        w.sedateCharacters = true;
        w.sedateDelay = 0;
        w.sedateDuration = kSleepFor;
    }
    player.object.addComponent<SleepDartStation>().journal = &player.journal;
}

}  // namespace content
