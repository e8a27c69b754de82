/*
 * Plays a session with the developer console, the camera effects, the photo gallery and flight by
 * tapping keys and clicking buttons, and notes in the journal what state each part reached. The
 * whole action list is queued once, when the driver is added, with console commands spelled out as
 * one action per key. From then on update plays the list inside the time window only, and cuts it
 * short when time runs out. The list is queued only when the systems it reads have been found on
 * the player and the main camera.
 */
#include "content/levels/harbour/demoLookout.h"

#include <string>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "src/camera/captures/cameraCaptureSystem.h"
#include "src/camera/effects/cameraEffectSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/flight/flySystem.h"
#include "src/ui/developer/consoleMode.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kSpot{kLookoutX, 0, kLookoutZ};
// How high the flight climbs before the photo from the air.
constexpr float kFlightTop = 8;

class LookoutDriver : public AreaDriver {
  public:
    LookoutDriver() : AreaDriver("lookout", 0.1f) {}
    Ref<consoleMode> console;
    Ref<cameraEffectSystem> effects;
    Ref<cameraCaptureSystem> captures;
    Ref<flySystem> fly;
    Ref<playerController> motor;

    void update() override {
        // Stands before the by-hand and window checks, so it is called in each frame, outside the
        // window as well.
        if (!letGoOfTaps()) return;
        // Played by hand the script does not run: the console and the flight stay the player's.
        if (AreaDriver::playedByHand()) return;
        const float now = levelTime();
        if (now < kLookoutStart || now >= kLookoutEnd) return;
        // The list has been waiting since the driver was added, so its timing is started here, on
        // the first frame inside the window.
        if (!started_) {
            started_ = true;
            startActions(now);
        }
        // With a window of 160 to 215 this applies after 211. The list is dropped first, so that
        // no leftover tap can reopen the console; then the console is shut and flight ended, so
        // that neither outlasts the scene.
        if (now > kLookoutEnd - 4 && actionsLeft() > 0) {
            note("out of time");
            dropActions();
            if (console && console->consoleOpened) console->openOrCloseConsoleMode(false);
            if (fly && fly->flyModeActive) fly->enableOrDisableFlyingMode(false);
        }
        stepActions(now);
    }

    // One key a step: the console reads the keys that go down in a frame.
    void type(const std::string& line) {
        // Only queues actions. Calls to this and direct pushes go into the same list, so the order
        // of the calls is the order of play.
        for (const char c : line) {
            // Letters are mapped by their distance from 'a': 'h' is 7 further, so it becomes
            // KeyCode::A + 7, which is H as long as the letters are consecutive in KeyCode.
            // Capitals and digits come before 'a', give None and are skipped. Write commands in
            // lowercase letters and spaces.
            const KeyCode key = c == ' ' ? KeyCode::Space
                                : c >= 'a'
                                    ? static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'))
                                    : KeyCode::None;
            if (key == KeyCode::None) continue;
            actions.push_back({0.05f, [this, key] {
                                   return tap(key, std::string("type ") + engine::keyCodeName(key));
                               }});
        }
        actions.push_back({0.05f, [this, line] {
                               return tap(KeyCode::Return, "press Return: \"" + line + "\"");
                           }});
    }

    // Finds the name by comparing the active effect object with the entries of the list. "none"
    // means the effects are off, "?" that the active one is not in the list.
    std::string currentEffect() const {
        cameraEffectSystem* e = effects.get();
        if (!e || !e->cameraEffectActive) return "none";
        for (const cameraEffectSystem::cameraEffectInfo& entry : e->cameraEffectInfoList)
            if (entry.mainCameraEffect.get() == e->currentCameraEffect.get()) return entry.Name;
        return "?";
    }
    // The last line the console printed.
    std::string lastConsoleLine() const {
        // Searches from the newest entry backwards and passes over entries that are gone or carry
        // no text. The result is empty when nothing is found.
        consoleMode* c = console.get();
        if (!c) return "";
        for (auto it = c->commandTextGameObjectList.rbegin();
             it != c->commandTextGameObjectList.rend(); ++it)
            if (SceneObject* line = it->get())
                if (auto* text = line->getComponent<engine::Text>()) return text->text;
        return "";
    }
    // Asks the capture system anew at each call instead of keeping a count; without one the answer
    // is 0.
    int photosInFolder() const {
        cameraCaptureSystem* c = captures.get();
        return c ? static_cast<int>(c->capturesOldestFirst().size()) : 0;
    }

  private:
    bool started_ = false;
};

// Queues the session from start to end; no key goes down until update steps the list.
void script(LookoutDriver& d) {
    // Turns a function that makes a text into an action that writes it and is done at once. The
    // text is made when the action runs, so it shows the state at that moment and not the state
    // while queuing.
    auto note = [&d](auto what) {
        return [&d, what] {
            d.note(what());
            return true;
        };
    };
    auto& a = d.actions;
    a.push_back({0.2f, [&d] { return d.walkTo(kSpot, "walk to the lookout on the strip"); }});
    // Holds the list until the player is within 0.5 m of the spot, so the console is not opened in
    // mid-walk.
    a.push_back({0.5f, [&d] {
                     if (!d.standsAt(kSpot, 0.5f)) return false;
                     d.note("at the lookout");
                     return true;
                 }});
    a.push_back({0.5f, [&d] { return d.tap(KeyCode::BackQuote, "press `: the console"); }});
    a.push_back({0.3f, note([&d] {
                     return std::string("the console is ") +
                            (d.console->consoleOpened ? "open" : "shut");
                 })});
    d.type("help");
    a.push_back({0.3f, note([&d] {
                     return "the console lists " +
                            std::to_string(d.console->commandTextGameObjectList.size()) +
                            " lines, the last: " + d.lastConsoleLine();
                 })});
    // Twelve characters with the space, and Return after them, so this call queues 13 actions.
    d.type("effect pixel");
    a.push_back({0.3f, note([&d] { return "the camera effect is " + d.currentEffect(); })});
    // Shut before the shortcut keys that follow, because an open console would read them as
    // typing.
    a.push_back({0.3f, [&d] { return d.tap(KeyCode::BackQuote, "press ` again: it closes"); }});
    a.push_back({0.3f, note([&d] {
                     return std::string("the console is ") +
                            (d.console->consoleOpened ? "open" : "shut");
                 })});
    a.push_back({0.5f, [&d] { return d.tap(KeyCode::Print, "press Print Screen: a photo"); }});
    a.push_back({0.3f, note([&d] {
                     return "photos in the captures folder: " + std::to_string(d.photosInFolder());
                 })});
    a.push_back({0.5f, [&d] { return d.tap(KeyCode::Equals, "press =: the next effect"); }});
    a.push_back({0.3f, note([&d] { return "the camera effect is " + d.currentEffect(); })});
    a.push_back(
        {0.5f, [&d] { return d.tap(KeyCode::Print, "press Print Screen: another photo"); }});
    a.push_back({0.4f, [&d] { return d.tap(KeyCode::Backslash, "press \\: the effects off"); }});
    a.push_back({0.3f, note([&d] { return "the camera effect is " + d.currentEffect(); })});
    a.push_back({0.5f, [&d] { return d.tap(KeyCode::Home, "press Home: the gallery"); }});
    // The slot is searched for by name when the action runs, which is after Home has been pressed,
    // and not while the list is being built.
    a.push_back({0.5f, [&d] {
                     return d.click(SceneObject::find("Capture Slot 1"), "click the first photo");
                 }});
    a.push_back({0.4f, [&d] { return d.click(SceneObject::find("View Photo"), "click View"); }});
    // The index counts from 0 and the journal from 1, so index 0 is written as photo 1.
    a.push_back({0.5f, note([&d] {
                     return "the gallery shows " + std::to_string(d.captures->captureList.size()) +
                            " photos; full size: photo " +
                            std::to_string(d.captures->currentCaptureIndex + 1);
                 })});
    a.push_back({0.5f, [&d] { return d.click(SceneObject::find("Next Photo"), "click Next"); }});
    a.push_back({0.4f, note([&d] {
                     return "full size: photo " +
                            std::to_string(d.captures->currentCaptureIndex + 1);
                 })});
    a.push_back(
        {0.5f, [&d] { return d.click(SceneObject::find("Back To Gallery"), "click Back"); }});
    a.push_back({0.4f, [&d] { return d.tap(KeyCode::Home, "press Home: the gallery closes"); }});
    a.push_back({0.3f, note([&d] {
                     return std::string("the gallery is ") +
                            (d.captures->galleryOpened ? "open" : "closed");
                 })});
    a.push_back({0.5f, [&d] { return d.tap(KeyCode::BackQuote, "press `: the console"); }});
    d.type("fly");
    a.push_back({0.3f, [&d] { return d.tap(KeyCode::BackQuote, "press ` again: it closes"); }});
    a.push_back({0.3f, note([&d] {
                     return std::string("flying: ") + (d.fly->flyModeActive ? "yes" : "no");
                 })});
    a.push_back({0.3f, [&d] { return d.hold(KeyCode::H, "hold H: up"); }});
    // False until the player is above 8 m, which keeps H down for as long as the climb takes. Each
    // hold in this script needs its letGo after the height check.
    a.push_back({0.1f, [&d] { return d.transform().position().y > kFlightTop; }});
    a.push_back({0.1f, [&d] { return d.letGo(KeyCode::H, "let go of H"); }});
    a.push_back(
        {0.8f, [&d] { return d.tap(KeyCode::Print, "press Print Screen: a photo from the air"); }});
    a.push_back({0.3f, note([&d] {
                     return format("at height %.1f", d.transform().position().y) +
                            ", photos in the captures folder: " +
                            std::to_string(d.photosInFolder());
                 })});
    a.push_back({0.3f, [&d] { return d.hold(KeyCode::C, "hold C: down"); }});
    // The dive ends below 0.6 m, not at exactly 0. Switching flight off afterwards leaves the rest
    // to the landing, which the last note checks.
    a.push_back({0.1f, [&d] { return d.transform().position().y < 0.6f; }});
    a.push_back({0.1f, [&d] { return d.letGo(KeyCode::C, "let go of C"); }});
    a.push_back({0.3f, [&d] { return d.tap(KeyCode::BackQuote, "press `: the console"); }});
    d.type("fly");
    a.push_back({0.3f, [&d] { return d.tap(KeyCode::BackQuote, "press ` again: it closes"); }});
    a.push_back({1.0f, note([&d] {
                     return std::string("flying: ") + (d.fly->flyModeActive ? "yes" : "no") +
                            (d.motor->isPlayerOnGround() ? ", on the ground" : ", in the air");
                 })});
}

}  // namespace

// Without the components manager or the console no driver is added. If one of the systems below is
// missing the driver is there but has an empty list, so its update has nothing to play.
void addLookoutDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* console = player.getComponent<consoleMode>();
    if (!registry || !console) return;
    auto& d = player.addComponent<LookoutDriver>();
    d.journal = &journal;
    d.console = console;
    d.captures = registry->getCameraCaptureSystem();
    d.fly = registry->getFlySystem();
    d.motor = registry->getPlayerController();
    // The effects sit on the main camera's object, reached through the controller's camera
    // manager. A break anywhere in that chain leaves effects null.
    if (playerController* motor = d.motor.get())
        if (motor->playerCameraManager)
            if (engine::Camera* lens = motor->playerCameraManager->getMainCamera())
                d.effects = lens->sceneObject().getComponent<cameraEffectSystem>();
    // The script's notes use these references without checking them, so it is installed only when
    // all are present.
    if (!d.captures || !d.fly || !d.motor || !d.effects) return;
    script(d);
}

}  // namespace content
