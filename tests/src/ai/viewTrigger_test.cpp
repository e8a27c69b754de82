// A character's view trigger: a body walking in and out of it is reported to the decision core as
// a suspect to check and then to stop checking, after the trigger's callbacks; switched off, or
// with a kind of contact not chosen, nothing is reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/messageTable.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIViewTriggerSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// Stands beside the decision core and notes the suspect reports it is sent.
class SuspectRecorder : public engine::Behaviour {
  public:
    std::vector<std::string>* calls = nullptr;
    void checkSuspect(Ref<SceneObject> o) { calls->push_back("check " + o->name()); }
    void cancelCheckSuspect(Ref<SceneObject> o) { calls->push_back("cancel " + o->name()); }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("checkSuspect", &SuspectRecorder::checkSuspect)
                .add("cancelCheckSuspect", &SuspectRecorder::cancelCheckSuspect);
        return &table;
    }
};

class ViewTrigger : public testing_support::SceneFixture {
  protected:
    std::vector<std::string> calls;
    AIViewTriggerSystem* view = nullptr;
    engine::SceneObject* walker = nullptr;

    void SetUp() override {
        auto& guard = object("Guard");
        auto& core = guard.addComponent<findObjectivesSystem>();
        core.setEnabled(false);
        guard.addComponent<SuspectRecorder>().calls = &calls;
        auto& eyes = object("View", &guard.transform());
        eyes.addComponent<engine::Rigidbody>().setIsKinematic(true);
        eyes.addComponent<engine::SphereCollider>(3.0f).setIsTrigger(true);
        view = &eyes.addComponent<AIViewTriggerSystem>();
        view->mainFindObjectivesSystem = &core;
        view->onTriggerEnter = view->onTriggerExit = true;
        view->useEvents = true;
        view->onTriggerEnterEvent.addListener([this] { calls.push_back("enter event"); });
        view->onTriggerExitEvent.addListener([this] { calls.push_back("exit event"); });
        view->useOnTriggerEnterEventWithObject = true;
        view->onTriggerEnterEventWithObject.addListener(
            [this](SceneObject* o) { calls.push_back("enter " + o->name()); });
        walker = &object("Walker");
        walker->transform().setPosition(Vector3(10, 0, 0));
        walker->addComponent<engine::Rigidbody>().setIsKinematic(true);
        walker->addComponent<engine::BoxCollider>(Vector3(0.5f, 1.8f, 0.5f));
        step(2);
    }
    void walkTo(float x) {
        walker->transform().setPosition(Vector3(x, 0, 0));
        step(3);
    }
};

TEST_F(ViewTrigger, ABodyWalkingInAndOutIsASuspectThenNoLonger) {
    walkTo(1);
    walkTo(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter event", "enter Walker", "check Walker",
                                               "exit event", "cancel Walker"}));
}

TEST_F(ViewTrigger, NothingIsReportedWhenSwitchedOffOrNotChosen) {
    view->setCheckTriggerEnabledState(false);
    walkTo(1);
    walkTo(10);
    EXPECT_TRUE(calls.empty());

    // Entries only, without the trigger's callbacks.
    view->setCheckTriggerEnabledState(true);
    view->onTriggerExit = false;
    view->useEvents = false;
    walkTo(1);
    walkTo(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"check Walker"}));

    // Without a decision core only the callbacks run.
    calls.clear();
    view->useEvents = true;
    view->mainFindObjectivesSystem = nullptr;
    walkTo(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter event", "enter Walker"}));
}

}  // namespace
