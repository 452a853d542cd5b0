// Every road by which a unit leaves a side, and by which one comes into a side's hands, heard in one place,
// so that no count forgets one.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/MapScript.h"
#include "foundation/StoredLists.h"

namespace missions {

class Ledger;

/// Whether a unit belongs to a count, asked as it stood at its last moment before the event; the ledger knows
/// which side it left or came to. A captured unit has already left its squad and its owner by then: a count
/// of squads enlists their units instead.
using Belongs = std::function<bool(Unit)>;
using UnitEvent = std::function<void(Unit)>;

/// Units that leave a side, each heard once for good, also across a save: destroyed, captured, burnt out
/// with the emplacement it mans (or as that emplacement), lost aboard a carrier at any depth, a bridge blown.
/// One taken back and lost again has been lost already. A unit that the side took from the other, and the
/// other takes back, was never the side's own: it is no loss of the side's.
class LossCount {
public:
    LossCount(Ledger& ledger, std::string_view key, PlayerId side, Belongs belongs, UnitEvent lost);
    /// Adds the unit to the count whatever `belongs` says, for units known by their id: a squad's, a wave's.
    void enlist(UnitId unit) { members.add(unit); }
    void enlistSquad(SquadId squad);
    /// For a registration of the map's own that hears one road: the unit has left the side by it. What the
    /// ledger hears of the same unit counts nothing more.
    void heard(Unit unit) { hear(unit, side); }
    bool hasLost(UnitId unit) const { return gone.contains(unit); }
    int lostSoFar() const { return gone.size(); }

private:
    friend class Ledger;
    void hear(Unit unit, PlayerId from);
    void readBack() const;

    Ledger& ledger;
    std::string membersKey;
    PlayerId side;
    Belongs belongs;
    UnitEvent lost;
    StoredSet<UnitId> members;
    StoredSet<UnitId> gone;
};

/// Units in a side's hands: each coming in (captured whole or as a wreck, a bridge repaired whole, taken
/// back) and each going out (by any road of a loss) heard once for each change, also across a save.
class HoldCount {
public:
    HoldCount(Ledger& ledger, std::string_view key, PlayerId side, Belongs belongs, UnitEvent gained,
              UnitEvent lost = {});
    bool holds(UnitId unit) const { return held.contains(unit); }
    int heldNow() const { return held.size(); }
    /// What the side holds when the count begins, for a count that opens late.
    void takeStock(std::span<const UnitId> units);

private:
    friend class Ledger;
    void readBack() const;
    void hearGain(Unit unit);
    void hearLoss(Unit unit, PlayerId from);

    Ledger& ledger;
    PlayerId side;
    Belongs belongs;
    UnitEvent gained;
    UnitEvent lost;
    StoredSet<UnitId> held;
};

/// Squads of a side that come onto the board and are emptied, however their last unit went: the game reports
/// a squad wiped out only where its last unit is destroyed. Each emptying is heard once, also for a squad
/// that comes again; a squad that came some other way is known by its first loss.
class SquadWatch {
public:
    using Watches = std::function<bool(SquadId)>;

    /// The stored keys begin with `key`.
    SquadWatch(Ledger& ledger, std::string_view key, PlayerId side, Watches watches,
               std::function<void(SquadId)> emptied);
    /// The squad is on the board, all its units with it.
    void hasCome(SquadId squad);
    /// For the game's own report of a wipe-out, which comes after the loss that has counted it.
    void check();

private:
    void unitLost(Unit unit);

    Ledger& ledger;
    std::string unitsKey;
    std::string standingKey;
    std::string wipedOutKey;
    Watches watches;
    std::function<void(SquadId)> emptied;
    LossCount units;
    StoredSet<SquadId> standing;
    StoredSet<SquadId> wipedOut;
};

/// A map has one, and calls `setTriggers` from its own. The counts are its members, declared after it.
class Ledger final : public MissionScript {
public:
    explicit Ledger(MapScript& map) : MissionScript(map) {}

    void setTriggers();

private:
    friend class LossCount;
    friend class HoldCount;
    friend class SquadWatch;

    /// A resumed game reads what the counts have heard at once, not in the middle of an event.
    void ledgerResumes();
    void ledgerHearsDestruction(Unit unit);
    void ledgerHearsCapture(Unit capturer, Unit unit);
    void ledgerHearsClearing(Unit flamethrower, Unit emplacement);
    void ledgerHearsDetonation(Unit engineer, Unit bridge);
    void ledgerHearsRepair(Unit engineer, Unit bridge);
    /// The unit and all that was aboard it have left `from`.
    void hearLoss(Unit unit, PlayerId from, bool withCargo);
    /// The units that each side has taken from the other and still holds.
    StoredSet<UnitId>& takenBy(PlayerId side) { return side == PLAYER_ID ? takenByPlayer : takenByComputer; }

    std::vector<LossCount*> losses;
    std::vector<HoldCount*> holdings;
    StoredSet<UnitId> takenByPlayer{*this, "ledgerTakenByPlayer"};
    StoredSet<UnitId> takenByComputer{*this, "ledgerTakenByComputer"};
};

}  // namespace missions
