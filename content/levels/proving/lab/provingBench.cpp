/*
 * Builds the lab bench and scripts the pilot's visit to it. The builder puts a trigger device in
 * front of the bench and ties three named interactions to a component that counts rings, flips the
 * lamp and writes to the journal; the play function gives the player's device user the same names
 * and binds a key to each. A key press thus travels through the input handler and the device user
 * to the listener of the named interaction. The builder has to run first, because the station
 * reads the results through a shared reference that it fills.
 */
#include "content/levels/proving/lab/provingBench.h"

#include <string>
#include <vector>

#include "content/levels/proving/provingKit.h"
#include "content/player/playerDevices.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/messageTable.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/multipleInteractionSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kStation = "lab bench";
// Names the device object and its prompt, and press() compares the selected device with it, so the
// station stops pressing keys if these drift apart.
constexpr const char* kBenchName = "Lab Bench";
// These three names join the prompt's list, the interaction records and the player's input
// entries. They are matched as text, so a changed name must change in all three places; sharing
// the constants keeps them equal.
constexpr const char* kRing = "Ring The Bell";
constexpr const char* kLamp = "Switch The Lamp";
constexpr const char* kPack = "Pack Up";
const Vector3 kBench(21, 0.45f, 23);
const Vector3 kStand(21, 0, 21.4f);
const Vector3 kStrip(11, 0, -2.5f);

// Writes a time-stamped line under the station's name; with no journal set the line is dropped and
// the interaction still takes effect.
void say(std::vector<std::string>* journal, const std::string& what) {
    if (journal) journal->push_back(timeStamp() + kStation + ": " + what);
}

// What the bench's interactions call: its bell, its lamp, and the bench packed away.
class BenchParts : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> lamp;
    int rings = 0;
    bool lampOn = false, packed = false;

    void ring() {
        ++rings;
        say(journal, "the bell rings");
    }
    // Flips the state first and then colours the lamp to match, so the flag and the journal stay
    // right even when the lamp object, its renderer or its material is gone. The grey used for off
    // is the colour the lamp is built with, so the first switch is a visible change to on.
    void switchLamp() {
        lampOn = !lampOn;
        if (SceneObject* l = lamp.get())
            if (auto* r = l->getComponent<engine::MeshRenderer>())
                if (engine::Material* m = r->material())
                    m->setColor(lampOn ? Color(1, 0.9f, 0.5f, 1) : Color(0.3f, 0.3f, 0.3f, 1));
        say(journal, std::string("the lamp is ") + (lampOn ? "on" : "off"));
    }
    void packUp() {
        packed = true;
        say(journal, "the bench is packed up");
    }
};

// The one link between the builder, which sets it, and the station, which reads counts and lamp
// state through it. It is empty until the bench is built.
engine::Ref<BenchParts>& benchParts() {
    static engine::Ref<BenchParts> parts;
    return parts;
}

class BenchStation : public ProvingStation {
  public:
    BenchStation() : ProvingStation(kStation, kLabBenchStart, kLabBenchEnd) {}

  private:
    // Puts the bench's state and the currently selected device into one line, or gives "?" when
    // the bench's parts are not there. After one ring with the lamp off and the bench in reach it
    // reads "the bell rang 1 times, the lamp is off, Lab Bench is offered".
    std::string status() const {
        const BenchParts* p = benchParts().get();
        if (!p) return "?";
        const std::string device = selectedDevice();
        return "the bell rang " + std::to_string(p->rings) + " times, the lamp is " +
               (p->lampOn ? "on" : "off") + ", " +
               (device.empty() ? std::string("no device is offered") : device + " is offered");
    }
    // Queues a key tap. With offered left true the step returns false, without tapping, as long as
    // the bench is not the selected device; pass false for a press that is meant to find no
    // device.
    void press(engine::KeyCode key, const char* what, bool offered = true) {
        actions.push_back({0.4f, [this, key, what, offered] {
                               if (offered && selectedDevice() != kBenchName) return false;
                               return tap(key, what);
                           }});
    }
    // The status is read when the step runs, not when it is queued. The text is captured as a bare
    // pointer, so pass a string literal or something else that outlives the queue.
    void report(const char* after, float wait = 0.8f) {
        actions.push_back({wait, [this, after] {
                               note(std::string(after) + ": " + status());
                               return true;
                           }});
    }
    void begin() override {
        walk(Vector3(kStrip.x, 0, 18), "walk north between the recharger and the lift");
        walk(kStand, "walk to the lab bench");
        press(kFirstInteractionKey, "press PageUp, ring the bell");
        // The bell answers 0.5 seconds after its press. A wait of 0.1 puts this report before the
        // ring, and the next one, 0.8 later, comes after it, so the pair shows the delay in the
        // journal.
        report("just after the ring", 0.1f);
        report("a second after the ring");
        press(kSecondInteractionKey, "press PageDown, switch the lamp");
        actions.push_back({0.8f, [this] {
                               frameKeyMoment(Vector3(19, 2.2f, 20), Vector3(21, 0.8f, 23));
                               note("the lamp switched: " + status());
                               return true;
                           }});
        press(kSecondInteractionKey, "press PageDown, switch the lamp");
        report("the lamp switched again");
        press(kThirdInteractionKey, "press End, pack the bench up");
        report("the bench packed");
        // The packed bench is no longer selected, so waiting for it here would never end; the
        // check is skipped and the key is pressed regardless. The report that follows should still
        // count one ring.
        press(kFirstInteractionKey, "press PageUp, ring the bell", false);
        report("rung once more");
        walk(Vector3(kStrip.x, 0, 18), "walk back south");
        walkBackToStrip(kStrip);
    }
};

}  // namespace

void buildLabBenchStation(std::vector<std::string>& journal) {
    const Color wood(0.55f, 0.4f, 0.25f, 1);
    provingBlock("Lab Bench Top", kBench, Vector3(2, 0.9f, 0.8f), wood);
    // The top is 0.9 high and centred at y 0.45, so its surface lies at 0.9. The bell's centre at
    // 1.0 less half its 0.2 height rests exactly there, as does the lamp: 1.05 less 0.15. Resizing
    // any of them means moving these offsets too.
    SceneObject& bell = provingBlock("Lab Bench Bell", kBench + Vector3(-0.6f, 0.55f, 0),
                                     Vector3(0.2f, 0.2f, 0.2f), Color(0.8f, 0.7f, 0.2f, 1));
    (void)bell;
    SceneObject& lamp = provingBlock("Lab Bench Lamp", kBench + Vector3(0.6f, 0.6f, 0),
                                     Vector3(0.25f, 0.3f, 0.25f), Color(0.3f, 0.3f, 0.3f, 1));

    // The device: a trigger in front of the bench, tagged and named as the player's device
    // user finds devices, its prompt offering the three interactions by name.
    SceneObject& device = SceneObject::create(kBenchName);
    device.setTag(kDeviceTag);
    device.setLayer(kTriggerVolumeLayer);
    // Centred at z 22 and 1.6 deep, the trigger spans z 21.2 to 22.8, which takes in the pilot's
    // stand at z 21.4.
    device.transform().setPosition(Vector3(kBench.x, 1, kBench.z - 1));
    auto& trigger = device.addComponent<engine::BoxCollider>(Vector3(2.4f, 2, 1.6f));
    trigger.setIsTrigger(true);
    auto& prompt = device.addComponent<deviceStringAction>();
    prompt.deviceName = kBenchName;
    prompt.deviceAction = "Use";
    prompt.showIcon = true;
    prompt.useMultipleInteraction = true;
    prompt.multipleInteractionNameList = {kRing, kLamp, kPack};

    auto& parts = device.addComponent<BenchParts>();
    // Kept as a pointer, so the caller's journal must outlive the bench.
    parts.journal = &journal;
    parts.lamp = &lamp;
    auto& interactions = device.addComponent<multipleInteractionSystem>();
    interactions.mainInteractionObject = &device;
    interactions.mainCollider = &trigger;
    multipleInteractionSystem::interactionInfo ringInfo;
    ringInfo.Name = kRing;
    ringInfo.useDelayOnInteraction = true;
    ringInfo.delayToActivateInteraction = 0.5f;
    ringInfo.eventOnInteraction.addPersistentListener(parts, &BenchParts::ring);
    multipleInteractionSystem::interactionInfo lampInfo;
    lampInfo.Name = kLamp;
    lampInfo.eventOnInteraction.addPersistentListener(parts, &BenchParts::switchLamp);
    // Packing up takes the bench out of reach: its trigger off, its tag dropped, and out of the
    // device user's list.
    multipleInteractionSystem::interactionInfo packInfo;
    packInfo.Name = kPack;
    packInfo.disableDeviceTrigger = true;
    packInfo.eventOnInteraction.addPersistentListener(parts, &BenchParts::packUp);
    // The braces copy the records, so names, delays and listeners have to be filled in before this
    // line; later changes to the locals would not reach the list.
    interactions.interactionInfoList = {ringInfo, lampInfo, packInfo};
    benchParts() = &parts;
    journal.push_back("proving: the lab bench stands at x 21, z 23 with a bell and a lamp");
}

void playLabBenchStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* devices = body.getComponent<usingDevicesSystem>();
    auto* router = body.getComponent<playerInputManager>();
    // Without both components no key is bound, yet the station is still added below.
    if (devices && router) {
        // Each named input offers the interactions of its name on the device in reach.
        devices->multipleInteractionInfoList.push_back({"First Interaction", {kRing}});
        devices->multipleInteractionInfoList.push_back({"Second Interaction", {kLamp}});
        devices->multipleInteractionInfoList.push_back({"Third Interaction", {kPack}});
        // Every gamepad button of the level's table has its action: the three are keys only.
        using B = inputManager::buttonType;
        addLevelKeyGroup(*router, "Interactions",
                         {{"First Interaction", kFirstInteractionKey, "PageUp"},
                          {"Second Interaction", kSecondInteractionKey, "PageDown"},
                          {"Third Interaction", kThirdInteractionKey, "End"}},
                         {{"First Interaction", 0, B::getKeyDown},
                          {"Second Interaction", 1, B::getKeyDown},
                          {"Third Interaction", 2, B::getKeyDown}});
        // The input's name is also the argument handed to the device user, which is how one
        // handler serves three keys: PageUp sends "First Interaction", whose entry above holds the
        // bell's name.
        for (const char* name : {"First Interaction", "Second Interaction", "Third Interaction"})
            router->bindInputHandler("Interactions", name, *devices, "inputActivateDeviceByName",
                                     engine::MessageArgument(name));
    }
    body.addComponent<BenchStation>().journal = &player.journal;
}

}  // namespace content
