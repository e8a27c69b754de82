// Counts progress towards a goal (things collected, switches pressed in a set order) and raises
// a callback list when the goal is reached. Optionally, lowering the count below a reached goal
// undoes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class taskCounterSystem : public engine::Behaviour {
  public:
    struct taskInfo {
        std::string taskName;
        bool taskComplete = false;
    };

    bool taskCounterEnabled = true;
    int numberOfTasks = 0;
    bool resetCounterOnTaskComplete = false;
    std::vector<taskInfo> taskInfoList;
    bool makeTasksInOrderEnabled = false;
    bool resetTaskCounterOnIncorrectOrder = false;
    int currentTaskCounter = 0;
    bool taskComplete = false;
    bool showDebugPrint = false;
    Event<> eventOnTaskCounterComplete;
    bool checkIfUndoTaskComplete = false;
    Event<> eventOnUndoTaskComplete;

    void increaseTaskCounter() { increaseMultipleTaskCounter(1); }
    void decreaseTaskCounter() { increaseMultipleTaskCounter(-1); }
    // Every counting operation ends here; n may be negative.
    void increaseMultipleTaskCounter(int amount);
    void decreaseMultipleTaskCounter(int amount) { increaseMultipleTaskCounter(-amount); }
    void completeTaskCounter() { increaseMultipleTaskCounter(numberOfTasks); }
    void addTaskCompleteState(const std::string& taskName);
    void removeTaskCompleteState(const std::string& taskName);
    // Clears every named task and the counter; the goal's complete state stays.
    void resetTasksListCompleteState();
    void setTaskCounterEnabledState(bool state) { taskCounterEnabled = state; }
    void resetTaskCounter() { currentTaskCounter = 0; }
    void setTaskCompleteState(bool state) { taskComplete = state; }
    void resetTaskCounterAndDisableTaskComplete();

    const engine::MessageTable* messageTable() const override;

  private:
    void updateNumberOfTasks() { numberOfTasks = static_cast<int>(taskInfoList.size()); }
    // A decrease that takes a reached goal's counter below it, with checkIfUndoTaskComplete.
    void undoTaskComplete(int amount);
};
