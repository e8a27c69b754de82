/*
 * Gives the player a power that stops the computer-run characters and speeds him up, then walks
 * the pilot past a bandit on watch while it lasts. buildStasisStation makes the bandit, and
 * playStasisStation adds the power and the StasisStation component; both halves share
 * stasisParts(). One shot toggles slowDownAllAIOnSceneSystem, whose start and end events switch
 * the player's haste, and watch() notes each change of slowDownActive. The build empties
 * stasisParts(), so it has to run before play stores the stasis and haste handles there.
 */
#include "content/levels/proving/powerGround/provingStasis.h"

#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingPowerHands.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/body/simpleBulletTimeOnCharacterEffect.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/powers/abilities/slowDownAllAIOnSceneSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kPowerName = "Stasis";
// The bandit faces south, towards lower z. The waiting place is about 11.2 m from him (4 m in x,
// 10.5 in z), well beyond his 7 m.
const Vector3 kBanditPost(-44, 0, 24);
// Out of the bandit's sight (he sees 7 m), and a step behind him.
const Vector3 kOutOfSight(-40, 0, 13.5f);
// One metre north of his post and two to the side, about 2.2 m away, on the side he has his back
// to.
const Vector3 kBehind(-42, 0, 25);

// bandit and watch come from the build step, stasis and haste from addStasis. A part that was not
// made stays empty, and the readers allow for that.
struct StasisParts {
    engine::Ref<SceneObject> bandit;
    engine::Ref<findObjectivesSystem> watch;
    engine::Ref<slowDownAllAIOnSceneSystem> stasis;
    engine::Ref<simpleBulletTimeOnCharacterEffect> haste;
};
StasisParts& stasisParts() {
    static StasisParts parts;
    return parts;
}

class StasisStation : public PowerHandsStation {
  public:
    StasisStation() : PowerHandsStation("stasis", kStasisStart, kStasisEnd) {}

  private:
    // The stasis state at the end of the previous watch().
    bool wasOn = false;

    // How many of the scene's computer-run characters stand stopped.
    static int stopped() {
        // Counts by the animation speed override, so an override from another source counts as
        // well. The usedByAI test leaves out the player, whose own speed the haste changes.
        int n = 0;
        for (playerController* c : engine::findObjectsOfType<playerController>())
            if (c->usedByAI && c->overrideAnimationSpeedActive) ++n;
        return n;
    }
    std::string banditLine() const {
        findObjectivesSystem* watch = stasisParts().watch.get();
        // sceneObject() is the object this component sits on, the player, so a bandit after
        // somebody else is reported as targeting nobody. With no bandit at all the line reads
        // "moves and targets nobody".
        const bool targets = watch && watch->getCurrentTargetToAttack() == &sceneObject();
        auto* motor =
            stasisParts().bandit ? stasisParts().bandit->getComponent<playerController>() : nullptr;
        const bool still = motor && motor->overrideAnimationSpeedActive;
        return std::string("the bandit ") + (still ? "stands stopped" : "moves") + " and " +
               (targets ? "targets the player" : "targets nobody");
    }
    void begin() override {
        // Brings in the bandit whom the build step left inactive. When played by hand he is in the
        // scene already.
        if (SceneObject* bandit = stasisParts().bandit.get()) bandit->setActive(true);
        note("a bandit steps out on watch at x -44, z 24");
        walkOut(kOutOfSight);
        takeUpPower(kPowerName);
        actions.push_back({0.3f, [this] { return tap(KeyCode::B, "press B: stasis"); }});
        // The walk behind the bandit relies on the stasis lasting after the power is put down: it
        // is a toggle, ended by a second shot.
        putDownPower();
        walk(kBehind, "walk past the bandit");
        // Everything in this note is read when the action runs, after the walk, so it shows the
        // bandit with the player close behind him.
        actions.push_back({0.2f, [this] {
                               simpleBulletTimeOnCharacterEffect* haste = stasisParts().haste.get();
                               note("behind the bandit: " + banditLine() +
                                    format(", a trail of %.0f copies behind the player",
                                           haste ? double(haste->meshTrailCopiesList.size()) : 0));
                               frameKeyMoment(Vector3(-38.5f, 2.4f, 19), Vector3(-43, 1, 24));
                               return true;
                           }});
        // Back beyond his 7 m before the stasis ends, so that he does not start moving with the
        // player beside him.
        walk(kOutOfSight, "walk back out of his sight");
        actions.push_back({0.2f, [this] { return tap(KeyCode::U, "press U, aim the power"); }});
        // The same key as the first time: toggleSlowDownState now finds the stasis on and turns it
        // off.
        actions.push_back({0.3f, [this] { return tap(KeyCode::B, "press B: the stasis ends"); }});
        // The one second gives the bandit time to move again before his state is read.
        actions.push_back({1, [this] {
                               note("after the stasis: " + banditLine());
                               return true;
                           }});
        putDownPower();
        walkBack();
    }
    void watch() override {
        PowerHandsStation::watch();
        slowDownAllAIOnSceneSystem* stasis = stasisParts().stasis.get();
        const bool on = stasis && stasis->slowDownActive;
        // One test serves both changes, and on tells which it was. The count is taken afresh each
        // time, so the second note gives the number still stopped after the end.
        if (on != wasOn) {
            simpleBulletTimeOnCharacterEffect* haste = stasisParts().haste.get();
            auto* motor = sceneObject().getComponent<playerController>();
            if (on)
                note(
                    "the world stands still: " + std::to_string(stopped()) +
                    " characters stopped, the player " +
                    format("at %.1f times his speed", motor ? motor->getAnimSpeedMultiplier() : 0));
            else
                note(
                    "the world moves again: " + std::to_string(stopped()) +
                    " characters stopped, the player " +
                    format("at %.1f times his speed", motor ? motor->getAnimSpeedMultiplier() : 0) +
                    (!haste || haste->meshTrailCopiesList.empty()
                         ? std::string(", his trail gone")
                         : format(", %.0f copies of his trail left",
                                  double(haste->meshTrailCopiesList.size()))));
        }
        // Stored after the comparison, or no change would ever be seen.
        wasOn = on;
    }
};

// The power on the player: held, it stops the scene's computer-run characters, and the
// stasis's start and end switch his haste on and off.
void addStasis(SceneObject& player) {
    otherPowers* powers = powersOf(player);
    auto* motor = player.getComponent<playerController>();
    // Tested before any component is added, so a player lacking either part is left as he was.
    if (!powers || !motor) return;
    auto& stasis = player.addComponent<slowDownAllAIOnSceneSystem>();
    auto& haste = player.addComponent<simpleBulletTimeOnCharacterEffect>();
    haste.mainPlayerController = motor;
    haste.playerTransform = &player.transform();
    haste.characterAnimationSpeed = 1.6f;
    for (engine::SkinnedMeshRenderer* skin :
         player.getComponentsInChildren<engine::SkinnedMeshRenderer>())
        haste.mainSkinnedMeshRenderer.push_back(skin);
    // Taken from the list once the loop has filled it, so that the count and the list agree.
    haste.numberOfModelMeshes = static_cast<int>(haste.mainSkinnedMeshRenderer.size());
    // The copies take a pale blue look of their own.
    SceneObject& look = SceneObject::createTemplate("Stasis Trail Look");
    giveBoxLook(look, Vector3(0.1f, 0.1f, 0.1f));
    giveColourLook(look, Color(0.55f, 0.8f, 1, 1), "Stasis Trail");
    // The box is made for the sake of its material, which the trail borrows. Without a renderer
    // the trail's material is left as it was.
    if (auto* renderer = look.getComponent<engine::MeshRenderer>())
        haste.meshTrailMaterial = renderer->sharedMaterial();
    // The same function hears both events, with true at the start and false at the end, which ties
    // the haste to the stasis however it is ended.
    stasis.eventOnStart.addPersistentListener(
        haste, &simpleBulletTimeOnCharacterEffect::enableOrDisableEffect, true);
    stasis.eventOnEnd.addPersistentListener(
        haste, &simpleBulletTimeOnCharacterEffect::enableOrDisableEffect, false);
    // Kept for watch() and the notes, which reach both components through these handles.
    stasisParts().stasis = &stasis;
    stasisParts().haste = &haste;

    // One shot starts the stasis, the next ends it.
    otherPowers::Powers power = stationPower(kPowerName);
    power.eventToCall.addPersistentListener(stasis,
                                            &slowDownAllAIOnSceneSystem::toggleSlowDownState);
    addStationPower(player, power);
}

}  // namespace

void buildStasisStation(std::vector<std::string>& journal) {
    StasisParts& p = stasisParts();
    p = {};
    // He looks south over the power ground and sees 7 m; he keeps out of the scene until the
    // station opens.
    aiCharacterParts bandit = buildAICharacter("Watch Bandit", kBanditFaction, 1, kBanditPost, 180);
    // Keep this below the 11.2 m to kOutOfSight, or the pilot's waiting place falls inside his
    // view.
    bandit.core->fovRadius = 7;
    // Played by hand he stands from the start, for the player to meet.
    if (!AreaDriver::playedByHand()) bandit.body->setActive(false);
    // The handle is kept even while he is inactive, since begin() needs it to wake him.
    p.bandit = bandit.body;
    p.watch = bandit.core;
    journal.push_back("proving: a bandit will keep watch at x -44, z 24 on the power ground");
}

// The journal is handed over by pointer, so the player must outlast the component.
void playStasisStation(LevelPlayer& player) {
    addStasis(player.object);
    player.object.addComponent<StasisStation>().journal = &player.journal;
}

}  // namespace content
