/*
 * Turns gains into experience and levels, keeps the counters in step with the player's stats and
 * restores them at start. A gain is added to the counters first, then checkIncreasePlayerLevel
 * climbs one level per call and hands out that level's rewards. Counters go out as floats through
 * writeStat, while the initialize, increase and update methods take values in without writing
 * back. start ends by launching the short delay that sets startInitialized, and until then gain
 * texts and the level-up panel are held back. Level L sits at index L-1 of levelInfoList, so
 * currentLevel has to stay at 1 or above.
 */
#include "src/progression/experience/playerExperienceSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/math/random.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"

int playerExperienceSystem::roundHalfToEven(float value) {
    // NaN and infinity have no integer value, and casting them to int is undefined, so they become
    // 0.
    if (!std::isfinite(value)) return 0;
    const double r = std::nearbyint(static_cast<double>(value));  // default mode: halves to even
    // The clamp works in double because the largest int, 2147483647, is exact there; as a float it
    // rounds up to 2147483648, which no longer fits an int. Ties go to the even side: 2.5 gives 2
    // and 3.5 gives 4.
    return static_cast<int>(std::clamp(r, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

int playerExperienceSystem::randomWholeNumber(Vector2 range) {
    // Rounding a continuous draw leaves the ends of the range less likely than the middle: for 1
    // to 3, the result 2 covers 1.5 to 2.5, while 1 and 3 each cover a stretch half as wide.
    return roundHalfToEven(engine::Random::range(range.x, range.y));
}

// Only the integer part of the multiplier counts: 1.5 gives 1, 0.5 gives 0.
int playerExperienceSystem::multiplierFactor() const {
    // A non-finite multiplier counts as none, which also keeps it away from the cast below.
    if (!std::isfinite(currentExperienceMultiplier)) return 1;
    return static_cast<int>(currentExperienceMultiplier);
}

void playerExperienceSystem::writeStat(const std::string& name, int value) {
    // Without a stats system the write is dropped and the counter here still holds the value. A
    // float is exact for whole numbers up to 16777216; larger ones may be rounded in the stat.
    if (playerStatsSystem* stats = playerStatsManager.get())
        stats->updateStatValue(name, static_cast<float>(value));
}

// Adds without overflowing: experience totals saturate at the integer range.
static int saturatingAdd(int a, long long b) {
    // The sum can't overflow: the largest b passed in is a product of two ints, at most 2^62 in
    // size, which leaves room for a. Example: 2147483000 plus 1000 is cut to 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void playerExperienceSystem::getExperienceAmount(int newExperienceAmount,
                                                 Transform* objectTransform,
                                                 bool useTransformAsExpTextPosition,
                                                 const std::string& extraExperienceText) {
    if (!experienceSystemEnabled) return;
    // A negative amount becomes 0 rather than ending the call, so the stats are still written and
    // a gain of 0 is still shown.
    if (newExperienceAmount < 0) {
        engine::Debug::logWarning(
            "WARNING: a negative experience amount was received, it is "
            "ignored");
        newExperienceAmount = 0;
    }
    // The product is taken in 64 bits, since an amount of 2000000000 with a factor of 2 would not
    // fit an int.
    const long long gained = static_cast<long long>(newExperienceAmount) * multiplierFactor();
    // The total keeps growing across levels, while the level amount is what
    // checkIncreasePlayerLevel compares and reduces. Both have to be updated before that check.
    totalExperienceAmount = saturatingAdd(totalExperienceAmount, gained);
    currentLevelExperienceAmount = saturatingAdd(currentLevelExperienceAmount, gained);
    writeStat(totalExperienceAmountName, totalExperienceAmount);
    writeStat(currentLevelExperienceAmountName, currentLevelExperienceAmount);
    updateExperienceInfo();

    // A large gain climbs several levels, each level-up carrying the remainder over.
    float remaining = static_cast<float>(currentLevelExperienceAmount);
    // Each check climbs at most one level, so the loop repeats it for entries still locked. With
    // requirements 100, 150 and 200, a gain of 300 at level 1 reaches level 2 with 200 left;
    // remaining becomes 300 - 150 = 150, still above 0, so a second check reaches level 3 with 50
    // left. The real test is in checkIncreasePlayerLevel; remaining only decides whether to ask
    // again.
    if (checkIncreasePlayerLevel()) {
        for (size_t i = 0; i < levelInfoList.size(); ++i) {
            if (levelInfoList[i].levelUnlocked) continue;
            const size_t current = static_cast<size_t>(std::max(1, currentLevel) - 1);
            if (current < levelInfoList.size())
                remaining -=
                    static_cast<float>(levelInfoList[current].experienceRequiredToNextLevel);
            if (remaining > 0) checkIncreasePlayerLevel();
        }
    }

    // From here on only the display is concerned. During the first moments after start the
    // counters and rewards have been handled already, so nothing is lost by leaving.
    if (!startInitialized) return;
    // The shown amount includes the multiplier. A negative multiplier shows 0, and a product
    // beyond the int range shows the largest int.
    const int shown =
        static_cast<int>(std::clamp<long long>(gained, 0, std::numeric_limits<int>::max()));
    if (hideExperienceSliderAfterTime) {
        if (SceneObject* panel = experienceSliderPanel.get()) panel->setActive(true);
        showExperienceSlider();
    }
    // Without a position the text goes to the event: a gain of 50 with an empty prefix and the
    // default suffix reads "50 XP".
    if (useTransformAsExpTextPosition && objectTransform)
        showExperienceText(objectTransform->position(), shown);
    else
        eventOnExperienceWithoutTextPosition.invoke(extraExperienceText + std::to_string(shown) +
                                                    XPExtraString);
}

void playerExperienceSystem::getExperienceAmount(int newExperienceAmount) {
    if (!experienceSystemEnabled) return;
    getExperienceAmount(newExperienceAmount, nullptr, false, "");
}

void playerExperienceSystem::getSkillPoints(int amountToUse) {
    totalExperiencePoints = saturatingAdd(totalExperiencePoints, amountToUse);
    writeStat(totalExperiencePointsName, totalExperiencePoints);
}

void playerExperienceSystem::useSkillPoints(int amountToUse) {
    // Spending more than is held is not refused: 5 from 3 leaves 0, so a caller that must not
    // overspend has to compare with getSkillPointsAmount first. Widening before the minus keeps
    // the negation of the smallest int from overflowing.
    totalExperiencePoints =
        std::max(0, saturatingAdd(totalExperiencePoints, -static_cast<long long>(amountToUse)));
    writeStat(totalExperiencePointsName, totalExperiencePoints);
    // The menu's stat lines show the points left at once.
    updateStatsInfo();
}

// Climbs one level if the level amount covers the current requirement, and returns true only then.
// The caller repeats the call to use up what is carried over.
bool playerExperienceSystem::checkIncreasePlayerLevel() {
    if (useMaxLevel && currentLevel >= maxLevel) return false;
    // Covers an empty table too, and makes the index below valid.
    if (currentLevel < 1 || static_cast<int>(levelInfoList.size()) < currentLevel) return false;
    levelInfo& current = levelInfoList[static_cast<size_t>(currentLevel - 1)];
    if (currentLevelExperienceAmount < current.experienceRequiredToNextLevel) return false;

    // Last level of the table: cap the level amount and the total.
    if (currentLevel >= static_cast<int>(levelInfoList.size())) {
        // There is no next level to carry into, so the surplus is dropped: with a requirement of
        // 500, an amount of 620 becomes 500. Returning false tells the caller that no level was
        // gained.
        currentLevelExperienceAmount =
            std::min(currentLevelExperienceAmount, current.experienceRequiredToNextLevel);
        totalExperienceAmount = std::min(totalExperienceAmount, totalExperienceAmountLimit);
        writeStat(totalExperienceAmountName, totalExperienceAmount);
        writeStat(currentLevelExperienceAmountName, currentLevelExperienceAmount);
        return false;
    }

    // Copied before the callback runs, as the reference into the table may no longer be valid
    // afterwards.
    const int previousRequirement = current.experienceRequiredToNextLevel;
    ++currentLevel;
    // Index, not reference: a level callback may change the table.
    const size_t newIndex = static_cast<size_t>(currentLevel - 1);
    // The callback already sees the new currentLevel, but the level amount still includes the old
    // requirement and the new points are not granted yet.
    levelInfoList[newIndex].eventsOnLevelReached.invoke();
    levelInfoList[newIndex].levelUnlocked = true;
    // The surplus stays: 130 against a requirement of 100 leaves 30 toward the next level.
    currentLevelExperienceAmount -= previousRequirement;
    totalExperiencePoints =
        saturatingAdd(totalExperiencePoints, levelInfoList[newIndex].experiencePointsAmount);
    currentLevelExperienceToNextLevel = levelInfoList[newIndex].experienceRequiredToNextLevel;

    for (const statInfo& change : levelInfoList[newIndex].statInfoList) {
        if (playerStatsSystem* stats = playerStatsManager.get()) {
            // An amount entry raises the stat by a fixed or a rolled value; any other entry sets a
            // bool stat instead. A skill unlock is handled separately below, so one entry can do
            // both.
            if (change.statIsAmount)
                stats->increasePlayerStat(
                    change.Name, change.useRandomRange
                                     ? static_cast<float>(randomWholeNumber(change.randomRange))
                                     : change.statExtraValue);
            else
                stats->enableOrDisableBoolPlayerStat(change.Name, change.newBoolState);
        }
        if (change.unlockSkill)
            if (playerSkillsSystem* skills = playerSkillManager.get())
                skills->unlockSkillSlotByName(change.skillNameToUnlock);
    }

    // Written once all rewards are in, so that the display update and the level-up event that
    // follow find the stats in line with the counters.
    writeStat(totalExperiencePointsName, totalExperiencePoints);
    writeStat(currentLevelExperienceToNextLevelName, currentLevelExperienceToNextLevel);
    writeStat(currentLevelExperienceAmountName, currentLevelExperienceAmount);
    writeStat(currentLevelName, currentLevel);
    updateExperienceInfo();
    if (startInitialized) showLevelUpPanel();
    eventOnLevelUp.invoke(currentLevel);
    return true;
}

// Applies the multiplier, waits, then sets it back to 1. The second half runs only if the task is
// left to finish its wait.
engine::Task playerExperienceSystem::multiplierTask(float amount, float duration) {
    currentExperienceMultiplier = amount;
    experienceMultiplerEnabled = true;
    eventOnExperienceMultiplerEnabled.invoke();
    if (SceneObject* panel = experienceMultiplierTextPanel.get()) panel->setActive(true);
    co_await engine::waitForSeconds(duration);
    currentExperienceMultiplier = 1;
    experienceMultiplerEnabled = false;
    eventOnExperienceMultiplerDisabled.invoke();
    if (SceneObject* panel = experienceMultiplierTextPanel.get()) panel->setActive(false);
}

void playerExperienceSystem::setExperienceMultiplier(float experienceMultiplierAmount,
                                                     float experienceMultiplierDuration) {
    // The earlier timer has to go first, or it would end the new multiplier too soon: a 10 second
    // boost replaced after 8 seconds would reset its successor 2 seconds in.
    stopTask(experienceMultiplierCoroutine);
    if (!std::isfinite(experienceMultiplierAmount) ||
        !std::isfinite(experienceMultiplierDuration)) {
        engine::Debug::logWarning("WARNING: invalid experience multiplier, it is not applied");
        return;
    }
    experienceMultiplierCoroutine =
        startTask(multiplierTask(experienceMultiplierAmount, experienceMultiplierDuration));
}

void playerExperienceSystem::stopSetExperienceMultiplier() {
    stopTask(experienceMultiplierCoroutine);
}

// The stat callbacks from here on cut the fraction off, so 12.9 becomes 12, whereas loading in
// start rounds.
void playerExperienceSystem::initializeCurrentLevelExperienceAmount(float v) {
    currentLevelExperienceAmount = static_cast<int>(v);
}
void playerExperienceSystem::initializeTotalExperienceAmount(float v) {
    totalExperienceAmount = static_cast<int>(v);
}
void playerExperienceSystem::initializeTotalExperiencePointsAmount(float v) {
    totalExperiencePoints = static_cast<int>(v);
}
// A stored level outside the table would index past it: it is kept within 1 and the length.
void playerExperienceSystem::initializeCurrentLevelAmount(float v) {
    // A non-finite value becomes level 1 without a warning, since 1 is within the bounds even for
    // an empty table.
    int level = std::isfinite(v) ? static_cast<int>(v) : 1;
    // At least 1, because std::clamp needs a lower bound no greater than the upper one. The table
    // has to be filled before this runs, or a stored level 5 would drop to 1.
    const int top = std::max(1, static_cast<int>(levelInfoList.size()));
    if (level < 1 || level > top) {
        engine::Debug::logWarning("WARNING: the stored level " + std::to_string(level) +
                                  " is outside the level table, it is kept within it");
        level = std::clamp(level, 1, top);
    }
    currentLevel = level;
}
void playerExperienceSystem::initializeCurrentLevelExperienceToNextLevelAmount(float v) {
    currentLevelExperienceToNextLevel = static_cast<int>(v);
}
void playerExperienceSystem::increaseTotalExperiencePointsAmount(float v) {
    totalExperiencePoints += static_cast<int>(v);
}
void playerExperienceSystem::increaseTotalExperienceAmount(float v) {
    // The fraction is cut before multiplying: 10.8 with a multiplier of 2.5 adds 10 * 2 = 20. Only
    // the total changes; the level amount is untouched and no level-up is checked.
    totalExperienceAmount += static_cast<int>(v) * multiplierFactor();
}
void playerExperienceSystem::updateCurrentLevelAmountWithoutUpdatingStatManager(int, float v) {
    initializeCurrentLevelAmount(v);
}
void playerExperienceSystem::updateTotalExperiencePointsAmountWithoutUpdatingStatManager(int,
                                                                                         float v) {
    totalExperiencePoints = static_cast<int>(v);
}
void playerExperienceSystem::updateTotalExperienceAmountWithoutUpdatingStatManager(int, float v) {
    totalExperienceAmount = static_cast<int>(v);
}
void playerExperienceSystem::
    updateCurrentLevelExperienceToNextLevelAmountWithoutUpdatingStatManager(int, float v) {
    currentLevelExperienceToNextLevel = static_cast<int>(v);
}
void playerExperienceSystem::updateCurrentLevelExperienceAmountWithoutUpdatingStatManager(int,
                                                                                          float v) {
    currentLevelExperienceAmount = static_cast<int>(v);
}

engine::Task playerExperienceSystem::initializeAfterDelay() {
    co_await engine::waitForSeconds(0.3f);
    startInitialized = true;
}

void playerExperienceSystem::start() {
    if (!experienceSystemEnabled) {
        if (useEventIfSystemDisabled) eventIfSystemDisabled.invoke();
        if (SceneObject* panel = experienceSliderPanel.get()) panel->setActive(false);
        return;
    }
    const int tableLength = static_cast<int>(levelInfoList.size());
    // A loaded slot gives the counters back through the stats, which the save restores.
    if (playerStatsSystem* stats = playerStatsManager.get(); stats && stats->isLoadingGame) {
        // A stat that does not exist leaves the counter at the value it already had.
        const auto read = [stats](const std::string& name, int& value) {
            if (stats->getStatValueIndex(name) >= 0)
                value = roundHalfToEven(stats->getStatValue(name));
        };
        read(totalExperienceAmountName, totalExperienceAmount);
        read(currentLevelExperienceAmountName, currentLevelExperienceAmount);
        read(currentLevelExperienceToNextLevelName, currentLevelExperienceToNextLevel);
        read(totalExperiencePointsName, totalExperiencePoints);
        read(currentLevelName, currentLevel);
        // No save of the game holds a level below the first, and from one the player could
        // never level up again: he goes on at the first.
        if (currentLevel < 1) {
            engine::Debug::logWarning("WARNING: the loaded stat " + currentLevelName + " is " +
                                      std::to_string(currentLevel) +
                                      ", below the first level, which the game never saves; "
                                      "the player goes on at level 1");
            currentLevel = 1;
            writeStat(currentLevelName, currentLevel);
        }
        // Reached levels are marked so that the loop in getExperienceAmount skips them. A loaded
        // level 3 marks entries 0 to 2.
        for (int k = 0; k < std::min(currentLevel, tableLength); ++k)
            levelInfoList[static_cast<size_t>(k)].levelUnlocked = true;
    }
    if (setLevelManually && currentLevel >= 2) {
        // Keeps both k and k + 1 inside the table in the loop below; with an empty table the level
        // becomes 1 and the loop does not run.
        currentLevel = std::min(currentLevel, std::max(1, tableLength));
        for (int k = 0; k + 1 < currentLevel; ++k) {
            // Adds up what the skipped levels would have cost. For level 3 with requirements 100
            // and 150, the total grows by 250, and the points of entries 1 and 2 are granted.
            totalExperienceAmount +=
                levelInfoList[static_cast<size_t>(k)].experienceRequiredToNextLevel;
            levelInfo& next = levelInfoList[static_cast<size_t>(k + 1)];
            next.eventsOnLevelReached.invoke();
            next.levelUnlocked = true;
            currentLevelExperienceToNextLevel = next.experienceRequiredToNextLevel;
            totalExperiencePoints += next.experiencePointsAmount;
        }
    }
    if (callEventOnLevelReachedOnLoadEnabled) {
        // This flag comes from the skills system, not from the stats system asked above. Without a
        // skills system, isLoadingGame keeps its present value.
        if (playerSkillsSystem* skills = playerSkillManager.get())
            isLoadingGame = skills->isLoadingGame;
        if (isLoadingGame && currentLevel >= 2) {
            for (int k = 0; k < std::min(currentLevel, tableLength); ++k) {
                levelInfo& entry = levelInfoList[static_cast<size_t>(k)];
                // levelNumber is authored separately from the position in the table, so both the
                // loop bound and this test have to hold before an event is repeated.
                if (entry.levelNumber <= currentLevel && entry.callEventOnLevelReachedOnLoad)
                    entry.eventsOnLevelReached.invoke();
            }
        }
    }
    // Zero stands for not yet set, so a requirement that was loaded or found above is kept, and
    // otherwise the current level's own is taken.
    if (currentLevel >= 1 && currentLevel <= tableLength && currentLevelExperienceToNextLevel == 0)
        currentLevelExperienceToNextLevel =
            levelInfoList[static_cast<size_t>(currentLevel - 1)].experienceRequiredToNextLevel;
    writeStat(totalExperiencePointsName, totalExperiencePoints);
    writeStat(currentLevelExperienceToNextLevelName, currentLevelExperienceToNextLevel);
    writeStat(currentLevelExperienceAmountName, currentLevelExperienceAmount);
    writeStat(totalExperienceAmountName, totalExperienceAmount);
    updateExperienceInfo();
    if (hideExperienceSliderAfterTime)
        if (SceneObject* panel = experienceSliderPanel.get()) panel->setActive(false);
    // Started last, so the values set up here are in place before gains begin to show on screen.
    startTask(initializeAfterDelay());
}
