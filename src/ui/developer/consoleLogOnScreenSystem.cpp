/*
 * Listens to the engine's debug log while enabled and puts each message in front of one static
 * string, which is copied to the on-screen text every late update. Disabling removes the listener,
 * whose callback captures this instance.
 */
#include "src/ui/developer/consoleLogOnScreenSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/ui/text.h"

namespace {

std::string& sharedLog() {
    static std::string log;
    return log;
}

}  // namespace

const std::string& consoleLogOnScreenSystem::myLog() {
    return sharedLog();
}

void consoleLogOnScreenSystem::clearLog() {
    sharedLog().clear();
}

void consoleLogOnScreenSystem::onEnable() {
    listenerToken =
        engine::Debug::addListener([this](const engine::LogEntry& entry) { Log(entry.message); });
}

void consoleLogOnScreenSystem::onDisable() {
    engine::Debug::removeListener(listenerToken);
    listenerToken = 0;
}

void consoleLogOnScreenSystem::Log(const std::string& message) {
    output = message;
    std::string& log = sharedLog();
    log = message + "\n" + log;
    // New lines go in front, so the cut drops the oldest: by default 3001 bytes shrink to 2500.
    if (static_cast<int>(log.size()) > maxTextLength)
        log.resize(static_cast<size_t>(std::max(0, textLenghtToRemoveOnMaxAmount)));
}

// The text follows the log once a frame, as the immediate-mode pass would draw it.
void consoleLogOnScreenSystem::lateUpdate() {
    if (consoleLogText) consoleLogText->text = sharedLog();
}
