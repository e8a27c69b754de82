/*
 * Stages a bandits' turret that can be hacked from behind and queues the pilot's run past it. The
 * build step creates the turret, hangs a use-key device and a hack terminal on its back and keeps
 * references in a shared TurretHackParts. The play step adds a station to the player, and that
 * station reads the same parts to press the right arrows and to compare shots and health before
 * and after the hack. Control runs from device to adapter to terminal on use, and the result
 * returns from terminal to adapter to turret. Building has to come before playing, since it clears
 * and refills the shared parts.
 */
#include "content/levels/proving/strip/provingTurretHack.h"

#include <cstdio>
#include <string>

#include "content/characters/banditTurret.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/deviceScreens.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/slider.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/turrets/AITurret.h"
#include "src/ai/turrets/manageAITarget.h"
#include "src/combat/health/health.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/terminals/enemyHackPanel.h"
#include "src/devices/terminals/hackTerminal.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The turret is built with a yaw of 180 and fires south, so kInFront at z 18 puts the player 6 m
// before it. kAround lies 4 m to the west, so both walks between front and back go round the body
// instead of through it.
const Vector3 kStrip(2, 0, -2.5f);
const Vector3 kTurretAt(-30, 0, 24);
const Vector3 kInFront(-30, 0, 18);
const Vector3 kAround(-34, 0, 22);
const Vector3 kPanelStand(-30, 0, 25.6f);

// Links between the built scene and the station. The station tests them before use, since a Ref
// can be empty when nothing was built or the object is gone.
struct TurretHackParts {
    engine::Ref<SceneObject> turret;
    engine::Ref<manageAITarget> eyes;
    engine::Ref<AITurret> gun;
    engine::Ref<hackTerminal> hack;
};
// One instance lives for the whole program, so a second build would still see the first one's
// references if buildTurretHackStation did not reset it.
TurretHackParts& turretParts() {
    static TurretHackParts parts;
    return parts;
}

// The panel on the turret's back: a device the use key reaches, whose use opens the hacking
// panel through the enemy's adapter, and whose hack's result goes to the turret.
void buildHackPanel(manageAITarget& eyes) {
    // The box is centred 0.5 m behind the turret's middle and is 0.2 m deep, so its back face is
    // at z 24.6. The screen's centre, 0.12 m further on at z 24.62 with a depth of 0.04, sits
    // exactly against that face.
    const Vector3 at = kTurretAt + Vector3(0, 1, 0.5f);
    provingBlock("Turret Hack Panel Box", at, Vector3(0.5f, 0.5f, 0.2f),
                 Color(0.2f, 0.25f, 0.3f, 1));
    // The use volume is a separate, larger box round the place where the player stands: centred at
    // z 25.3 and 1.4 m deep, it spans z 24.6 to 26, which takes in kPanelStand at z 25.6.
    electronicDevice& use = provingDevice("Turret Hack Panel", kTurretAt + Vector3(0, 1, 1.3f),
                                          Vector3(1.4f, 2, 1.4f), "Hack");
    hidePromptWhileUsed(use);
    SceneObject& panel = use.sceneObject();
    SceneObject& view = SceneObject::create("Turret Hack Panel View", &panel.transform());
    view.transform().setPosition(kTurretAt + Vector3(0, 1.35f, 1.6f));
    auto& mover = panel.addComponent<moveCameraToDevice>();
    mover.cameraPosition = &view;

    SceneObject& screen = provingBlock("Turret Hack Panel Screen", at + Vector3(0, 0, 0.12f),
                                       Vector3(0.4f, 0.3f, 0.04f), Color(0.1f, 0.6f, 0.3f, 1));
    // provingBlock gives the screen a collider, which is switched off so that the thin plate is
    // only something to look at.
    screen.getComponent<engine::BoxCollider>()->setEnabled(false);
    screen.transform().setParent(&panel.transform());
    SceneObject& out = SceneObject::create("Turret Hack Panel Screen Out", &panel.transform());
    out.transform().setPosition(at + Vector3(0, 0.3f, 0.35f));

    // The hacking panel is an object of its own under the device: once hacked and its screen
    // sent back, it turns itself off, and the device stays for the player to leave.
    SceneObject& terminal = SceneObject::create("Turret Hack Terminal", &panel.transform());
    // The screen and its exit point go under the terminal, so they are switched off together with
    // it once the hack is over.
    screen.transform().setParent(&terminal.transform());
    out.transform().setParent(&terminal.transform());
    hackTerminal& hack = addHackTerminal(terminal, panel, "Turret Hack HUD", nullptr);
    hack.cameraMovementManager = &mover;
    hack.content = &screen;
    hack.hackTerminalTargetTransform = &out.transform();

    // The enemy's adapter: the device's use starts and stops the hack, and passes its result on.
    auto& adapter = panel.addComponent<enemyHackPanel>();
    // The adapter stands between device and terminal: leaving the device calls the same method as
    // using it, with false instead of true.
    adapter.hackPanel = &terminal;
    use.useEventOnStartUsingDevice = true;
    use.eventOnStartUsingDevice.addPersistentListener(adapter, &enemyHackPanel::activateHackPanel,
                                                      true);
    use.useEventOnStopUsingDevice = true;
    use.eventOnStopUsingDevice.addPersistentListener(adapter, &enemyHackPanel::activateHackPanel,
                                                     false);
    // Results travel in two hops, from the terminal to the adapter here and from the adapter to
    // the turret below. Both hops need a success and a failure listener, or that outcome never
    // reaches the turret.
    hack.correctHackedlyFunction.addPersistentListener(adapter,
                                                       &enemyHackPanel::setCorrectlyHackedState);
    hack.incorrectlyHackedFunction.addPersistentListener(
        adapter, &enemyHackPanel::setIncorrectlyHackedState);
    adapter.startHackFunction.addPersistentListener(eyes, &manageAITarget::activateHack);
    adapter.correctHackedlyFunction.addPersistentListener(eyes,
                                                          &manageAITarget::setCorrectlyHackedState);
    adapter.incorrectlyHackedFunction.addPersistentListener(
        eyes, &manageAITarget::setIncorrectlyHackedState);
    // The turret needs its panel and the faction it changes to before a hack can finish, so both
    // are set while the panel is being built.
    eyes.hackDevice = &panel;
    eyes.factionToChangeName = kPlayerFaction;
    turretParts().hack = &hack;
}

// Runs on the player's own object, which is why sceneObject() finds the player's health here while
// the turret is reached through turretParts(). Queued actions run in order, and one that returns
// false is tried again, so a check doubles as a wait.
class TurretHackStation : public ProvingStation {
  public:
    TurretHackStation() : ProvingStation("turret hack", kTurretHackStart, kTurretHackEnd) {}

  private:
    // Index into the terminal's order of the next symbol to press; it only grows, so one station
    // plays one row.
    size_t symbol = 0;
    int shotsAtHack = 0;
    float healthAtHack = 0;
    bool wasHacking = false;

    // Gives -1 when the player has no health component, a value that stands out in the journal
    // from a real 0.
    float healthNow() const {
        auto* life = sceneObject().getComponent<health>();
        return life ? life->getCurrentHealthAmount() : -1;
    }
    int shots() const {
        AITurret* gun = turretParts().gun.get();
        return gun ? gun->shotsFired : -1;
    }
    std::string turretLine() const {
        SceneObject* turret = turretParts().turret.get();
        auto* faction = turret ? turret->getComponent<characterFactionManager>() : nullptr;
        return std::string("the turret's faction is ") + (faction ? faction->factionName : "?") +
               ", tagged " + (turret ? turret->tag() : "?");
    }
    std::string healthLine() const {
        char text[48];
        std::snprintf(text, sizeof text, "%.1f", healthNow());
        return text;
    }
    // The arrow key of the row's next symbol.
    bool pressNextSymbol() {
        hackTerminal* hack = turretParts().hack.get();
        if (!hack || symbol >= hack->order.size()) return false;
        const KeyCode arrows[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                  KeyCode::DownArrow};
        const char* names[] = {"left", "right", "up", "down"};
        const int s = hack->order[symbol++];
        return tapFor(arrows[s], std::string("press the ") + names[s] + " arrow", 2);
    }
    void begin() override {
        note(turretLine() + ", the player's health " + healthLine());
        walk(kInFront, "walk up to the turret's front");
        actions.push_back({3, [this] {
                               note("in front of it for 3 s: the turret fired " +
                                    std::to_string(shots()) + " shots, his health " + healthLine());
                               return true;
                           }});
        walk(kAround, "walk round the turret");
        walk(kPanelStand, "walk to the panel on its back");
        actions.push_back({0.3f, [this] { return use("Turret Hack Panel"); }});
        // Holds the queue until the terminal is taking input, as arrows tapped earlier would not
        // count towards the row.
        actions.push_back({0, [this] {
                               hackTerminal* hack = turretParts().hack.get();
                               if (!hack || !hack->checkHackState) return false;
                               note("the hack panel shows its row of " +
                                    std::to_string(hack->order.size()) + " symbols");
                               return true;
                           }});
        // The row is as long as the panel has symbols: one arrow each.
        for (int i = 0; i < 4; ++i) actions.push_back({0.3f, [this] { return pressNextSymbol(); }});
        actions.push_back({0, [] { return turretParts().hack && turretParts().hack->hacked; }});
        // The baselines are taken only after the hack has succeeded, so shots fired during the
        // approach stay out of the later count. With 12 shots at this point and 12 at the end, the
        // journal reads 0 shots since the hack.
        actions.push_back({0, [this] {
                               note("the panel is hacked: " + turretLine());
                               shotsAtHack = shots();
                               healthAtHack = healthNow();
                               frameKeyMoment(kTurretAt + Vector3(3, 2.2f, -3),
                                              kTurretAt + Vector3(0, 1, 0));
                               return true;
                           }});
        // The finished hack turns off the terminal but not the device, so the player still has to
        // leave it with the use key before walking on.
        actions.push_back({1.5f, [this] { return tap(KeyCode::E, "press E to leave the panel"); }});
        walk(kAround, "walk back round the turret");
        walk(kInFront, "walk back to the turret's front");
        actions.push_back(
            {3, [this] {
                 // Health is compared, not subtracted: an amount equal to or above the baseline is
                 // reported as held.
                 note("in front of it for 3 s more: " + std::to_string(shots() - shotsAtHack) +
                      " shots since the hack, his health " +
                      (healthNow() < healthAtHack ? "fell" : "held"));
                 return true;
             }});
        walkBackToStrip(kStrip);
    }
    // Compares with the previous call's value so that the note is written once when hacking begins
    // and not on each call while it lasts.
    void watch() override {
        const bool hacking = turretParts().eyes && turretParts().eyes->hacking;
        if (hacking && !wasHacking) note("the turret knows it is being hacked");
        wasHacking = hacking;
    }
};

}  // namespace

void buildTurretHackStation(std::vector<std::string>& journal) {
    // Clears references from an earlier build before the new turret and panel are stored.
    turretParts() = {};
    const BanditTurret turret =
        banditTurret("Proving Turret", "Proving Turret Round", kTurretAt, 180);
    TurretHackParts& p = turretParts();
    p.turret = turret.root;
    p.eyes = turret.eyes;
    p.gun = turret.gun;
    buildHackPanel(*turret.eyes);
    // A save keeps the turret hacked: loaded so, it is on the player's side again, its panel
    // done with.
    engine::Ref<manageAITarget> eyes(turret.eyes);
    // The saved answer is read from the turret's tag, not from a flag of its own. On load, a
    // stored yes replays the successful hack unless the tag is already friend, and a stored no
    // changes nothing. The lambdas hold their own Ref, so they do not depend on turretParts() and
    // can tell when the turret is gone.
    makeLevelObjectPersistent(
        *turret.root, "turret",
        {yesNoStat(
            "Hacked", [eyes] { return eyes && eyes->sceneObject().tag() == "friend"; },
            [eyes](bool hacked) {
                if (eyes && hacked && eyes->sceneObject().tag() != "friend")
                    eyes->setCorrectlyHackedState();
            })});
    journal.push_back("proving: a bandits' turret stands at x -30, a hack panel on its back");
}

// The station writes through a pointer to the player's journal, so that journal has to outlive the
// component.
void playTurretHackStation(LevelPlayer& player) {
    player.object.addComponent<TurretHackStation>().journal = &player.journal;
}

}  // namespace content
