// Timed crafting: jobs that count down their time per unit, each with a row of the job list,
// and then create their units with the ordinary creation step. Jobs are saved as their six
// fields and restart with their full time after a load.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/items/crafting/craftingObjectButtonInfo.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/stations/craftingWorkbenchSystem.h"

namespace {

// One optional decimal: 6, 5.5, 0.3.
std::string remainingText(float seconds) {
    // Rounding to tenths comes first so that the whole-number test sees the value to be printed:
    // 5.96 becomes 6 and prints as 6, not 6.0, while 5.54 becomes 5.5.
    const float rounded = std::round(seconds * 10.0f) / 10.0f;
    char buffer[32];
    if (rounded == std::floor(rounded))
        std::snprintf(buffer, sizeof(buffer), "%.0f", rounded);
    else
        std::snprintf(buffer, sizeof(buffer), "%.1f", rounded);
    return buffer;
}

}  // namespace

// Copies the selection, the amount and the workbench into a job, because the player may select
// something else before the countdown ends. timeToCraft is the time of one unit. The workbench ID
// is stored only when the menu was opened from a workbench.
void craftingUISystem::craftObjectInTime(float timeToCraft) {
    craftObjectInTimeInfo job;
    job.objectName = currentObjectSelectedName;
    job.objectCategoryName = currentObjectCategorySelectedName;
    job.amount = currentAmountToCreate;
    job.timeToCraftObject = timeToCraft;
    if (menuOpenedFromWorkbench && currentCraftingWorkbenchSystem) {
        job.objectCreatedOnWorkbench = true;
        job.workbenchID = currentCraftingWorkbenchSystem->workbenchID;
    }
    job.jobId = nextJobId++;
    // The job has to be in the list before its task starts: the countdown finds it by ID and ends
    // at once when it is not there.
    craftObjectInTimeInfoList.push_back(job);
    const int id = job.jobId;
    craftObjectInTimeInfoList.back().craftObjectCoroutine =
        startTask(craftObjectInTimeCountdown(id));
}

// Runs one job from start to finish: claims a free row, counts down frame by frame, creates the
// units, then drops the job and frees the row. It holds the ID across frames and looks the entry
// up again when needed.
engine::Task craftingUISystem::craftObjectInTimeCountdown(int jobId) {
    // Pointers into the vector become invalid when it grows or entries are erased, which can
    // happen while this task is suspended. A null result means the job is gone.
    auto job = [this, jobId]() -> craftObjectInTimeInfo* {
        for (craftObjectInTimeInfo& entry : craftObjectInTimeInfoList)
            if (entry.jobId == jobId) return &entry;
        return nullptr;
    };
    if (!job()) co_return;
    // The whole batch is one countdown: 3 units at 2 seconds each take 6 seconds, and the units
    // are created together at the end.
    const float total = job()->timeToCraftObject * static_cast<float>(job()->amount);
    craftingObjectButtonInfo* row = nullptr;
    // Takes the first unassigned row. When none is free the job still runs, just without a
    // display.
    for (const Ref<craftingObjectButtonInfo>& candidate : currentCraftObjectInTimeInfoList)
        if (candidate && !candidate->objectAssigned) {
            row = candidate.get();
            break;
        }
    if (row) {
        row->setShown(true);
        row->objectAssigned = true;
        if (row->objectNameText) row->objectNameText->text = job()->objectName;
        if (row->objectImage)
            if (inventoryListManager* items = inventoryListManager::Instance())
                row->objectImage->sprite = items->getInventoryObjectIconByName(job()->objectName);
        // With the total as maximum, the slider runs from full down to empty.
        if (row->objectSlider) row->objectSlider->setMaxValue(total);
        job()->currentCraftingObjectButtonInfo = row;
    }
    Ref<craftingObjectButtonInfo> rowRef = row;
    float remaining = total;
    while (true) {
        remaining -= engine::Time::deltaTime();
        if (remaining <= 0) break;
        if (rowRef) {
            if (rowRef->amountAvailableText)
                rowRef->amountAvailableText->text = remainingText(remaining);
            if (rowRef->objectSlider) rowRef->objectSlider->setValue(remaining);
        }
        co_await engine::nextFrame();
    }
    // Even a job whose total is 0 suspends here once, so its units are not created in the same
    // step that started it.
    co_await engine::nextFrame();
    if (craftObjectInTimeInfo* due = job()) {
        // The entry is copied so that the creation and the message do not depend on the vector's
        // storage staying in place.
        const craftObjectInTimeInfo done = *due;
        const bool created = createObjects(done.amount, done.objectCategoryName, done.objectName,
                                           done.objectCreatedOnWorkbench, done.workbenchID);
        // The message and the refresh of the pressed button are for an open menu; the units are
        // created whether it is open or not.
        if (menuOpened) {
            if (created)
                eventOnObjectCreated.invoke(
                    fillMessage(messageOnObjectCreated, done.objectName, done.amount, true));
            if (currentButtonPressed) checkButtonPressed(currentButtonPressed.get());
        }
        // The job leaves the list whether or not createObjects succeeded, so a failed creation is
        // not tried again.
        std::erase_if(craftObjectInTimeInfoList,
                      [jobId](const craftObjectInTimeInfo& entry) { return entry.jobId == jobId; });
    }
    // Freed even if the job had vanished, so that a later job can claim the row.
    if (rowRef) {
        rowRef->setShown(false);
        rowRef->objectAssigned = false;
    }
}

// The job ID, the task and the row are left out because they are meaningful only in the running
// session.
std::vector<craftObjectInTimeSimpleInfo> craftingUISystem::getCraftObjectInTimeInfoList() const {
    std::vector<craftObjectInTimeSimpleInfo> out;
    for (const craftObjectInTimeInfo& job : craftObjectInTimeInfoList) {
        craftObjectInTimeSimpleInfo saved;
        saved.objectName = job.objectName;
        saved.objectCategoryName = job.objectCategoryName;
        saved.amount = job.amount;
        saved.timeToCraftObject = job.timeToCraftObject;
        saved.objectCreatedOnWorkbench = job.objectCreatedOnWorkbench;
        saved.workbenchID = job.workbenchID;
        out.push_back(saved);
    }
    return out;
}

// Appends to the jobs already present and gives each one a fresh ID from the shared counter. The
// countdowns are not started here but by resumeTimedJobs.
void craftingUISystem::setCraftObjectInTimeInfoList(
    const std::vector<craftObjectInTimeSimpleInfo>& list) {
    for (const craftObjectInTimeSimpleInfo& saved : list) {
        craftObjectInTimeInfo job;
        job.objectName = saved.objectName;
        job.objectCategoryName = saved.objectCategoryName;
        job.amount = saved.amount;
        job.timeToCraftObject = saved.timeToCraftObject;
        job.objectCreatedOnWorkbench = saved.objectCreatedOnWorkbench;
        job.workbenchID = saved.workbenchID;
        job.jobId = nextJobId++;
        craftObjectInTimeInfoList.push_back(job);
    }
    startTask(resumeTimedJobs());
}

engine::Task craftingUISystem::resumeTimedJobs() {
    co_await engine::waitForSeconds(0.5f);
    std::vector<int> ids;
    // A job started during the half-second wait already has a running task and is skipped, so it
    // does not get a second countdown. Collecting IDs first keeps the starts below from depending
    // on this iteration.
    for (const craftObjectInTimeInfo& job : craftObjectInTimeInfoList)
        if (!job.craftObjectCoroutine.running()) ids.push_back(job.jobId);
    for (int id : ids)
        for (craftObjectInTimeInfo& job : craftObjectInTimeInfoList)
            if (job.jobId == id) {
                job.craftObjectCoroutine = startTask(craftObjectInTimeCountdown(id));
                break;
            }
}
