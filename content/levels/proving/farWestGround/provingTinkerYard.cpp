/*
 * Builds a lane of small devices, lamps, pads, a bar, a door, a cart and more, and walks the pilot
 * past them so that each is used once or twice. The set-out functions wire a switch, pad or zone
 * to the components it drives, register what a save keeps, and leave references in one static
 * record. The station reads that record, so the build function has to run before the play
 * function. During the play two things go on side by side: the queued actions walk, press and
 * note, while the watch compares each object's state with the last one seen and writes a line when
 * it changes.
 */
#include "content/levels/proving/farWestGround/provingTinkerYard.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/levels/proving/farWestGround/provingFarWestGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/usableObject.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/animation/animation.h"
#include "engine/animation/animationClip.h"
#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/animationCurve.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "src/core/audio/AudioElementHolder.h"
#include "src/core/behaviours/detection/simpleActionButton.h"
#include "src/core/behaviours/lifetime/fadeObject.h"
#include "src/core/behaviours/motion/followObjectPositionSystem.h"
#include "src/core/behaviours/motion/setObjectScaleSystem.h"
#include "src/core/behaviours/motion/simpleMoveObjectSystem.h"
#include "src/core/behaviours/sound/playSoundOnCollision.h"
#include "src/core/behaviours/sound/playSoundOnTriggerEnter.h"
#include "src/core/behaviours/sound/simpleAudioPlay.h"
#include "src/core/behaviours/visual/simpleLamp.h"
#include "src/core/events/eventInfoSystem.h"
#include "src/core/events/randomEventSystem.h"
#include "src/core/physics/rotateObjectSmoothlySystem.h"
#include "src/core/physics/rotateObjects.h"
#include "src/devices/doors/simpleSwitch.h"
#include "src/devices/platforms/moveObject.h"
#include "src/devices/props/deviceToActive.h"
#include "src/devices/props/simpleObject.h"
#include "src/mobile/scene/PlayDoorAnimation.h"
#include "src/mobile/scene/RotateMe.h"
#include "src/mobile/scene/WaypointMovement.h"
#include "src/mobile/scene/sequences/ActivatePrefab.h"
#include "src/mobile/scene/sequences/DelayedTrigger.h"
#include "src/mobile/scene/triggers/ActivateEventTrigger.h"
#include "src/mobile/scene/triggers/DeactivateObjectsOnEnable.h"
#include "src/mobile/scene/triggers/MultiTagTriggerSwitch.h"
#include "src/mobile/scene/triggers/ToggleObject.h"
#include "src/mobile/scene/triggers/TriggerActivateAndDestroy.h"
#include "src/mobile/scene/triggers/TriggerSwitchObjects.h"
#include "src/mobile/shell/Orbit.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// The tag the yard's zones answer: the player's.
constexpr const char* kPlayerTag = "Player";

// The lane runs west along z 15 from the gate; the north row's stands are at z 16.2, the south
// row's at z 13.8, each device's post behind its stand.
constexpr float kLane = 15, kNorthStand = 16.2f, kSouthStand = 13.8f;
// Both rows mirror each other about the lane: the stands lie 1.2 to either side of z 15 and the
// posts 2.5, so a stand is always 1.3 from its post.
constexpr float kNorthPost = 17.5f, kSouthPost = 12.5f;
const Vector3 kPastTheRack(-172, 0, 8), kBeforeTheGate(-176, 0, kLane);
const Vector3 kGate(-178, 0, kLane), kInsideTheGate(-179.2f, 0, kLane);
// The pads leave the ground's open spot inside the gate (x -180) clear.
const Vector3 kBeaconPad(-181.5f, 0, kLane), kBetweenThePads(-182.8f, 0, kLane);
// The pads are 1.2 wide, so the beacon's spans x -182.1 to -180.9 and this one -184.6 to -183.4.
// The spot between them at -182.8 is clear of both by 0.6 or more, which lets the beacon's exit
// happen before the flare's entry.
const Vector3 kFlarePad(-184, 0, kLane);
// The north row, east to west.
constexpr float kLampX = -186, kFanX = -188.5f, kBarSwitchX = -191, kDoorSwitchX = -194.5f;
// The bar across the lane and the door beyond it.
constexpr float kBarX = -192.3f, kDoorX = -196.5f;
// The pilot is sent here twice: first while the bar is up, which stops him short, and later
// through the open door.
const Vector3 kBeyondTheDoor(-198, 0, kLane);
// The south row, west to east, met on the way back.
constexpr float kCartSwitchX = -195.5f, kBalloonX = -193.5f, kGhostX = -191, kDiceX = -188.5f,
                kHatchX = -186;
// The show button stands east of the hatch; the crate that clanks lies east of it, on the way out.
constexpr float kShowX = -184;
// The crate is 0.6 wide, so it spans z 13.85 to 14.45 while the pilot walks along z 13.8. The line
// itself misses it by 0.05, and it is the player's own width that catches the crate and shoves it.
const Vector3 kClankCrate(-182.6f, 0.3f, 14.15f), kPastTheCrate(-180.6f, 0, kSouthStand);
const Vector3 kYardCorner(-178, 0, 12);
// The cart's track, along the yard's north edge.
const Vector3 kTrack[] = {Vector3(-179, 0.35f, 19), Vector3(-188, 0.35f, 19),
                          Vector3(-197, 0.35f, 19)};

// What the station needs to find again, held as references that can become empty: the ghost crate,
// for one, is destroyed during the play. The arrays of lamps keep the order in which they are set
// out, and diceLit relies on that order for its colour names.
struct YardParts {
    Ref<SceneObject> closedSign, openSign, tapes, welcomeLight, gate;
    Ref<SceneObject> beacon, flare, flarePad;
    Ref<SceneObject> lampLight, moth;
    Ref<rotateObjects> fan;
    Ref<SceneObject> vane;
    Ref<SceneObject> bar;
    Ref<SceneObject> doorSwing;
    Ref<SceneObject> cart;
    Ref<WaypointMovement> cartMover;
    Ref<SceneObject> balloon;
    Ref<SceneObject> ghost;
    Ref<SceneObject> diceLamps[3];
    Ref<SceneObject> hatchLid;
    Ref<SceneObject> radio, buoy, clankCrate;
    Ref<SceneObject> lantern, cartFlag, signArm, pumpRod, showLamps[3];
    Ref<deviceToActive> windlass;
    Ref<simpleObject> pump;
};
YardParts& yardParts() {
    // One record for the whole run, always at the same address. The watchers keep a reference to
    // it, and the build empties it by assignment, which leaves that reference valid.
    static YardParts parts;
    return parts;
}

// An empty reference counts as off, and so does an object whose parent is switched off.
bool on(const Ref<SceneObject>& object) {
    return object && object->activeInHierarchy();
}

// False for an empty reference and for an object without an audio source, so a watcher can ask
// before anything has played.
bool sounding(const Ref<SceneObject>& object) {
    auto* source = object ? object->getComponent<engine::AudioSource>() : nullptr;
    return source && source->isPlaying();
}

// A tone of `hertz`, `seconds` long, fading out (`ring`: how slowly).
engine::AudioClip* tone(const std::string& name, float hertz, float seconds, float ring) {
    const int rate = 22050;
    // One sample for each step of time: the gate's chime of 1.2 s takes 26460 samples.
    std::vector<float> data(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < data.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // A sine with a peak of 0.3 under a falling exponential. After `ring` seconds the loudness
        // is down to about 37 %: the chime, with a ring of 0.4 over 1.2 s, ends at exp(-3), about
        // 5 %, so its end is hardly heard. The ring has to be above zero, as it divides.
        data[i] = 0.3f * std::sin(6.2831853f * hertz * t) * std::exp(-t / ring);
    }
    return engine::AudioClip::create(name, data, 1, rate);
}

// The radio's tune: four notes over and over.
engine::AudioClip* tune() {
    const int rate = 22050;
    // Even numbers of hertz fit whole cycles into half a second: 392 gives 196 and 494 gives 247.
    // So the wave passes through zero at every change of note and where the loop closes, and no
    // click is heard.
    const float notes[] = {392, 440, 494, 440};
    std::vector<float> data(static_cast<std::size_t>(2 * rate));
    for (std::size_t i = 0; i < data.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // Splits the 44100 samples into four runs of 11025, half a second each: sample 11024 still
        // gives note 0, sample 11025 gives note 1.
        const float hertz = notes[(i * 4 / data.size()) % 4];
        data[i] = 0.2f * std::sin(6.2831853f * hertz * t);
    }
    return engine::AudioClip::create("Yard Radio Tune", data, 1, rate);
}

// A source that stays silent until a component plays it. The clip may be null, as for the gate,
// the lamp and the clank crate, where the sound is held by the component that plays it.
engine::AudioSource& quietSource(SceneObject& object, engine::AudioClip* clip) {
    auto& source = object.addComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.setClip(clip);
    return source;
}

// A look without a collider: what the player sees but walks through.
SceneObject& look(const char* name, Vector3 at, Vector3 size, Color colour,
                  engine::Transform* parent = nullptr) {
    SceneObject& o = SceneObject::create(name, parent);
    // Set after the parent is given, and in world space, so `at` is a place in the level even for
    // a child of a moved object.
    o.transform().setPosition(at);
    giveBoxLook(o, size);
    giveColourLook(o, colour, name);
    return o;
}

// A post with a button on it, on the north or south row at `x`: the use key presses it.
simpleSwitch& yardButton(const char* name, float x, bool north, const char* action) {
    // The device's zone sits between post and stand, pulled 0.3 toward the lane: on the north row
    // its centre is at z 16.85 - 0.3 = 16.55 and it reaches from 15.85 to 17.25, which takes in
    // the stand at 16.2. The south row is the mirror image, from 12.75 to 14.15.
    const float post = north ? kNorthPost : kSouthPost;
    const float stand = north ? kNorthStand : kSouthStand;
    provingBlock((std::string(name) + " Post").c_str(), Vector3(x, 0.6f, post),
                 Vector3(0.3f, 1.2f, 0.3f), Color(0.35f, 0.33f, 0.3f, 1));
    look((std::string(name) + " Cap").c_str(), Vector3(x, 1.25f, post), Vector3(0.22f, 0.1f, 0.22f),
         Color(0.85f, 0.2f, 0.15f, 1));
    SceneObject& device =
        usableObject(name, Vector3(x, 1, (post + stand) * 0.5f + (north ? -0.3f : 0.3f)),
                     Vector3(1.4f, 2, 1.4f), action);
    // Handed back to the caller, which hangs its own listeners on the press. One button may drive
    // several things: the door's also turns the signpost, and the balloon's also starts the pump.
    auto& press = device.addComponent<simpleSwitch>();
    press.buttonUsesAnimation = false;
    press.useSingleSwitch = true;
    return press;
}

// Keeps whether `object`, set out switched on, has been switched off.
void keepSwitchedOff(SceneObject& object, const std::string& name) {
    // The closures hold a reference instead of the object itself, so they can tell when it is
    // gone.
    const Ref<SceneObject> held(&object);
    makeLevelObjectPersistent(object, name,
                              {yesNoStat(
                                  "Switched Off", [held] { return held && !held->activeSelf(); },
                                  [held](bool off) {
                                      // Works both ways, unlike stats that act on true alone: a
                                      // saved "off" switches the object off, a saved "not off"
                                      // switches it on.
                                      if (held) held->setActive(!off);
                                  })});
}

// ---- what the player walks through ----

void setOutGate() {
    YardParts& parts = yardParts();
    const Color wood(0.45f, 0.33f, 0.22f, 1);
    provingBlock("Yard Gate South Post", Vector3(kGate.x, 1.2f, kLane - 1.4f),
                 Vector3(0.3f, 2.4f, 0.3f), wood);
    provingBlock("Yard Gate North Post", Vector3(kGate.x, 1.2f, kLane + 1.4f),
                 Vector3(0.3f, 2.4f, 0.3f), wood);
    look("Yard Gate Lintel", Vector3(kGate.x, 2.5f, kLane), Vector3(0.3f, 0.2f, 3.1f), wood);

    // Hangs at the very spot of the Open sign made below, so the two must not be lit together; the
    // gate's zone swaps them with equal delays.
    SceneObject& closed = look("Yard Closed Sign", Vector3(kGate.x, 2.9f, kLane),
                               Vector3(0.1f, 0.4f, 1.2f), Color(0.85f, 0.15f, 0.1f, 1));
    keepSwitchedOff(closed, "closed sign");
    // The entry's tapes: looks across the gate at knee and waist height.
    SceneObject& tapes = SceneObject::create("Yard Entry Tapes");
    // Both tapes are children of one object, so switching that object off takes down the pair, and
    // the save needs one entry for them.
    for (float y : {0.6f, 1.0f})
        look("Yard Entry Tape", Vector3(kGate.x - 0.3f, y, kLane), Vector3(0.04f, 0.06f, 2.5f),
             Color(0.95f, 0.8f, 0.1f, 1), &tapes.transform());
    keepSwitchedOff(tapes, "entry tapes");
    SceneObject& welcome = look("Yard Welcome Light", Vector3(kGate.x - 0.8f, 2.4f, kLane + 1.9f),
                                Vector3(0.3f, 0.3f, 0.3f), Color(1, 0.95f, 0.6f, 1));
    provingBlock("Yard Welcome Light Post", Vector3(kGate.x - 0.8f, 1.1f, kLane + 1.9f),
                 Vector3(0.15f, 2.2f, 0.15f), wood);
    // Dark until the Open sign's activation event switches it on.
    welcome.setActive(false);
    makeSwitchedOnPersistent(welcome, "welcome light");

    // The Open sign, switched off until the gate lights it: as it lights, it takes the tapes
    // down and lights the welcome lamp.
    SceneObject& open = look("Yard Open Sign", Vector3(kGate.x, 2.9f, kLane),
                             Vector3(0.1f, 0.4f, 1.2f), Color(0.2f, 0.8f, 0.3f, 1));
    // Switched off before the components below are added, because they act when the sign comes on:
    // on a lit sign they could take down the tapes during the set-out.
    open.setActive(false);
    open.addComponent<DeactivateObjectsOnEnable>().objectsToDeactivate = {&tapes};
    // The listener carries its argument with it, so the event calls setActive(true) on the lamp.
    open.addComponent<ActivateEventTrigger>().onActivated.addPersistentListener(
        welcome, &SceneObject::setActive, true);
    makeSwitchedOnPersistent(open, "open sign");
    // A lantern on the gate's south post lights a while after the Open sign does.
    SceneObject& lantern = look("Yard Lantern", Vector3(kGate.x, 2.55f, kLane - 1.4f),
                                Vector3(0.25f, 0.3f, 0.25f), Color(1, 0.7f, 0.3f, 1));
    lantern.setActive(false);
    makeSwitchedOnPersistent(lantern, "lantern");
    // Counts from the sign's lighting, which itself comes 0.5 s after the player enters the zone,
    // so the lantern follows about 2 s after the entry.
    auto& later = open.addComponent<ActivatePrefab>();
    later.prefabToActivate = &lantern;
    later.activationTime = 1.5f;
    parts.lantern = &lantern;

    // The gate's zone: the player walking in swaps the signs, and chimes.
    SceneObject& gate = provingZone("Yard Gate", kGate + Vector3(0, 1, 0), Vector3(1, 2, 2.4f));
    // Both delays are 0.5 s, so the Closed sign goes out as the Open sign lights. With unequal
    // ones the two would overlap or the gate would stand without a sign for a moment.
    auto& swap = gate.addComponent<TriggerSwitchObjects>();
    swap.objectToDeactivateOnEnter = &closed;
    swap.deactivationDelayOnEnter = 0.5f;
    swap.objectToActivateOnEnter = &open;
    swap.activationDelayOnEnter = 0.5f;
    // Leaving sets nothing.
    auto& chime = gate.addComponent<playSoundOnTriggerEnter>();
    chime.tagListToCheck = {kPlayerTag};
    chime.soundToPlay = tone("Yard Gate Chime", 880, 1.2f, 0.4f);
    // The source has no clip of its own, the chime being given as soundToPlay. It sits on the gate
    // object because the watcher asks that object whether it sounds.
    chime.mainAudioSource = &quietSource(gate, nullptr);
    parts.closedSign = &closed;
    parts.openSign = &open;
    parts.tapes = &tapes;
    parts.welcomeLight = &welcome;
    parts.gate = &gate;
}

void setOutPads() {
    YardParts& parts = yardParts();
    const Color post(0.3f, 0.3f, 0.34f, 1);
    // The beacon pad: the beacon lights half a second after the player steps on, and goes out
    // a second after he steps off.
    SceneObject& beacon = look("Yard Beacon", Vector3(kBeaconPad.x, 2.3f, kLane + 1.9f),
                               Vector3(0.35f, 0.35f, 0.35f), Color(0.2f, 0.5f, 1, 1));
    provingBlock("Yard Beacon Post", Vector3(kBeaconPad.x, 1.05f, kLane + 1.9f),
                 Vector3(0.15f, 2.1f, 0.15f), post);
    beacon.setActive(false);
    SceneObject& pad =
        provingZone("Yard Beacon Pad", kBeaconPad + Vector3(0, 0.5f, 0), Vector3(1.2f, 1, 1.2f));
    // A child of the pad, so the plate you see is switched on and off with the zone that works.
    look("Yard Beacon Pad Plate", kBeaconPad + Vector3(0, 0.02f, 0), Vector3(1.2f, 0.04f, 1.2f),
         Color(0.2f, 0.35f, 0.7f, 1), &pad.transform());
    // The same beacon is lit on entry and put out on exit. The pilot stands on the pad for 1.2 s,
    // longer than the 0.5 s before lighting, and then waits 1.5 s beside it, longer than the 1 s
    // before it goes dark, so both changes reach the journal.
    auto& beaconSwitch = pad.addComponent<MultiTagTriggerSwitch>();
    beaconSwitch.targetTags = {kPlayerTag};
    beaconSwitch.objectToActivateOnEnter = &beacon;
    beaconSwitch.activationDelayOnEnter = 0.5f;
    beaconSwitch.objectToDeactivateOnExit = &beacon;
    beaconSwitch.deactivationDelayOnExit = 1;

    // The flare pad: it burns a flare for two seconds, once, and both are gone.
    SceneObject& flare = look("Yard Flare", Vector3(kFlarePad.x, 2.3f, kLane + 1.9f),
                              Vector3(0.35f, 0.5f, 0.35f), Color(1, 0.45f, 0.1f, 1));
    provingBlock("Yard Flare Post", Vector3(kFlarePad.x, 1.05f, kLane + 1.9f),
                 Vector3(0.15f, 2.1f, 0.15f), post);
    flare.setActive(false);
    SceneObject& flarePad =
        provingZone("Yard Flare Pad", kFlarePad + Vector3(0, 0.5f, 0), Vector3(1.2f, 1, 1.2f));
    // As a child of the pad the plate disappears with it once the flare is spent.
    look("Yard Flare Pad Plate", kFlarePad + Vector3(0, 0.02f, 0), Vector3(1.2f, 0.04f, 1.2f),
         Color(0.8f, 0.35f, 0.1f, 1), &flarePad.transform());
    auto& once = flarePad.addComponent<TriggerActivateAndDestroy>();
    once.objectToActivate = &flare;
    once.activationTime = 2;
    once.destroyTriggerAfterUse = true;
    // Put away rather than destroyed, so that a save finds the pad and keeps it used.
    once.usePooling = true;
    // The pad is left inactive after its use, which is exactly what this stat records, so a load
    // does not offer the flare a second time.
    keepSwitchedOff(flarePad, "flare pad");
    parts.beacon = &beacon;
    parts.flare = &flare;
    parts.flarePad = &flarePad;
}

// ---- the north row ----

void setOutLamp() {
    YardParts& parts = yardParts();
    provingBlock("Yard Lamp Post", Vector3(kLampX, 1.1f, kNorthPost), Vector3(0.2f, 2.2f, 0.2f),
                 Color(0.2f, 0.2f, 0.22f, 1));
    SceneObject& light = look("Yard Lamp Light", Vector3(kLampX, 2.35f, kNorthPost),
                              Vector3(0.4f, 0.3f, 0.4f), Color(1, 0.9f, 0.5f, 1));
    light.setActive(false);
    makeSwitchedOnPersistent(light, "lamp light");
    // The lamp is its own device: each use clicks and switches its light.
    SceneObject& device = usableObject("Yard Lamp", Vector3(kLampX, 1, kNorthStand + 0.4f),
                                       Vector3(1.4f, 2, 1.4f), "Switch");
    // The light is handed over before lampPlaced is called, so the lamp already has it at that
    // point.
    auto& lamp = device.addComponent<simpleLamp>();
    lamp.lampLight = &light;
    lamp.lampPlaced();
    lamp.switchSound = tone("Yard Lamp Click", 2000, 0.06f, 0.02f);
    // The click is kept in switchSound, hence a source without a clip.
    quietSource(device, nullptr);

    // A moth circles the lamp's head; a save keeps how far round it has flown.
    SceneObject& moth = look("Yard Lamp Moth", Vector3(kLampX + 0.6f, 2.35f, kNorthPost),
                             Vector3(0.08f, 0.04f, 0.08f), Color(0.9f, 0.9f, 0.85f, 1));
    auto& orbit = moth.addComponent<Orbit>();
    // The moth goes round the light itself. Equal spreads in x and z make the path a circle of
    // 0.6, and the moth is set out at that same distance; the station measures it later from the
    // two positions.
    orbit.centerPoint = &light.transform();
    orbit.xSpread = 0.6f;
    orbit.zSpread = 0.6f;
    orbit.rotSpeed = 2;
    const Ref<Orbit> flight(&orbit);
    makeLevelObjectPersistent(moth, "lamp moth",
                              {amountStat(
                                  "Angle", [flight] { return flight ? flight->timer : 0.0f; },
                                  [flight](float angle) {
                                      // The orbit's timer is the measure of how far round the moth
                                      // is, so giving it back resumes the flight at the saved
                                      // point.
                                      if (flight) flight->timer = angle;
                                  })});
    parts.lampLight = &light;
    parts.moth = &moth;
}

void setOutFan() {
    YardParts& parts = yardParts();
    provingBlock("Yard Fan Stand", Vector3(kFanX, 0.9f, kNorthPost + 0.8f),
                 Vector3(0.25f, 1.8f, 0.25f), Color(0.3f, 0.32f, 0.35f, 1));
    // The fan's hub faces the lane; its two blades turn with it once switched on.
    SceneObject& hub = SceneObject::create("Yard Fan");
    // The hub is at z 18.05, while the stand's near face is at 18.3 - 0.125 = 18.175, so the
    // blades turn in front of the stand without passing through it.
    hub.transform().setPosition(Vector3(kFanX, 1.9f, kNorthPost + 0.55f));
    for (int i = 0; i < 2; ++i) {
        // The two blades form a cross: the first is long in x, the second long in y, and both are
        // centred on the hub, whose turning carries them.
        SceneObject& blade =
            look("Yard Fan Blade", hub.transform().position(),
                 i == 0 ? Vector3(1.4f, 0.18f, 0.03f) : Vector3(0.18f, 1.4f, 0.03f),
                 Color(0.75f, 0.78f, 0.8f, 1), &hub.transform());
        blade.transform().setLocalPosition(Vector3(0, 0, 0));
    }
    auto& turn = hub.addComponent<rotateObjects>();
    // The turn is about z alone, the axis that points to the lane, and fanAngle reads that same
    // axis.
    turn.direccion = Vector3(0, 0, 180);
    turn.rotationEnabled = false;
    simpleSwitch& button = yardButton("Yard Fan Switch", kFanX, true, "Switch the fan");
    // Each press flips the rotation, so a second use would stop the fan.
    button.objectToCallFunctions.addPersistentListener(turn,
                                                       &rotateObjects::enableOrDisableRotation);
    const Ref<rotateObjects> turning(&turn);
    makeLevelObjectPersistent(
        hub, "fan",
        {yesNoStat(
            "Turning", [turning] { return turning && turning->rotationEnabled; },
            [turning](bool yes) {
                // A load sets either answer through the component's own setter instead of
                // flipping, so the state it starts from does not matter.
                if (turning) turning->setRotationEnabledState(yes);
            })});
    // A weathervane on the stand turns about its own middle, always.
    SceneObject& vane = look("Yard Weathervane", Vector3(kFanX, 2.95f, kNorthPost + 0.8f),
                             Vector3(0.6f, 0.08f, 0.12f), Color(0.8f, 0.6f, 0.2f, 1));
    vane.addComponent<RotateMe>();
    parts.fan = &turn;
    parts.vane = &vane;
}

void setOutBar() {
    YardParts& parts = yardParts();
    // The bar across the lane: each press of its switch puts it up or takes it away. The
    // switch's toggle flips it once more on its first frame, so the bar is set out up and stands
    // away when the player comes. Put up, it is passable for half a second and then solid.
    SceneObject& bar = SceneObject::create("Yard Bar");
    bar.transform().setPosition(Vector3(kBarX, 0.9f, kLane));
    // A trigger from the start, since a bar just put up has to be passable until the delay below
    // has run out. The box reaches from z 14.2 to 15.8, across the lane.
    bar.addComponent<engine::BoxCollider>(Vector3(0.2f, 1.8f, 1.6f)).setIsTrigger(true);
    giveBoxLook(bar, Vector3(0.2f, 1.8f, 1.6f));
    giveColourLook(bar, Color(0.85f, 0.75f, 0.1f, 1), "Yard Bar");
    // Reversed, the component ends with a solid collider after 0.5 s. The watcher tells this apart
    // from the bar merely being up by asking whether the collider is still a trigger.
    auto& solid = bar.addComponent<DelayedTrigger>();
    solid.delayTime = 0.5f;
    solid.reverseBehavior = true;
    simpleSwitch& button = yardButton("Yard Bar Switch", kBarSwitchX, true, "Move the bar");
    auto& toggle = button.sceneObject().addComponent<ToggleObject>();
    toggle.objectToToggle = &bar;
    // The press and the first-frame flip both go through the toggle, so the bar's active flag is
    // the one state to save.
    button.objectToCallFunctions.addPersistentListener(toggle, &ToggleObject::Toggle);
    // A save keeps whether the bar is up; a load sets it out the other way, for the toggle's
    // first flip to give it back as saved.
    const Ref<SceneObject> held(&bar);
    makeLevelObjectPersistent(bar, "bar",
                              {yesNoStat(
                                  "Up", [held] { return held && held->activeSelf(); },
                                  [held](bool up) {
                                      // Saved up, the bar is set inactive here and the toggle's
                                      // first flip puts it up; saved away, it is set active and
                                      // the flip takes it away. Dropping the negation would turn
                                      // every load round.
                                      if (held) held->setActive(!up);
                                  })});
    parts.bar = &bar;
}

void setOutDoor() {
    YardParts& parts = yardParts();
    const Color frame(0.4f, 0.3f, 0.2f, 1);
    provingBlock("Yard Door South Post", Vector3(kDoorX, 1.2f, kLane - 1),
                 Vector3(0.25f, 2.4f, 0.25f), frame);
    provingBlock("Yard Door North Post", Vector3(kDoorX, 1.2f, kLane + 1),
                 Vector3(0.25f, 2.4f, 0.25f), frame);
    look("Yard Door Lintel", Vector3(kDoorX, 2.5f, kLane), Vector3(0.25f, 0.2f, 2.25f), frame);
    // The hinge at the south post carries the clip, which swings the leaf a quarter turn west.
    SceneObject& hinge = SceneObject::create("Yard Door Hinge");
    // The leaf hangs 0.85 from the hinge, so its centre falls on the lane's z 15 and its 1.6 width
    // covers 14.2 to 15.8. The posts' inner faces are at 14.125 and 15.875, which leaves a gap of
    // 0.075 on each side.
    hinge.transform().setPosition(Vector3(kDoorX, 0, kLane - 0.85f));
    SceneObject& swing = SceneObject::create("Yard Door Swing", &hinge.transform());
    swing.transform().setLocalPosition(Vector3(0, 0, 0));
    SceneObject& leaf = SceneObject::create("Yard Door Leaf", &swing.transform());
    leaf.transform().setLocalPosition(Vector3(0, 1.1f, 0.85f));
    leaf.addComponent<engine::BoxCollider>(Vector3(0.1f, 2.2f, 1.6f));
    giveBoxLook(leaf, Vector3(0.1f, 2.2f, 1.6f));
    giveColourLook(leaf, Color(0.55f, 0.4f, 0.25f, 1), "Yard Door Leaf");
    const char* clipName = "Yard Door Open";
    auto& clip = engine::Engine::current()->createSceneAsset<engine::AnimationClip>(clipName);
    clip.length = 1;
    // The curves are found by the child's name, so it has to match the swing's. The swing turns
    // and not the hinge, which holds the animation.
    auto& curves = clip.curvesFor("Yard Door Swing");
    curves.hasRotation = true;
    curves.rotation[0] = engine::AnimationCurve::constant(0, 1, 0);
    // Turns the swing about the upright axis from 0 to -90 degrees over the clip's one second; the
    // other two axes are held at 0. The leaf's offset from the hinge makes it sweep like a door
    // instead of spinning in place.
    curves.rotation[1] = engine::AnimationCurve::linear(0, 0, 1, -90);
    curves.rotation[2] = engine::AnimationCurve::constant(0, 1, 0);
    auto& clips = hinge.addComponent<engine::Animation>();
    // Keeps the door shut until PlayDoorAnimation starts the clip by the name it was added under.
    clips.playAutomatically = false;
    clips.addClip(&clip, clipName);
    auto& play = hinge.addComponent<PlayDoorAnimation>();
    play.doorAnimation = &clips;
    play.clipName = clipName;
    simpleSwitch& button = yardButton("Yard Door Switch", kDoorSwitchX, true, "Open the door");
    button.objectToCallFunctions.addPersistentListener(play, &PlayDoorAnimation::Play);
    const Ref<SceneObject> swung(&swing);
    makeLevelObjectPersistent(
        hinge, "door",
        {yesNoStat(
            "Open",
            [swung] {
                // Open means turned by more than half of the quarter turn, whichever way. Saved
                // 0.4 s into the clip the swing is at 36 degrees and counts as shut; at 0.6 s it
                // is at 54 and counts as open.
                return swung && Quaternion::angle(swung->transform().localRotation(),
                                                  Quaternion::identity()) > 45;
            },
            [swung](bool open) {
                // Sets the clip's final pose directly, so a loaded door is open without swinging
                // again. A saved "shut" needs nothing, as the door is built shut.
                if (swung && open)
                    swung->transform().setLocalRotation(Quaternion::euler(0, -90, 0));
            })});
    parts.doorSwing = &swing;

    // A signpost by the door's switch: its arm, pointing back east, turns toward the door as the
    // door is opened.
    provingBlock("Yard Signpost", Vector3(kDoorSwitchX - 1.1f, 1, kNorthPost + 0.3f),
                 Vector3(0.12f, 2, 0.12f), frame);
    SceneObject& arm = SceneObject::create("Yard Signpost Arm");
    // The arm is the pivot and the board is its child, 0.35 to the east and 0.7 long, so its inner
    // end lies on the post. Half a turn about y carries the board's centre from x -195.25 to
    // -195.95, toward the door at -196.5.
    arm.transform().setPosition(Vector3(kDoorSwitchX - 1.1f, 1.9f, kNorthPost + 0.3f));
    look("Yard Signpost Board", arm.transform().position() + Vector3(0.35f, 0, 0),
         Vector3(0.7f, 0.2f, 0.04f), Color(0.9f, 0.85f, 0.7f, 1), &arm.transform());
    auto& turn = arm.addComponent<rotateObjectSmoothlySystem>();
    turn.transformToRotate = &arm.transform();
    rotateObjectSmoothlySystem::objectRotationStateInfo toDoor;
    toDoor.Name = "Toward The Door";
    toDoor.targetEuler = Vector3(0, 180, 0);
    toDoor.rotationSpeed = 2;
    turn.objectRotationStateInfoList = {toDoor};
    // The state is found by its name, so the string here, the entry's Name and the one the save
    // compares have to stay alike. It joins the clip's listener on the same button.
    button.objectToCallFunctions.addPersistentListener(
        turn, &rotateObjectSmoothlySystem::rotateObjectToRotation, std::string("Toward The Door"));
    // Kept as turned from the press on, so that a save caught mid-turn gives it back turned.
    const Ref<rotateObjectSmoothlySystem> turner(&turn);
    makeLevelObjectPersistent(
        arm, "signpost",
        {yesNoStat(
            "Toward The Door",
            [turner] {
                return turner && turner->currentObjectRotationStateInfo.Name == "Toward The Door";
            },
            [turner](bool turned) {
                // A saved "not turned" leaves the arm as it was built, pointing east.
                if (!turner || !turned) return;
                // Three things are put in step: the current state's record, the list entry's flag
                // and the pose itself. With the pose alone, the next save would read the old name
                // and lose the turn. Entry 0 exists, as the list was filled with one state above.
                turner->currentObjectRotationStateInfo = turner->objectRotationStateInfoList[0];
                turner->objectRotationStateInfoList[0].isCurrentRotation = true;
                turner->transform().setRotation(Quaternion::euler(0, 180, 0));
            })});
    parts.signArm = &arm;
}

// ---- beyond the door ----

void setOutRadioAndFloat() {
    YardParts& parts = yardParts();
    // The radio plays its tune from the level's first frames.
    SceneObject& radio = provingBlock("Yard Radio", Vector3(-198.8f, 0.25f, kLane + 2.2f),
                                      Vector3(0.5f, 0.5f, 0.3f), Color(0.25f, 0.3f, 0.25f, 1));
    auto& source = quietSource(radio, tune());
    // The tune is two seconds long, so it has to loop to play on. quietSource has turned off play
    // on awake, and simpleAudioPlay on the same object starts it.
    source.loop = true;
    radio.addComponent<simpleAudioPlay>().mainAudioSource = &source;
    // A float bobs up and down on its spot, on the game's clock.
    SceneObject& buoy = look("Yard Bobbing Float", Vector3(-198.8f, 0.7f, kLane - 2.4f),
                             Vector3(0.5f, 0.5f, 0.5f), Color(0.9f, 0.3f, 0.2f, 1));
    auto& bob = buoy.addComponent<moveObject>();
    bob.speed = 2;
    bob.moveAmount = 0.5f;
    // The movement is along y alone, which is why the station measures the bobbing by the lowest
    // and highest y.
    bob.direction = Vector3(0, 1, 0);
    parts.radio = &radio;
    parts.buoy = &buoy;
}

// ---- the south row ----

// A cart's mover starts every run at its first stop, standing: a cart a load finds on its way
// is sent on from the stop it was heading for on its first frame, once the mover has started.
class CartSentOnAfterALoad : public engine::Behaviour {
  public:
    Ref<WaypointMovement> mover;
    // Below zero means that no load has given a stop, and the update then leaves the mover alone.
    int nextStop = -1;
    bool moving = false;

    void update() override {
        // Runs in update and not in the stat's setter, because the mover's start would overwrite
        // values set earlier. Both are copied together: a cart saved while heading for stop 2 gets
        // index 2 and its moving flag.
        if (WaypointMovement* m = mover.get(); m && nextStop >= 0) {
            m->currentIndex = nextStop;
            m->isMoving = moving;
        }
        // Switches itself off after the first update, with or without a load, so later runs of the
        // cart are not disturbed. A load therefore has to fill in the stop before that update.
        setEnabled(false);
    }
};

void setOutCart() {
    YardParts& parts = yardParts();
    SceneObject& cart = SceneObject::create("Yard Cart");
    cart.transform().setPosition(kTrack[0]);
    cart.addComponent<engine::BoxCollider>(Vector3(0.9f, 0.6f, 0.7f));
    giveBoxLook(cart, Vector3(0.9f, 0.6f, 0.7f));
    giveColourLook(cart, Color(0.3f, 0.55f, 0.35f, 1), "Yard Cart");
    auto& mover = cart.addComponent<WaypointMovement>();
    mover.movingObject = &cart.transform();
    int n = 0;
    for (const Vector3& at : kTrack) {
        // The number is raised before use, so the stops are named from 1 while the mover's indices
        // start from 0.
        SceneObject& point = SceneObject::create("Yard Cart Stop " + std::to_string(++n));
        point.transform().setPosition(at);
        mover.waypoints.push_back({&point.transform(), Vector3(), 5});
    }
    mover.speed = 2.5f;
    mover.mode = WaypointMovement::MovementMode::OneWay;
    // The cart waits at its first stop until the switch calls StartMovement.
    mover.startMoving = false;
    simpleSwitch& button = yardButton("Yard Cart Switch", kCartSwitchX, false, "Send the cart");
    button.objectToCallFunctions.addPersistentListener(mover, &WaypointMovement::StartMovement);
    // Sits on the cart itself and is given the values by the stats below, which read from the
    // mover but write to this helper.
    auto& resume = cart.addComponent<CartSentOnAfterALoad>();
    resume.mover = &mover;
    const Ref<WaypointMovement> going(&mover);
    const Ref<CartSentOnAfterALoad> sentOn(&resume);
    makeLooseObjectPersistent(
        cart, "cart",
        {amountStat(
             "Next Stop",
             [going] { return going ? static_cast<float>(going->currentIndex) : 0.0f; },
             [sentOn](float stop) {
                 // A stat holds a float, so it is rounded to the nearest whole stop; a plain cast
                 // would turn 1.9999 into 1.
                 if (sentOn) sentOn->nextStop = static_cast<int>(std::lround(stop));
             }),
         yesNoStat(
             "Moving", [going] { return going && going->isMoving; },
             [sentOn](bool moving) {
                 if (sentOn) sentOn->moving = moving;
             })});
    // The cart's flag is an object of its own that rides where the cart goes.
    SceneObject& flag = SceneObject::create("Yard Cart Flag");
    // The flag's origin starts at the cart's own, so following the cart's position needs no
    // offset. The pole and the pennant are children and keep their places beside it.
    flag.transform().setPosition(kTrack[0]);
    look("Yard Cart Flag Pole", kTrack[0] + Vector3(0.3f, 0.8f, 0), Vector3(0.04f, 1, 0.04f),
         Color(0.3f, 0.3f, 0.3f, 1), &flag.transform());
    look("Yard Cart Pennant", kTrack[0] + Vector3(0.5f, 1.15f, 0), Vector3(0.4f, 0.25f, 0.02f),
         Color(0.95f, 0.8f, 0.1f, 1), &flag.transform());
    auto& ride = flag.addComponent<followObjectPositionSystem>();
    ride.objectToFollow = &cart.transform();
    // The flag takes over the position alone and keeps its own heading.
    ride.followRotation = false;
    parts.cartFlag = &flag;
    parts.cart = &cart;
    parts.cartMover = &mover;
}

void setOutBalloon() {
    YardParts& parts = yardParts();
    provingBlock("Yard Balloon Stand", Vector3(kBalloonX, 0.7f, kSouthPost - 0.6f),
                 Vector3(0.1f, 1.4f, 0.1f), Color(0.3f, 0.3f, 0.3f, 1));
    SceneObject& balloon = look("Yard Balloon", Vector3(kBalloonX, 1.9f, kSouthPost - 0.6f),
                                Vector3(1, 1, 1), Color(0.9f, 0.2f, 0.6f, 1));
    // The look is one metre wide at scale 1, so the scale reads directly as metres across: 0.3 now
    // and 0.9 when blown up. The station prints it that way.
    balloon.transform().setLocalScale(Vector3(0.3f, 0.3f, 0.3f));
    auto& scale = balloon.addComponent<setObjectScaleSystem>();
    scale.objectToScale = &balloon.transform();
    scale.changeScaleSpeed = 0.8f;
    setObjectScaleSystem::scaleStateInfo small, big;
    small.Name = "Small";
    small.objectScale = Vector3(0.3f, 0.3f, 0.3f);
    big.Name = "Big";
    big.objectScale = Vector3(0.9f, 0.9f, 0.9f);
    // The order matters to the save, which knows the blown-up balloon by index 1. The pump's
    // button goes by the name "Big" instead.
    scale.scaleStateInfoList = {small, big};
    simpleSwitch& button = yardButton("Yard Balloon Pump", kBalloonX, false, "Pump");
    button.objectToCallFunctions.addPersistentListener(scale, &setObjectScaleSystem::setScaleState,
                                                       std::string("Big"));
    const Ref<setObjectScaleSystem> pumped(&scale);
    makeLevelObjectPersistent(
        balloon, "balloon",
        {yesNoStat(
            "Blown Up", [pumped] { return pumped && pumped->currentScaleStateInfo == 1; },
            [pumped](bool up) {
                // A loaded balloon takes its final size at once, with no growing. One that was not
                // pumped stays small, as built.
                if (!pumped || !up) return;
                pumped->currentScaleStateInfo = 1;
                pumped->transform().setLocalScale(Vector3(0.9f, 0.9f, 0.9f));
            })});
    parts.balloon = &balloon;

    // The pump beside it: once pumped, its rod works up and down for good.
    provingBlock("Yard Pump Body", Vector3(kBalloonX + 0.6f, 0.4f, kSouthPost - 0.6f),
                 Vector3(0.3f, 0.8f, 0.3f), Color(0.3f, 0.4f, 0.55f, 1));
    SceneObject& pumpTop = SceneObject::create("Yard Pump");
    pumpTop.transform().setPosition(Vector3(kBalloonX + 0.6f, 0.8f, kSouthPost - 0.6f));
    SceneObject& rod =
        look("Yard Pump Rod", pumpTop.transform().position() + Vector3(0, 0.2f, 0),
             Vector3(0.08f, 0.4f, 0.08f), Color(0.75f, 0.75f, 0.78f, 1), &pumpTop.transform());
    auto& stroke = engine::Engine::current()->createSceneAsset<engine::AnimationClip>("piston");
    stroke.length = 0.5f;
    auto& rodCurves = stroke.curvesFor("Yard Pump Rod");
    // The rod is found by its name under the pump. Its height runs from 0.2 to 0.4 within half a
    // second, and 0.2 is also where it is set out, so it does not jump as the clip begins.
    rodCurves.hasPosition = true;
    rodCurves.position[0] = engine::AnimationCurve::constant(0, 0.5f, 0);
    rodCurves.position[1] = engine::AnimationCurve::linear(0, 0.2f, 0.5f, 0.4f);
    rodCurves.position[2] = engine::AnimationCurve::constant(0, 0.5f, 0);
    auto& strokes = pumpTop.addComponent<engine::Animation>();
    // The rod rests until the button, or a load, activates the piston.
    strokes.playAutomatically = false;
    strokes.addClip(&stroke, "piston");
    auto& piston = pumpTop.addComponent<simpleObject>();
    piston.mainAnimation = &strokes;
    // A second listener on the balloon's button: one press blows up the balloon and starts the
    // rod.
    button.objectToCallFunctions.addPersistentListener(piston, &simpleObject::activate);
    const Ref<simpleObject> working(&piston);
    makeLevelObjectPersistent(pumpTop, "pump",
                              {yesNoStat(
                                  "Working", [working] { return working && working->working; },
                                  [working](bool yes) {
                                      // A load goes through activate, as the button does, so that
                                      // the animation runs too; setting the flag alone would leave
                                      // the rod still.
                                      if (working && yes) working->activate();
                                  })});
    parts.pump = &piston;
    parts.pumpRod = &rod;
}

void setOutGhostCrate() {
    YardParts& parts = yardParts();
    const Vector3 at(kGhostX, 0.35f, kSouthPost - 0.7f);
    SceneObject& ghost = SceneObject::create("Yard Ghost Crate");
    ghost.transform().setPosition(at);
    ghost.addComponent<engine::BoxCollider>(Vector3(0.7f, 0.7f, 0.7f));
    giveBoxLook(ghost, Vector3(0.7f, 0.7f, 0.7f));
    // The alpha starts at exactly 1, and the save relies on that: anything lower means the fade
    // has begun.
    giveColourLook(ghost, Color(0.7f, 0.85f, 0.95f, 1), "Yard Ghost Crate");
    // An opaque material would not show a falling alpha, so the crate gets a see-through shader.
    // If the renderer, the material or the shader is not found, the crate keeps the look it has.
    if (auto* renderer = ghost.getComponent<engine::Renderer>())
        if (engine::Material* material = renderer->material())
            if (engine::Shader* seeThrough =
                    engine::Shader::find("Legacy Shaders/Transparent/Diffuse"))
                material->setShader(seeThrough);
    auto& fade = ghost.addComponent<fadeObject>();
    fade.vanishSpeed = 0.5f;
    simpleSwitch& button = yardButton("Yard Ghost Switch", kGhostX, false, "Fade");
    // The event passes the 0 along to activeVanish with each press.
    button.objectToCallFunctions.addPersistentListener(fade, &fadeObject::activeVanish, 0.0f);
    // The crate goes for good once faded: its spot, which stays, keeps that it is gone, or going
    // (a fade begun ends in a load as it would have ended).
    SceneObject& spot = SceneObject::create("Yard Ghost Crate Spot");
    spot.transform().setPosition(at);
    const Ref<SceneObject> held(&ghost);
    makeLevelObjectPersistent(
        spot, "ghost crate",
        {yesNoStat(
            "Faded",
            [held] {
                auto* r = held ? held->getComponent<engine::Renderer>() : nullptr;
                // Counts as faded when the crate is gone or when its alpha is under 1. The empty
                // reference is tested first, so the renderer is not asked of a crate that no
                // longer exists.
                return !held || (r && r->material() && r->material()->color().a < 1);
            },
            [held](bool faded) {
                // Removes the crate outright, also for a save taken halfway through the fade.
                if (held && faded) engine::Object::destroy(held.get());
            })});
    parts.ghost = &ghost;
}

void setOutDice() {
    YardParts& parts = yardParts();
    auto& dice = SceneObject::create("Yard Dice").addComponent<randomEventSystem>();
    const char* names[] = {"Red", "Green", "Blue"};
    const Color colours[] = {Color(0.95f, 0.15f, 0.1f, 1), Color(0.15f, 0.9f, 0.2f, 1),
                             Color(0.2f, 0.35f, 1, 1)};
    // The index ties the names, the colours and the places in the record together: red at x -189,
    // green at -188.5, blue at -188. diceLit names its colours in this order.
    for (int i = 0; i < 3; ++i) {
        const std::string name = std::string("Yard Dice ") + names[i] + " Lamp";
        SceneObject& lamp =
            look(name.c_str(),
                 Vector3(kDiceX - 0.5f + 0.5f * static_cast<float>(i), 1.6f, kSouthPost - 0.3f),
                 Vector3(0.3f, 0.3f, 0.3f), colours[i]);
        lamp.setActive(false);
        makeSwitchedOnPersistent(lamp, std::string("dice ") + names[i] + " lamp");
        randomEventSystem::randomEventInfo entry;
        entry.Name = names[i];
        // A result lights its lamp and nothing here puts one out, so further rolls can leave two
        // or three lit.
        entry.eventToActive.addPersistentListener(lamp, &SceneObject::setActive, true);
        dice.randomEventInfoList.push_back(std::move(entry));
        parts.diceLamps[i] = &lamp;
    }
    simpleSwitch& button = yardButton("Yard Dice Button", kDiceX, false, "Roll the dice");
    button.objectToCallFunctions.addPersistentListener(dice, &randomEventSystem::callRandomEvent);
}

void setOutHatch() {
    YardParts& parts = yardParts();
    const Vector3 at(kHatchX, 0.05f, kSouthPost - 0.9f);
    look("Yard Hatch Treasure", at + Vector3(0, -0.02f, 0), Vector3(0.5f, 0.06f, 0.5f),
         Color(1, 0.85f, 0.2f, 1));
    SceneObject& lid = look("Yard Hatch Lid", at + Vector3(0, 0.05f, 0), Vector3(1, 0.06f, 1),
                            Color(0.35f, 0.25f, 0.18f, 1));
    SceneObject& aside = SceneObject::create("Yard Hatch Lid Aside");
    // The lid is 1 wide, and 1.1 to the east it covers 0.6 to 1.6 from the hatch's middle. The
    // treasure reaches just 0.25 out, so it is then fully bare.
    aside.transform().setPosition(at + Vector3(1.1f, 0.05f, 0));
    auto& slide = lid.addComponent<simpleMoveObjectSystem>();
    slide.objectToMove = &lid.transform();
    // The target is a separate object, not a child of the lid: a child would move along with it
    // and the lid would never get there.
    slide.targetPositionTransform = &aside.transform();
    slide.movementSpeed = 1;
    simpleSwitch& button = yardButton("Yard Hatch Lever", kHatchX, false, "Open the hatch");
    button.objectToCallFunctions.addPersistentListener(slide,
                                                       &simpleMoveObjectSystem::activateMovement);
    // The lid is moved by its lever, so it is kept as a loose object; the windlass's stat below
    // also has a say in where a load puts it.
    makeLooseObjectPersistent(lid, "hatch lid");
    parts.hatchLid = &lid;

    // The hatch's windlass: its spokes turn for good once the lever is pulled.
    SceneObject& hub = SceneObject::create("Yard Hatch Windlass");
    hub.transform().setPosition(at + Vector3(-0.9f, 0.5f, 0));
    look("Yard Hatch Windlass Spokes", hub.transform().position(), Vector3(0.8f, 0.06f, 0.06f),
         Color(0.45f, 0.3f, 0.2f, 1), &hub.transform());
    look("Yard Hatch Windlass Spokes", hub.transform().position(), Vector3(0.06f, 0.06f, 0.8f),
         Color(0.45f, 0.3f, 0.2f, 1), &hub.transform());
    auto& spin = hub.addComponent<deviceToActive>();
    // The hub is the centre that turns, and the two crossed spokes are its children and turn with
    // it.
    spin.centers = {&hub};
    button.objectToCallFunctions.addPersistentListener(spin, &deviceToActive::changeStateMachine,
                                                       true);
    // The windlass turns once the lever is pulled: a load of a pulled lever turns it again and
    // has the lid aside, also when the save caught the lid on its way.
    const Ref<deviceToActive> spinning(&spin);
    const Ref<SceneObject> lidHeld(&lid), asideAt(&aside);
    makeLevelObjectPersistent(
        hub, "windlass",
        {yesNoStat(
            "Turning", [spinning] { return spinning && spinning->activate; },
            [spinning, lidHeld, asideAt](bool yes) {
                // The windlass takes the saved answer either way, but the lid is moved on a true
                // alone, so an unpulled lever leaves it over the treasure.
                if (spinning) spinning->changeStateMachine(yes);
                if (yes && lidHeld && asideAt)
                    lidHeld->transform().setPosition(asideAt->transform().position());
            })});
    parts.windlass = &spin;
}

void setOutShow() {
    YardParts& parts = yardParts();
    // A button that passes its use on to a show of three lamps, lit one after another.
    provingBlock("Yard Show Post", Vector3(kShowX, 0.6f, kSouthPost), Vector3(0.3f, 1.2f, 0.3f),
                 Color(0.35f, 0.33f, 0.3f, 1));
    // Placed by the same sum as yardButton's south row, z 13.15 + 0.3 = 13.45, but built by hand,
    // since it carries a simpleActionButton in place of a simpleSwitch.
    SceneObject& device = usableObject("Yard Show Button",
                                       Vector3(kShowX, 1, (kSouthPost + kSouthStand) * 0.5f + 0.3f),
                                       Vector3(1.4f, 2, 1.4f), "Start the show");
    SceneObject& show = SceneObject::create("Yard Show");
    auto& steps = show.addComponent<eventInfoSystem>();
    // The delays add up: with 0.6 s for each step the lamps light at about 0.6, 1.2 and 1.8 s.
    // Without this the three equal delays would end together.
    steps.useAccumulativeDelay = true;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Yard Show Lamp " + std::to_string(i + 1);
        SceneObject& lamp =
            look(name.c_str(),
                 Vector3(kShowX - 0.5f + 0.5f * static_cast<float>(i), 1.7f, kSouthPost - 0.35f),
                 Vector3(0.25f, 0.25f, 0.25f), Color(0.9f, 0.9f, 1, 1));
        lamp.setActive(false);
        makeSwitchedOnPersistent(lamp, "show lamp " + std::to_string(i + 1));
        eventInfoSystem::eventInfo step;
        step.delayToActivate = 0.6f;
        step.eventToUse.addPersistentListener(lamp, &SceneObject::setActive, true);
        // Moved into the list after the listener is added, as the step is not usable here
        // afterwards.
        steps.eventInfoList.push_back(std::move(step));
        parts.showLamps[i] = &lamp;
    }
    auto& forward = device.addComponent<simpleActionButton>();
    forward.objectToActive = &show;
    // The function is given as text, so the compiler does not check it: renaming it in
    // eventInfoSystem means changing this string too.
    forward.functionName = "activateActionEventInfoList";
}

void setOutClankCrate() {
    // A loose crate that clanks when something runs into it.
    SceneObject& crate = provingCrate("Yard Clank Crate", kClankCrate, Vector3(0.6f, 0.6f, 0.6f), 3,
                                      Color(0.5f, 0.5f, 0.55f, 1), "clank crate");
    // The clank itself is in the holder's audio element. The source is on the crate because the
    // watcher asks the crate whether it sounds.
    quietSource(crate, nullptr);
    auto& holder = crate.addComponent<Trelvik::Audio::AudioElementHolder>();
    holder.audioElement.clip = tone("Yard Clank", 300, 0.4f, 0.1f);
    auto& clank = crate.addComponent<playSoundOnCollision>();
    // The lower limit of 0.3 keeps the crate quiet when it merely settles or is barely touched.
    clank.useMinSpeedForSound = true;
    clank.minSpeedForSound = 0.3f;
    yardParts().clankCrate = &crate;
}

// ---- the pilot ----

// What the journal says of the yard's objects as they change: each watched while the station
// plays, its line written when its answer changes.
struct Watched {
    std::function<bool()> now;
    // Either text may be null, and then that direction of the change passes without a line.
    const char* becomes;
    const char* goes;
    bool was = false;
};

class TinkerYardStation : public FarWestStation {
  public:
    TinkerYardStation() : FarWestStation("tinker yard", kTinkerYardStart, kTinkerYardEnd) {}

  private:
    std::vector<Watched> watched_;
    // Start the wrong way round, so the first height seen replaces both.
    float lowestFloat_ = 1e9f, highestFloat_ = -1e9f;
    // Holds the fan's angle from before its switch is pressed, for comparison a second later.
    float vaneTurn_ = 0;

    // Reads the hub's turn about z in degrees; a fan that is gone gives 0.
    float fanAngle() const {
        rotateObjects* fan = yardParts().fan.get();
        return fan ? fan->transform().localRotation().eulerAngles().z : 0;
    }
    std::string xOfPlayer() const { return format("%.1f", transform().position().x); }
    void begin() override {
        // The watchers capture this reference and are called long after begin has returned. That
        // holds because it refers to the static record and not to a local one.
        const YardParts& p = yardParts();
        watched_ = {
            {[&p] { return sounding(p.gate); }, "the gate chimes", nullptr},
            {[&p] { return on(p.closedSign); }, nullptr, "the Closed sign goes out"},
            {[&p] { return on(p.openSign); }, "the Open sign lights", nullptr},
            {[&p] { return on(p.tapes); }, nullptr, "the entry's tapes come down"},
            {[&p] { return on(p.welcomeLight); }, "the welcome lamp lights", nullptr},
            {[&p] { return on(p.lantern); }, "the gate's lantern lights", nullptr},
            {[&p] { return on(p.showLamps[0]); }, "the show's first lamp lights", nullptr},
            {[&p] { return on(p.showLamps[1]); }, "the show's second lamp lights", nullptr},
            {[&p] { return on(p.showLamps[2]); }, "the show's third lamp lights", nullptr},
            {[&p] { return on(p.beacon); }, "the beacon lights", "the beacon goes out"},
            {[&p] { return on(p.flare); }, "the flare burns", "the flare is out"},
            {[&p] { return on(p.flarePad); }, nullptr, "the flare pad is gone"},
            {[&p] { return on(p.lampLight); }, "the lamp lights", "the lamp goes out"},
            {[&p] { return on(p.bar); }, "the bar is up", "the bar is away"},
            {[&p] {
                 // The bar is solid when it is up, its collider is enabled and it is no longer a
                 // trigger. The first test guards against a collider left over on a bar that has
                 // been taken away.
                 auto* c = p.bar ? p.bar->getComponent<engine::BoxCollider>() : nullptr;
                 return on(p.bar) && c && c->enabled() && !c->isTrigger();
             },
             "the bar turns solid", nullptr},
            {[&p] { return static_cast<bool>(p.ghost); }, nullptr, "the ghost crate is gone"},
            {[&p] { return sounding(p.clankCrate); }, "the crate clanks", nullptr},
        };
        // Takes the present state as the starting point, so signs and tapes that are already up,
        // or things a load has switched on, write no line at the start.
        for (Watched& w : watched_) w.was = w.now();

        walkToFarWest();
        walk(kPastTheRack, "walk west, south of the club's rack");
        walk(kBeforeTheGate, "walk north-west to the yard's gate");
        actions.push_back({0, [this] {
                               note(std::string("before the gate: ") +
                                    (sounding(yardParts().radio) ? "a radio plays in the yard"
                                                                 : "the yard is silent"));
                               return true;
                           }});
        walk(kInsideTheGate, "walk in through the gate");
        walk(kBeaconPad, "step onto the beacon pad");
        // A plain wait on the pad, long enough for the beacon's 0.5 s delay; the watch writes the
        // line meanwhile.
        actions.push_back({1.2f, [] { return true; }});
        walk(kBetweenThePads, "step off the beacon pad");
        actions.push_back({1.5f, [] { return true; }});
        walk(kFlarePad, "step onto the flare pad");
        // Longer than the flare's two seconds, so its going out and the pad's disappearance are
        // both seen before the pilot walks on.
        actions.push_back({3, [] { return true; }});

        // The north row.
        walk(Vector3(kLampX, 0, kLane), "walk west along the lane");
        walk(Vector3(kLampX, 0, kNorthStand), "step up to the lamp");
        actions.push_back({0.2f, [this] { return use("Yard Lamp"); }});
        actions.push_back(
            {1, [this] {
                 const YardParts& p = yardParts();
                 const float out =
                     p.moth && p.lampLight
                         ? (p.moth->transform().position() - p.lampLight->transform().position())
                               .magnitude()
                         : 0;
                 note("a moth circles the lamp's head, " + format("%.1f", out) + " m out");
                 return true;
             }});
        walk(Vector3(kFanX, 0, kNorthStand), "step west to the fan");
        actions.push_back({0.5f, [this] {
                               // Has to be taken before the switch is pressed, as the next note
                               // compares against it.
                               vaneTurn_ = fanAngle();
                               note(std::string("the fan ") +
                                    (yardParts().fan && yardParts().fan->rotationEnabled
                                         ? "turns"
                                         : "stands still"));
                               return true;
                           }});
        actions.push_back({0, [this] { return use("Yard Fan Switch"); }});
        actions.push_back(
            {1, [this] {
                 // Judges by the angle actually turned and not by the flag, so a fan that is
                 // enabled but does not move is reported as standing still.
                 note(std::string("the fan ") +
                      (std::fabs(fanAngle() - vaneTurn_) > 1 ? "turns" : "stands still") +
                      "; the weathervane above it turns on its own");
                 return true;
             }});
        walk(Vector3(kBarSwitchX, 0, kNorthStand), "step west to the bar's switch");
        // The bar is put up before the pilot returns to the lane, and by the time he walks into it
        // the half second of being passable is over.
        actions.push_back({0.2f, [this] { return use("Yard Bar Switch"); }});
        walk(Vector3(kBarSwitchX, 0, kLane), "step back onto the lane");
        actions.push_back(
            {0.3f, [this] { return walkTo(kBeyondTheDoor, "walk west, into the bar"); }});
        // The walk before this one cannot arrive, so it is started by walkTo and given a fixed 2.5
        // s. The x noted then should lie just east of the bar's near face at -192.2.
        actions.push_back({2.5f, [this] {
                               note("held by the bar at x " + xOfPlayer());
                               return true;
                           }});
        walk(Vector3(kBarSwitchX, 0, kNorthStand), "step back to the bar's switch");
        // The second press takes the bar away again, so that the way west is free.
        actions.push_back({0.2f, [this] { return use("Yard Bar Switch"); }});
        walk(Vector3(kDoorSwitchX, 0, kNorthStand), "walk west past the bar to the door's switch");
        actions.push_back({0.2f, [this] { return use("Yard Door Switch"); }});
        // The clip lasts one second, so after 1.5 s the door should be fully open.
        actions.push_back({1.5f, [this] {
                               note(std::string("the door ") +
                                    (doorOpen() ? "stands open" : "is shut"));
                               SceneObject* arm = yardParts().signArm.get();
                               // The full turn is 180 degrees; more than 170 allows for a smooth
                               // rotation that has not quite come to its end.
                               note(std::string("the signpost ") +
                                    (arm && Quaternion::angle(arm->transform().rotation(),
                                                              Quaternion::identity()) > 170
                                         ? "points toward the door"
                                         : "points elsewhere"));
                               return true;
                           }});
        walk(Vector3(kDoorX + 1, 0, kLane), "step before the door");
        walk(kBeyondTheDoor, "walk through the open door");
        actions.push_back({0.2f, [this] {
                               // The watch has been gathering heights since the station began.
                               // Starting afresh here makes the next note cover the 3.5 s spent
                               // beyond the door.
                               lowestFloat_ = 1e9f;
                               highestFloat_ = -1e9f;
                               return true;
                           }});
        actions.push_back(
            {3.5f, [this] {
                 note(std::string("beyond the door ") +
                      (sounding(yardParts().radio) ? "the radio plays" : "it is silent") +
                      "; the float bobs " + format("%.2f", highestFloat_ - lowestFloat_) + " m");
                 return true;
             }});

        // The south row, on the way back east.
        walk(Vector3(kDoorX + 1, 0, kLane), "walk back through the door");
        walk(Vector3(kCartSwitchX, 0, kSouthStand), "step to the cart's switch");
        actions.push_back({0.2f, [this] { return use("Yard Cart Switch"); }});
        walk(Vector3(kBalloonX, 0, kSouthStand), "step east to the balloon's pump");
        actions.push_back({0.2f, [this] { return use("Yard Balloon Pump"); }});
        actions.push_back(
            {2, [this] {
                 // The scale's x is the width in metres, because the balloon's look is one metre
                 // wide. A missing balloon is noted as 0.
                 SceneObject* b = yardParts().balloon.get();
                 note("the balloon is " + format("%.1f", b ? b->transform().localScale().x : 0) +
                      " m across");
                 simpleObject* pump = yardParts().pump.get();
                 auto* strokes = pump ? pump->getComponent<engine::Animation>() : nullptr;
                 // Asks for both the flag and a playing animation, so a pump that is marked as
                 // working but does not move is not taken for a running one.
                 note(std::string("the pump's rod ") +
                      (pump && pump->working && strokes && strokes->isPlaying()
                           ? "works up and down"
                           : "stands still"));
                 return true;
             }});
        walk(Vector3(kGhostX, 0, kSouthStand), "step east to the ghost crate's switch");
        actions.push_back({0.2f, [this] { return use("Yard Ghost Switch"); }});
        actions.push_back({1, [this] {
                               SceneObject* g = yardParts().ghost.get();
                               auto* r = g ? g->getComponent<engine::Renderer>() : nullptr;
                               // Catches the crate partway through its fade; the wait after this
                               // one leaves time for the rest, and the watch writes the line when
                               // it is gone.
                               note(g && r && r->material()
                                        ? "the ghost crate fades: " +
                                              format("%.1f", r->material()->color().a) + " left"
                                        : std::string("the ghost crate is gone already"));
                               return true;
                           }});
        actions.push_back({2, [] { return true; }});
        walk(Vector3(kDiceX, 0, kSouthStand), "step east to the dice button");
        actions.push_back({0.2f, [this] { return use("Yard Dice Button"); }});
        actions.push_back({0.5f, [this] {
                               note("the dice lights " + diceLit());
                               return true;
                           }});
        walk(Vector3(kHatchX, 0, kSouthStand), "step east to the hatch's lever");
        actions.push_back({0.2f, [this] { return use("Yard Hatch Lever"); }});
        actions.push_back(
            {2.5f, [this] {
                 SceneObject* lid = yardParts().hatchLid.get();
                 note(std::string("the hatch's lid ") +
                      (lid && lid->transform().position().x > kHatchX + 1
                           ? "lies aside, the treasure shows"
                           : "still covers it"));
                 deviceToActive* windlass = yardParts().windlass.get();
                 note(std::string("the windlass ") +
                      (windlass && windlass->activate ? "turns" : "stands"));
                 SceneObject* cart = yardParts().cart.get();
                 note(std::string("the cart ") +
                      (cart && cart->transform().position().x < kTrack[2].x + 0.1f
                           ? "stands at the end of its track"
                           : "is still on its way"));
                 SceneObject* flag = yardParts().cartFlag.get();
                 // Compares the two origins, which were set out at one point; no line is written
                 // when they are 0.05 or more apart.
                 if (cart && flag &&
                     (flag->transform().position() - cart->transform().position()).magnitude() <
                         0.05f)
                     note("its flag rode along with it");
                 return true;
             }});
        walk(Vector3(kShowX, 0, kSouthStand), "step east to the show button");
        actions.push_back({0.2f, [this] { return use("Yard Show Button"); }});
        // The third lamp lights at about 1.8 s, so the pilot stays until the show is over.
        actions.push_back({2.5f, [] { return true; }});
        actions.push_back(
            {0, [this] { return walkTo(kPastTheCrate, "walk east, shoving the crate"); }});
        // The crate may hold the pilot up, so this walk too gets a fixed time instead of an
        // arrival.
        actions.push_back({4, [] { return true; }});
        walk(kYardCorner, "walk to the yard's south-east corner");
        actions.push_back({0, [this] {
                               frameKeyMoment(Vector3(-176, 4, 10), Vector3(-188, 1, 15.5f));
                               return true;
                           }});
        walkHomeFromFarWest("walk back south-east to the ground's edge");
    }
    bool doorOpen() const {
        // The same limit of 45 degrees as the door's saved state, so the journal and a save agree
        // on what open means.
        SceneObject* s = yardParts().doorSwing.get();
        return s && Quaternion::angle(s->transform().localRotation(), Quaternion::identity()) > 45;
    }
    std::string diceLit() const {
        const char* names[] = {"red", "green", "blue"};
        std::string lit;
        // Joins the lit colours, so red and blue together read "red and blue"; with no lamp lit
        // the answer is "nothing".
        for (int i = 0; i < 3; ++i)
            if (on(yardParts().diceLamps[i]))
                lit += (lit.empty() ? "" : " and ") + std::string(names[i]);
        return lit.empty() ? "nothing" : lit;
    }
    void watch() override {
        for (Watched& w : watched_) {
            const bool now = w.now();
            // Writes on a change and not on a state, so a lamp that stays lit gives one line. A
            // change that comes and goes between two calls is not seen.
            if (now != w.was) {
                if (now && w.becomes) note(w.becomes);
                if (!now && w.goes) note(w.goes);
                // Updated even when that direction has no text, or the same change would be found
                // again at every call.
                w.was = now;
            }
        }
        // Gathers the float's range at every call; begin resets it just before the stretch that is
        // reported.
        if (SceneObject* buoy = yardParts().buoy.get()) {
            const float y = buoy->transform().position().y;
            lowestFloat_ = std::min(lowestFloat_, y);
            highestFloat_ = std::max(highestFloat_, y);
        }
    }
};

}  // namespace

void buildTinkerYardStation(std::vector<std::string>& journal) {
    provingFarWestGround();
    // Emptied before the set-out functions, which fill it piece by piece; clearing it later would
    // leave the station without its objects. None of them reads what another has stored, so the
    // record itself does not fix their order.
    yardParts() = {};
    setOutGate();
    setOutPads();
    setOutLamp();
    setOutFan();
    setOutBar();
    setOutDoor();
    setOutRadioAndFloat();
    setOutCart();
    setOutBalloon();
    setOutGhostCrate();
    setOutDice();
    setOutHatch();
    setOutShow();
    setOutClankCrate();
    journal.push_back("proving: the tinker's yard in the far west ground's north-west corner");
}

void playTinkerYardStation(LevelPlayer& player) {
    // The station finds the yard through the static record, so nothing but the journal is handed
    // over here.
    player.object.addComponent<TinkerYardStation>().journal = &player.journal;
}

}  // namespace content
