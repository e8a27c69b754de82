/*
 * Sets up a bandit scan, a hand-detonated mine, a gravity-boots wall and a grenade throw south of
 * the strip, and plays them in turn. One function builds the targets, switched off; the other puts
 * the power systems, their HUD and key bindings on the player and adds a driver, which needs the
 * barrel from the first. The driver is a state machine: a phase presses a scripted key or asks the
 * pilot for a walk, and later ones check the result before going on. Events of the mine and
 * grenade systems call back into the driver, and success and failure end in the same walk back.
 */
#include "content/levels/harbour/demoScanner.h"

#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/color.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/lineRenderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/health/health.h"
#include "src/input/playerInputManager.h"
#include "src/powers/gravityBoots/gravityBootsSystem.h"
#include "src/powers/grenades/throwGrenadeSystem.h"
#include "src/powers/grenades/throwObjectTrayectorySystem.h"
#include "src/powers/mines/manualDetonationMineObject.h"
#include "src/powers/mines/manualDetonationMineSystem.h"
#include "src/powers/scanner/scanElementInfo.h"
#include "src/powers/scanner/scannerSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The mine is laid on a key of its own: M opens the map in every level.
constexpr KeyCode kLayMineKey = KeyCode::Z;

constexpr const char* kGroup = "Scanner Grounds";

// Where the pilot stands for each show, and what he looks at.
const Vector3 kScanSpot{-2, 0, -12};
// The barrel stands 1.4 m from here. A mine laid one metre ahead is therefore within 2.5 m of the
// barrel's centre whichever way he faces, inside the 3 m that blast() reaches.
const Vector3 kMineSpot{-2.5f, 0, -15};
const Vector3 kMineWatch{-2, 0, -10};
// Level with the middle of the wall, whose face is 6.5 m to the west, so the walk to it runs
// straight along z -14.
const Vector3 kBootsStart{-9, 0, -14};
const Vector3 kThrowSpot{0, 0, -27};
const Vector3 kGrenadeMark{0, 0, -39};
const Vector3 kBackOnStrip{2, 0, -2.5f};
// The boots' wall: its east face at x -15.5, six metres high.
const Vector3 kWallCentre{-16, 3, -14};
const Vector3 kWallSize{1, 6, 8};

struct BanditSpec {
    const char* name;
    Vector3 position;
    const char* info;
    float headMultiplier;
    bool headKills;
    float bodyMultiplier;
};
// releasedScan counts to two, the number of rows here, so that count has to follow a change of
// this table. The name also becomes the object's name, which aimAtBandit compares.
const BanditSpec kBandits[] = {
    {"Bandit Scout", {-9, 0, -24}, "Light armour; a head shot kills", 2, true, 1.5f},
    {"Bandit Gunner", {3, 0, -21}, "Heavy vest; the legs are soft", 2, false, 0.5f},
};

// The area's objects, off until the window opens: the strip's walks pass here in other windows.
std::vector<Ref<SceneObject>>& areaObjects() {
    // Filled by keep() during the build, switched on by the first phase or by play by hand, and
    // switched off by the last phase. The users test each reference, as an object may be gone by
    // then.
    static std::vector<Ref<SceneObject>> objects;
    return objects;
}

SceneObject& keep(SceneObject& o) {
    areaObjects().push_back(&o);
    o.setActive(false);
    return o;
}

// One of the visor's lines in the top left corner, right of the stamina, oxygen and fuel
// readings (whose column ends 166 units from the left edge) and clear of the sight's upper arm
// and of the menus' touch buttons to its right.
engine::Text& hudLine(SceneObject& canvas, const char* name, float y) {
    // Takes the shared corner number and then moves and widens it: x 180 leaves 14 units after the
    // readings' column, which ends at 166.
    engine::Text& text = hudCornerNumber(canvas, name, y);
    text.fontSize = 18;
    if (auto* rect = text.sceneObject().getComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {180, y};
        rect->sizeDelta = {420, 26};
    }
    return text;
}

// The public references are filled by playScannerArea. update() does nothing when the controller,
// the input manager or the scanner is missing, so the phases use these three without testing them
// again.
class ScannerArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<gravitySystem> gravity;
    Ref<scannerSystem> scanner;
    Ref<manualDetonationMineSystem> mines;
    Ref<gravityBootsSystem> boots;
    Ref<throwObjectTrayectorySystem> thrower;
    Ref<throwGrenadeSystem> grenades;
    Ref<engine::LineRenderer> preview;

    AreaSetOutByHand byHand;
    void update() override {
        progress.keep(phase);
        if (byHand.played([&] {
                for (auto& o : areaObjects())
                    if (o) o->setActive(true);
            }))
            return;
        const float now = levelTime();
        if (now < kScannerStart || phase == Phase::done || !motor || !router || !scanner) return;
        // Eight seconds are kept for the walk back. The comparison relies on leaving and done
        // being the last phases, so a show that is already ending is not given up a second time.
        if (now > kScannerEnd - 8 && phase < Phase::leaving) giveUp("out of time");
        if (previewOn) drawPreview();
        static constexpr PhaseStep steps[] = {
            &ScannerArea::starting,      &ScannerArea::toScan,
            &ScannerArea::visorOn,       &ScannerArea::aimAtBandit,
            &ScannerArea::holdingScan,   &ScannerArea::releasedScan,
            &ScannerArea::lookDown,      &ScannerArea::visorOff,
            &ScannerArea::toMine,        &ScannerArea::mineLaid,
            &ScannerArea::stepBack,      &ScannerArea::detonated,
            &ScannerArea::toWall,        &ScannerArea::bootsOn,
            &ScannerArea::walkingToWall, &ScannerArea::walkingUp,
            &ScannerArea::bootsOff,      &ScannerArea::toThrow,
            &ScannerArea::aimGrenade,    &ScannerArea::holdingGrenade,
            &ScannerArea::flying,        &ScannerArea::leaving,
            &ScannerArea::done};
        // The table must list the functions in the enum's order, 23 in both. One phase function
        // runs per update, so a phase entered from inside another one first runs on the next
        // update.
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)();
    }

    // Scene data's bindings, here as the area's own: a mine laid a step ahead, its blast, the
    // throw's start and confirm.
    void layMine() {
        // Runs when the mine system raises its place event. Half the box's 0.1 m height is added
        // so that it rests on the ground. setCurrentMine makes it the mine that the detonate key
        // sets off, and mineLaid looks for it there.
        SceneObject& mine = SceneObject::create("Hand Mine");
        mine.transform().setPosition(transform().position() + transform().forward() * 1.0f +
                                     Vector3(0, 0.05f, 0));
        giveBoxLook(mine, Vector3(0.35f, 0.1f, 0.35f));
        auto& charge = mine.addComponent<manualDetonationMineObject>();
        charge.eventToActivateMine.addListener([this, &mine] { blast(mine); });
        mines->setCurrentMine(&mine);
    }
    // The barrel starts with 100, so a hit leaves 40. blasted is set whether or not the barrel was
    // in reach, because detonated() waits for the explosion and reports the health separately. The
    // position is read before the mine is destroyed.
    void blast(SceneObject& mine) {
        const Vector3 at = mine.transform().position();
        if (SceneObject* target = barrel.get())
            if (Vector3::distance(target->transform().position(), at) < 3)
                if (auto* life = target->getComponent<health>())
                    life->takeConstantDamageWithoutShield(60);
        blasted = true;
        engine::Object::destroy(&mine);
    }
    void startGrenade() {
        // Tells update() to redraw the arc, and also tells holdingGrenade that the key press got
        // through to the throw system.
        previewOn = true;
        thrower->inputInstantiateObject();
        if (preview) preview->sceneObject().setActive(true);
    }
    // Aims once more so that the throw uses the present direction, and takes a reference to the
    // grenade while the thrower still has it in hand, since flying() follows it afterwards.
    void confirmGrenade() {
        thrower->calculateThrowDirection();
        grenade = thrower->getCurrentObjectToThrow();
        thrower->inputThrowObject();
        previewOn = false;
        if (preview) preview->sceneObject().setActive(false);
    }

    Ref<SceneObject> barrel;
    Ref<engine::Text> status;
    Ref<engine::Text> name;
    Ref<engine::Text> info;

  private:
    using PhaseStep = void (ScannerArea::*)();

    // The phases, one function each, in the order of Phase.
    void starting() {
        for (auto& o : areaObjects())
            if (o) o->setActive(true);
        walkTo("walk to the scan spot", kScanSpot);
        enter(Phase::toScan);
    }

    void toScan() {
        if (!arrived(kScanSpot)) return;
        tap(KeyCode::K);
        enter(Phase::visorOn);
    }

    // The scanner's state is looked at once release() answers false, so the tap begun in toScan is
    // over by then. Two seconds without a visor end the show.
    void visorOn() {
        if (release(KeyCode::K)) return;
        if (!scanner->isScannerActivated()) {
            if (levelTime() > since + 2) giveUp("the visor did not open");
            return;
        }
        note("the scan visor is on");
        bandit = 0;
        enter(Phase::aimAtBandit);
    }

    // Steers at a point 1.1 m up, between the weak spots at 0.6 and 1.65 m. K goes down once the
    // scanner reports this bandit, by name, as the object in view, and it stays down into
    // holdingScan.
    void aimAtBandit() {
        const BanditSpec& spec = kBandits[bandit];
        steerLookToward(*router, *motor->mainCameraTransform, spec.position + Vector3(0, 1.1f, 0));
        SceneObject* located = scanner->scannedObject.get();
        if (located && located->name() == spec.name && scanner->lookingObject) {
            note(std::string("marked ") + spec.name + markerText());
            keys().pressKey(KeyCode::K);
            enter(Phase::holdingScan);
        } else if (levelTime() > since + 6) {
            giveUp("the visor did not find the bandit");
        }
    }

    // Goes on steering so that the bandit stays in view while K is held. The element's own flag
    // and the HUD's status must both show the end of the scan, since the journal line quotes the
    // name and info from the HUD.
    void holdingScan() {
        const BanditSpec& spec = kBandits[bandit];
        steerLookToward(*router, *motor->mainCameraTransform, spec.position + Vector3(0, 1.1f, 0));
        SceneObject* located = scanner->scannedObject.get();
        auto* element = located ? located->getComponent<scanElementInfo>() : nullptr;
        if (element && element->isScanned() && status && status->text == "SCAN COMPLETED") {
            note(std::string("scanned ") + spec.name + ": " + name->text + ", \"" + info->text +
                 "\"");
            keys().releaseKey(KeyCode::K);
            enter(Phase::releasedScan);
        } else if (levelTime() > since + 5) {
            keys().releaseKey(KeyCode::K);
            giveUp("the scan did not complete");
        }
    }

    // Takes an update of its own, so K's release and its next press fall in different updates. The
    // index goes from 0 to 1 for the second bandit, then to 2, which ends the scans.
    void releasedScan() {
        if (++bandit < 2) {
            enter(Phase::aimAtBandit);
        } else {
            enter(Phase::lookDown);
        }
    }

    void lookDown() {
        // The ground a few steps ahead: nothing to scan there, so a tap closes the visor.
        if (steerLookToward(*router, *motor->mainCameraTransform, kScanSpot + Vector3(0, 0, -5)) ||
            levelTime() > since + 2) {
            releaseLook(*router);
            // With an object still in view a press of K would not simply close the visor, so no
            // key is tapped. The phase stays and looks again on the next update, until the view is
            // empty or the area's time runs out.
            if (!scanner->lookingObject) {
                tap(KeyCode::K);
                enter(Phase::visorOff);
            }
        }
    }

    void visorOff() {
        if (release(KeyCode::K)) return;
        note(scanner->isScannerActivated() ? "the scan visor stayed on" : "the scan visor is off");
        walkTo("walk to the mine spot", kMineSpot);
        enter(Phase::toMine);
    }

    void toMine() {
        if (!arrived(kMineSpot)) return;
        tap(kLayMineKey);
        enter(Phase::mineLaid);
    }

    void mineLaid() {
        if (release(kLayMineKey)) return;
        if (SceneObject* mine = mines->currentMine.get()) {
            const Vector3 at = mine->transform().position();
            note("laid a mine at (" + format("%.1f", at.x) + ", " + format("%.1f", at.z) +
                 ") beside the barrel");
            walkTo("step back from the mine", kMineWatch);
            enter(Phase::stepBack);
        } else {
            giveUp("no mine was laid");
        }
    }

    void stepBack() {
        if (!arrived(kMineWatch)) return;
        tap(KeyCode::Keypad0);
        enter(Phase::detonated);
    }

    void detonated() {
        if (release(KeyCode::Keypad0)) return;
        if (!blasted) {
            if (levelTime() > since + 3) giveUp("the mine did not go off");
            return;
        }
        note("the mine went off by hand: the barrel's health 100 -> " +
             format("%.0f", barrelHealth()));
        walkTo("walk to the boots' wall", kBootsStart);
        enter(Phase::toWall);
    }

    void toWall() {
        if (!arrived(kBootsStart)) return;
        tap(KeyCode::Keypad8);
        enter(Phase::bootsOn);
    }

    void bootsOn() {
        if (release(KeyCode::Keypad8)) return;
        note(boots->gravityBootsEnabled ? "gravity boots on" : "the boots did not switch");
        enter(Phase::walkingToWall);
    }

    // The gravity normal tells the outcome: it is (0, 1, 0) on level ground and (1, 0, 0) on the
    // wall's east face. An x above 0.9 puts it within 26 degrees of the face's normal, so the turn
    // is nearly complete.
    void walkingToWall() {
        // West, straight at the wall's face.
        stickToward(*router, *motor, transform().position(),
                    Vector3(kWallCentre.x, 0, kBootsStart.z));
        const Vector3 up = gravity->getCurrentNormal();
        if (up.x > 0.9f) {
            note("the boots turned his gravity onto the wall");
            enter(Phase::walkingUp);
        } else if (levelTime() > since + 8) {
            giveUp("the boots did not take the wall");
        }
    }

    // With his up pointing away from the wall, forward on the stick carries him up its face. The
    // 2.5 m asked for is well below the top at 6 m, so he is still on the face when the boots are
    // tapped off.
    void walkingUp() {
        router->manualMovementHorizontalInput = 0;
        router->manualMovementVerticalInput = 1;
        if (transform().position().y > 2.5f) {
            note("walked up the wall to " + format("%.1f", transform().position().y) +
                 " m, standing on its face");
            router->manualMovementVerticalInput = 0;
            tap(KeyCode::Keypad8);
            enter(Phase::bootsOff);
        } else if (levelTime() > since + 8) {
            giveUp("he did not get up the wall");
        }
    }

    // Being grounded is not enough, as he can also stand on the wall's face. A normal within 8
    // degrees of straight up and a height under 0.3 m tell the floor from the wall.
    void bootsOff() {
        if (release(KeyCode::Keypad8)) return;
        if (motor->isPlayerOnGround() && gravity->getCurrentNormal().y > 0.99f &&
            transform().position().y < 0.3f) {
            note("boots off: his gravity turned back and he is on the ground");
            walkTo("walk to the throw spot", kThrowSpot);
            enter(Phase::toThrow);
        } else if (levelTime() > since + 6) {
            giveUp("he did not come down from the wall");
        }
    }

    void toThrow() {
        if (!arrived(kThrowSpot)) return;
        enter(Phase::aimGrenade);
    }

    // After 3 s the throw goes ahead from whatever direction the look has reached. The key is
    // pressed and left down, which keeps the arc on show until holdingGrenade lets it go.
    void aimGrenade() {
        if (steerLookToward(*router, *motor->mainCameraTransform, kGrenadeMark) ||
            levelTime() > since + 3) {
            releaseLook(*router);
            keys().pressKey(KeyCode::Keypad9);
            enter(Phase::holdingGrenade);
        }
    }

    // The key is held for 1.5 s while update() redraws the arc. The end point is read before the
    // key goes up, because the release is what leads to confirmGrenade and the throw.
    void holdingGrenade() {
        if (levelTime() < since + 1.5f) return;
        if (!previewOn) {
            keys().releaseKey(KeyCode::Keypad9);
            giveUp("the grenade throw did not start");
            return;
        }
        previewEnd = thrower->getCurrentTargetPosition();
        note("the preview's arc ends at (" + format("%.1f", previewEnd.x) + ", " +
             format("%.1f", previewEnd.z) + "), " +
             format("%.1f", Vector3::distance(previewEnd, kGrenadeMark)) + " m from the mark");
        keys().releaseKey(KeyCode::Keypad9);
        enter(Phase::flying);
    }

    // confirmGrenade fills the reference after the key's release has been handled, so an empty one
    // is accepted for a second before the show is given up.
    void flying() {
        SceneObject* thrown = grenade.get();
        if (!thrown) {
            if (levelTime() > since + 1) giveUp("no grenade was thrown");
            return;
        }
        const Rigidbody* body = thrown->getComponent<Rigidbody>();
        const Vector3 at = thrown->transform().position();
        // On the ground: the sphere's centre within its radius (0.08 m) of it.
        if (at.y < 0.1f && levelTime() > since + 0.3f) {
            const float miss = std::hypot(at.x - previewEnd.x, at.z - previewEnd.z);
            note("the grenade landed at (" + format("%.1f", at.x) + ", " + format("%.1f", at.z) +
                 "), " + format("%.1f", miss) + " m from the preview's end");
            (void)body;
            engine::Object::destroy(thrown);
            finish();
        } else if (levelTime() > since + 4) {
            giveUp("the grenade did not land");
        }
    }

    void leaving() {
        if (!arrived(kBackOnStrip)) return;
        for (auto& o : areaObjects())
            if (o) o->setActive(false);
        note("back on the strip");
        enter(Phase::done);
    }

    void done() {}

    // The order matters twice: the number is the index into update()'s table, and a phase below
    // leaving can still run out of time.
    enum class Phase {
        starting,
        toScan,
        visorOn,
        aimAtBandit,
        holdingScan,
        releasedScan,
        lookDown,
        visorOff,
        toMine,
        mineLaid,
        stepBack,
        detonated,
        toWall,
        bootsOn,
        walkingToWall,
        walkingUp,
        bootsOff,
        toThrow,
        aimGrenade,
        holdingGrenade,
        flying,
        leaving,
        done
    };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoScanner"};
    float since = 0;
    int bandit = 0;
    bool blasted = false;
    bool previewOn = false;
    Vector3 previewEnd;
    Ref<SceneObject> grenade;
    HeldKey held;

    static engine::ScriptedInput& keys() { return AreaDriver::hands(); }
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "scanner: " + what);
    }
    // The step is stamped with the present time, so it is due at once. With no pilot nothing is
    // added, and the phase waits for the player to get there some other way or for the time to run
    // out.
    void walkTo(const char* what, Vector3 point) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, point, true, 0.4f)});
    }
    // Height is left out of the distance. The stick must be centred too, so that the next phase
    // does not begin while he is still being walked through the circle.
    bool arrived(Vector3 point) const {
        Vector3 at = transform().position();
        at.y = point.y = 0;
        return Vector3::distance(at, point) < 0.6f && router->manualMovementHorizontalInput == 0 &&
               router->manualMovementVerticalInput == 0;
    }
    void tap(KeyCode key) { held.tap(key); }
    bool release(KeyCode key) { return held.release(key); }
    float barrelHealth() const {
        const SceneObject* target = barrel.get();
        const health* life = target ? target->getComponent<health>() : nullptr;
        return life ? life->healthAmount : 0;
    }
    // Two markers reading A and B give ", weak spots A B". With no marker in use the result is
    // empty and the note ends with the bandit's name.
    std::string markerText() const {
        std::string text;
        for (const auto& marker : scanner->healtWeakSpotList)
            if (marker.used && marker.healthSpot)
                text += (text.empty() ? ", weak spots " : " ") + marker.healthSpot->text;
        return text;
    }
    // Follows the throw as it would go now, drawn as 16 straight pieces between 17 points. With 12
    // m to the target the flight is 12 / 20 = 0.6 s and the points are 0.0375 s apart. The local
    // held is the object in hand and hides the member of the same name.
    void drawPreview() {
        thrower->calculateThrowDirection();
        SceneObject* held = thrower->getCurrentObjectToThrow();
        engine::LineRenderer* line = preview.get();
        if (!held || !line) return;
        const Vector3 origin = held->transform().position();
        const Vector3 target = thrower->getCurrentTargetPosition();
        const Vector3 velocity = thrower->getParableSpeed(origin, target);
        const float flight = Vector3::distance(origin, target) / 20;
        constexpr int points = 16;
        line->setPositionCount(points + 1);
        for (int i = 0; i <= points; ++i)
            line->setPosition(i, throwObjectTrayectorySystem::getTrajectoryPoint(
                                     origin, velocity, flight * static_cast<float>(i) / points));
    }
    // Undoes what a phase may have left on: look, stick, keys, boots and visor. K and Keypad9 are
    // released by name because aimAtBandit and aimGrenade press them directly and not through
    // held.
    void giveUp(const char* why) {
        note(std::string("gave up: ") + why);
        releaseLook(*router);
        router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
        held.releaseAny();
        for (KeyCode key : {KeyCode::K, KeyCode::Keypad9}) keys().releaseKey(key);
        if (boots && boots->gravityBootsEnabled) boots->setGravityBootsEnabledState(false);
        if (scanner->isScannerActivated()) scanner->disableScanner();
        previewOn = false;
        finish();
    }
    void finish() {
        walkTo("walk back to the strip", kBackOnStrip);
        enter(Phase::leaving);
    }
};

Ref<ScannerArea>& area() {
    static Ref<ScannerArea> a;
    return a;
}

// Carries the barrel from buildScannerArea to playScannerArea, so the build has to run first.
// Without it the driver's barrel is empty, the blast hurts nothing and the reported health is 0.
Ref<SceneObject>& barrelObject() {
    static Ref<SceneObject> b;
    return b;
}

}  // namespace

void buildScannerArea(std::vector<std::string>& journal) {
    areaObjects().clear();
    for (const BanditSpec& spec : kBandits) {
        SceneObject& bandit =
            keep(box(spec.name, spec.position + Vector3(0, 0.9f, 0), Vector3(0.7f, 1.8f, 0.45f)));
        auto& life = bandit.addComponent<health>();
        life.impactDecalIndex = -1;
        life.healthAmount = life.maxHealthAmount = 100;
        SceneObject& head = SceneObject::create("Head", &bandit.transform());
        // Offsets count from the box's centre at 0.9 m, so the head spot is 1.65 m above the
        // ground and the body spot below is at 0.6 m.
        head.transform().setLocalPosition(Vector3(0, 0.75f, 0));
        SceneObject& low = SceneObject::create("Body", &bandit.transform());
        low.transform().setLocalPosition(Vector3(0, -0.3f, 0));
        life.addWeakSpot(&head.transform(), "Head", spec.headMultiplier, spec.headKills, 10);
        life.addWeakSpot(&low.transform(), "Body", spec.bodyMultiplier, false, 7);
        auto& element = bandit.addComponent<scanElementInfo>();
        element.dataObject.name = spec.name;
        element.dataObject.info = spec.info;
        element.dataGameObject = &bandit;
    }
    SceneObject& barrel =
        keep(box("Mine Barrel", Vector3(-3.5f, 0.5f, -16), Vector3(0.8f, 1, 0.8f)));
    auto& barrelLife = barrel.addComponent<health>();
    barrelLife.impactDecalIndex = -1;
    barrelLife.healthAmount = barrelLife.maxHealthAmount = 100;
    barrelObject() = &barrel;
    keep(box("Boots Wall", kWallCentre, kWallSize));
    SceneObject& mark = SceneObject::create("Grenade Mark");
    mark.transform().setPosition(kGrenadeMark + Vector3(0, 0.01f, 0));
    giveBoxLook(mark, Vector3(1.2f, 0.02f, 1.2f));
    keep(mark);
    journal.push_back("scanner: two bandits, a barrel, a wall and a mark south of the strip");
}

// The components looked up here must already be on the player. The test stands before the first
// object is made, so a missing one leaves the player as he was, without a half-built set of
// powers.
void playScannerArea(LevelPlayer& level) {
    SceneObject& player = level.object;
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* router = player.getComponent<playerInputManager>();
    auto* motor = player.getComponent<playerController>();
    auto* gravity = player.getComponent<gravitySystem>();
    playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;
    if (!registry || !router || !motor || !gravity || !camera) return;

    // The visor's HUD: status, name and text lines, the icon that follows the element and
    // the weak-spot markers.
    SceneObject& canvas = SceneObject::create("Scanner Canvas");
    canvas.addComponent<engine::RectTransform>();
    // Under the touch controls: the icon that follows the scanned element must not hide a
    // button it passes over.
    canvas.addComponent<engine::Canvas>().sortingOrder = kTouchControlsSortingOrder - 1;
    // In canvas units, as the rest of the HUD, so its lines keep their place beside the
    // readings on any screen.
    scaleWithScreen(canvas);
    SceneObject& hud = SceneObject::create("Scanner HUD", &canvas.transform());
    auto& hudRect = hud.addComponent<engine::RectTransform>();
    // Anchored to all four sides with no extra size, the HUD fills the canvas, so the lines'
    // offsets count from the canvas's own corner.
    hudRect.anchorMin = {0, 0};
    hudRect.anchorMax = {1, 1};
    hudRect.sizeDelta = {0, 0};
    engine::Text& status = hudLine(hud, "Scan Status", -150);
    engine::Text& name = hudLine(hud, "Scanned Name", -176);
    engine::Text& info = hudLine(hud, "Scanned Info", -202);
    SceneObject& icon = SceneObject::create("Scan Icon", &canvas.transform());
    auto& iconRect = icon.addComponent<engine::RectTransform>();
    iconRect.sizeDelta = {28, 28};
    icon.addComponent<engine::Image>().color = Color(0.2f, 1, 0.4f, 0.6f);
    icon.setActive(false);
    SceneObject& spots = SceneObject::create("Weak Spots", &canvas.transform());
    spots.addComponent<engine::RectTransform>();
    SceneObject& markerTemplate = SceneObject::createTemplate("Weak Spot Marker");
    markerTemplate.addComponent<engine::RectTransform>().sizeDelta = {60, 22};
    markerTemplate.addComponent<engine::Text>().fontSize = 16;

    auto& scanner = player.addComponent<scannerSystem>();
    scanner.scannerSystemEnabled = true;
    // The bandits stand 13.9 m and 10.3 m from the scan spot, which leaves room for the camera's
    // distance behind him.
    scanner.scanDistance = 25;
    scanner.layer = kPlayerShotLayers;  // characters are scanned too
    scanner.ignoreChangeToFirstPersonEnabled = true;
    scanner.scanSpeed = 1.5f;
    scanner.scaneIconMovementSpeed = 4000;
    scanner.useWeakSpotScanner = true;
    scanner.scannerHUD = &hud;
    scanner.scanIcon = &icon;
    scanner.scanIconRect = &iconRect;
    scanner.healthInfoParent = &spots.transform();
    scanner.healthElement = &markerTemplate;
    scanner.objectName = &name;
    scanner.objectInfo = &info;
    scanner.scanStatus = &status;
    scanner.mainPlayerCamera = camera;
    scanner.playerControllerManager = motor;
    // The camera tells the scanner of its zoom and keeps its view while scanning; clearing the
    // character's states puts the scanner away.
    camera->scannerManager = &scanner;
    if (playerStatesManager* states = registry->getPlayerStatesManager())
        states->scannerManager = &scanner;
    SceneObject& bar = SceneObject::create("Scan Progress", &hud.transform());
    bar.addComponent<engine::RectTransform>();
    scanner.slider = &bar.addComponent<engine::Slider>();

    auto& mines = player.addComponent<manualDetonationMineSystem>();
    mines.minDelayToActivateMine = 1;
    auto& boots = player.addComponent<gravityBootsSystem>();
    boots.layer = motor->layer;
    boots.mainPlayerController = motor;
    boots.mainGravitySystem = gravity;
    boots.playerTransform = &player.transform();

    SceneObject& grenade = SceneObject::createTemplate("Hand Grenade");
    // flying() takes a centre below 0.1 m as landed, so that limit has to stay above this radius.
    grenade.addComponent<engine::SphereCollider>(0.08f);
    grenade.addComponent<engine::Rigidbody>().setMass(0.4f);
    giveBoxLook(grenade, Vector3(0.14f, 0.14f, 0.14f));
    SceneObject& hand = SceneObject::create("Grenade Hand", &player.transform());
    hand.transform().setLocalPosition(Vector3(0.3f, 1.5f, 0.3f));
    auto& thrower = player.addComponent<throwObjectTrayectorySystem>();
    thrower.objectToThrow = &grenade;
    thrower.throwPosition = &hand.transform();
    thrower.mainCameraTransform = motor->mainCameraTransform;
    thrower.mainPlayerCamera = camera;
    thrower.playerControllerGameObject = &player;
    thrower.playerCameraGameObject = &camera->sceneObject();
    thrower.playerCollider = player.getComponent<engine::Collider>();
    thrower.layerToCheckThrowObject = motor->layer;
    thrower.targetPositionTransform = &hand.transform();
    auto& grenades = player.addComponent<throwGrenadeSystem>();
    // The harbour's player carries no grenades in his inventory: the throw needs none here.
    grenades.checkInventoryInfo = false;
    SceneObject& line = SceneObject::create("Grenade Preview");
    auto& arc = line.addComponent<engine::LineRenderer>();
    arc.startWidth = arc.endWidth = 0.05f;
    arc.startColor = arc.endColor = Color(1, 0.85f, 0.2f, 1);
    line.setActive(false);

    using press = inputManager::buttonType;
    // The number in each action is the place of its key in the first list. "Grenade Start" and
    // "Grenade Confirm" both have 4, so Keypad9 going down starts the throw and going up confirms
    // it. A key inserted in the middle shifts the numbers after it.
    addLevelKeyGroup(*router, kGroup,
                     {{"Scan", KeyCode::K},
                      {"Lay Mine", kLayMineKey},
                      {"Detonate Mine", KeyCode::Keypad0},
                      {"Gravity Boots", KeyCode::Keypad8},
                      {"Grenade", KeyCode::Keypad9}},
                     {{"Scan Held", 0, press::getKeyDown},
                      {"Scan Released", 0, press::getKeyUp},
                      {"Lay Mine", 1, press::getKeyDown},
                      {"Detonate Mine", 2, press::getKeyDown},
                      {"Gravity Boots", 3, press::getKeyDown},
                      {"Grenade Start", 4, press::getKeyDown},
                      {"Grenade Confirm", 4, press::getKeyUp}});
    // Handlers are bound by text: the action's name must be the one in the list above, and the
    // last argument names the method to call.
    router->bindInputHandler(kGroup, "Scan Held", scanner, "inputHoldScanner");
    router->bindInputHandler(kGroup, "Scan Released", scanner, "inputReleaseScanner");
    router->bindInputHandler(kGroup, "Lay Mine", mines, "placeNewMine");
    router->bindInputHandler(kGroup, "Detonate Mine", mines, "activateCurrentMine");
    router->bindInputHandler(kGroup, "Gravity Boots", boots, "toggleGravityBootsEnabledState");
    // These reach the driver in two hops: the throw system raises its start and confirm events,
    // and the listeners added below call startGrenade and confirmGrenade.
    router->bindInputHandler(kGroup, "Grenade Start", grenades, "inputStartThrowGrenade");
    router->bindInputHandler(kGroup, "Grenade Confirm", grenades, "inputConfirmThrowGrenade");

    auto& driver = player.addComponent<ScannerArea>();
    driver.journal = &level.journal;
    driver.pilot = &level.pilot;
    driver.motor = motor;
    driver.router = router;
    driver.gravity = gravity;
    driver.scanner = &scanner;
    driver.mines = &mines;
    driver.boots = &boots;
    driver.thrower = &thrower;
    driver.grenades = &grenades;
    driver.preview = &arc;
    driver.barrel = barrelObject();
    driver.status = &status;
    driver.name = &name;
    driver.info = &info;
    // The listener keeps a reference that it tests before use, so an event raised when the driver
    // is gone does nothing. The two grenade listeners below work the same way.
    mines.eventToPlaceNewMine.addListener([d = Ref<ScannerArea>(&driver)] {
        if (d) d->layMine();
    });
    grenades.eventOnStartThrowGrenade.addListener([d = Ref<ScannerArea>(&driver)] {
        if (d) d->startGrenade();
    });
    grenades.eventOnConfirmThrowGrenade.addListener([d = Ref<ScannerArea>(&driver)] {
        if (d) d->confirmGrenade();
    });
    area() = &driver;
}

}  // namespace content
