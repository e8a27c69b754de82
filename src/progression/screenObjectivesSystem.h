// The scene's on-screen objective markers. A named scene manager: one per scene, found
// through `Instance` or created by name through the manager administrator.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class screenObjectivesSystem : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Screen Objectives Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // The registered manager of the running scene, or null.
    static screenObjectivesSystem* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    // Set when the application quits or this manager is destroyed; registration waits for the
    // next manager's creation step.
    static bool isQuitting;

    void awake() override;
    void onDestroy() override;
    void onApplicationQuit() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<screenObjectivesSystem> _screenObjectivesSystemInstance;
    bool instanceInitialized = false;
};
