/*
 * Keeps a counter against a goal and raises events when the goal is reached or undone. Named tasks
 * are a layer on top: marking or unmarking one moves the counter by one through
 * increaseMultipleTaskCounter, which holds the goal logic. The named-task methods first set
 * numberOfTasks to the length of the list, replacing any value set by hand. The reset methods
 * write the fields directly and raise no event.
 */
#include "src/core/events/taskCounterSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"

void taskCounterSystem::increaseMultipleTaskCounter(int amount) {
    if (!taskCounterEnabled) return;
    // A reached goal ignores counting until it is reset, except that a decrease may undo it
    // when asked to; otherwise the undo could never be reached.
    if (taskComplete) {
        if (checkIfUndoTaskComplete && amount < 0) undoTaskComplete(amount);
        return;
    }
    if (showDebugPrint)
        engine::Debug::log(amount >= 1 ? "Increasing Task Counter In " + std::to_string(amount)
                                       : "Decreasing Task Counter In " + std::to_string(-amount),
                           this);
    // The counter stops at zero but has no upper limit: at 4 of 5, adding 3 gives 7, which matters
    // for a later undo.
    currentTaskCounter = std::max(0, currentTaskCounter + amount);
    if (currentTaskCounter < numberOfTasks) return;

    eventOnTaskCounterComplete.invoke();
    // The flag is set after the callbacks, so they still see the goal as open, and a value they
    // give it is overwritten here.
    taskComplete = true;
    if (showDebugPrint) engine::Debug::log("Task Complete", this);
    // This makes the goal repeatable. Any surplus is dropped: 7 counted towards 5 restarts at 0,
    // not at 2.
    if (resetCounterOnTaskComplete) {
        taskComplete = false;
        currentTaskCounter = 0;
    }
}

// With a goal of 5 and a counter of 7, a decrease of 1 gives 6 and the goal stands; a further
// decrease of 2 gives 4, which clears the flag and raises the undo event.
void taskCounterSystem::undoTaskComplete(int amount) {
    if (showDebugPrint)
        engine::Debug::log("Decreasing Task Counter In " + std::to_string(-amount), this);
    currentTaskCounter = std::max(0, currentTaskCounter + amount);
    // The goal stays reached while the counter is still at or above it.
    if (currentTaskCounter >= numberOfTasks) return;
    taskComplete = false;
    if (showDebugPrint) engine::Debug::log("Undoing task Complete", this);
    eventOnUndoTaskComplete.invoke();
}

void taskCounterSystem::addTaskCompleteState(const std::string& taskName) {
    updateNumberOfTasks();
    for (std::size_t i = 0; i < taskInfoList.size(); ++i) {
        taskInfo& task = taskInfoList[i];
        // Completed entries are passed over, so when a name appears twice, a second call can reach
        // the second entry.
        if (task.taskComplete || task.taskName != taskName) continue;
        // In ordered mode the counter doubles as the index of the next task. With A, B, C and a
        // counter of 1, only B at index 1 is accepted; C is refused and, if so configured, clears
        // all progress.
        if (makeTasksInOrderEnabled && static_cast<int>(i) != currentTaskCounter) {
            if (resetTaskCounterOnIncorrectOrder) resetTasksListCompleteState();
            return;
        }
        task.taskComplete = true;
        increaseTaskCounter();
        return;
    }
}

void taskCounterSystem::removeTaskCompleteState(const std::string& taskName) {
    updateNumberOfTasks();
    for (taskInfo& task : taskInfoList)
        if (task.taskComplete && task.taskName == taskName) {
            // The first completed entry of the name is unmarked before the counter drops, so undo
            // callbacks already see it as open.
            task.taskComplete = false;
            decreaseTaskCounter();
            return;
        }
}

void taskCounterSystem::resetTasksListCompleteState() {
    updateNumberOfTasks();
    for (taskInfo& task : taskInfoList) task.taskComplete = false;
    currentTaskCounter = 0;
}

// Only the counter and the goal flag are cleared; the marks in taskInfoList stay as they are.
void taskCounterSystem::resetTaskCounterAndDisableTaskComplete() {
    currentTaskCounter = 0;
    taskComplete = false;
}

const engine::MessageTable* taskCounterSystem::messageTable() const {
    using E = taskCounterSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("increaseTaskCounter", &E::increaseTaskCounter)
            .add("decreaseTaskCounter", &E::decreaseTaskCounter)
            .add("increaseMultipleTaskCounter", &E::increaseMultipleTaskCounter)
            .add("decreaseMultipleTaskCounter", &E::decreaseMultipleTaskCounter)
            .add("completeTaskCounter", &E::completeTaskCounter)
            .add("addTaskCompleteState", &E::addTaskCompleteState)
            .add("removeTaskCompleteState", &E::removeTaskCompleteState)
            .add("resetTasksListCompleteState", &E::resetTasksListCompleteState)
            .add("setTaskCounterEnabledState", &E::setTaskCounterEnabledState)
            .add("resetTaskCounter", &E::resetTaskCounter)
            .add("setTaskCompleteState", &E::setTaskCompleteState)
            .add("resetTaskCounterAndDisableTaskComplete",
                 &E::resetTaskCounterAndDisableTaskComplete);
    return &table;
}
