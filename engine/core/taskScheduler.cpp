#include "engine/core/taskScheduler.h"

#include "engine/core/behaviour.h"

namespace engine {

TaskScheduler::TaskScheduler() = default;
TaskScheduler::~TaskScheduler() = default;
void TaskScheduler::resumeAfterPhysicsStep() {}
void TaskScheduler::resumeFrame() {}
void TaskScheduler::resumeEndOfFrame() {}
void TaskScheduler::clear() {}

bool TaskHandle::running() const { return false; }

}  // namespace engine
