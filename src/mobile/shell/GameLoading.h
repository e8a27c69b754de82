// The loading scene: loads the level named in LoadLevel::levelName in the background, shows the
// loading icon for a frame, then the "press a key" information; the level replaces the loading
// scene once the key went down and the load is complete.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/input/keyCode.h"
#include "src/prelude.h"

namespace engine {
class AsyncOperation;
}

class GameLoading : public engine::Behaviour {
  public:
    engine::KeyCode _keyCode = engine::KeyCode::Space;
    Ref<SceneObject> loadingInfo;
    Ref<SceneObject> loadingIcon;
    std::shared_ptr<engine::AsyncOperation> async;

    void start() override;
    void update() override;

  private:
    engine::Task holdActivation();
};
