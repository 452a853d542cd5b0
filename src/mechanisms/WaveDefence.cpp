/*
 * Counts attackers in as they arrive and out as they fall, and ends the defence once none are
 * left. spawnWave fills the attacker set that countLoss empties. Until endSchedule has led to the
 * cutscene, showProgress holds back both the counter and the victory. After that, whichever comes
 * second, the announcement or the last kill, closes the objective and asks decideVictory whether
 * the victory plays.
 */
#include "mechanisms/WaveDefence.h"

#include <utility>

namespace missions {
namespace {

constexpr int counterStep = 5;  // the counter shows every fifth attacker, and each of the last five

}  // namespace

WaveDefence::WaveDefence(MapScript& map, const WaveDefenceSetup& defence, std::function<bool()> decide,
                         std::function<void()> victory)
    : MissionScript(map),
      setup(defence),
      decideVictory(std::move(decide)),
      startVictoryCutscene(std::move(victory)) {}

// Attackers come and fall

int WaveDefence::attackersLeft() const { return progressOf(setup.defeatAttackers); }

std::vector<Unit> WaveDefence::spawnWave(SquadId squad, const WaveChoice& choice) {
    std::vector<Unit> spawned;
    for (const ShortSpawnRow& row : drawFrom(choice).units()) {
        spawned.push_back(host.spawnUnit(AI_ID, row.kind, row.tile, squad));
        attackers.add(spawned.back().getId());
    }
    utils.updateMissionProgress(setup.defeatAttackers, static_cast<int>(spawned.size()));
    return spawned;
}

void WaveDefence::countLoss(Unit lost) {
    std::vector<Unit> gone = utils.lostAboard(lost);
    gone.insert(gone.begin(), lost);
    for (const Unit unit : gone) {
        // Units that never were attackers, or that an earlier report already took out of the set,
        // are skipped, so the progress drops once for each attacker.
        if (!attackers.contains(unit.getId())) continue;
        attackers.remove(unit.getId());
        countKill();
    }
}

void WaveDefence::countKill() {
    utils.decrementMissionProgress(setup.defeatAttackers);
    const int left = attackersLeft();
    print(setup.killLabel, left);
    if (!showProgress) return;
    if (left <= 0) return winWhenTheFieldIsEmpty();
    // With 12 left nothing shows, with 10 the counter does, and from 4 down to 1 it shows at every
    // kill.
    if (left % counterStep == 0 || left < counterStep) {
        host.runForPlayer(PLAYER_ID, BY_NAME(prepareAttackerMissionProgress));
    }
}

void WaveDefence::winWhenTheFieldIsEmpty() {
    if (!isInProgress(setup.defeatAttackers)) return;
    // The verdict is taken before the objective closes. The objective closes even when the verdict
    // is false; only the victory is withheld.
    const bool isWon = decideVictory();
    accomplishInPlay({setup.defeatAttackers});
    if (isWon) host.runForPlayer(PLAYER_ID, BY_NAME(prepareVictory));
}

void WaveDefence::prepareVictory() { startVictoryCutscene(); }

// The final count

void WaveDefence::endSchedule() { host.runForPlayer(PLAYER_ID, BY_NAME(prepareAlmostDoneCutscene)); }

void WaveDefence::prepareAlmostDoneCutscene() { play(BY_NAME(startAlmostDoneCutscene)); }

void WaveDefence::startAlmostDoneCutscene() {
    utils.startCutscene();
    for (const auto& line : setup.almostDone) say(line.text, line.seconds);
    utils.endCutscene();
    if (isNotStarted(setup.defeatAttackers)) openMissionWithPause(setup.defeatAttackers);
    showProgress = true;
    // With attackers alive the victory is left to countKill, which may act on it now that
    // showProgress is set.
    if (attackersLeft() > 0) return showAttackerMissionProgress();
    // The field was empty before the player was told that no more come.
    if (!isInProgress(setup.defeatAttackers)) return;
    const bool isWon = decideVictory();
    accomplishMissionWithPause(setup.defeatAttackers);
    if (isWon) startVictoryCutscene();
}

void WaveDefence::prepareAttackerMissionProgress() { play(BY_NAME(showAttackerMissionProgress)); }

void WaveDefence::showAttackerMissionProgress() {
    if (attackersLeft() > 0) utils.showMissionProgress(attackersLeft(), setup.counterText);
}

}  // namespace missions
