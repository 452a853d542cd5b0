/*
 * Turns the game's reports into losses and gains and passes them to the counts, which enter
 * themselves in the ledger when they are built. Stored sets of unit ids decide whether a count has
 * heard of a unit already, so a second report of the same loss changes nothing. A SquadWatch is
 * built on a LossCount: each loss that it newly counts makes it look for squads with no units
 * left. For a capture, the ledger also remembers who took what, to tell a fresh loss from a unit
 * taken back.
 */
#include "mechanisms/Ledger.h"

#include <utility>

namespace missions {
namespace {

// Whoever is not the player, `nobody` included, has the player as the other side.
PlayerId otherSide(PlayerId side) { return side == PLAYER_ID ? AI_ID : PLAYER_ID; }

}  // namespace

// Losses

LossCount::LossCount(Ledger& book, std::string_view key, PlayerId from, Belongs counts, UnitEvent onLost)
    : ledger(book),
      membersKey(std::string(key) + "Members"),
      side(from),
      belongs(std::move(counts)),
      lost(std::move(onLost)),
      members(book, membersKey),
      gone(book, key) {
    // The ledger keeps this address, so the count has to stay where it is for as long as events
    // come in.
    book.losses.push_back(this);
}

// The sizes are asked for only to have the sets read from the saved game; the numbers themselves
// are dropped.
void LossCount::readBack() const {
    static_cast<void>(members.size());
    static_cast<void>(gone.size());
}

void LossCount::enlistSquad(SquadId squad) {
    for (const Unit unit : ledger.host.getSquadUnits(squad)) enlist(unit.getId());
}

void LossCount::hear(Unit unit, PlayerId from) {
    const UnitId id = unit.getId();
    if (from != side || gone.contains(id)) return;
    // An enlisted unit counts without `belongs` being asked. With an empty `belongs`, enlisted
    // units are the only ones that count.
    if (!members.contains(id) && !(belongs && belongs(unit))) return;
    // Noted before the callback, so that `lostSoFar` includes this unit there and a repeated
    // report from within it counts nothing.
    gone.add(id);
    if (lost) lost(unit);
}

// Holdings

HoldCount::HoldCount(Ledger& book, std::string_view key, PlayerId holder, Belongs counts, UnitEvent onGained,
                     UnitEvent onLost)
    : ledger(book),
      side(holder),
      belongs(std::move(counts)),
      gained(std::move(onGained)),
      lost(std::move(onLost)),
      held(book, key) {
    book.holdings.push_back(this);
}

void HoldCount::readBack() const { static_cast<void>(held.size()); }

// Silent: `gained` does not run for what is found here. Ids without a unit, or with one of another
// owner, are passed over.
void HoldCount::takeStock(std::span<const UnitId> units) {
    for (const UnitId id : units) {
        const auto unit = ledger.host.getUnitById(id);
        if (unit && unit->getPlayerId() == side && !held.contains(id) && belongs && belongs(*unit)) {
            held.add(id);
        }
    }
}

void HoldCount::hearGain(Unit unit) {
    if (unit.getPlayerId() != side || held.contains(unit.getId()) || !belongs || !belongs(unit)) return;
    held.add(unit.getId());
    if (gained) gained(unit);
}

// Membership in `held` is enough, as `belongs` was asked when the unit came in.
void HoldCount::hearLoss(Unit unit, PlayerId from) {
    if (from != side || !held.contains(unit.getId())) return;
    held.remove(unit.getId());
    if (lost) lost(unit);
}

// Squads

SquadWatch::SquadWatch(Ledger& book, std::string_view key, PlayerId side, Watches isWatched,
                       std::function<void(SquadId)> onEmptied)
    : ledger(book),
      unitsKey(std::string(key) + "UnitsLost"),
      standingKey(std::string(key) + "Standing"),
      wipedOutKey(std::string(key) + "WipedOut"),
      watches(std::move(isWatched)),
      emptied(std::move(onEmptied)),
      units(
          book, unitsKey, side, [this](Unit unit) { return watches(unit.getSquadId()); },
          [this](Unit unit) { unitLost(unit); }),
      standing(book, standingKey),
      wipedOut(book, wipedOutKey) {}

void SquadWatch::hasCome(SquadId squad) {
    units.enlistSquad(squad);
    // Keeps a squad in one of the two sets at most, so that its next emptying is heard again.
    if (wipedOut.contains(squad)) wipedOut.remove(squad);
    if (!standing.contains(squad)) standing.add(squad);
}

void SquadWatch::unitLost(Unit unit) {
    const SquadId squad = unit.getSquadId();
    // Takes up a squad that never went through `hasCome`. One already wiped out stays out, or a
    // further loss would report its emptying twice.
    if (watches(squad) && !standing.contains(squad) && !wipedOut.contains(squad)) standing.add(squad);
    check();
}

void SquadWatch::check() {
    for (const SquadId squad : standing.get()) {
        if (ledger.host.getSquadUnits(squad).count() > 0) continue;
        // The squad changes sets before `emptied` runs, so a later `check` for the same wipe-out
        // no longer finds it standing.
        standing.remove(squad);
        wipedOut.add(squad);
        emptied(squad);
    }
}

// What the game reports

void Ledger::setTriggers() {
    constexpr TriggerName name{"ledger"};
    host.addOnUnitDestroyedTrigger({}, BY_NAME(ledgerHearsDestruction), name);
    host.addOnUnitCapturedTrigger({}, BY_NAME(ledgerHearsCapture), name);
    host.addOnBunkerClearedTrigger({}, BY_NAME(ledgerHearsClearing), name);
    host.addOnBridgeDetonateTrigger({}, BY_NAME(ledgerHearsDetonation), name);
    host.addOnBridgeRepairTrigger({}, BY_NAME(ledgerHearsRepair), name);
    host.addOnGameResumeTrigger(BY_NAME(ledgerResumes), name);
}

void Ledger::ledgerResumes() {
    for (const LossCount* count : losses) count->readBack();
    for (const HoldCount* count : holdings) count->readBack();
    static_cast<void>(takenByPlayer.size());
    static_cast<void>(takenByComputer.size());
}

void Ledger::hearLoss(Unit unit, PlayerId from, bool withCargo) {
    // The game reports a lost carrier alone; the crew of an emplacement burns with it. The carrier is told of
    // first, and what was aboard after it, read as it stood at the loss.
    const std::vector<Unit> cargo = withCargo ? Utils::lostAboard(unit) : std::vector<Unit>{};
    for (LossCount* count : losses) count->hear(unit, from);
    for (HoldCount* count : holdings) count->hearLoss(unit, from);
    // Cargo is heard under its own owner and without another search, so the list has to hold what
    // was aboard at every depth already.
    for (const Unit aboard : cargo) hearLoss(aboard, aboard.getPlayerId(), false);
}

void Ledger::ledgerHearsDestruction(Unit unit) { hearLoss(unit, unit.getPlayerId(), true); }

void Ledger::ledgerHearsCapture(Unit capturer, Unit unit) {
    // The unit is the capturer's by now.
    const PlayerId side = capturer.getPlayerId();
    const PlayerId loser = otherSide(side);
    const UnitId id = unit.getId();
    // If the computer captures unit 7 from the player, 7 enters the computer's set and the player
    // has a loss. If the player then retakes it, the loser is the computer, whose set holds 7: the
    // id is removed, and no LossCount hears of it.
    const bool isTakenBack = takenBy(loser).contains(id);
    if (isTakenBack) {
        takenBy(loser).remove(id);
    } else {
        takenBy(side).add(id);
    }
    // A wreck was lost already, and a unit taken back was never the loser's own: neither is a loss of his.
    // What he holds hears every change of hands all the same.
    if (isTakenBack || unit.getHealth() <= 0) {
        for (HoldCount* count : holdings) count->hearLoss(unit, loser);
    } else {
        hearLoss(unit, loser, false);
    }
    // The owner has changed already, so this reaches the capturer's counts, after the loser's have
    // let the unit go.
    for (HoldCount* count : holdings) count->hearGain(unit);
}

void Ledger::ledgerHearsClearing(Unit /*flamethrower*/, Unit emplacement) {
    hearLoss(emplacement, emplacement.getPlayerId(), true);
}

void Ledger::ledgerHearsDetonation(Unit /*engineer*/, Unit bridge) {
    hearLoss(bridge, bridge.getPlayerId(), false);
}

void Ledger::ledgerHearsRepair(Unit /*engineer*/, Unit bridge) {
    // A partial repair is passed over; a bridge mended in steps is heard when it is whole.
    if (bridge.getHealth() < bridgeMaxHp) return;
    // A wreck repaired whole passes to the repairer, out of the hands of whoever held it.
    const PlayerId holder = bridge.getPlayerId();
    // A bridge that this side's count heard being blown is in `gone` already and is not counted
    // again.
    for (LossCount* count : losses) count->hear(bridge, otherSide(holder));
    for (HoldCount* count : holdings) {
        // Where the repairer's side held the bridge all along, neither call finds a change, and no
        // callback runs.
        count->hearLoss(bridge, otherSide(holder));
        count->hearGain(bridge);
    }
}

}  // namespace missions
