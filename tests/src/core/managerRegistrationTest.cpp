// Scene managers register as per-scene singletons, and the administrator adopts or creates named
// managers at start and on request.
#include <gtest/gtest.h>

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "src/ai/factionSystem.h"
#include "src/core/managers/mainManagerAdministrator.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/objectiveManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "tests/src/core/coreScene.h"

namespace {

// Counts the "getComponentInstance" messages its object receives.
class messageProbe : public engine::Behaviour {
  public:
    // The count belongs to one probe instance, so each object shows how often it was messaged
    // itself.
    int received = 0;
    void getComponentInstance() { ++received; }
    // The string in the table is what ties a message to its handler, so it must match the sent
    // name exactly. The table is a function-local static, built on the first call and shared by
    // all probes, which keeps the returned pointer valid.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable().add("getComponentInstance", &messageProbe::getComponentInstance);
        return &table;
    }
};

}  // namespace

// Each test builds templates with managerTemplate, wraps them in list rows with entry, and hands
// the rows to administrator. The manager types keep their current instance in static state, so the
// tests read results through Instance() as well as through the administrator's list.
class ManagerRegistration : public CoreScene {
  protected:
    // A manager template whose object also carries a message probe.
    template <typename T>
    SceneObject& managerTemplate(const std::string& name) {
        // A manager on a template does not register: a test below still reads a null
        // objectiveManager::Instance() after building such a template.
        SceneObject& t = SceneObject::createTemplate(name);
        t.addComponent<T>();
        // Objects created from the template carry their own probe, which lets a test see whether
        // the administrator messaged them.
        t.addComponent<messageProbe>();
        return t;
    }
    mainManagerAdministrator& administrator(
        std::vector<mainManagerAdministrator::mainManagerInfo> entries) {
        // The list has to be filled before the administrator's creation step, because that step
        // already handles the rows marked for creation at start. The first administrator test
        // relies on this, checking the list right after this call with no step() between.
        return configured<mainManagerAdministrator>(
            "Main Manager Administrator",
            [&](mainManagerAdministrator& a) { a.mainManagerInfoList = std::move(entries); });
    }
    // With onAwake left false the row stays idle until a request names it, which the request tests
    // need so that nothing is recorded beforehand.
    static mainManagerAdministrator::mainManagerInfo entry(std::string name, SceneObject* prefab,
                                                           bool onAwake = false) {
        mainManagerAdministrator::mainManagerInfo e;
        e.Name = std::move(name);
        e.mainManagerPrefab = prefab;
        e.spawnManagerOnAwakeEnabled = onAwake;
        return e;
    }
};

TEST_F(ManagerRegistration, theFirstCreatedManagerWinsAndTheSecondObjectIsDestroyed) {
    auto& first = objectWith<factionSystem>("Faction A");
    auto& second = objectWith<factionSystem>("Faction B");
    // The Ref turns false once its object is destroyed. The plain reference `second` cannot show
    // that and must not be used after the step below.
    engine::Ref<SceneObject> secondObject(&second.sceneObject());
    EXPECT_EQ(factionSystem::Instance(), &first);
    // Destruction takes effect at the end of the frame.
    EXPECT_TRUE(secondObject);
    step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(factionSystem::Instance(), &first);
}

TEST_F(ManagerRegistration, anInstanceFromThePreviousSceneReadsAsAbsentUntilTheNewOneRegisters) {
    // The lambda builds the scene's content when the scene is loaded, so registering the three
    // scenes creates no manager yet.
    engine::SceneManager::registerScene(
        "First", [] { SceneObject::create("Factions").addComponent<factionSystem>(); });
    engine::SceneManager::registerScene("Empty", [] {});
    engine::SceneManager::registerScene(
        "Second", [] { SceneObject::create("Factions").addComponent<factionSystem>(); });
    engine::SceneManager::loadScene("First");
    step();
    // The pointer is compared with null and nothing else. Once its scene is gone it must not be
    // dereferenced.
    factionSystem* previous = factionSystem::Instance();
    ASSERT_NE(previous, nullptr);
    engine::SceneManager::loadScene("Empty");
    step();
    // The empty scene has no manager to overwrite the old registration, so this shows that a stale
    // instance is hidden and not merely replaced.
    EXPECT_EQ(factionSystem::Instance(), nullptr);
    engine::SceneManager::loadScene("Second");
    step();
    // A comparison with `previous` would prove little here, since a new object may be given an
    // address that was used before.
    ASSERT_NE(factionSystem::Instance(), nullptr);
}

TEST_F(ManagerRegistration, aQuittingFlagManagerClearsItsInstanceWhenDestroyed) {
    auto& map = objectWith<mapCreator>("Map");
    EXPECT_EQ(mapCreator::Instance(), &map);
    // Destruction is deferred, so the flag and the cleared instance are checked after the step.
    engine::Object::destroy(&map.sceneObject());
    step();
    // The flag is static and outlives the destroyed object, staying true until another mapCreator
    // is created.
    EXPECT_TRUE(mapCreator::isQuitting);
    EXPECT_EQ(mapCreator::Instance(), nullptr);
    // The next manager's creation step clears the flag and registers.
    auto& next = objectWith<mapCreator>("Map");
    EXPECT_FALSE(mapCreator::isQuitting);
    EXPECT_EQ(mapCreator::Instance(), &next);
}

TEST_F(ManagerRegistration, atCreationTheAdministratorAdoptsByNameOrCreatesWithoutMessages) {
    SceneObject& missionTemplate = managerTemplate<objectiveManager>("Mission Manager");
    SceneObject& factionTemplate = managerTemplate<factionSystem>("Faction System");
    // A scene object bearing the template's name is adopted even without a manager on it.
    SceneObject& existing = object("Mission Manager");
    existing.transform().setPosition(Vector3(5, 0, 0));
    auto& admin = administrator({entry("Mission Manager", &missionTemplate, true),
                                 entry("Faction System", &factionTemplate, true)});

    // The record points at the scene object itself here. A typed request that adopts a component
    // records that component instead, so code reading the field has to allow for both.
    EXPECT_EQ(admin.mainManagerInfoList[0].mainManagerOnScene.get(), &existing);
    // The adopted object has no objectiveManager, and adoption does not add one from the template,
    // so nothing has registered.
    EXPECT_EQ(objectiveManager::Instance(), nullptr);

    // The record's static type is a common base of scene objects and components, hence the cast.
    // It gives null if the record is empty or holds a component.
    auto* created =
        dynamic_cast<SceneObject*>(admin.mainManagerInfoList[1].mainManagerOnScene.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->name(), "Faction System");
    EXPECT_EQ(created->transform().position(), Vector3::zero());
    // Creation at start sends no message, unlike creation through a typed request with the flag
    // set, which raises the count to 1 in a later test.
    EXPECT_EQ(created->getComponent<messageProbe>()->received, 0);
    // It registered in its own creation step.
    EXPECT_EQ(factionSystem::Instance(), created->getComponent<factionSystem>());
}

TEST_F(ManagerRegistration, aTypedRequestAdoptsAnExistingComponentAndNeverMessagesIt) {
    SceneObject& missionTemplate = managerTemplate<objectiveManager>("Mission Manager");
    // The object is called "Missions", not "Mission Manager", so a search by name would miss it
    // and the component type has to find it.
    auto& existing = objectWith<objectiveManager>("Missions");
    auto& probe = existing.sceneObject().addComponent<messageProbe>();
    auto& admin = administrator({entry("Mission Manager", &missionTemplate)});

    // The two rounds take different paths: the first finds the component in the scene and records
    // it, the second starts with the record already filled. Neither may send the message, even
    // with the last argument true.
    for (int request = 0; request < 2; ++request)
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            "Mission Manager", componentClass::of<objectiveManager>(), true);

    EXPECT_EQ(admin.mainManagerInfoList[0].mainManagerOnScene.get(), &existing);
    EXPECT_EQ(probe.received, 0);
    // One result means that no copy of the template was made, and also that the search leaves out
    // the objectiveManager sitting on the template.
    EXPECT_EQ(engine::findObjectsOfType<objectiveManager>().size(), 1u);
}

TEST_F(ManagerRegistration, aTypedRequestCreatesTheManagerAndItIsRegisteredOnReturn) {
    SceneObject& missionTemplate = managerTemplate<objectiveManager>("Mission Manager");
    auto& admin = administrator({entry("Mission Manager", &missionTemplate)});

    QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
        "Mission Manager", componentClass::of<objectiveManager>(), true);
    // There is no step() after the request, so the new manager's creation step, which registers
    // it, has to run inside the call.
    ASSERT_NE(objectiveManager::Instance(), nullptr);
    SceneObject& created = objectiveManager::Instance()->sceneObject();
    // The new object bears the template's name, not a name marked as a copy.
    EXPECT_EQ(created.name(), "Mission Manager");
    EXPECT_EQ(created.getComponent<messageProbe>()->received, 1);

    // A later request messages the recorded scene object again.
    QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
        "Mission Manager", componentClass::of<objectiveManager>(), true);
    EXPECT_EQ(created.getComponent<messageProbe>()->received, 2);
    // This variant takes no message flag and leaves the count at 2, although it finds the same
    // recorded object.
    QRN_Utils::instantiateMainManagerOnSceneWithType("Mission Manager",
                                                     componentClass::of<objectiveManager>());
    EXPECT_EQ(created.getComponent<messageProbe>()->received, 2);
    // A created manager is recorded as its scene object. That is why repeated requests can message
    // it, while the adopted component in the test above stays at 0.
    EXPECT_EQ(admin.mainManagerInfoList[0].mainManagerOnScene.get(), &created);
}

TEST_F(ManagerRegistration, namesMatchExactlyAndOnlyTheFirstEntryOfANameIsUsed) {
    SceneObject& firstTemplate = managerTemplate<objectiveManager>("First Missions");
    SceneObject& secondTemplate = managerTemplate<objectiveManager>("Second Missions");
    auto& admin = administrator(
        {entry("Mission Manager", &firstTemplate), entry("Mission Manager", &secondTemplate)});

    // The lower-case name matches neither row, and an unmatched request does nothing: no manager
    // appears.
    admin.addMainManagerToSceneWithType("mission manager", componentClass::of<objectiveManager>(),
                                        true);
    EXPECT_EQ(objectiveManager::Instance(), nullptr);

    admin.addMainManagerToSceneWithType("Mission Manager", componentClass::of<objectiveManager>(),
                                        true);
    ASSERT_NE(objectiveManager::Instance(), nullptr);
    // Both rows share one name, so the template's name tells which was used. It also shows that
    // the created object is named after its template and not after the row.
    EXPECT_EQ(objectiveManager::Instance()->sceneObject().name(), "First Missions");
    // The search stops at the first match, so the second row's record stays empty.
    EXPECT_FALSE(admin.mainManagerInfoList[1].mainManagerOnScene);
}

TEST_F(ManagerRegistration, aDestroyedRecordedManagerIsReplacedOnTheNextRequest) {
    SceneObject& missionTemplate = managerTemplate<objectiveManager>("Mission Manager");
    // The result is not kept, because the QRN_Utils calls find the administrator without being
    // handed it.
    administrator({entry("Mission Manager", &missionTemplate)});
    QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
        "Mission Manager", componentClass::of<objectiveManager>(), true);
    // The row still refers to the destroyed object afterwards. The next request must take that
    // dead reference as an empty record, or no replacement would be created.
    engine::Object::destroy(&objectiveManager::Instance()->sceneObject());
    step();
    EXPECT_EQ(objectiveManager::Instance(), nullptr);
    QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
        "Mission Manager", componentClass::of<objectiveManager>(), true);
    EXPECT_NE(objectiveManager::Instance(), nullptr);
}

TEST_F(ManagerRegistration, languageAccessorsCreateTheSelectorOrFallBackToEnglish) {
    EXPECT_EQ(QRN_Utils::getCurrentLanguage(), "English");
    // Without a selector the list is a null pointer and not an empty list, so callers have to
    // check it before dereferencing.
    EXPECT_EQ(QRN_Utils::getCurrentLanguageList(), nullptr);
    QRN_Utils::addLanguage("Spanish");  // no selector: nothing happens

    SceneObject& selectorTemplate = SceneObject::createTemplate("Language Selector");
    selectorTemplate.addComponent<gameLanguageSelector>().currentLanguage = "Deutsch";
    // The row's name is what the accessors look up. The template may be called something else, as
    // it is here.
    administrator({entry("Main Game Language Selector", &selectorTemplate)});

    // The read itself makes the administrator create the selector, with no step() needed.
    // "Deutsch" is the value set on the template, carried over to the created object.
    EXPECT_EQ(QRN_Utils::getCurrentLanguage(), "Deutsch");
    QRN_Utils::addLanguage("Spanish");
    // The repeated name is dropped, and removing the unknown "Klingon" changes nothing, so the
    // list ends with one "Spanish".
    QRN_Utils::addLanguage("Spanish");
    QRN_Utils::removeLanguage("Klingon");
    EXPECT_EQ(*QRN_Utils::getCurrentLanguageList(), std::vector<std::string>{"Spanish"});
}
