/*
 * Runs a course over a list of points and announces how it ended. resetPath starts or restarts a
 * run with the audio source and timer text of the current user, so setCurrentUser has to come
 * first. From then on update counts the time down and redraws the line, while pointReached judges
 * each reported point and advances pointsReached, the counter shared by the order check, the line
 * and the completion test. A run ends through completeIfDone or stopPath, and both clear
 * pathActive, which makes update do nothing.
 */
#include "src/devices/waypointPlayerPathSystem.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/screenObjectivesSystem.h"
#include "src/ui/hud/showGameInfoHud.h"

// A clip is taken over only when one is assigned, so an element whose clip was set directly keeps
// it.
void waypointPlayerPathSystem::InitializeAudioElements() {
    if (pathCompleteAudioSound) pathCompleteAudioElement.clip = pathCompleteAudioSound;
    if (pathUncompleteAudioSound) pathUncompleteAudioElement.clip = pathUncompleteAudioSound;
    if (secondTimerSound) secondTimerAudioElement.clip = secondTimerSound;
    if (pointReachedSound) pointReachedAudioElement.clip = pointReachedSound;
}

void waypointPlayerPathSystem::start() {
    InitializeAudioElements();
    // The flags are read once here. Switching the line on after start creates no renderer, and the
    // other methods then skip the drawing.
    if (lineInUse()) {
        engine::LineRenderer& line = sceneObject().addComponent<engine::LineRenderer>();
        engine::Material* material =
            engine::Material::create(engine::Shader::find("Sprites/Default"));
        material->setColor(lineRendererColor);
        line.setSharedMaterial(material);
        line.startWidth = lineRendererWidth;
        line.endWidth = lineRendererWidth;
        line.startColor = lineRendererColor;
        line.endColor = lineRendererColor;
        line.setPositionCount(0);
        lineRenderer = &line;
    }
    if (!screenObjectivesManager) screenObjectivesManager = screenObjectivesSystem::Instance();
    if (!screenObjectivesManager) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            screenObjectivesSystem::getMainManagerName(),
            componentClass::of<screenObjectivesSystem>(), true);
        screenObjectivesManager = screenObjectivesSystem::Instance();
    }
}

void waypointPlayerPathSystem::resetPath() {
    if (SceneObject* user = currentUser.get()) {
        mainPlayerComponentsManager = user->getComponent<playerComponentsManager>();
        if (playerComponentsManager* registry = mainPlayerComponentsManager.get()) {
            if (playerStatesManager* states = registry->getPlayerStatesManager())
                audioSource = states->getAudioSourceElement("Timer Audio Source");
            gameInfoHudManager = registry->getGameInfoHudManager();
        }
    }
    pointsReached = 0;
    // The total is fixed here, so entries added during a run do not count towards it until the
    // next reset.
    pointsNumber = static_cast<int>(wayPoints.size());

    if (useTimer) {
        // 2 minutes and 30 seconds give 30 + 2 * 60 = 150 seconds.
        totalSecondsTimer = secondsToComplete + minutesToComplete * 60;
        if (!screenTimerText)
            if (showGameInfoHud* hud = gameInfoHudManager.get())
                if (SceneObject* element = hud->getHudElement("Timer", "Timer Text"))
                    screenTimerText = element->getComponent<engine::Text>();
        // Both endings hide the text, so a restart has to show it again.
        if (engine::Text* text = screenTimerText.get()) text->sceneObject().setActive(true);
    }

    points.clear();
    for (wayPointInfo& entry : wayPoints) {
        entry.reached = false;
        // A missing point is kept as null, which leaves points with the same indexes as wayPoints.
        points.push_back(entry.point ? &entry.point->sceneObject() : nullptr);
    }
    // A restart does not double the markers.
    if (screenObjectivesSystem* objectives = screenObjectivesManager.get())
        objectives->removeGameObjectListFromList(points);
    for (const Ref<SceneObject>& point : points) {
        if (SceneObject* o = point.get())
            if (mapObjectInformation* marker = o->getComponent<mapObjectInformation>())
                marker->createMapIconInfo();
        // With one point shown at a time, only the first gets its marker here; pointReached adds
        // the following ones.
        if (showOneByOne) break;
    }
    pathActive = true;
    if (lineInUse())
        if (engine::LineRenderer* line = lineRenderer.get()) line->setEnabled(true);
}

void waypointPlayerPathSystem::update() {
    if (!pathActive) return;
    if (useTimer) {
        totalSecondsTimer -= Time::deltaTime() * timerSpeed;
        if (engine::Text* text = screenTimerText.get()) text->text = convertSeconds();
        // The tick sounds in the last tenth before each whole second once time runs low.
        if (secondTimerAudioElement.clip && totalSecondsTimer - 1 <= secondSoundTimerLowerThan &&
            totalSecondsTimer - std::floor(totalSecondsTimer) < 0.1f)
            playAudioSourceShoot(secondTimerAudioElement);
        // The return keeps the line from being updated after stopPath has switched it off.
        if (totalSecondsTimer <= 0) {
            stopPath();
            return;
        }
    }
    if (lineInUse())
        if (engine::LineRenderer* line = lineRenderer.get()) {
            line->startColor = lineRendererColor;
            line->endColor = lineRendererColor;
            // The line is used only with inOrder, so the reached entries are the first ones in the
            // list, and subtracting their count moves the rest to the front. With 5 points and 2
            // reached there are 3 positions: entries 2, 3 and 4 become 0, 1 and 2.
            line->setPositionCount(pointsNumber - pointsReached);
            for (int i = 0; i < static_cast<int>(wayPoints.size()); ++i) {
                const wayPointInfo& entry = wayPoints[static_cast<std::size_t>(i)];
                if (entry.reached || !entry.point) continue;
                line->setPosition(i - pointsReached, entry.point->position());
            }
        }
}

// In sequence, pointsReached is also the index of the one acceptable point, and a report of
// another point fails the course. In free order, an unknown or already reached point is ignored.
void waypointPlayerPathSystem::pointReached(Transform* point) {
    if (showOneByOne || inOrder) {
        // After the last point there is nothing left to match.
        if (pointsReached >= static_cast<int>(wayPoints.size())) return;
        wayPointInfo& next = wayPoints[static_cast<std::size_t>(pointsReached)];
        // With A, B and C listed and A reached, the expected index is 1: B is accepted, while C or
        // a second A ends the course.
        if (next.point.get() != point) {
            stopPath();
            return;
        }
        next.reached = true;
        ++pointsReached;
        if (showOneByOne && pointsReached < static_cast<int>(wayPoints.size()))
            if (Transform* following =
                    wayPoints[static_cast<std::size_t>(pointsReached)].point.get())
                if (auto* marker = following->sceneObject().getComponent<mapObjectInformation>())
                    marker->createMapIconInfo();
    } else {
        // Each point counts once: reporting a reached point again does not bring the course
        // closer to its end.
        bool counted = false;
        // The loop goes on after a match, so a transform listed twice marks both entries in one
        // report and raises pointsReached by 2.
        for (wayPointInfo& entry : wayPoints) {
            if (entry.point.get() != point || entry.reached) continue;
            entry.reached = true;
            ++pointsReached;
            counted = true;
        }
        if (!counted) return;
    }
    // The bonus is for the points still ahead, so the last one adds none.
    if (pointsReached < pointsNumber && useTimer) totalSecondsTimer += extraTimePerPoint;
    playAudioSourceShoot(pointReachedAudioElement);
    completeIfDone();
}

// Runs only after pointReached has counted a point, so a course with an empty list never
// completes.
void waypointPlayerPathSystem::completeIfDone() {
    if (pointsReached != pointsNumber) return;
    eventOnPathComplete.invoke();
    pathActive = false;
    if (useTimer)
        if (engine::Text* text = screenTimerText.get()) text->sceneObject().setActive(false);
    playAudioSourceShoot(pathCompleteAudioElement);
}

// The event goes out last, so listeners find the course already inactive and the line off.
void waypointPlayerPathSystem::stopPath() {
    pathActive = false;
    if (useTimer)
        if (engine::Text* text = screenTimerText.get()) text->sceneObject().setActive(false);
    if (screenObjectivesSystem* objectives = screenObjectivesManager.get())
        objectives->removeGameObjectListFromList(points);
    playAudioSourceShoot(pathUncompleteAudioElement);
    if (lineInUse())
        if (engine::LineRenderer* line = lineRenderer.get()) line->setEnabled(false);
    eventOnPathIncomplete.invoke();
}

std::string waypointPlayerPathSystem::convertSeconds() const {
    // The last frame can take the countdown below zero; the clamp shows that as 00:00.
    const float remaining = totalSecondsTimer > 0 ? totalSecondsTimer : 0;
    const int minutes = static_cast<int>(std::floor(remaining / 60));
    // 125.7 seconds give 2 minutes and floor(125.7 - 120) = 5 seconds, shown as 02:05.
    const int seconds = static_cast<int>(std::floor(remaining - minutes * 60.0f));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

// The source found through the current user replaces the element's own; without one the element
// keeps what it has. An element with no clip stays silent.
void waypointPlayerPathSystem::playAudioSourceShoot(Trelvik::Audio::AudioElement& element) {
    if (AudioSource* source = audioSource.get()) element.audioSource = source;
    if (element.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
}

const engine::MessageTable* waypointPlayerPathSystem::messageTable() const {
    using self = waypointPlayerPathSystem;
    // Built on the first call and shared by all instances. Starting from the base table keeps the
    // inherited messages.
    static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                  .add("setCurrentUser", &self::setCurrentUser)
                                                  .add("resetPath", &self::resetPath)
                                                  .add("pointReached", &self::pointReached)
                                                  .add("stopPath", &self::stopPath);
    return &table;
}
