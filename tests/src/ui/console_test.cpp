// The developer console: typed keys with capitals, Tab completion cycling through matching
// commands, the history, commands with an amount, a true/false or a name, and unknown lines.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/ui/developer/consoleMode.h"
#include "tests/support/sceneFixture.h"

namespace {

// Fixture whose tests hand key names straight to the console, then judge it by two records: the
// listener calls in heard and the text lines the console printed.
class Console : public testing_support::SceneFixture {
  protected:
    consoleMode* console = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        console = &objectWith<consoleMode>("Console");
        SceneObject& lines = object("Lines");
        console->commandTextParent = &lines.transform();
        console->currentConsoleCommandText =
            &object("Prompt", &lines.transform()).addComponent<engine::Text>();
        console->incorrectCommandMessage = "Unknown command";
        // The list is in lower case while the tests type names such as Alpha2 and Return, so
        // matching must ignore case. The letter x is left out on purpose: a later test relies on
        // it being refused.
        for (const char* k :
             {"a",   "b",      "d",         "e",       "g",         "h",        "i",
              "l",   "m",      "o",         "p",       "r",         "s",        "t",
              "u",   "v",      "w",         "alpha1",  "alpha2",    "alpha5",   "space",
              "tab", "return", "backspace", "uparrow", "downarrow", "leftshift"})
            console->allowedKeysList.push_back(k);
        consoleMode::commandInfo heal;
        heal.Name = "heal";
        heal.containsAmount = true;
        heal.eventSendValues = true;
        heal.commandExecutedText = "healed";
        heal.incorrectParametersText = "heal needs an amount";
        consoleMode::commandInfo god;
        god.Name = "god mode";
        god.containsBool = true;
        god.eventSendValues = true;
        god.incorrectParametersText = "true or false";
        consoleMode::commandInfo help;
        help.Name = "help";
        // The order matters: listeners are attached below by index, 0 for heal and 2 for god mode,
        // and Tab offers heal before help.
        console->commandInfoList = {heal, help, god};
        console->commandInfoList[0].eventToCallAmount.addListener(
            [this](float v) { heard.push_back("heal " + std::to_string(int(v))); });
        console->commandInfoList[2].eventToCallBool.addListener(
            [this](bool v) { heard.push_back(v ? "god on" : "god off"); });
        step(1);
    }
    // No frame is stepped between keys or afterwards, so a command has to run within the call that
    // receives Return.
    void type(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) console->checkKeyPressed(k);
    }
    std::vector<std::string> output() const {
        std::vector<std::string> texts;
        for (const auto& line : console->commandTextGameObjectList)
            texts.push_back(line->getComponent<engine::Text>()->text);
        return texts;
    }
};

TEST_F(Console, typedCommandsRunWithTheirParameters) {
    type({"h", "e", "a", "l", "space", "Alpha2", "Alpha5", "Return"});
    // The text after the amount makes the listener receive 0, yet the command still counts as
    // executed and prints healed.
    type({"h", "e", "a", "l", "space", "Alpha2", "space", "h", "p", "Return"});
    type({"g", "o", "d", "space", "m", "o", "d", "e", "space", "t", "r", "u", "e", "Return"});
    // Without true or false the listener stays silent and the parameter hint is printed instead.
    type({"g", "o", "d", "space", "m", "o", "d", "e", "Return"});
    type({"w", "h", "o", "Return"});
    // An empty line is echoed as a bare prompt, without the unknown command message.
    type({"Return"});
    // A number not at the end passes 0.
    EXPECT_EQ(heard, (std::vector<std::string>{"heal 25", "heal 0", "god on"}));
    EXPECT_EQ(output(), (std::vector<std::string>{"> heal 25", "healed", "> heal 2 hp", "healed",
                                                  "> god mode true", "> god mode", "true or false",
                                                  "> who", "Unknown command", "> "}));
}

TEST_F(Console, tabCompletesShiftCapitalisesAndArrowsRecallTheHistory) {
    // Both heal and help start with h. Cycling keeps matching the typed h rather than the
    // completed text, otherwise "heal " could never lead on to help. The trailing space leaves
    // room for the amount.
    type({"h", "Tab"});
    EXPECT_EQ(console->currentTextWritten, "heal ");
    type({"Tab"});
    EXPECT_EQ(console->currentTextWritten, "help");
    type({"Tab"});
    EXPECT_EQ(console->currentTextWritten, "heal ");  // round again
    type({"Return"});
    type({"LeftShift", "h", "i", "Return"});
    EXPECT_EQ(console->previousTextWritten, "hi");
    EXPECT_EQ(console->previousCommandList.back(), "HI");
    // No key release is ever sent, so the capital state is cleared by hand; the stored HI then
    // comes back as hi.
    console->capsLockActivated = false;
    type({"UpArrow"});
    EXPECT_EQ(console->currentTextWritten, "hi");  // recalled, re-cased
    type({"UpArrow"});
    EXPECT_EQ(console->currentTextWritten, "heal ");
    // Down moves from "heal " to the newer hi, and Backspace cuts that to h.
    type({"DownArrow", "Backspace"});
    EXPECT_EQ(console->currentTextWritten, "h");
    type({"x"});  // not an allowed key
    EXPECT_EQ(console->currentTextWritten, "h");
}

}  // namespace
