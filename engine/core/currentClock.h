// The clock the static time calls and the task scheduler read.
#pragma once

#include "engine/core/time.h"

namespace engine {

// The current engine's clock; before any engine exists, a clock at rest.
const Clock& currentClock();

}  // namespace engine
