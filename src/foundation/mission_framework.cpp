/*
 * Takes a mission from start-up to its one ending. `startGame` sets up the board and leaves the
 * intro to a callback; later the mission's own checks decide a victory or set off a defeat.
 * `playing`, `victoryIsDecided` and `defeatIsSetOff` together shut out the second ending, and
 * `utils` reads them through `ending()`. Both endings settle the objectives first and then meet in
 * `announceAndEndGame`. The attack callbacks choose a template and leave the showing to `utils`.
 */
#include "foundation/mission_framework.h"

#include <algorithm>

namespace missions {

// Start-up

void CampaignMission::startGame() {
    utils.createMissions(setup.objectives);
    setTriggers();
    storeValues();
    setUpBoard();
    // Once this call has returned, the intro takes the place of the game's announcement of the turn.
    host.sleep(0, BY_NAME(startIntroCutscene));
}

void CampaignMission::startIntroCutscene() {
    playIntro();
    utils.disablePlayerInteraction();
    startTheMission();
    utils.enablePlayerInteraction();
}

// Victory

bool CampaignMission::decideVictory() {
    if (defeatIsSetOff || playing == Ending::defeat) return false;
    victoryIsDecided = true;
    return true;
}

void CampaignMission::startVictoryCutscene() {
    // Also stops a second run, for example when the victory was both queued and started directly.
    if (playing != Ending::none || defeatIsSetOff) return;
    // What was queued before the victory was decided is shown first.
    victoryIsDecided = true;
    // The function puts itself in the queue and leaves `playing` untouched, so that the later run
    // passes the check at the top and starts afresh.
    if (utils.hasSomethingBeforeTheVictory()) return queueVictory();
    playing = Ending::victory;
    utils.isTheEndingUnderWay = true;
    playVictory();
    utils.disablePlayerInteraction();
    victoryEndGame();
}

void CampaignMission::queueVictory() { playEnding(BY_NAME(startVictoryCutscene)); }

void CampaignMission::victoryEndGame() {
    utils.hideDialogue();
    utils.isSettlingTheEnding = true;
    closeObjectives();
    utils.isSettlingTheEnding = false;
    announceAndEndGame(Text::T_MISSION_VICTORY);
}

// Defeat

bool CampaignMission::setOffDefeat() {
    // Once `decideVictory` has returned true this returns false, so `transitionToFail` does not
    // even ask for `missionFailed`.
    if (playing == Ending::victory || victoryIsDecided) return false;
    // A repeated call still returns true and may lead to another request for `missionFailed`; the
    // check of `playing` there lets only the first one through.
    if (!defeatIsSetOff) defeatIsSetOff = true;
    return true;
}

bool CampaignMission::isDecided() const { return ending() != Utils::Ending::none; }

Utils::Ending CampaignMission::ending() const {
    if (playing == Ending::victory || victoryIsDecided) return Utils::Ending::victory;
    // Both are needed: `missionFailed` can run without `setOffDefeat`, and then `playing` alone
    // marks the defeat.
    if (playing == Ending::defeat || defeatIsSetOff) return Utils::Ending::defeat;
    return Utils::Ending::none;
}

void CampaignMission::transitionToFail() {
    if (setOffDefeat()) host.runForPlayer(PLAYER_ID, BY_NAME(missionFailed));
}

void CampaignMission::failIfNoUnitsLeft(std::initializer_list<Units> ignored) {
    if (host.noUnitsLeftExt(PLAYER_ID, ignored)) transitionToFail();
}

void CampaignMission::missionFailed() {
    if (playing != Ending::none || victoryIsDecided) return;
    // Set before the wait, not after it: while the defeat waits for the screen to clear, neither
    // `decideVictory` nor `startVictoryCutscene` can get through.
    playing = Ending::defeat;
    utils.whenNothingIsPresented([this] { announceDefeat(); });
}

void CampaignMission::announceDefeat() {
    utils.disablePlayerInteraction();
    utils.hideDialogue();
    // Something of the ending's own may have begun during that pause: it too plays out first.
    utils.whenNothingIsPresented([this] {
        utils.isSettlingTheEnding = true;
        closeObjectivesInDefeat();
        utils.isSettlingTheEnding = false;
        announceAndEndGame(Text::T_MISSION_FAILED);
    });
}

void CampaignMission::announceAndEndGame(TextKey outcome) {
    // The game ends with input blocked, whatever was given back while the objectives were settled.
    utils.disablePlayerInteraction();
    utils.isOutcomeShown = true;
    say(outcome, 4);
    utils.endGame();
}

// Warnings

void CampaignMission::showAttackedWarning(const Attack& attack) {
    warnOfAttackOn(setup.templateToProtect, attack);
}

void CampaignMission::stopAttackingHint(const Attack& attack) {
    hintNotToAttack(setup.templateToTake, attack);
}

void CampaignMission::warnOfAttackOn(Units kind, const Attack& attack) {
    utils.attackedWarning(attack, &Utils::protectBuildingOrUnit, kind);
}

void CampaignMission::hintNotToAttack(Units kind, const Attack& attack) {
    utils.attackedWarning(attack, &Utils::stopAttackingBuilding, kind);
}

void CampaignMission::hintLaterNotToAttack(Units kind, const Attack& attack) {
    if (attack.attacker.getTemplateId() == Units::N_MINE_LAND || isDecided()) return;
    UnitId building = attack.defender ? attack.defender->getId() : noUnit;
    // An area attack names no defender: the building among the units hit stands in.
    if (const auto unitsHit = Utils::checkForAoe(attack)) {
        // If several units of that kind were hit, the last one in the list is taken. If there is
        // none, and no defender either, `building` stays `noUnit` and no hint is asked for.
        for (const Unit unit : *unitsHit) {
            if (unit.getTemplateId() == kind) building = unit.getId();
        }
    }
    if (building == noUnit) return;
    // The id is kept rather than the unit, because the hint waits for the human's turn and then
    // for the queue. `showStopAttackingHint` looks the building up again and shows nothing if it
    // is gone.
    hintedBuilding = building;
    host.runForPlayer(PLAYER_ID, BY_NAME(prepareStopAttackingHint));
}

void CampaignMission::prepareStopAttackingHint() { play(BY_NAME(showStopAttackingHint)); }

void CampaignMission::showStopAttackingHint() {
    if (const auto building = host.getUnitById(hintedBuilding)) utils.pointOutBuildingToTake(*building);
}

// The computer's idle squads

bool CampaignMission::needsNewOrders(SquadId squad, const SquadOrders& orders) {
    if (orders.count() > 0) return false;
    print("squad #", squad, " needs new orders");
    return true;
}

void CampaignMission::giveNewOrders(SquadId squad, std::span<const OrderRow> rows) {
    // A squad may have several rows. They are ordered in the sequence of the table, while the
    // message is printed once, and not at all for a squad without rows.
    if (std::ranges::count(rows, squad, &OrderRow::squad) > 0) print("received");
    for (const OrderRow& row : rows) {
        if (row.squad == squad) order(squad, row.kind, row.target, row.radius, row.flags);
    }
}

// Debugging

void CampaignMission::testing() {
    constexpr SquadId testSquad{42};
    host.spawnUnit(PLAYER_ID, Units::ALMIGHTY_GOD, {1, 1}, testSquad);
    host.spawnUnit(PLAYER_ID, Units::NOTSOMIGHTY_POKEY, {2, 1}, testSquad);
}

void CampaignMission::removeSquads(std::initializer_list<std::span<const UnitId>> groups) {
    for (const auto group : groups) utils.removeSquad(group);
}

void CampaignMission::showParameters(Unit selected) { utils.printUnitInfo(selected); }

}  // namespace missions
