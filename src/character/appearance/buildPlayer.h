// The character builder: an authoring tool that puts a new humanoid model into a character and
// rewires what points into its skeleton, then applies the character's settings (named settings
// whose callback lists switch its features on or off or give them values), optionally from a
// named settings template. This game has no editing mode, so the build itself never runs here;
// the settings, their templates and their working copy do, and the custom-body builder uses the
// same settings records.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "src/prelude.h"

// Keeps a character's settings as categories of named records and declares the calls that apply,
// save and load them. A record pairs a value with the callbacks that take it, and a flag says
// whether that value is in use. The records live in settingsInfoCategoryList, with a second, flat
// list as working copy and a template asset as the stored form. The bone fields and new-character
// flags form the other shared state, filled through the setters below. The functions with empty
// bodies can be called but change nothing.
class buildPlayer : public engine::Behaviour {
  public:
    // The use flags are independent and start false, so a new record carries no value until one is
    // switched on, and one record may carry several kinds at once.
    struct settingsInfo {
        std::string Name;
        bool settingEnabled = true;
        bool useBoolState = false;
        bool boolState = false;
        Event<bool> eventToSetBoolState;
        bool useFloatValue = false;
        float floatValue = 0;
        Event<float> eventToSetFloatValue;
        bool useStringValue = false;
        std::string stringValue;
        Event<std::string> eventToSetStringValue;
        bool useVector3Value = false;
        Vector3 vector3Value;
        Event<Vector3> eventToSetVector3Value;
        // Unlike the kinds above, this one has two callback lists without a parameter, so
        // switching on and switching off can run different actions.
        bool useRegularValue = false;
        bool regularValue = false;
        Event<> eventToEnableActiveValue;
        Event<> eventToDisableActiveValue;
        bool useFieldExplanation = false;
        std::string fieldExplanation;

        // The values a template keeps (not the 3-vector, the callback lists or the explanation).
        void copyValuesFrom(const settingsInfo& other);
    };
    struct settingsInfoCategory {
        std::string Name;
        std::vector<settingsInfo> settingsInfoList;
    };
    // A data asset: the settings' values under the character's template id.
    struct characterSettingsTemplate {
        // Starts at 0, as the builder's own characterTemplateID does, so two ids that nobody has
        // set compare equal.
        int characterTemplateID = 0;
        std::vector<settingsInfoCategory> settingsInfoCategoryList;
    };
    struct characterSettingsTemplateInfo {
        std::string Name;
        // A plain pointer that this entry does not own: destroying or copying the entry neither
        // deletes nor duplicates the template. It is null until assigned.
        characterSettingsTemplate* characterTemplate = nullptr;
    };
    // Bones are given here as numbers, not as Transform references. Both numbers start at 0, so an
    // untouched entry has the same main and alternative bone.
    struct characterBodyElements {
        std::string Name;
        Ref<SceneObject> elementGameObject;
        int mainBoneToPlaceElement = 0;
        int alternativeBoneToPlaceElement = 0;
    };

    bool placeNewCharacterOnSceneCenterEnabled = true;
    Ref<SceneObject> player;
    Ref<SceneObject> grabPhysicalObject;
    Ref<SceneObject> currentCharacterModel;
    int layerToPlaceNPC = 0;
    bool buildPlayerType = false;
    bool hasWeaponsEnabled = false;
    bool assignNewModelManually = false;
    bool clearOldWeakSpotListOnCreateNewCharacterEnabled = false;
    Ref<Transform> head, neck, chest, spine, hips, rightLowerArm, leftLowerArm, rightHand, leftHand,
        rightLowerLeg, leftLowerLeg, rightFoot, leftFoot, rightToes, leftToes;
    Ref<SceneObject> newCharacterModel;
    std::vector<settingsInfoCategory> settingsInfoCategoryList;
    // Holds records by value without their category, so a change made here does not reach
    // settingsInfoCategoryList by itself.
    std::vector<settingsInfo> temporalSettingsInfoList;
    characterSettingsTemplate* newCharacterSettingsTemplate = nullptr;
    // Settings are told apart by their Name text, so this string and the ones after it must be
    // kept in step with the names used in the settings list.
    std::string characterSettingToConfigureIfAIIsEnemy = "AI Is Enemy";
    std::string characterSettingToConfigureIfAIIsNeutral = "AI Is Neutral";
    std::string characterSettingToConfigureFollowFactionPartnerOnTrigger =
        "Follow Faction Partner On Trigger";
    std::string characterSettingToConfigureAIType = "AI Type";
    std::string characterTemplateDataPath =
        "Assets/Trelvik/Scriptable Objects/Character Templates Data";
    std::string characterTemplateName = "New Template";
    int characterTemplateID = 0;
    bool applyCharacterSettingsOnManualBuild = false;
    std::string explanation =
        "Drop the new model's template in the scene, unpack any nested templates, assign it as the "
        "new character model and press the build button.";
    std::vector<characterSettingsTemplateInfo> characterSettingsTemplateInfoList;
    std::vector<characterBodyElements> characterBodyElementsList;
    Event<> eventOnCreatePlayer;
    Event<SceneObject*> eventToSendNewPlayerModel;
    std::vector<int> objectSearchResultList;
    std::string objectSearcherName;
    bool searchObjectsActive = false;
    bool isInstantiated = false;
    std::string templateNameToApply;
    bool newCharacterIsAI = false, newCharacterIsEnemy = false, newCharacterIsNeutral = false,
         useTemplateList = false, characterHasBeenPreInstantiatedOnEditor = false,
         ignoreApplyCharacterSettings = false;

    // ---- The build (an authoring step: nothing happens while the game runs) ----
    void buildCharacterByButton() { buildCharacter(); }
    // buildCharacterByButton only forwards here, so neither call touches the model, the bones or
    // the settings.
    void buildCharacter() {}
    void placeCharacterInCameraPosition() {}
    void setCharacterVariables(bool playerType, bool hasWeapons, bool instantiated,
                               SceneObject* newModel);
    void setCharacterSettingsStatus(bool preInstantiated, bool isAI, bool asEnemy, bool asNeutral,
                                    const std::string& templateName, bool templateList);
    // Takes the parameters of setCharacterSettingsStatus followed by those of
    // setCharacterVariables, except the model. Eight of the nine are bools, so two swapped
    // arguments still compile; check the order at the call.
    void setCharacterValuesAndAdjustSettingsExternally(bool preInstantiated, bool isAI,
                                                       bool asEnemy, bool asNeutral,
                                                       const std::string& templateName,
                                                       bool templateList, bool playerType,
                                                       bool hasWeapons, bool instantiated);
    void setCharacterIsEnemyAndNeutralAIValueExternally(bool enemy, bool neutral);

    // ---- Bones ----
    void getCharacterBones();
    // The parameters have the names of the bone fields, so inside the body a plain name means the
    // parameter and the field needs this->. All fifteen share one type, so the compiler won't
    // notice a left and right mix-up.
    void setCharacterBones(Transform* head, Transform* neck, Transform* chest, Transform* spine,
                           Transform* hips, Transform* rightLowerArm, Transform* leftLowerArm,
                           Transform* rightHand, Transform* leftHand, Transform* rightLowerLeg,
                           Transform* leftLowerLeg, Transform* rightFoot, Transform* leftFoot,
                           Transform* rightToes, Transform* leftToes);
    bool checkAllBonesFound() const;

    // ---- Settings ----
    void adjustSettings();
    // The list comes by non-const reference, so the work is done on the caller's own records and
    // not on a copy.
    void adjustSettingsFromList(std::vector<settingsInfo>& list);

    // ---- Templates ----
    void setTemplateFromListAsCurrentToApply(int index);
    void setTemplateFromListAsCurrentToApplyByName(const std::string& name);
    void setTemplateFromListAsCurrentToApplyOnCharacterCreatorEditor(int index) {
        setTemplateFromListAsCurrentToApply(index);
    }
    void saveSettingsListToFile();
    void loadSettingsListFromFile();
    void createSettingsListTemplate() {}

    // ---- The working copy ----
    void setTemporalSettingsInfoList();
    // Empties only the working copy; the categories and the template stay as they are.
    void clearTemporalSettingsInfoList() { temporalSettingsInfoList.clear(); }
    void adjustSettingsFromEditor();
    void adjustSingleSettingsFromEditor(int index);
    void showObjectsBySearchName();
    void clearObjectsSearcResultList();
    void updateComponent() {}

  private:
    void applySetting(settingsInfo& setting);
    // The result is a plain pointer. If it points at a record inside one of the vectors, it must
    // not be kept across a change to that vector's size.
    settingsInfo* settingNamed(const std::string& name, bool ignoreCase);
    void setRegularValueOf(const std::string& name, bool value);
};
