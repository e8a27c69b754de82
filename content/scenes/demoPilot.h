// A scripted driver for the demo's player: by game time it walks, runs, turns, jumps and walks
// off the ledge through the input router's manual values, and once a second it appends a line
// with the character's position, ground state, animator state and speed to the journal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class playerController;
class playerInputManager;

namespace content {

class DemoPilot : public engine::Behaviour {
  public:
    // One step of the script: from `start` seconds on, the router's axes are (horizontal,
    // vertical); `run` sets the motor's run state (the locomotion blend moves up toward the run
    // clip); `jump` sends one jump request when the step begins.
    struct Step {
        float start;
        const char* what;
        float horizontal;
        float vertical;
        bool run;
        bool jump;
    };

    std::vector<std::string>* journal = nullptr;
    engine::Ref<playerController> motor;
    engine::Ref<playerInputManager> router;
    std::vector<Step> script;
    float reportInterval = 1.0f;

    // The script of the demo level: walk, run, turn, jump, walk off the ledge, stop.
    static std::vector<Step> demoScript();

    void start() override;
    void update() override;

  private:
    size_t next = 0;
    float nextReport = 0;
    void report();
};

}  // namespace content
