#include "src/character/appearance/buildPlayer.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const char* text(bool value) {
    return value ? "True" : "False";
}

std::string text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void say(const std::string& line, const engine::Object* context) {
    engine::Debug::log(line, context);
}

}  // namespace

void buildPlayer::settingsInfo::copyValuesFrom(const settingsInfo& other) {
    settingEnabled = other.settingEnabled;
    useBoolState = other.useBoolState;
    boolState = other.boolState;
    useFloatValue = other.useFloatValue;
    floatValue = other.floatValue;
    useStringValue = other.useStringValue;
    stringValue = other.stringValue;
    useRegularValue = other.useRegularValue;
    regularValue = other.regularValue;
}

// ---- The request of a character-creation tool ----

void buildPlayer::setCharacterVariables(bool playerType, bool hasWeapons, bool instantiated,
                                        SceneObject* newModel) {
    buildPlayerType = playerType;
    hasWeaponsEnabled = hasWeapons;
    isInstantiated = instantiated;
    newCharacterModel = newModel;
}

void buildPlayer::setCharacterSettingsStatus(bool preInstantiated, bool isAI, bool asEnemy,
                                             bool asNeutral, const std::string& templateName,
                                             bool templateList) {
    characterHasBeenPreInstantiatedOnEditor = preInstantiated;
    newCharacterIsAI = isAI;
    newCharacterIsEnemy = asEnemy;
    newCharacterIsNeutral = asNeutral;
    templateNameToApply = templateName;
    useTemplateList = templateList;
}

void buildPlayer::setCharacterValuesAndAdjustSettingsExternally(
    bool preInstantiated, bool isAI, bool asEnemy, bool asNeutral, const std::string& templateName,
    bool templateList, bool playerType, bool hasWeapons, bool instantiated) {
    setCharacterSettingsStatus(preInstantiated, isAI, asEnemy, asNeutral, templateName,
                               templateList);
    setCharacterVariables(playerType, hasWeapons, instantiated, nullptr);
    adjustSettings();
}

void buildPlayer::setRegularValueOf(const std::string& name, bool value) {
    for (settingsInfoCategory& category : settingsInfoCategoryList)
        for (settingsInfo& setting : category.settingsInfoList)
            if (setting.Name == name) setting.regularValue = value;
}

void buildPlayer::setCharacterIsEnemyAndNeutralAIValueExternally(bool enemy, bool neutral) {
    setRegularValueOf(characterSettingToConfigureIfAIIsEnemy, enemy);
    setRegularValueOf(characterSettingToConfigureIfAIIsNeutral, neutral);
}

// ---- Bones ----

void buildPlayer::getCharacterBones() {
    SceneObject* model = newCharacterModel.get();
    if (!model) {
        say("WARNING: There is not new character model to use, assign it on the inspector or "
            "select a valid model on the character creator window",
            this);
        return;
    }
    const auto* animator = model->getComponent<engine::Animator>();
    if (!animator) {
        say("WARNING: There is no animator configured in the model assigned, make sure to check "
            "that the model rig is configured as humanoid and the model dropped in the scene has "
            "an animator component attached",
            this);
        return;
    }
    using B = engine::HumanBodyBones;
    auto bone = [&](B b) { return animator->getBoneTransform(b); };
    head = bone(B::Head);
    neck = bone(B::Neck);
    if (!neck) {
        if (head)
            neck = head->parent();
        else
            say("WARNING: no head found, assign it manually to make sure all of them are "
                "configured correctly",
                this);
    }
    chest = bone(B::Chest);
    spine = bone(B::Spine);
    if (!spine)
        say("WARNING: no spine found, assign it manually to make sure all of them are configured "
            "correctly",
            this);
    if (chest)
        spine = chest->parent();
    else
        say("WARNING: no chest found, assign it manually to make sure all of them are configured "
            "correctly",
            this);
    hips = bone(B::Hips);
    rightLowerArm = bone(B::RightLowerArm);
    leftLowerArm = bone(B::LeftLowerArm);
    rightHand = bone(B::RightHand);
    leftHand = bone(B::LeftHand);
    rightLowerLeg = bone(B::RightLowerLeg);
    leftLowerLeg = bone(B::LeftLowerLeg);
    rightFoot = bone(B::RightFoot);
    leftFoot = bone(B::LeftFoot);
    rightToes = bone(B::RightToes);
    leftToes = bone(B::LeftToes);
}

void buildPlayer::setCharacterBones(Transform* newHead, Transform* newNeck, Transform* newChest,
                                    Transform* newSpine, Transform* newHips,
                                    Transform* newRightLowerArm, Transform* newLeftLowerArm,
                                    Transform* newRightHand, Transform* newLeftHand,
                                    Transform* newRightLowerLeg, Transform* newLeftLowerLeg,
                                    Transform* newRightFoot, Transform* newLeftFoot,
                                    Transform* newRightToes, Transform* newLeftToes) {
    head = newHead;
    neck = newNeck;
    chest = newChest;
    spine = newSpine;
    hips = newHips;
    rightLowerArm = newRightLowerArm;
    leftLowerArm = newLeftLowerArm;
    rightHand = newRightHand;
    leftHand = newLeftHand;
    rightLowerLeg = newRightLowerLeg;
    leftLowerLeg = newLeftLowerLeg;
    rightFoot = newRightFoot;
    leftFoot = newLeftFoot;
    rightToes = newRightToes;
    leftToes = newLeftToes;
}

bool buildPlayer::checkAllBonesFound() const {
    for (const Transform* t :
         {head.get(), neck.get(), chest.get(), spine.get(), hips.get(), rightLowerArm.get(),
          leftLowerArm.get(), rightHand.get(), leftHand.get(), rightLowerLeg.get(),
          leftLowerLeg.get(), rightFoot.get(), leftFoot.get(), rightToes.get(), leftToes.get()})
        if (!t) return false;
    return true;
}

// ---- Settings ----

void buildPlayer::applySetting(settingsInfo& setting) {
    auto report = [&](const std::string& value) {
        say("Setting " + setting.Name + " set as " + value, this);
    };
    if (setting.useBoolState) {
        setting.eventToSetBoolState.invoke(setting.boolState);
        report(text(setting.boolState));
    }
    if (setting.useFloatValue) {
        setting.eventToSetFloatValue.invoke(setting.floatValue);
        report(text(setting.floatValue));
    }
    if (setting.useStringValue) {
        setting.eventToSetStringValue.invoke(setting.stringValue);
        report(setting.stringValue);
    }
    if (setting.useVector3Value) {
        setting.eventToSetVector3Value.invoke(setting.vector3Value);
        report(setting.vector3Value.toString());
    }
    if (setting.useRegularValue) {
        if (setting.regularValue)
            setting.eventToEnableActiveValue.invoke();
        else
            setting.eventToDisableActiveValue.invoke();
        report(text(setting.regularValue));
    }
}

void buildPlayer::adjustSettingsFromList(std::vector<settingsInfo>& list) {
    say("\n\n", this);
    say("Setting list applied to character: \n\n", this);
    for (settingsInfo& setting : list)
        if (setting.settingEnabled) applySetting(setting);
    say("Character Settings Applied\n\n\n", this);
}

void buildPlayer::adjustSettings() {
    say("\n\n", this);
    say("APPLYING SETTINGS LIST TO NEW CHARACTER", this);
    say("\n\n", this);
    if (!(buildPlayerType && !useTemplateList)) {
        if (useTemplateList)
            say(std::string(buildPlayerType ? "Creating New Player Using Template "
                                            : "Creating New AI Using Template ") +
                    templateNameToApply,
                this);
        if (!characterHasBeenPreInstantiatedOnEditor || useTemplateList) {
            if (!buildPlayerType)
                say(newCharacterIsEnemy     ? "New character is AI, adjusting its value as Enemy"
                    : newCharacterIsNeutral ? "New character is AI, adjusting its value as Neutral"
                                            : "New character is AI, adjusting its value as Friend",
                    this);
            setTemplateFromListAsCurrentToApplyByName(templateNameToApply);
            setRegularValueOf(characterSettingToConfigureIfAIIsEnemy, newCharacterIsEnemy);
            setRegularValueOf(characterSettingToConfigureIfAIIsNeutral, newCharacterIsNeutral);
            if (newCharacterIsNeutral)
                for (settingsInfoCategory& category : settingsInfoCategoryList)
                    for (settingsInfo& setting : category.settingsInfoList)
                        if (setting.Name ==
                            characterSettingToConfigureFollowFactionPartnerOnTrigger)
                            setting.boolState = false;
            characterHasBeenPreInstantiatedOnEditor = false;
        } else {
            if (settingsInfo* s = settingNamed(characterSettingToConfigureIfAIIsEnemy, false))
                newCharacterIsEnemy = s->regularValue;
            if (settingsInfo* s = settingNamed(characterSettingToConfigureIfAIIsNeutral, false))
                newCharacterIsNeutral = s->regularValue;
            if (buildPlayerType)
                if (settingsInfo* s = settingNamed(characterSettingToConfigureAIType, false))
                    templateNameToApply = s->stringValue;
        }
        if (!buildPlayerType) {
            const std::string side = newCharacterIsEnemy     ? "Enemy"
                                     : newCharacterIsNeutral ? "Neutral"
                                                             : "Friend";
            sceneObject().setName("AI " + side + " " + templateNameToApply);
            say("Created new AI " + side + " of type " + templateNameToApply, this);
        }
    }
    for (settingsInfoCategory& category : settingsInfoCategoryList)
        adjustSettingsFromList(category.settingsInfoList);
}

buildPlayer::settingsInfo* buildPlayer::settingNamed(const std::string& name, bool ignoreCase) {
    const std::string wanted = ignoreCase ? lower(name) : name;
    for (settingsInfoCategory& category : settingsInfoCategoryList)
        for (settingsInfo& setting : category.settingsInfoList)
            if ((ignoreCase ? lower(setting.Name) : setting.Name) == wanted) return &setting;
    return nullptr;
}

// ---- Templates ----

void buildPlayer::setTemplateFromListAsCurrentToApply(int index) {
    if (index < 0 || index >= static_cast<int>(characterSettingsTemplateInfoList.size())) return;
    const characterSettingsTemplateInfo& chosen = characterSettingsTemplateInfoList[size_t(index)];
    newCharacterSettingsTemplate = chosen.characterTemplate;
    say("Adjusting template on character as " + chosen.Name, this);
    loadSettingsListFromFile();
}

void buildPlayer::setTemplateFromListAsCurrentToApplyByName(const std::string& name) {
    for (size_t i = 0; i < characterSettingsTemplateInfoList.size(); ++i)
        if (lower(characterSettingsTemplateInfoList[i].Name) == lower(name)) {
            setTemplateFromListAsCurrentToApply(static_cast<int>(i));
            return;
        }
}

void buildPlayer::loadSettingsListFromFile() {
    characterSettingsTemplate* source = newCharacterSettingsTemplate;
    if (!source) {
        say("WARNING: no character template has been assigned in the character settings template "
            "field",
            this);
        return;
    }
    if (source->characterTemplateID != characterTemplateID)
        say("WARNING: The character template id don't match, make sure to use a compatible "
            "template with this character ID, which is " +
                std::to_string(characterTemplateID),
            this);
    for (settingsInfoCategory& category : settingsInfoCategoryList)
        for (const settingsInfoCategory& stored : source->settingsInfoCategoryList) {
            if (lower(stored.Name) != lower(category.Name)) continue;
            for (settingsInfo& setting : category.settingsInfoList)
                for (const settingsInfo& value : stored.settingsInfoList)
                    if (lower(value.Name) == lower(setting.Name)) {
                        setting.copyValuesFrom(value);
                        break;
                    }
            break;
        }
    setTemporalSettingsInfoList();
    say("Settings list loaded from file", this);
}

void buildPlayer::saveSettingsListToFile() {
    characterSettingsTemplate* target = newCharacterSettingsTemplate;
    if (!target) {
        say("WARNING: no character template has been assigned in the character settings template "
            "field",
            this);
        return;
    }
    target->characterTemplateID = characterTemplateID;
    target->settingsInfoCategoryList.clear();
    for (const settingsInfoCategory& category : settingsInfoCategoryList) {
        settingsInfoCategory stored;
        stored.Name = category.Name;
        for (const settingsInfo& setting : category.settingsInfoList) {
            settingsInfo value;
            value.Name = setting.Name;
            value.copyValuesFrom(setting);
            value.settingEnabled = true;
            stored.settingsInfoList.push_back(std::move(value));
        }
        target->settingsInfoCategoryList.push_back(std::move(stored));
    }
    say("Settings list saved to file", this);
}

// ---- The working copy ----

void buildPlayer::setTemporalSettingsInfoList() {
    temporalSettingsInfoList.clear();
    for (const settingsInfoCategory& category : settingsInfoCategoryList)
        for (const settingsInfo& setting : category.settingsInfoList)
            temporalSettingsInfoList.push_back(setting);
}

void buildPlayer::adjustSettingsFromEditor() {
    for (settingsInfoCategory& category : settingsInfoCategoryList)
        for (settingsInfo& setting : category.settingsInfoList)
            for (const settingsInfo& edited : temporalSettingsInfoList)
                if (lower(edited.Name) == lower(setting.Name)) {
                    setting.copyValuesFrom(edited);
                    break;
                }
    adjustSettingsFromList(temporalSettingsInfoList);
    say("Settings applied correctly", this);
}

void buildPlayer::adjustSingleSettingsFromEditor(int index) {
    if (index < 0 || index >= static_cast<int>(temporalSettingsInfoList.size())) return;
    settingsInfo& edited = temporalSettingsInfoList[size_t(index)];
    settingsInfo* setting = settingNamed(edited.Name, false);
    if (!setting) return;
    setting->copyValuesFrom(edited);
    applySetting(*setting);
    say("Single Setting applied correctly for " + setting->Name, this);
}

void buildPlayer::showObjectsBySearchName() {
    if (objectSearcherName.empty()) return;
    objectSearchResultList.clear();
    const std::string wanted = lower(objectSearcherName);
    for (size_t i = 0; i < temporalSettingsInfoList.size(); ++i)
        if (lower(temporalSettingsInfoList[i].Name).find(wanted) != std::string::npos)
            objectSearchResultList.push_back(static_cast<int>(i));
    searchObjectsActive = true;
}

void buildPlayer::clearObjectsSearcResultList() {
    objectSearchResultList.clear();
    objectSearcherName.clear();
    searchObjectsActive = false;
}
