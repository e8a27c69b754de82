/*
 * Plays back scripted consent answers as if a real service had replied. Each request copies the
 * current script under the lock and posts a job to the ad service's thread; the job changes the
 * state and then raises an event there. The mutex guards the scripts, status, flags and call
 * record, and is released before an event is raised, so a handler may call back in. The form opens
 * only after an update has delivered the status Required.
 */
#include "engine/platform/consentManager.h"

#include "engine/platform/adServiceThread.h"
#include "engine/platform/network.h"

namespace engine {

ConsentManager::ConsentManager(AdServiceThread& thread) : thread_(thread) {}

void ConsentManager::requestConsentInfoUpdate(const UpdateRequest& request) {
    UpdateOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        // The app key is a credential: the record says only whether one was given.
        calls_.push_back(std::string("requestConsentInfoUpdate(appKey=") +
                         (request.appKey.empty() ? "<empty>" : "<hidden>") +
                         ", underAge=" + (request.tagForUnderAgeOfConsent ? "true" : "false") +
                         ", sdk=" + request.sdkName + " " + request.sdkVersion + ")");
        // The script is copied now, so a later setUpdateOutcome changes only the requests that
        // follow.
        outcome = update_;
    }
    // The job captures this flag instead of the request, which keeps the key out of the queue.
    const bool missingKey = request.appKey.empty();
    thread_.post(outcome.delayMs, [this, outcome, missingKey] {
        if (missingKey) {
            onConsentInfoUpdateFailed.invoke(Error{1, "no app key"});
            return;
        }
        // Reachability is read when the job runs, so a network lost during the delay fails the
        // update. A missing key is reported ahead of this, and this ahead of a scripted failure.
        if (!Network::isReachable()) {
            onConsentInfoUpdateFailed.invoke(Error{2, "network unreachable"});
            return;
        }
        if (!outcome.succeeds) {
            onConsentInfoUpdateFailed.invoke(outcome.error);
            return;
        }
        {
            std::lock_guard lock(mutex_);
            // Stored before the success event, so its handlers already read the new status.
            status_ = outcome.status;
            updated_ = true;
        }
        onConsentInfoUpdateSucceeded.invoke();
    });
}

ConsentManager::PrivacyOptionsRequirementStatus ConsentManager::privacyOptionsRequirementStatus()
    const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool ConsentManager::showPrivacyOptionsForm() {
    FormOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back("showPrivacyOptionsForm()");
        // Unknown refuses as well as NotRequired. The attempt is recorded above even when refused.
        if (status_ != PrivacyOptionsRequirementStatus::Required || formShowing_) return false;
        formShowing_ = true;
        outcome = form_;
    }
    thread_.post(outcome.delayMs, [this, outcome] {
        {
            std::lock_guard lock(mutex_);
            // Cleared before the event, so a dismissal handler can show the form again.
            formShowing_ = false;
        }
        onConsentFormDismissed.invoke(outcome.error);
    });
    return true;
}

bool ConsentManager::formShowing() const {
    std::lock_guard lock(mutex_);
    return formShowing_;
}

bool ConsentManager::canRequestPersonalizedAds() const {
    std::lock_guard lock(mutex_);
    // No path sets this back to false: an update that fails later leaves the earlier success
    // standing.
    return updated_;
}

void ConsentManager::setUpdateOutcome(UpdateOutcome outcome) {
    std::lock_guard lock(mutex_);
    update_ = std::move(outcome);
}

void ConsentManager::setFormOutcome(FormOutcome outcome) {
    std::lock_guard lock(mutex_);
    form_ = std::move(outcome);
}

std::vector<std::string> ConsentManager::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

}  // namespace engine
