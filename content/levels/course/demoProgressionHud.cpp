#include "content/levels/course/demoProgressionHud.h"

#include "content/levels/course/demoProgression.h"
#include "content/scenes/levelActions.h"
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
#include "src/progression/map/mapSystem.h"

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

void bindExperienceMenuAction(playerInputManager& router, playerExperienceSystem& experience) {
    addLevelKeyGroup(router, "Experience", {{"Open Experience Menu", kExperienceMenuKey}},
                     {{"Open Experience Menu", 0, inputManager::buttonType::getKeyDown}});
    router.bindInputHandler("Experience", "Open Experience Menu", experience,
                            "inputOpenOrCloseObjectiveMenu");
}

// The compass strip on the HUD: the eight direction points 10 m out along the world axes,
// under a parent that the map keeps on the player; 3 strip units per degree.
void addCompass(mapSystem& map) {
    SceneObject& directions = SceneObject::create("Compass Directions");
    map.compassDirections = &directions.transform();
    const auto point = [&](const char* name, float x, float z) {
        SceneObject& o = SceneObject::create(name, &directions.transform());
        o.transform().setLocalPosition(Vector3(x, 0, z) * 10.0f);
        return engine::Ref<SceneObject>(&o);
    };
    constexpr float d = 0.70710678f;
    map.northGameObject = point("Compass North", 0, 1);
    map.southGameObject = point("Compass South", 0, -1);
    map.eastGameObject = point("Compass East", 1, 0);
    map.westGameObject = point("Compass West", -1, 0);
    map.northEastGameObject = point("Compass North East", d, d);
    map.southWestGameObject = point("Compass South West", -d, -d);
    map.southEastGameObject = point("Compass South East", d, -d);
    map.northwestGameObject = point("Compass North West", -d, d);
    map.showIntermediateDirections = true;
    // East and west stay at the ends of the 500-unit strip; clamped icons stop inside them.
    map.compassScale = 2.5f;
    map.maximumLeftDistance = -235;
    map.maximumRightDistance = 235;
    map.compassEnabled = true;
}

void addExperienceMenuFinger(SceneObject& player, playerExperienceSystem& experience,
                             std::vector<std::string>& journal) {
    auto& finger = player.addComponent<ExperienceMenuFinger>();
    finger.journal = &journal;
    finger.experience = &experience;
}

}  // namespace content
