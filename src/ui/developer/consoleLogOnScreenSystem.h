// Mirrors every log line into an on-screen text, newest first, with a bounded length. The log is
// one text for the whole run, shared by every instance.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}

class consoleLogOnScreenSystem : public engine::Behaviour {
  public:
    Ref<engine::Text> consoleLogText;
    int maxTextLength = 3000;
    int textLenghtToRemoveOnMaxAmount = 2500;
    std::string output;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void Log(const std::string& message);
    static const std::string& myLog();
    static void clearLog();

  private:
    int listenerToken = 0;
};
