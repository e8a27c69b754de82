/*
 * Adds a frame rate counter and an on-screen log that two new console commands switch on and off,
 * and scripted hands that type those commands and note what shows. The desk is built first, then
 * the widgets and commands are set up for the player, and last comes the station, which finds them
 * through the shared StatsParts. A typed line reaches the console as key presses, its command
 * passes the true or false on to the counter or the log's canvas, and the station reads the result
 * back from the texts.
 */
#include "content/levels/proving/lookout/provingScreenStats.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingLookoutGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/ui/developer/SimpleFPSCounter.h"
#include "src/ui/developer/consoleLogOnScreenSystem.h"
#include "src/ui/developer/consoleMode.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

const Vector3 kLane(15, 0, -2.5f);
const Vector3 kDesk(68, 0.45f, -3.2f);
const Vector3 kStand(68, 0, -2.2f);
const Vector3 kStrip(14, 0, -2.5f);

struct StatsParts {
    engine::Ref<SimpleFPSCounter> counter;
    engine::Ref<SceneObject> logCanvas;
    engine::Ref<engine::Text> logText;
    engine::Ref<consoleMode> console;
};
StatsParts& statsParts() {
    static StatsParts parts;
    return parts;
}

class ScreenStatsStation : public ProvingStation {
  public:
    ScreenStatsStation() : ProvingStation("screen stats", kScreenStatsStart, kScreenStatsEnd) {}

  private:
    // One key a step: the console reads the keys that go down in a frame.
    void type(const std::string& line) {
        // Takes only small letters and spaces: 'f' minus 'a' is 5, and five keys after A comes F.
        // Other characters would turn into unrelated keys. A line of n characters becomes n + 1
        // actions, so "fps true" takes eight keys and a Return.
        for (const char c : line) {
            const KeyCode key =
                c == ' ' ? KeyCode::Space
                         : static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
            actions.push_back({0.05f, [this, key] {
                                   return tap(key, std::string("type ") + engine::keyCodeName(key));
                               }});
        }
        actions.push_back({0.05f, [this, line] {
                               return tap(KeyCode::Return, "press Return: \"" + line + "\"");
                           }});
    }
    // The same key opens and closes the console, so calls come in pairs with type() between them.
    // An odd number would leave the console open.
    void console(const char* what) {
        actions.push_back({0.3f, [this, what] { return tap(KeyCode::BackQuote, what); }});
    }
    static std::string counter() {
        SimpleFPSCounter* c = statsParts().counter.get();
        engine::Text* text = c ? c->fpsText.get() : nullptr;
        if (!text || !text->sceneObject().activeInHierarchy()) return "hidden";
        return "\"" + text->text + "\"";
    }
    static std::string log() {
        SceneObject* canvas = statsParts().logCanvas.get();
        engine::Text* text = statsParts().logText.get();
        if (!canvas || !text || !canvas->activeInHierarchy()) return "hidden";
        const std::string& all = text->text;
        // Without a line break find() gives npos and substr() takes the whole text, so a log of
        // one line works too. An empty log shows as an empty pair of quotes.
        const size_t end = all.find('\n');
        return "shown, newest first: \"" + all.substr(0, end) + "\"";
    }
    // The last line the console printed.
    static std::string consoleLine() {
        consoleMode* c = statsParts().console.get();
        if (!c || c->commandTextGameObjectList.empty()) return "";
        SceneObject* line = c->commandTextGameObjectList.back().get();
        auto* text = line ? line->getComponent<engine::Text>() : nullptr;
        return text ? text->text : "";
    }
    void report(const char* when) {
        actions.push_back({0.6f, [this, when] {
                               note(std::string(when) + ": the frame rate " + counter() +
                                    ", the log " + log());
                               return true;
                           }});
    }
    void begin() override {
        report("at the start");
        walk(kLane, "walk east along the strip");
        walk(kStand, "walk to the lookout's desk");
        console("press `: the console");
        type("fps true");
        actions.push_back({0.2f, [this] {
                               note("the console answers: " + consoleLine());
                               return true;
                           }});
        type("log true");
        console("press ` again: it closes");
        report("a moment later");
        console("press `: the console");
        // "maybe" is neither true nor false, so this line is there to draw the answer that
        // switchCommand() sets for wrong parameters.
        type("fps maybe");
        actions.push_back({0.2f, [this] {
                               note("the console answers: " + consoleLine());
                               return true;
                           }});
        type("fps false");
        type("log false");
        console("press ` again: it closes");
        report("after switching them off");
        walk(kLane, "walk back west");
        walkBackToStrip(kStrip);
    }
};

consoleMode::commandInfo switchCommand(const char* name, const char* description,
                                       const char* done) {
    consoleMode::commandInfo c;
    c.Name = name;
    c.description = description;
    c.commandExecutedText = done;
    c.containsBool = true;
    c.eventSendValues = true;
    c.incorrectParametersText = std::string(name) + " takes true or false";
    return c;
}

engine::Text& screenText(SceneObject& parent, const char* name, Vector2 anchor, Vector2 at,
                         Vector2 size, int fontSize, engine::TextAnchor alignment) {
    SceneObject& o = SceneObject::create(name, &parent.transform());
    anchoredRect(o, anchor, at, size);
    auto& text = o.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = fontSize;
    text.color = Color(0.85f, 1, 0.85f, 1);
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

// The frame rate in the top right corner (under the level panel) and the log down the left side,
// both hidden until the console shows them. The log is kept from the level's start, whether shown
// or not.
void addScreenStats(SceneObject& player) {
    // Without a console nothing could switch the two displays on, so none are made. StatsParts
    // then stays empty and the reports say "hidden".
    auto* console = player.getComponent<consoleMode>();
    if (!console) return;

    SceneObject& rateCanvas = menuCanvas("Frame Rate", 13);
    auto& counter = rateCanvas.addComponent<SimpleFPSCounter>();
    counter.fpsCounterEnabled = false;
    counter.fpsText = &screenText(rateCanvas, "Frame Rate Text", Vector2(1, 1), Vector2(-12, -64),
                                  Vector2(220, 30), 20, engine::TextAnchor::UpperRight);

    SceneObject& logCanvas = menuCanvas("On-Screen Log", 13);
    SceneObject& panel = SceneObject::create("On-Screen Log Panel", &logCanvas.transform());
    anchoredRect(panel, Vector2(0, 0.5f), Vector2(8, -50), Vector2(420, 400));
    panel.addComponent<engine::Image>().color = Color(0, 0, 0, 0.55f);
    // The text leaves an even margin in the 420 by 400 panel: 8 + 404 + 8 across and 6 + 388 + 6
    // down. Resizing the panel means resizing this too.
    engine::Text& logText = screenText(panel, "On-Screen Log Text", Vector2(0, 1), Vector2(8, -6),
                                       Vector2(404, 388), 13, engine::TextAnchor::UpperLeft);
    // The mirror sits on the player and not on the log's canvas, so switching the canvas off does
    // not switch the mirror off with it.
    auto& mirror = player.addComponent<consoleLogOnScreenSystem>();
    mirror.consoleLogText = &logText;
    logCanvas.setActive(false);

    consoleMode::commandInfo fps =
        switchCommand("fps", "the frame rate on screen: fps true or fps false", "frame rate set");
    fps.eventToCallBool.addPersistentListener(counter,
                                              &SimpleFPSCounter::enableOrDisableFPSCounter);
    consoleMode::commandInfo log =
        switchCommand("log", "the log on screen: log true or log false", "log set");
    log.eventToCallBool.addPersistentListener(logCanvas, &SceneObject::setActive);
    // The listeners are added before this point because push_back() stores a copy; one added to
    // the local afterwards would not be in the console's list.
    console->commandInfoList.push_back(fps);
    console->commandInfoList.push_back(log);

    statsParts() = {&counter, &logCanvas, &logText, console};
}

}  // namespace

void buildScreenStatsStation(std::vector<std::string>& journal) {
    // Has to happen before addScreenStats() fills the parts, or the station would find none.
    statsParts() = {};
    provingLookoutGround();
    provingBlock("Lookout Desk", kDesk, Vector3(1.6f, 0.9f, 0.7f), Color(0.45f, 0.33f, 0.22f, 1));
    // The desk is 0.9 m high around a centre at 0.45, so its top is at 0.9. The screen's centre is
    // at 0.45 + 0.75 = 1.2 and half its height is 0.3, so it stands exactly on the top.
    provingBlock("Lookout Desk Screen", kDesk + Vector3(0, 0.75f, -0.15f),
                 Vector3(0.9f, 0.6f, 0.06f), Color(0.1f, 0.2f, 0.15f, 1));
    journal.push_back("proving: the lookout's desk stands at x 68");
}

void playScreenStatsStation(LevelPlayer& player) {
    addScreenStats(player.object);
    player.object.addComponent<ScreenStatsStation>().journal = &player.journal;
}

}  // namespace content
