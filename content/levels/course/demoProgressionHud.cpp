#include "content/levels/course/demoProgressionHud.h"

#include "content/levels/areaDriver.h"
#include "content/levels/course/demoProgression.h"
#include "content/scenes/levelKit.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/text.h"
#include "src/input/playerInputManager.h"
#include "src/progression/experience/playerExperienceSystem.h"

namespace content {

using engine::SceneObject;

namespace {

// At the end of the board window the player opens the experience menu with its key, reads the
// stat lines and closes it again.
class ExperienceMenuFinger : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<playerExperienceSystem> experience;

    void update() override {
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        playerExperienceSystem* e = experience.get();
        if (!input || !e || AreaDriver::playedByHand()) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        if (keyHeld) {
            keys.releaseKey(kExperienceMenuKey);
            keyHeld = false;
        }
        static constexpr PhaseStep steps[] = {
            &ExperienceMenuFinger::openKey, &ExperienceMenuFinger::readOpen,
            &ExperienceMenuFinger::closeKey, &ExperienceMenuFinger::readClosed,
            &ExperienceMenuFinger::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({levelTime(), keys, *e});
    }

  private:
    // The menu key pressed to open the menu, its stat lines read, the key pressed again to
    // close it and the menu's state read.
    enum class Phase { openKey, readOpen, closeKey, readClosed, done };
    // What the phases read this frame.
    struct Frame {
        float now;
        engine::ScriptedInput& keys;
        playerExperienceSystem& experience;
    };
    using PhaseStep = void (ExperienceMenuFinger::*)(const Frame&);

    Phase phase = Phase::openKey;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"experience menu"};
    bool keyHeld = false;

    // The phases, one function each, in the order of Phase.
    void openKey(const Frame& f) {
        if (f.now < kExperienceMenuOpenTime) return;
        note("press the experience menu key (X)");
        press(f.keys, Phase::readOpen);
    }
    void readOpen(const Frame& f) {
        if (f.now < kExperienceMenuOpenTime + 0.2f) return;
        std::string lines;
        for (const auto& line : f.experience.statUIInfoList)
            if (line.statAmountText)
                lines += (lines.empty() ? "" : ", ") + line.statAmountText->text;
        note(std::string("experience menu ") +
             (f.experience.experienceMenuOpened ? "open: " : "shut: ") + lines);
        phase = Phase::closeKey;
    }
    void closeKey(const Frame& f) {
        if (f.now < kExperienceMenuCloseTime) return;
        press(f.keys, Phase::readClosed);
    }
    void readClosed(const Frame& f) {
        if (f.now < kExperienceMenuCloseTime + 0.2f) return;
        note(std::string("experience menu ") +
             (f.experience.experienceMenuOpened ? "still open" : "closed"));
        phase = Phase::done;
    }
    void done(const Frame&) {}

    void press(engine::ScriptedInput& keys, Phase next) {
        keys.pressKey(kExperienceMenuKey);
        keyHeld = true;
        phase = next;
    }
    void note(const std::string& text) {
        if (journal) journal->push_back(timeStamp() + "progression: " + text);
    }
};

}  // namespace

void addExperienceMenuFinger(SceneObject& player, playerExperienceSystem& experience,
                             std::vector<std::string>& journal) {
    auto& finger = player.addComponent<ExperienceMenuFinger>();
    finger.journal = &journal;
    finger.experience = &experience;
}

}  // namespace content
