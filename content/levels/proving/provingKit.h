// What the proving ground's stations share: a usable device as a designer sets one out (a
// trigger tagged as a device with its prompt and the generic device adapter, whose use the
// station binds), a coloured block, and the base of the stations' drivers, which waits for the
// window, walks the player and presses the use key through the scripted input.
#pragma once

#include <string>
#include <vector>

#include "content/levels/areaDriver.h"
#include "engine/core/sceneObject.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}
class electronicDevice;
class health;
class moveCameraToDevice;
class setCustomCharacterStateTriggerSystem;
class addForceToObjectSystem;

namespace content {

// Where a station puts the player back when the one before left him off the strip.
inline constexpr engine::Vector3 kProvingStrip{2, 0.02f, -2.5f};

// A device the use key reaches: a trigger of `triggerSize` at `centre`, its prompt naming it
// and its `action`, and its device adapter; the caller binds the adapter's use.
electronicDevice& provingDevice(const char* name, engine::Vector3 centre,
                                engine::Vector3 triggerSize, const char* action);

// For a device that shows a screen or a panel while it is used: its prompt gives way to what
// it shows, and comes back once the player leaves it.
void hidePromptWhileUsed(electronicDevice& device);

// For a device whose screen the player clicks while he uses it: its prompt gives way as above,
// and a camera mover frees the cursor for the mouse and holds the player at the device until he
// leaves it (the use key, the screen's own close, the pause key), when both come back. Without a
// `view` the camera stays with the player and his body stays in sight; the screen is drawn over
// the view.
moveCameraToDevice& clickScreenWhileUsed(electronicDevice& device,
                                         engine::SceneObject* view = nullptr);

// A static block with a look of its own colour.
engine::SceneObject& provingBlock(const char* name, engine::Vector3 centre, engine::Vector3 size,
                                  engine::Color colour);

// What the stations' arms hit: `body` takes a full health of `amount` that leaves no bullet
// holes, kept by a save under the body's name, so that a target hit stays as hurt after a load
// and one brought down stays down.
health& provingTarget(engine::SceneObject& body, float amount);

// A loose crate the player moves (pushes, blows, pulls, joins): a box of `size` and `mass`
// with a look of its own colour, standing at `at`; a save keeps where it lies under `keptAs`
// (empty: its name), which tells apart crates of one name.
engine::SceneObject& provingCrate(const char* name, engine::Vector3 at, engine::Vector3 size,
                                  float mass, engine::Color colour, const std::string& keptAs = {});

// A pickup on its post as a designer sets one out: a trigger that hands it, holding `amount`, to
// the player who walks in, and a look of its own colour; a save keeps it taken (or what is left
// of it), so that a load lays out nothing the player took.
engine::SceneObject& provingPickup(const char* name, engine::Vector3 at, int amount,
                                   engine::Color colour);
// The same with its kind, which says what it gives, showing the pickups' own message.
template <typename Kind>
Kind& provingPickup(const char* name, engine::Vector3 at, int amount, engine::Color colour) {
    auto& kind = provingPickup(name, at, amount, colour).addComponent<Kind>();
    kind.useCustomPickupMessage = false;
    return kind;
}

// A trigger volume of `size` at `centre` on the trigger layer, with nothing else on it: a zone
// a station's system (a climb, a wall run) is told to watch.
engine::SceneObject& provingZone(const char* name, engine::Vector3 centre, engine::Vector3 size);

// A body a booth swaps in for the player's own: a block of `size` and `colour` named
// "<name> Body", hidden until worn, with a capsule of `radius` and `height` that the motor moves
// at set speeds (it has no walk of its own to play); shots aim `shootOffset` above its base. A
// save keeps where the player left it.
engine::SceneObject& provingBoxBody(engine::SceneObject& player, const std::string& name,
                                    engine::Vector3 size, engine::Color colour, float radius,
                                    float height, float shootOffset);

// A booth's body changer: a walk-through trigger volume named `name`, standing at `at` (1 m deep,
// 2 m high, 1.6 m wide), that hands the player walking in to the changer it returns; the caller
// gives the changer its bodies and sets out the booth's frame round it.
setCustomCharacterStateTriggerSystem& provingBodyChanger(const char* name, engine::Vector3 at);

// Makes the trigger `zone` a wind's: what comes into it joins the objects `wind` pushes, and
// leaves them as it goes out.
void provingWindSensor(engine::SceneObject& zone, addForceToObjectSystem& wind);

// One leg of a walk: the spot walked to and the journal's words for the way there.
struct ProvingLeg {
    engine::Vector3 spot;
    const char* what;
};
// A way the stations of a ground share, leg by leg (to the ground, or from it back to the strip).
using ProvingWay = std::vector<ProvingLeg>;

// A station's driver: its window on the level's clock, its script in `actions` (filled by the
// station once the window opens) and the hands' use of a device.
class ProvingStation : public AreaDriver {
  public:
    ProvingStation(std::string station, float start, float end);

    void update() override;

  protected:
    // Sets out what the station offers the player (its characters, devices, targets): once,
    // played by hand at the level's first frame, so it stands there from the start; in the
    // pilot's run as the window opens, before `begin`.
    virtual void setOut() {}
    // Called every frame played by hand, for what the station keeps up while the player plays.
    virtual void keepUpByHand() {}
    // Fills `actions`; called once as the window opens.
    virtual void begin() = 0;
    // Called every frame of the window before the next action, for what the station watches.
    virtual void watch() {}

    // The name of the device the player's device user has selected; empty for none.
    std::string selectedDevice() const;
    // Presses the use key (E) once `device` is the selected one; false until then.
    bool use(const std::string& device);
    // An action that sends the player to `spot` and one that waits until he stands there.
    void walk(engine::Vector3 spot, const char* what);
    // Actions: the walks along `way`'s legs in turn.
    void walkWay(const ProvingWay& way);
    // Actions: the walks along `way`, which ends on the strip, and the journal's last line, "back
    // on the strip".
    void walkBackToStrip(const ProvingWay& way);
    // Actions: the walk to `strip`, a spot on the strip, and the journal's "back on the strip".
    void walkBackToStrip(engine::Vector3 strip, const char* what = "walk back to the strip");
    // An action that holds the stick `forward` and `right` (each -1..1) and notes `what`, then
    // one that waits `seconds`.
    void stick(float forward, float right, const char* what, float seconds);
    // Now: the view turned toward `point` and the stick held `forward` (toward the view, -1..1).
    void lookAndPush(engine::Vector3 point, float forward);
    // Now: the stick and the look let go.
    void letGoOfStick();

    float start_, end_;

  private:
    // As the window opens: the stick and the look let go, and a player left off the strip by
    // the station before (on foot) set back on it.
    void backOnTheStrip();

    bool begun_ = false;
    bool setOut_ = false;
};

}  // namespace content
