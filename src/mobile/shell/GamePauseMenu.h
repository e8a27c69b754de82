// Escape pauses the level (time scale 0) and shows the pause menu; only ResumeGame resumes.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class GamePauseMenu : public engine::Behaviour {
  public:
    Ref<SceneObject> pauseMenuUi;

    void update() override;
    void ResumeGame();
};
