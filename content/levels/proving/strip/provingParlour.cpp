/*
 * Builds a TV switched by a remote and a piano played from an on-screen panel, and scripts a
 * pilot's visit to each. A build function makes the objects, wires the device's events to them and
 * leaves Refs in a static holder; the matching play function adds a station to the player's
 * object. The station's begin queues timed actions, while its watch compares the scene with what
 * it last saw and notes the changes. The two sides meet through the holders, empty until build has
 * run, and through object names, so a name changed on one side must change on the other.
 */
#include "content/levels/proving/strip/provingParlour.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/menuWidgets.h"
#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/materialPropertyBlock.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2D.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontalLayoutGroup.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/puzzles/pianoSystem.h"
#include "src/mobile/scene/TVScreenController.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Where both stations end their visit: begin hands it to walkBackToStrip as its last step.
const Vector3 kStrip(14, 0, -2.5f);

// ---- the TV screen ----

const Vector3 kTvStand(42, 0, 6.5f);

// Filled by buildTvScreenStation. The station tests the screen's Ref before use, so without a
// screen it reports "dark".
struct TvParts {
    engine::Ref<SceneObject> screen;
    engine::Ref<TVScreenController> show;
};
// The static is made on the first call and outlives a level; a later build overwrites the Refs
// left by an earlier one.
TvParts& tvParts() {
    static TvParts parts;
    return parts;
}

// A card of one colour, named after it.
engine::Texture2D& card(const char* name, Color colour) {
    auto& texture = engine::Engine::current()->createSceneAsset<engine::Texture2D>(8, 8);
    // The station reads this name back from the screen, and its watch compares it with "Green
    // Card".
    texture.setName(name);
    // One entry per pixel, 8 x 8 = 64: if the texture's size changes, this count must follow.
    std::vector<Color> pixels(64, colour);
    texture.setPixels(pixels);
    texture.apply();
    return texture;
}

class TvScreenStation : public ProvingStation {
  public:
    TvScreenStation() : ProvingStation("tv screen", kTvScreenStart, kTvScreenEnd) {}

  private:
    // Starts empty, unlike the states card() reports here, so the first watch already notes one,
    // "dark" while the screen is off.
    std::string shown;

    // The card on the screen: its renderer's texture, or "dark" while it is off.
    std::string card() const {
        SceneObject* screen = tvParts().screen.get();
        // Asked before the texture, since switching the object off says nothing about which card
        // its renderer last held.
        if (!screen || !screen->activeInHierarchy()) return "dark";
        auto* renderer = screen->getComponent<engine::Renderer>();
        // The card is looked for in the renderer's property block, not in its material; with no
        // texture there the answer is "no card".
        engine::MaterialPropertyBlock block;
        if (renderer) renderer->getPropertyBlock(block);
        engine::Texture* t = block.getTexture("_MainTex");
        return t ? std::string(t->name()) : std::string("no card");
    }
    void begin() override {
        walk(Vector3(kTvStand.x, 0, 0), "walk east along the strip's north edge");
        walk(kTvStand, "walk to the TV's remote");
        // On, off, on, off: an even number of uses leaves the screen dark. The 5 s before the
        // second use leave room for two changes of card at 2 s each, so the green one, second in
        // the list, gets its turn.
        actions.push_back({0.2f, [this] { return use("TV Remote"); }});
        actions.push_back({5.0f, [this] { return use("TV Remote"); }});
        actions.push_back({1.0f, [this] { return use("TV Remote"); }});
        actions.push_back({0.5f, [this] { return use("TV Remote"); }});
        walk(Vector3(kTvStand.x, 0, 0), "walk back south");
        walkBackToStrip(kStrip);
    }
    // Notes a card once, however long it stays up, and frames the key moment only as the green
    // card arrives.
    void watch() override {
        const std::string now = card();
        if (now != shown) note("the screen shows " + now);
        if (now != shown && now == "Green Card")
            frameKeyMoment(Vector3(41, 1.8f, 5), Vector3(42, 1.5f, 9));
        shown = now;
    }
};

// ---- the piano ----

const Vector3 kPiano(47, 0, 9);
// Within reach of the piano's device box, which is centred 0.3 further north and 1.4 deep: it
// spans z 6.8 to 8.2, and the stand is at 7.2.
const Vector3 kPianoStand(47, 0, 7.2f);
// The order is shared: keyInfoList and the table of frequencies in buildPianoStation follow it,
// and the station's `down` has one slot for each name.
const char* const kKeys[] = {"C", "D", "E"};

struct PianoParts {
    engine::Ref<pianoSystem> piano;
    engine::Ref<SceneObject> panel;
    engine::Ref<SceneObject> lamp;
};
PianoParts& pianoParts() {
    static PianoParts parts;
    return parts;
}

// begin and watch depend on each other here: watch sees the lamp light and sets lampWasOn, and an
// action queued by begin waits for that before the pilot leaves the piano.
class PianoStation : public ProvingStation {
  public:
    PianoStation() : ProvingStation("piano", kPianoStart, kPianoEnd) {}

  private:
    std::vector<bool> down = std::vector<bool>(3, false);
    bool lampWasOn = false;

    // The Ref holds the row of buttons, while the device's events switch the canvas round it. The
    // row's own flag would not show that, so the whole hierarchy is asked.
    bool panelShown() const {
        SceneObject* panel = pianoParts().panel.get();
        return panel && panel->activeInHierarchy();
    }
    // The action runs after this call has returned, so it holds its own copy of the name and looks
    // the button up only then. For "C" that is "Piano Key Button C", as buildPianoStation names
    // it.
    void clickKey(const std::string& name) {
        actions.push_back({0.5f, [this, name] {
                               return click(SceneObject::find("Piano Key Button " + name),
                                            "click the piano's " + name);
                           }});
    }
    void begin() override {
        walk(Vector3(kPianoStand.x, 0, 0), "walk east along the strip's north edge");
        walk(kPianoStand, "walk to the piano");
        actions.push_back({0.2f, [this] { return use("Piano"); }});
        // The panel's state is also the action's result, because the clicks queued next need the
        // buttons on the screen.
        actions.push_back({0.3f, [this] {
                               note(std::string("the piano's keys are ") +
                                    (panelShown() ? "on the screen" : "not shown"));
                               return panelShown();
                           }});
        // Not the order of the row, so a click that reached the wrong key would show in the
        // journal.
        for (const char* key : {"C", "E", "D"}) clickKey(key);
        actions.push_back(
            {0.5f,
             [this] { return click(SceneObject::find("Piano Song Button"), "click Play Song"); }});
        // Waits for the lamp instead of a fixed time, so the song or its rate can change without a
        // new delay here.
        actions.push_back({0, [this] { return lampWasOn; }});
        actions.push_back({0.5f, [this] { return use("Piano"); }});
        // Returns true whatever it finds: the state goes into the journal and the walk back
        // follows either way.
        actions.push_back({0.3f, [this] {
                               pianoSystem* piano = pianoParts().piano.get();
                               note(std::string("the piano's keys are ") +
                                    (panelShown() ? "still on the screen" : "put away") +
                                    (piano && piano->usingPiano ? ", the piano still in use"
                                                                : ", the piano left"));
                               return true;
                           }});
        walk(Vector3(kPianoStand.x, 0, 0), "walk back south");
        walkBackToStrip(kStrip);
    }
    void watch() override {
        pianoSystem* piano = pianoParts().piano.get();
        if (!piano) return;
        // Bounded by both lists, so a key added to the piano without a slot in `down` is passed
        // over.
        for (std::size_t i = 0; i < piano->keyInfoList.size() && i < down.size(); ++i) {
            engine::Transform* key = piano->keyInfoList[i].keyTransform.get();
            // Keys are built without a turn of their own, so the angle from the identity is the
            // tilt itself; up to 5 still counts as up.
            const bool tilted =
                key && Quaternion::angle(key->localRotation(), Quaternion::identity()) > 5;
            // Only the change from up to down is noted, so a key held down gives one line.
            if (tilted && !down[i]) {
                auto* sound = piano->sceneObject().getComponent<engine::AudioSource>();
                note("the " + piano->keyInfoList[i].keyName + " key goes down" +
                     (sound && sound->isPlaying() ? " and sounds" : ", silent"));
            }
            down[i] = tilted;
        }
        SceneObject* lamp = pianoParts().lamp.get();
        const bool lampOn = lamp && lamp->activeInHierarchy();
        if (lampOn && !lampWasOn) {
            note("the song is over: its lamp lights");
            frameKeyMoment(Vector3(45, 1.8f, 6), Vector3(47, 1, 9));
        }
        // Stored after the test above, which needs the previous value.
        lampWasOn = lampOn;
    }
};

// A note of `hertz`, half a second, fading.
engine::AudioClip* note(const std::string& name, float hertz) {
    const int rate = 22050;
    std::vector<float> data(static_cast<size_t>(rate / 2));
    for (size_t i = 0; i < data.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // 6.2831853 is two pi, so the sine makes `hertz` swings a second and starts from zero. The
        // decay brings the peak from 0.3 down to about 0.3 * e^-2.5 = 0.025 at the half second, so
        // the end is cut off quietly.
        data[i] = 0.3f * std::sin(6.2831853f * hertz * t) * std::exp(-5 * t);
    }
    return engine::AudioClip::create(name, data, 1, rate);
}

}  // namespace

void buildTvScreenStation(std::vector<std::string>& journal) {
    provingBlock("TV Stand", Vector3(42, 0.4f, 9.2f), Vector3(2.2f, 0.8f, 0.6f),
                 Color(0.25f, 0.2f, 0.18f, 1));
    SceneObject& screen = SceneObject::create("TV Screen");
    screen.transform().setPosition(Vector3(42, 1.5f, 9));
    giveBoxLook(screen, Vector3(2, 1.2f, 0.08f));
    auto& show = screen.addComponent<TVScreenController>();
    show.screenTextures = {&card("Red Card", Color(0.9f, 0.15f, 0.1f, 1)),
                           &card("Green Card", Color(0.15f, 0.8f, 0.2f, 1)),
                           &card("Blue Card", Color(0.15f, 0.3f, 0.9f, 1))};
    show.timeBetweenTextures = 2;
    // Switched off once its parts are in place: the level starts with a dark screen, and the
    // remote's first use lights it.
    screen.setActive(false);

    // The remote: each use switches the screen on or off.
    electronicDevice& remote =
        provingDevice("TV Remote", Vector3(42, 1, 6.8f), Vector3(1.4f, 2, 1.4f), "Switch on");
    // Each event has its own enabling flag, set along with its listener; the bound true or false
    // is what setActive receives.
    remote.useEventOnStartUsingDevice = true;
    remote.eventOnStartUsingDevice.addPersistentListener(screen, &SceneObject::setActive, true);
    remote.useEventOnStopUsingDevice = true;
    remote.eventOnStopUsingDevice.addPersistentListener(screen, &SceneObject::setActive, false);
    tvParts() = {&screen, &show};
    journal.push_back("proving: the TV screen stands at x 42 with three cards");
}

// The station keeps a pointer to the player's journal, so the LevelPlayer must outlive the
// component.
void playTvScreenStation(LevelPlayer& player) {
    player.object.addComponent<TvScreenStation>().journal = &player.journal;
}

void buildPianoStation(std::vector<std::string>& journal) {
    provingBlock("Piano Body", kPiano + Vector3(0, 0.45f, 0.3f), Vector3(1.8f, 0.9f, 0.8f),
                 Color(0.1f, 0.1f, 0.12f, 1));
    SceneObject& holder = SceneObject::create("Piano Keys");
    holder.transform().setPosition(kPiano + Vector3(0, 0.95f, -0.2f));
    auto& piano = holder.addComponent<pianoSystem>();
    holder.addComponent<engine::AudioSource>();
    const float hertz[] = {261.6f, 293.7f, 329.6f};
    for (int i = 0; i < 3; ++i) {
        SceneObject& key =
            SceneObject::create(std::string("Piano Key ") + kKeys[i], &holder.transform());
        // Places the keys at -0.3, 0 and 0.3 from the holder's middle; at 0.26 wide they leave
        // gaps of 0.04.
        key.transform().setLocalPosition(Vector3(-0.3f + 0.3f * static_cast<float>(i), 0, 0));
        giveBoxLook(key, Vector3(0.26f, 0.06f, 0.4f));
        giveColourLook(key, Color(0.95f, 0.95f, 0.92f, 1), "Piano Key");
        pianoSystem::keyInfo info;
        // The same string goes to checkPressedKey from the key's button below, so the two must
        // stay equal.
        info.keyName = kKeys[i];
        info.keySound = note(std::string("Piano ") + kKeys[i], hertz[i]);
        info.keyTransform = &key.transform();
        piano.keyInfoList.push_back(info);
    }
    piano.keyRotationSpeed = 12;
    // Key names parted by spaces, with a line break between the lines: two lines of three notes,
    // in step with songLineLength.
    piano.songToPlay = "C D E\nE D C";
    piano.playRate = 0.4f;
    piano.songLineLength = 3;
    piano.songLineDelay = 0.6f;
    // The lamp the song's end lights.
    SceneObject& lamp = SceneObject::create("Piano Song Lamp");
    lamp.transform().setPosition(kPiano + Vector3(0.7f, 1.2f, 0.5f));
    giveBoxLook(lamp, Vector3(0.2f, 0.2f, 0.2f));
    giveColourLook(lamp, Color(1, 0.9f, 0.3f, 1), "Piano Song Lamp");
    lamp.setActive(false);
    piano.useEventWhenAutoPlaySongEnds = true;
    piano.eventWhenAutoPlaySongEnds.addPersistentListener(lamp, &SceneObject::setActive, true);
    // A save keeps the lamp the song lit.
    engine::Ref<SceneObject> lit(&lamp);
    // The lambdas outlive this function, so they hold a Ref of their own and test it before
    // touching the lamp.
    makeLevelObjectPersistent(holder, "piano",
                              {yesNoStat(
                                  "Lamp Lit", [lit] { return lit && lit->activeSelf(); },
                                  [lit](bool on) {
                                      if (lit) lit->setActive(on);
                                  })});

    // The keys' panel on the screen: a button per key and one for the song.
    SceneObject& screen = menuCanvas("Piano Canvas", 8);
    SceneObject& row = menuPanelAt(screen, "Piano Key Row", Vector2(900, 80), Vector2(0, -250),
                                   Color(0.05f, 0.05f, 0.1f, 0.7f));
    auto& layout = row.addComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 12;
    // The buttons are all made at (0, 0) because the layout group sets them side by side.
    for (const char* key : kKeys) {
        engine::Button& button =
            menuButton(row, std::string("Piano Key Button ") + key, key, Vector2(0, 0));
        button.onClick.addPersistentListener(piano, &pianoSystem::checkPressedKey,
                                             std::string(key));
    }
    engine::Button& song = menuButton(row, "Piano Song Button", "Play Song", Vector2(0, 0));
    song.onClick.addPersistentListener(piano, &pianoSystem::autoPlaySong);

    // The piano: each use takes it up or leaves it, showing or putting away its keys' panel.
    electronicDevice& use =
        provingDevice("Piano", kPianoStand + Vector3(0, 1, 0.3f), Vector3(1.6f, 2, 1.4f), "Play");
    // Taking up the piano and showing its panel are wired separately: this listener toggles the
    // piano, the start and stop events below switch the canvas. Dropping either would let the two
    // states drift apart.
    use.functionToUseDevice.addPersistentListener(piano, &pianoSystem::startOrStopUsingPiano);
    // The player clicks the keys on the screen.
    clickScreenWhileUsed(use);
    use.useEventOnStartUsingDevice = true;
    use.eventOnStartUsingDevice.addPersistentListener(screen, &SceneObject::setActive, true);
    use.useEventOnStopUsingDevice = true;
    use.eventOnStopUsingDevice.addPersistentListener(screen, &SceneObject::setActive, false);
    screen.setActive(false);
    pianoParts() = {&piano, &row, &lamp};
    journal.push_back("proving: the piano stands at x 47 with three keys");
}

void playPianoStation(LevelPlayer& player) {
    player.object.addComponent<PianoStation>().journal = &player.journal;
}

}  // namespace content
