// Behaviour's timed-task calls: the rules on who may start and stop a task; the scheduler does
// the running.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/taskScheduler.h"

namespace engine {

TaskHandle Behaviour::startTask(Task task) {
    Engine* engine = Engine::current();
    // No tasks start while the engine tears down (destruction calls may try); the Task's
    // destructor drops the frame unrun.
    if (!task.valid() || !engine || engine->isTearingDown() || !alive()) return {};
    if (!sceneObject().activeInHierarchy()) {
        Debug::logWarning("Task couldn't be started because the scene object '" +
                              sceneObject().name() + "' is inactive!",
                          this);
        return {};
    }
    return engine->tasks().start(*this, std::move(task));
}

void Behaviour::stopTask(TaskHandle& handle) {
    Engine* engine = Engine::current();
    if (!engine || handle.empty()) return;
    TaskScheduler& tasks = engine->tasks();
    // A behaviour stops only its own tasks; a handle to another's running task is left as is.
    if (tasks.isOwnedBy(handle, *this)) {
        tasks.stop(handle, *this);
        handle = {};
    } else if (!tasks.isRunning(handle)) {
        handle = {};
    }
}

void Behaviour::stopAllTasks() {
    if (Engine* engine = Engine::current()) engine->tasks().stopAll(*this);
}

}  // namespace engine
