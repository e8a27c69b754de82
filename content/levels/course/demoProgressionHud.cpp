#include "content/levels/course/demoProgressionHud.h"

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
        engine::InputSystem* input = engine::InputSystem::current();
        playerExperienceSystem* e = experience.get();
        if (!input || !e) return;
        engine::ScriptedInput& keys = input->scripted();
        if (keyHeld) {
            keys.releaseKey(kExperienceMenuKey);
            keyHeld = false;
        }
        const float now = levelTime();
        if (phase == 0 && now >= kExperienceMenuOpenTime) {
            note("press the experience menu key (X)");
            press(keys);
        } else if (phase == 1 && now >= kExperienceMenuOpenTime + 0.2f) {
            std::string lines;
            for (const auto& line : e->statUIInfoList)
                if (line.statAmountText)
                    lines += (lines.empty() ? "" : ", ") + line.statAmountText->text;
            note(std::string("experience menu ") + (e->experienceMenuOpened ? "open: " : "shut: ") +
                 lines);
            ++phase;
        } else if (phase == 2 && now >= kExperienceMenuCloseTime) {
            press(keys);
        } else if (phase == 3 && now >= kExperienceMenuCloseTime + 0.2f) {
            note(std::string("experience menu ") +
                 (e->experienceMenuOpened ? "still open" : "closed"));
            ++phase;
        }
    }

  private:
    int phase = 0;
    bool keyHeld = false;
    void press(engine::ScriptedInput& keys) {
        keys.pressKey(kExperienceMenuKey);
        keyHeld = true;
        ++phase;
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
