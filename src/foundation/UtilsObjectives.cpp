#include "foundation/Utils.h"

namespace missions {

void Utils::disablePlayerInteraction() { host.blockUI(true); }

void Utils::enablePlayerInteraction() { host.blockUI(false); }

void Utils::createMissions(std::span<const MissionRow> rows) {
    for (const MissionRow& row : rows) {
        host.createMission(row.id, row.isPrimary, row.title);
        host.setMissionXp(row.id, row.xp);
    }
}

void Utils::createMissionForFaction(std::span<const FactionMissionRow> rows) {
    for (const FactionMissionRow& row : rows) {
        host.createMissionForFaction(row.id, row.isPrimary, row.title, row.faction);
        host.setMissionXp(row.id, row.xp);
    }
}

void Utils::incrementMissionProgress(MissionId id) { updateMissionProgress(id, 1); }

void Utils::decrementMissionProgress(MissionId id) { updateMissionProgress(id, -1); }

void Utils::updateMissionProgress(MissionId id, int delta) {
    host.setMissionProgress(id, host.getMissionProgress(id) + delta);
}

void Utils::showMissionProgress(int progress, TextKey text) {
    disablePlayerInteraction();
    host.preparePopupText();
    host.addPopupTextParameter("x", progress);
    displaySubtitleWithDuration(text, popupSeconds);
    enablePlayerInteraction();
}

void Utils::showMissionProgressTwoVar(int progress, int endValue, TextKey text) {
    disablePlayerInteraction();
    host.preparePopupText();
    host.addPopupTextParameter("x", progress);
    host.addPopupTextParameter("y", endValue);
    displaySubtitleWithDuration(text, popupSeconds);
    enablePlayerInteraction();
}

void Utils::setMissionStatus(MissionId id, MissionStatus status) {
    disablePlayerInteraction();
    host.setMissionStatus(id, status);
    host.wait(popupSeconds);
    enablePlayerInteraction();
}

void Utils::setMissionStatusAndProgress(MissionId id, MissionStatus status, int progress, int maximum) {
    disablePlayerInteraction();
    host.setMissionStatus(id, status);
    setMissionProgress(id, progress, maximum);
    host.wait(popupSeconds);
    enablePlayerInteraction();
}

void Utils::setMissionProgress(MissionId id, int progress, int maximum) {
    host.setMissionProgress(id, progress);
    host.setMaxMissionProgress(id, maximum);
}

void Utils::missionCheckerAccomplish(MissionId id) {
    if (host.getMissionStatus(id) == IN_PROGRESS) host.setMissionStatus(id, ACCOMPLISHED);
}

}  // namespace missions
