/*
 * Builds a readable notice board with a lamp, and scripts a player who reads it twice while the
 * journal records the panel, the player and the lamp. The build half creates the objects and
 * leaves references to them in a static NoticeParts; the play half adds a station to the player,
 * whose begin() queues walks, uses and reports, and whose watch() reads the lamp through that
 * static. Building therefore comes before playing: with no lamp reference the station still runs,
 * but treats the lamp as unlit.
 */
#include "content/levels/proving/provingNotice.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/player/playerDevices.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/puzzles/interactionObjectMessage.h"
#include "src/devices/usingDevicesSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// A spot just inside the board's trigger: the box is centred on z 7 and 1.6 deep, so it begins at
// 7 - 0.8 = 6.2, and he stops at 6.3.
const Vector3 kNoticeStand(-10, 0, 6.3f);
const Vector3 kStrip(-4, 0, -2.5f);
constexpr const char* kNotice = "The proving ground closes at dusk.";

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
    bool lampWasOn = false;

    // What the player's message panel shows: its text, or "nothing" while it is hidden.
    std::string panel() const {
        auto* devices = sceneObject().getComponent<usingDevicesSystem>();
        SceneObject* shown = devices ? devices->interactionMessageGameObject.get() : nullptr;
        engine::Text* text = devices ? devices->interactionMessageText.get() : nullptr;
        // Visibility is tested as well as the text, since a hidden panel can still hold its last
        // message; activeInHierarchy() also catches a hidden parent.
        if (!shown || !shown->activeInHierarchy() || !text) return "nothing";
        return "\"" + text->text + "\"";
    }
    std::string held() const {
        auto* motor = sceneObject().getComponent<playerController>();
        return motor && motor->usingDevice ? "held" : "free";
    }
    // panel() and held() are called when the action runs, so they give the state at that time, not
    // at queueing. `after` is kept as a bare pointer and must outlive the queue, as the string
    // literals in begin() do.
    void report(const char* after) {
        actions.push_back({0.5f, [this, after] {
                               note(std::string(after) + ": the panel shows " + panel() +
                                    ", the player is " + held());
                               return true;
                           }});
    }
    // The four uses alternate between opening and ending a reading, because the board is set up so
    // that a second press ends it. Each use has its report right behind it, so the journal pairs
    // cause and effect.
    void begin() override {
        walk(Vector3(kNoticeStand.x, 0, 0), "walk west along the strip's north edge");
        walk(kNoticeStand, "walk to the notice board");
        actions.push_back({0.2f, [this] { return use("Notice Board"); }});
        report("the first reading");
        actions.push_back({1.0f, [this] { return use("Notice Board"); }});
        report("the second use");
        actions.push_back({0.3f, [this] { return use("Notice Board"); }});
        report("the second reading");
        actions.push_back({1.0f, [this] { return use("Notice Board"); }});
        report("the use after it");
        walk(Vector3(kNoticeStand.x, 0, 0), "walk back south");
        walk(kStrip, "walk back to the strip");
        actions.push_back({0, [this] {
                               note("back on the strip");
                               return true;
                           }});
    }
    // Notes only changes: the lamp is compared with lampWasOn from the previous call, so a lamp
    // that stays lit gives one note, not one per call.
    void watch() override {
        SceneObject* lamp = noticeParts().lamp.get();
        const bool on = lamp && lamp->activeInHierarchy();
        if (on && !lampWasOn) note("the board's lamp lights");
        if (!on && lampWasOn) note("the board's lamp goes out");
        lampWasOn = on;
    }
};

}  // namespace

void buildNoticeBoardStation(std::vector<std::string>& journal) {
    provingBlock("Notice Board Post", Vector3(-10, 0.8f, 8.1f), Vector3(0.15f, 1.6f, 0.15f),
                 Color(0.4f, 0.3f, 0.2f, 1));
    provingBlock("Notice Board Face", Vector3(-10, 1.5f, 8), Vector3(1.4f, 0.9f, 0.08f),
                 Color(0.85f, 0.8f, 0.65f, 1));
    SceneObject& lamp = provingBlock("Notice Board Lamp", Vector3(-9.2f, 2.05f, 8),
                                     Vector3(0.15f, 0.15f, 0.15f), Color(1, 0.85f, 0.3f, 1));
    lamp.setActive(false);

    // The readable object: a trigger the player's device user lists, with its prompt.
    SceneObject& board = SceneObject::create("Notice Board");
    board.setTag(kDeviceTag);
    board.setLayer(kTriggerVolumeLayer);
    board.transform().setPosition(Vector3(-10, 1, 7));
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
    notice.pressSecondTimeToStopReading = true;
    notice.mainCollider = &trigger;
    // The lamp marks the first reading only.
    notice.callEventOnInteraction = true;
    // The bound true and false are the arguments setActive() gets, so one method serves both
    // events: the interaction lights the lamp, its end darkens it.
    notice.eventOnInteraction.addPersistentListener(lamp, &SceneObject::setActive, true);
    notice.eventOnEndInteraction.addPersistentListener(lamp, &SceneObject::setActive, false);
    noticeParts() = {&notice, &lamp};
    journal.push_back("proving: the notice board stands at x -10");
}

void playNoticeBoardStation(LevelPlayer& player) {
    player.object.addComponent<NoticeBoardStation>().journal = &player.journal;
}

}  // namespace content
