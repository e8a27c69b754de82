/*
 * Builds a board that shows a message, holds the player while he reads and lights a lamp, hangs a
 * running clock over it, and drives the player through two readings. The build function wires
 * trigger, prompt, message and lamp together and leaves a ref to the lamp in a static set. The
 * driver sits on the player's object and judges each use from the outside, by the player's message
 * panel, his controller and the lamp. Its queued actions pair each use with a report, while its
 * watch method notes the lamp's changes.
 */
#include "content/levels/proving/strip/provingNotice.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/player/playerDevices.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/props/clock.h"
#include "src/devices/puzzles/interactionObjectMessage.h"
#include "src/devices/usingDevicesSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kNoticeStand(-10, 0, 6.3f);
const Vector3 kStrip(-4, 0, -2.5f);
// The wall clock over the board, left of its lamp.
const Vector3 kClockAt(-10.35f, 2.3f, 7.95f);
constexpr const char* kNotice = "The proving ground closes at dusk.";
// Also the prefix for the names of the clock's works and hands, which keeps them apart from other
// objects in the scene.
constexpr const char* kClockName = "Notice Board Clock";

struct NoticeParts {
    engine::Ref<interactionObjectMessage> notice;
    engine::Ref<SceneObject> lamp;
};
NoticeParts& noticeParts() {
    static NoticeParts parts;
    return parts;
}

class NoticeBoardStation : public ProvingStation {
  public:
    NoticeBoardStation() : ProvingStation("notice board", kNoticeBoardStart, kNoticeBoardEnd) {}

  private:
    // Starts false to match the lamp, which is built dark, so the first watch notes nothing.
    bool lampWasOn = false;

    // What the player's message panel shows: its text, or "nothing" while it is hidden.
    std::string panel() const {
        // A missing device system, panel or text counts as hidden. Shown text is put in quotes, so
        // an empty message reads as a pair of quotes and not as "nothing".
        auto* devices = sceneObject().getComponent<usingDevicesSystem>();
        SceneObject* shown = devices ? devices->interactionMessageGameObject.get() : nullptr;
        engine::Text* text = devices ? devices->interactionMessageText.get() : nullptr;
        if (!shown || !shown->activeInHierarchy() || !text) return "nothing";
        return "\"" + text->text + "\"";
    }
    // Reads the controller's usingDevice flag; a player without a controller is reported as free.
    std::string held() const {
        auto* motor = sceneObject().getComponent<playerController>();
        return motor && motor->usingDevice ? "held" : "free";
    }
    // The pointer is kept until the action runs, so the text must live that long. The callers pass
    // string literals, which do; the characters of a temporary string would be gone by then.
    void report(const char* after) {
        actions.push_back({0.5f, [this, after] {
                               note(std::string(after) + ": the panel shows " + panel() +
                                    ", the player is " + held());
                               return true;
                           }});
    }
    void begin() override {
        walk(Vector3(kNoticeStand.x, 0, 0), "walk west along the strip's north edge");
        walk(kNoticeStand, "walk to the notice board");
        // The four uses alternate: the first and third open the notice, the second and fourth
        // close it. The second pair shows how a repeated reading differs from the first, above all
        // in the lamp.
        actions.push_back({0.2f, [this] { return use("Notice Board"); }});
        report("the first reading");
        actions.push_back({1.0f, [this] { return use("Notice Board"); }});
        report("the second use");
        actions.push_back({0.3f, [this] { return use("Notice Board"); }});
        report("the second reading");
        actions.push_back({1.0f, [this] { return use("Notice Board"); }});
        report("the use after it");
        walk(Vector3(kNoticeStand.x, 0, 0), "walk back south");
        walkBackToStrip(kStrip);
    }
    // Follows the lamp itself, not the notice, so it records what can be seen. A missing lamp
    // counts as dark.
    void watch() override {
        SceneObject* lamp = noticeParts().lamp.get();
        const bool on = lamp && lamp->activeInHierarchy();
        if (on && !lampWasOn) note("the board's lamp lights");
        if (!on && lampWasOn) note("the board's lamp goes out");
        lampWasOn = on;
    }
};

// The wall clock over the board, facing the strip: its up axis points out of its face, toward
// the strip, and its three hands turn about it. Each hand is a pivot named as the clock finds
// it, its look laid along the pivot's forward, toward twelve at 0.
void buildBoardClock() {
    SceneObject& clockFace = provingBlock(kClockName, kClockAt, Vector3(0.56f, 0.56f, 0.04f),
                                          Color(0.95f, 0.95f, 0.92f, 1));
    // The block's collider is left out: nothing touches the clock up there.
    if (auto* solid = clockFace.getComponent<engine::BoxCollider>()) solid->setEnabled(false);
    // The works get a root of their own because they have to be turned, while the face block stays
    // upright.
    SceneObject& root = SceneObject::create(std::string(kClockName) + " Works");
    // The face is 0.04 thick, so its front lies 0.02 before its centre. At 0.03 the works stand
    // 0.01 clear of it, on the side of the strip.
    root.transform().setPosition(kClockAt + Vector3(0, 0, -0.03f));
    // A turn of -90 about x takes the up axis to -z, out of the face, and the forward axis to +y,
    // which is where twelve is.
    root.transform().setRotation(engine::Quaternion::euler(-90, 0, 0));
    struct Hand {
        const char* name;
        float length, width;
        Color colour;
    };
    for (const Hand& h : {Hand{"hours", 0.14f, 0.035f, Color(0.1f, 0.1f, 0.1f, 1)},
                          Hand{"minutes", 0.22f, 0.025f, Color(0.1f, 0.1f, 0.1f, 1)},
                          Hand{"seconds", 0.24f, 0.012f, Color(0.8f, 0.1f, 0.1f, 1)}}) {
        SceneObject& pivot = SceneObject::create(h.name, &root.transform());
        SceneObject& look = SceneObject::create(std::string(kClockName) + " " + h.name + " Hand",
                                                &pivot.transform());
        // Moved out by half its length so that one end lies on the pivot: the hour hand, 0.14 long
        // and centred at 0.07, reaches from 0 to 0.14. Without this it would turn about its
        // middle.
        look.transform().setLocalPosition(Vector3(0, 0.01f, h.length / 2));
        giveBoxLook(look, Vector3(h.width, 0.01f, h.length));
        giveColourLook(look, h.colour, (std::string(kClockName) + " " + h.name).c_str());
    }
    // The word class is needed because the C library has a function named clock, which would hide
    // the type's name.
    auto& works = root.addComponent<class clock>();
    // The clock is set to ten past ten.
    works.hours = 10;
    works.minutes = 10;
}

}  // namespace

void buildNoticeBoardStation(std::vector<std::string>& journal) {
    provingBlock("Notice Board Post", Vector3(-10, 0.8f, 8.1f), Vector3(0.15f, 1.6f, 0.15f),
                 Color(0.4f, 0.3f, 0.2f, 1));
    provingBlock("Notice Board Face", Vector3(-10, 1.5f, 8), Vector3(1.4f, 0.9f, 0.08f),
                 Color(0.85f, 0.8f, 0.65f, 1));
    SceneObject& lamp = provingBlock("Notice Board Lamp", Vector3(-9.2f, 2.05f, 8),
                                     Vector3(0.15f, 0.15f, 0.15f), Color(1, 0.85f, 0.3f, 1));
    // Dark from the start, so that its lighting can only come from the notice's event.
    lamp.setActive(false);

    // The readable object: a trigger the player's device user lists, with its prompt.
    SceneObject& board = SceneObject::create("Notice Board");
    board.setTag(kDeviceTag);
    board.setLayer(kTriggerVolumeLayer);
    board.transform().setPosition(Vector3(-10, 1, 7));
    // Covers z 6.2 to 7.8 and x -10.8 to -9.2, so the driver's stand at z 6.3 lies just inside its
    // near edge.
    auto& trigger = board.addComponent<engine::BoxCollider>(Vector3(1.6f, 2, 1.6f));
    trigger.setIsTrigger(true);
    auto& prompt = board.addComponent<deviceStringAction>();
    prompt.deviceName = "Notice Board";
    prompt.deviceAction = "Read";
    prompt.showIcon = true;
    auto& notice = board.addComponent<interactionObjectMessage>();
    notice.message = kNotice;
    notice.tagToDetect = {"Player"};
    // He stands still while he reads, until he uses the board again.
    notice.pausePlayerWhileReading = true;
    // Makes the use key a toggle, which the driver's alternating uses depend on.
    notice.pressSecondTimeToStopReading = true;
    notice.mainCollider = &trigger;
    // The lamp marks the first reading only.
    notice.callEventOnInteraction = true;
    notice.eventOnInteraction.addPersistentListener(lamp, &SceneObject::setActive, true);
    notice.eventOnEndInteraction.addPersistentListener(lamp, &SceneObject::setActive, false);
    noticeParts() = {&notice, &lamp};
    // A save keeps whether the notice was read: read before a load, the lamp stays dark.
    engine::Ref<interactionObjectMessage> read(&notice);
    // Only the interactionUsed flag is saved and put back; the lamp and the message panel are not
    // touched by a load. The functions hold a ref of their own, as they run after this one has
    // returned, and an empty ref is saved as not read.
    makeLevelObjectPersistent(board, "board",
                              {yesNoStat(
                                  "Read", [read] { return read && read->interactionUsed; },
                                  [read](bool wasRead) {
                                      if (read) read->interactionUsed = wasRead;
                                  })});
    // The clock is separate from the notice: it shares no state with it and is not part of what is
    // saved here.
    buildBoardClock();
    journal.push_back("proving: the notice board stands at x -10, a wall clock over it");
}

// The driver finds the device system and the controller on the object it is added to, so that has
// to be the player's.
void playNoticeBoardStation(LevelPlayer& player) {
    player.object.addComponent<NoticeBoardStation>().journal = &player.journal;
}

}  // namespace content
