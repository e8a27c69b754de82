// The timed switch the trigger scripts share: waits `delay` seconds of game time, then switches
// `object` on or off if it still exists.
#pragma once

#include "engine/core/task.h"
#include "src/prelude.h"

engine::Task switchAfter(Ref<SceneObject> object, float delay, bool on);
