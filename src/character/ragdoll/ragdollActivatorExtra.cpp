// Extra ragdolls: switchable second ragdolls (a custom body's), and which ragdoll is in use.
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/ragdoll/ragdollBuilder.h"

// Keeps the main ragdoll's parts beside a list of named extra ragdolls and decides which set the
// rest of the class works on. The bool and index set by setCurrentRagdollInfo select an extra
// entry, and the InUse accessors turn that choice into the matching lists, with the main ones as
// the fallback. The setBody methods fill the main lists from the ragdoll builder, and
// setCharacterBody takes the main bones from the animator. The current hips, root motion and body
// are copies made at selection time, so select a ragdoll after its data is filled in.
ragdollActivator::extraRagdollsInfo* ragdollActivator::currentExtraRagdollsInfo() {
    // The selection is checked against the list on each call: with two extras, an index of 2
    // yields null and callers fall back to the main ragdoll.
    if (!usingExtraRagdollActive || currentExtraRagdollActiveIndex < 0 ||
        currentExtraRagdollActiveIndex >= static_cast<int>(extraRagdollsInfoList.size()))
        return nullptr;
    // Points into the vector, so don't hold it across addNewExtraRagdollInfo, whose push_back may
    // move the entries.
    return &extraRagdollsInfoList[static_cast<size_t>(currentExtraRagdollActiveIndex)];
}

// startBlendToAnimation stores the limp pose through this list and lateUpdate blends from it, so
// both need the same ragdoll selected for the whole blend.
std::vector<ragdollActivator::bodyPart>& ragdollActivator::bodyPartsInUse() {
    extraRagdollsInfo* extra = currentExtraRagdollsInfo();
    return extra ? extra->bodyParts : bodyParts;
}

std::vector<Ref<Collider>>& ragdollActivator::collidersInUse() {
    extraRagdollsInfo* extra = currentExtraRagdollsInfo();
    return extra ? extra->colliderBodyParts : colliderBodyParts;
}

std::vector<Ref<Rigidbody>>& ragdollActivator::rigidbodiesInUse() {
    extraRagdollsInfo* extra = currentExtraRagdollsInfo();
    return extra ? extra->rigidbodyBodyParts : rigidbodyBodyParts;
}

void ragdollActivator::addNewExtraRagdollInfo(SceneObject* newCharacterBody,
                                              const std::string& ragdollName,
                                              const std::vector<Transform*>& bonesList,
                                              const std::vector<Ref<Rigidbody>>& rigidbodyList,
                                              const std::vector<Ref<Collider>>& colliderList,
                                              Transform* hipsTransform, float rotationYOffsetValue,
                                              bool addingRagdollOnEditorTime) {
    extraRagdollsInfo* entry = nullptr;
    // A known name is overwritten in place, which keeps its index, and so a current selection,
    // valid.
    for (extraRagdollsInfo& info : extraRagdollsInfoList)
        if (info.Name == ragdollName) entry = &info;
    extraRagdollsInfo added;
    const bool isNew = entry == nullptr;
    if (isNew) entry = &added;
    entry->Name = ragdollName;
    entry->hipsRigidbody =
        hipsTransform ? hipsTransform->sceneObject().getComponent<Rigidbody>() : nullptr;
    entry->rootMotion = hipsTransform;
    entry->characterBody = newCharacterBody;
    // Emptied first because the loop below appends; updating an entry would otherwise list its
    // bones twice.
    entry->bodyParts.clear();
    entry->rigidbodyBodyParts = rigidbodyList;
    entry->colliderBodyParts = colliderList;
    entry->rotationYOffset = rotationYOffsetValue;
    // Null bones are skipped, so bodyParts can be shorter than bonesList and the two must not be
    // matched by index.
    for (Transform* bone : bonesList)
        if (bone) entry->bodyParts.push_back({bone->name(), bone, {}, {}});
    if (isNew) extraRagdollsInfoList.push_back(std::move(added));
    if (addingRagdollOnEditorTime) engine::Debug::log("Extra ragdoll added " + ragdollName);
}

// Resetting to the main ragdoll before the search means an empty or unknown name simply selects
// the main one.
void ragdollActivator::setCurrentRagdollInfo(const std::string& ragdollName) {
    // The main ragdoll first.
    usingExtraRagdollActive = false;
    currentExtraRagdollActiveIndex = -1;
    for (extraRagdollsInfo& info : extraRagdollsInfoList) info.isCurrentRagdoll = false;
    currentHipsRigidbody = hipsRigidbody.get();
    currentRootMotion = rootMotion.get();
    currentCharacterBody = characterBody.get();
    // The skeleton is taken from the hips' parent at this moment, so the hips must hang in their
    // normal place; getting up parents them back to it. Hips without a parent leave the previous
    // skeleton.
    if (Transform* hips = rootMotion.get())
        if (Transform* parent = hips->parent()) skeleton = &parent->sceneObject();
    if (!ragdollName.empty())
        for (size_t i = 0; i < extraRagdollsInfoList.size(); ++i) {
            extraRagdollsInfo& info = extraRagdollsInfoList[i];
            if (info.Name != ragdollName) continue;
            info.isCurrentRagdoll = true;
            usingExtraRagdollActive = true;
            currentExtraRagdollActiveIndex = static_cast<int>(i);
            currentHipsRigidbody = info.hipsRigidbody.get();
            currentRootMotion = info.rootMotion.get();
            // An extra without a body of its own keeps the main body set above, while its hips and
            // root motion replace the main ones even when null.
            if (SceneObject* body = info.characterBody.get()) currentCharacterBody = body;
            if (Transform* hips = info.rootMotion.get())
                if (Transform* parent = hips->parent()) skeleton = &parent->sceneObject();
            break;
        }
    currentHipsRigidbodyLocated = currentHipsRigidbody.get() != nullptr;
    if (hipsRigidbody)
        if (playerCamera* camera = cameraManager.get())
            if (Transform* hips = getRootMotion()) camera->setHipsTransform(hips);
}

void ragdollActivator::setBodyColliderList() {
    const ragdollBuilder* builder = mainRagdollBuilder.get();
    // Without a builder the existing list is kept, not emptied.
    if (!builder) return;
    colliderBodyParts.clear();
    for (const ragdollBuilder::boneParts& bone : builder->bones)
        if (bone.boneCollider) colliderBodyParts.push_back(bone.boneCollider);
}

void ragdollActivator::setBodyRigidbodyList() {
    const ragdollBuilder* builder = mainRagdollBuilder.get();
    if (!builder) return;
    rigidbodyBodyParts.clear();
    for (const ragdollBuilder::boneParts& bone : builder->bones)
        if (bone.boneRigidbody) rigidbodyBodyParts.push_back(bone.boneRigidbody);
    // Follows the rebuilt list: a builder whose bones have no rigidbodies turns the flag off.
    ragdollAdded = !rigidbodyBodyParts.empty();
}

void ragdollActivator::setBodyParts() {
    const ragdollBuilder* builder = mainRagdollBuilder.get();
    if (!builder) return;
    bodyParts.clear();
    for (const Ref<Transform>& bone : builder->bonesTransforms)
        if (Transform* t = bone.get()) bodyParts.push_back({t->sceneObject().name(), t, {}, {}});
}

void ragdollActivator::setCharacterBody(SceneObject* newCharacterBody,
                                        engine::Animator* currentAnimator) {
    characterBody = newCharacterBody;
    // Without an animator only the body changes, and the bones found earlier stay.
    if (!currentAnimator) return;
    using engine::HumanBodyBones;
    rootMotion = currentAnimator->getBoneTransform(HumanBodyBones::Hips);
    headTransform = currentAnimator->getBoneTransform(HumanBodyBones::Head);
    leftFootTransform = currentAnimator->getBoneTransform(HumanBodyBones::LeftFoot);
    rightFootTransform = currentAnimator->getBoneTransform(HumanBodyBones::RightFoot);
    hipsRigidbody =
        rootMotion ? rootMotion->sceneObject().getComponent<engine::Rigidbody>() : nullptr;
}
