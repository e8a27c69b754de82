/*
 * Builds three floor triggers and a flag trigger, then walks the player over them and journals
 * what the HUD shows. The build half leaves the task counter and the mission in a function-local
 * static, where the play half finds them, so the build must come first. Each pad holds a list of
 * steps: one tells the counter the pad's name, a later one rewrites the HUD's text from the
 * counter. A full count and the flag each report one sub-task to the mission. The station queues
 * its whole walk at the start and then watches the counter and the mission for changes.
 */
#include "content/levels/proving/bankGround/provingPadRun.h"

#include <functional>
#include <string>
#include <utility>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWestGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/localizedFields.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/core/events/taskCounterSystem.h"
#include "src/mobile/scene/ObjectiveSubTaskGroup.h"

namespace content {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// The sub-tasks' ids, as the mission lists them.
constexpr const char* kPadsTask = "Pads In Order";
constexpr const char* kFlagTask = "Reach The Flag";
constexpr int kPads = 3;
// Each name does three jobs: it names the pad's scene object, it is the task the counter is told
// of, and it is what the play half searches the scene for. The array's order is the order the pads
// must be taken in, and the colours go by the same index.
const char* const kPadNames[kPads] = {"Red Pad", "Green Pad", "Blue Pad"};
const Color kPadColours[kPads] = {Color(0.9f, 0.25f, 0.2f, 1), Color(0.25f, 0.8f, 0.3f, 1),
                                  Color(0.25f, 0.4f, 0.95f, 1)};
constexpr float kPadsZ = 44;
// Pad 0 lies at x -78, pad 1 at -82 and pad 2 at -86. The triggers are 2 wide, so 2 units of clear
// floor separate neighbours.
float padX(int i) {
    return -78 - 4.0f * static_cast<float>(i);
}
// In line with the blue pad (x -86) and 8 units south of it, so the walk from one to the other
// crosses no other pad.
const Vector3 kFlag(-86, 0, 36);

// The way there, as the bank's, then along the ground's south edge west of the locker.
const Vector3 kStrip(0, 0, -2.5f), kStripEnd(-4, 0, -2.5f), kSouthLane(-10, 0, 1.5f),
    kPowersCorner(-36.5f, 0, 1.5f), kNorthCorner(-36.5f, 0, 32), kGroundEdge(-55, 0, 32),
    kSouthEdge(-76, 0, 33), kBelowGreen(-82, 0, 36), kBelowRed(-78, 0, 36);

// The field order matters: buildPadRunStation fills this with a braced list, counter first.
struct PadRunParts {
    Ref<taskCounterSystem> pads;
    Ref<ObjectiveSubTaskGroup> mission;
};
// One instance for the whole program, empty until a build fills it and overwritten by the next
// build. Readers test each pointer for null.
PadRunParts& parts() {
    static PadRunParts p;
    return p;
}

// A floor trigger the player walks onto; `entered` runs on each entry.
eventTriggerSystem& floorTrigger(const char* name, Vector3 at, Color colour) {
    SceneObject& pad = SceneObject::create(name);
    pad.setLayer(kTriggerVolumeLayer);
    // Raised by half the box's 1.2 height, so the trigger volume stands on the floor instead of
    // being half sunk in it.
    pad.transform().setPosition(at + Vector3(0, 0.6f, 0));
    pad.addComponent<engine::BoxCollider>(Vector3(2, 1.2f, 2)).setIsTrigger(true);
    pad.addComponent<engine::Rigidbody>().setIsKinematic(true);
    provingBlock((std::string(name) + " Plate").c_str(), at + Vector3(0, 0.03f, 0),
                 Vector3(1.8f, 0.06f, 1.8f), colour);
    auto& trigger = pad.addComponent<eventTriggerSystem>();
    trigger.useTagToTrigger = true;
    trigger.tagNeededToTrigger = "Player";
    trigger.dontUseDelay = true;
    // The green pad is entered twice in one run, first out of turn and later on the way to the
    // blue one. Were the trigger to fire only once, the second entry would not count.
    trigger.callFunctionEveryTimeTriggered = true;
    return trigger;
}

// Adds a step to the end of the trigger's list and leaves those already there, which lets the
// build and the play half each hang their own step on the same pad.
void onEntry(eventTriggerSystem& trigger, const char* name, std::function<void()> call) {
    eventTriggerSystem::eventInfo step;
    step.name = name;
    step.useEventFunction = true;
    step.eventFunction.addListener(std::move(call));
    trigger.eventList.push_back(std::move(step));
}

// The component sits on the player's object, not on the HUD canvas, so hiding the canvas does not
// stop it.
class PadRunStation : public ProvingStation {
  public:
    PadRunStation() : ProvingStation("pad run", kPadRunStart, kPadRunEnd) {}

    Ref<engine::Text> padsReading, missionReading;
    // The mission's readings, shown while the player runs it.
    Ref<SceneObject> hudCanvas;

  private:
    // The last count journalled. A change either way gets a note, so a fall from 2 to 0 is told as
    // well as a rise.
    int countSeen = 0;
    // Keeps the completion note and its key frame to a single time, since the mission stays
    // finished on later calls of watch().
    bool finishedSeen = false;

    // Quotes the text on the HUD instead of the counter, so the journal records what the player
    // sees. A hidden canvas gets its own sentence, and a missing reading is written as "?".
    std::string hud() const {
        if (!hudCanvas || !hudCanvas->activeInHierarchy()) return "the HUD shows no mission";
        return std::string("the HUD reads pads ") + (padsReading ? padsReading->text : "?") +
               ", mission " + (missionReading ? missionReading->text : "?");
    }
    void showHud(bool shown) {
        if (SceneObject* canvas = hudCanvas.get()) canvas->setActive(shown);
    }
    void begin() override {
        showHud(true);
        walk(kSouthLane, "walk west south of the survival station");
        walk(kPowersCorner, "walk west to the powers' ground");
        walk(kNorthCorner, "walk north past the turret");
        walk(kGroundEdge, "walk west onto the bank's ground");
        walk(kSouthEdge, "walk west past the locker");
        actions.push_back({0.2f, [this] {
                               note("at the pads: " + hud());
                               return true;
                           }});
        // Out of turn first: the green pad before the red one.
        walk(kBelowGreen, "walk below the green pad");
        walk(Vector3(padX(1), 0, kPadsZ), "step onto the green pad first");
        // The count is still 0 here, and a wrong pad that leaves it at 0 gives watch() no change
        // to report. This note is what records the out-of-turn step.
        actions.push_back({0.3f, [this] {
                               note("on the green pad out of turn: " + hud());
                               return true;
                           }});
        walk(kBelowGreen, "step back off it");
        walk(kBelowRed, "walk below the red pad");
        walk(Vector3(padX(0), 0, kPadsZ), "step onto the red pad");
        // The pads share z 44, so the straight line from x -78 to -86 passes over the green pad at
        // -82 and counts it on the way. A detour round it would bring him to the blue pad out of
        // turn.
        walk(Vector3(padX(2), 0, kPadsZ), "walk west over the green pad onto the blue one");
        walk(kFlag, "walk south to the flag");
        actions.push_back({0.3f, [this] {
                               note("at the flag: " + hud());
                               return true;
                           }});
        walk(kSouthEdge, "walk east along the ground's south edge");
        walk(kGroundEdge, "walk to the ground's east edge");
        walk(kNorthCorner, "walk east to the turret's west side");
        walk(kPowersCorner, "walk south past the powers' ground");
        walk(kSouthLane, "walk east south of the survival station");
        walk(kStripEnd, "walk back to the strip");
        walk(kStrip, "walk onto the strip");
        actions.push_back({0, [this] {
                               showHud(false);
                               note("back on the strip");
                               return true;
                           }});
    }
    void watch() override {
        taskCounterSystem* pads = parts().pads.get();
        ObjectiveSubTaskGroup* mission = parts().mission.get();
        if (pads && pads->currentTaskCounter != countSeen) {
            countSeen = pads->currentTaskCounter;
            note("the pads' count is " + std::to_string(countSeen) + "; " + hud());
        }
        if (mission && mission->finished && !finishedSeen) {
            finishedSeen = true;
            note("the mission is done: " + hud());
            frameKeyMoment(Vector3(-80, 3, 30), kFlag + Vector3(0, 0.8f, 0));
        }
    }
};

}  // namespace

void buildPadRunStation(std::vector<std::string>& journal) {
    provingWestGround();
    SceneObject& missionObject = SceneObject::create("Pad Run");
    auto& mission = missionObject.addComponent<ObjectiveSubTaskGroup>();
    mission.subObjectives = {kPadsTask, kFlagTask};
    auto& pads = missionObject.addComponent<taskCounterSystem>();
    pads.makeTasksInOrderEnabled = true;
    pads.resetTaskCounterOnIncorrectOrder = true;
    for (const char* name : kPadNames) pads.taskInfoList.push_back({name, false});
    // Must equal the number of tasks listed just above; both follow kPads.
    pads.numberOfTasks = kPads;
    // The pads counted in order complete the first sub-task.
    pads.eventOnTaskCounterComplete.addListener([m = Ref<ObjectiveSubTaskGroup>(&mission)] {
        if (m) m->AddSubObjective(kPadsTask);
    });
    for (int i = 0; i < kPads; ++i) {
        eventTriggerSystem& pad =
            floorTrigger(kPadNames[i], Vector3(padX(i), 0, kPadsZ), kPadColours[i]);
        // The loop's name is copied into the listener, as the counter is told of a pad by name.
        // The Ref is tested on each entry, so an empty one makes the step do nothing.
        onEntry(pad, "Count the pad", [p = Ref<taskCounterSystem>(&pads), name = kPadNames[i]] {
            if (p) p->addTaskCompleteState(name);
        });
    }
    eventTriggerSystem& flag = floorTrigger("Pad Run Flag", kFlag, Color(0.95f, 0.85f, 0.2f, 1));
    provingBlock("Pad Run Flag Pole", kFlag + Vector3(0.8f, 1.2f, 0.8f), Vector3(0.1f, 2.4f, 0.1f),
                 Color(0.8f, 0.8f, 0.8f, 1));
    // The flag does not ask whether the pads are done: reached first, it still reports its own
    // sub-task.
    onEntry(flag, "Report the flag", [m = Ref<ObjectiveSubTaskGroup>(&mission)] {
        if (m) m->AddSubObjective(kFlagTask);
    });
    parts() = {&pads, &mission};
    journal.push_back(
        "proving: the pad run's three pads and its flag lie on the bank's ground west of the "
        "locker");
}

// Run without a build, this still makes the HUD and the pilot, but nothing is hooked up and the
// readings stay at "0/3" and "open".
void playPadRunStation(LevelPlayer& player) {
    SceneObject& canvas = menuCanvas("Pad Run HUD", 3);
    engine::Text& padsText = hudCornerReading(canvas, "Pads", -180);
    engine::Text& missionText = hudCornerReading(canvas, "Pad Run", -210);
    for (engine::Text* t : {&padsText, &missionText}) {
        t->fontSize = 20;
        t->color = Color(0.95f, 0.95f, 0.9f, 1);
    }
    padsText.text = "0/" + std::to_string(kPads);
    localizeShownText(missionText, "open");
    // The readings follow the counter and the mission.
    if (taskCounterSystem* pads = parts().pads.get()) {
        // Runs on pad entries only, so a count changed by other means would show at the next
        // entry.
        auto show = [p = Ref<taskCounterSystem>(pads), t = Ref<engine::Text>(&padsText)] {
            if (p && t)
                t->text = std::to_string(p->currentTaskCounter) + "/" + std::to_string(kPads);
        };
        // Goes into each pad's list behind the build's "Count the pad" step, so that in list order
        // the count changes before the text is made from it.
        for (int i = 0; i < kPads; ++i)
            if (SceneObject* pad = SceneObject::find(kPadNames[i]))
                if (auto* trigger = pad->getComponent<eventTriggerSystem>())
                    onEntry(*trigger, "Show the count", show);
    }
    if (ObjectiveSubTaskGroup* mission = parts().mission.get())
        mission->onAllSubObjectivesCompleted.addListener([t = Ref<engine::Text>(&missionText)] {
            if (t) localizeShownText(*t, "complete");
        });
    auto& station = player.object.addComponent<PadRunStation>();
    station.journal = &player.journal;
    station.padsReading = &padsText;
    station.missionReading = &missionText;
    station.hudCanvas = &canvas;
    // Hidden until begin() shows it; the last action of the walk hides it again.
    canvas.setActive(false);
}

}  // namespace content
