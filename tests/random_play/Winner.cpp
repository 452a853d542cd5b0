/*
 * Plays the human's side towards victory by turning what the mission's facts ask for into scenario
 * lines. In each round the aims are read afresh from the game, shuffled, and tried until one
 * yields a line, which the referee plays and judges. No plan is kept between rounds: a capture is
 * a move in one line and the taking in a later one, chosen again from where the units then stand.
 * The map needs facts with a victory, as the aims are read from them without a test.
 */
#include "Winner.h"

#include <fmt/core.h>

#include <algorithm>

#include "headless/Kinds.h"

namespace missions::tests {
namespace {

using headless::Piece;

constexpr PlayerId human = 0;

// Goes by the name of the kind, and both underscores are needed: a name that merely ends in
// "_MINE" does not match.
bool isMine(const Piece& unit) { return headless::nameOf(unit.kind).find("_MINE_") != std::string::npos; }

bool isEmplacement(const Piece& unit) {
    const std::string name = headless::nameOf(unit.kind);
    return name.find("_BUNKER") != std::string::npos || name.find("_MG_NEST") != std::string::npos ||
           name.find("_COAST_") != std::string::npos;
}

// Stands on the board by itself and can act or be aimed at: not carried, not on its way out, and
// not gone.
bool isFree(const Piece& unit) { return unit.carrier == nullptr && !unit.isBeingLost && !unit.isGone; }

}  // namespace

// Returns the broken rule, with the line that led to it as the last one in the list. An empty
// result means that the game is over or that the lines ran out, so the caller has to look at the
// game to tell which.
std::optional<std::string> Winner::playToWin(int mostLines, std::vector<std::string>& played, bool pushesOn) {
    const headless::Game& game = referee.game();
    for (int i = 0; i < mostLines && !game.isOver(); ++i) {
        std::optional<std::string> line;
        // While something is still under way the only line is to let time pass. At rest in the
        // computer's turn none is chosen, and the turn is ended below.
        if (!game.isAtRest()) {
            line = "advance";
        } else if (game.turns.player() == human) {
            auto goals = aims();
            // Another try goes for the aims in another order.
            for (std::size_t j = goals.size(); j > 1; --j) {
                std::swap(goals[j - 1],
                          goals[static_cast<std::size_t>(dice.roll(0, static_cast<int>(j) - 1))]);
            }
            // The first aim that yields a line takes the round; the others get their chance when
            // the aims are read again. An aim to wait yields "end-turn", so it ends the turn even
            // if later aims had something to do.
            for (const Aim& aim : goals) {
                if ((line = lineFor(aim))) break;
            }
            if (!line && pushesOn) line = pushOn();
        }
        played.push_back(line.value_or("end-turn"));
        if (auto broken = referee.play(played.back())) return broken;
    }
    return std::nullopt;
}

/// What the victory names, and what the objectives under way stand for.
std::vector<Aim> Winner::aims() const {
    const headless::Game& game = referee.game();
    const MissionFacts& facts = *referee.facts();
    std::vector<Aim> goals = facts.victory->aimsIn(game);
    for (const ObjectiveFacts& objective : facts.objectives) {
        // An objective that is to be kept asks for no action, and one that is closed or not yet
        // open has nothing to work towards.
        if (objective.keeps ||
            game.objectives.read(MissionId{objective.id}).status != MissionStatus::IN_PROGRESS) {
            continue;
        }
        const auto more = objective.accomplished.aimsIn(game);
        goals.insert(goals.end(), more.begin(), more.end());
    }
    return goals;
}

// Tried in a fixed order: bring cargo out, take buildings, then attack what is left. Unloading
// comes first because only units in the open can do the other two.
std::optional<std::string> Winner::pushOn() const {
    // Out of a bunker too, once nobody is left outside to fight.
    const bool isEveryoneInside = fighter() == nullptr;
    for (const auto& [id, unit] : referee.game().board.units()) {
        if (unit->owner == human && isFree(*unit) && unit->firstCargo() != nullptr &&
            (!headless::isBuilding(unit->kind) || isEveryoneInside)) {
            // The carrier's own tile is given as the place to unload.
            return fmt::format("unload {} {} {}", id.value, unit->tile.x, unit->tile.y);
        }
    }
    // Buildings are to be taken, not destroyed.
    const Piece* taker = fighter();
    for (const auto& [id, unit] : referee.game().board.units()) {
        if (taker == nullptr || unit->owner != 1 || !headless::isBuilding(unit->kind) ||
            !unit->canBeCaptured) {
            continue;
        }
        // Takes two lines: the first moves the unit onto the building's tile, and when a later
        // round finds both on the same tile, it captures.
        if (taker->tile != unit->tile) {
            return fmt::format("move {} {} {}", taker->id.value, unit->tile.x, unit->tile.y);
        }
        return fmt::format("capture {} {}", taker->id.value, id.value);
    }
    for (const auto& [id, unit] : referee.game().board.units()) {
        if (unit->owner == 1 && isFree(*unit) && !headless::isBuilding(unit->kind) && !isMine(*unit) &&
            !headless::isBridge(unit->kind) && unit->isAttackable) {
            if (auto line = attack(*unit)) return line;
        }
    }
    return std::nullopt;
}

bool Winner::hasLostAnything() const {
    // Goes through gone units as well as present ones, and counts one that changed sides as lost,
    // even though it still stands on the board.
    return std::ranges::any_of(referee.game().board.everyUnit(), [](const Piece& unit) {
        return unit.hasBelongedTo(human) && (unit.isGone || unit.owner != human || unit.isBeingLost);
    });
}

// Takes the first match in the board's order, so as long as that unit stays free, successive lines
// go to the same one. This lets a move be followed by the capture it was meant for. Null means
// that no ground unit is in the open.
const Piece* Winner::fighter() const {
    for (const auto& [id, unit] : referee.game().board.units()) {
        if (unit->owner == human && isFree(*unit) && headless::isGroundUnit(unit->kind) && !isMine(*unit)) {
            return unit;
        }
    }
    return nullptr;
}

const Piece* Winner::unitCalled(std::string_view part, bool aboard) const {
    for (const auto& [id, unit] : referee.game().board.units()) {
        // Aboard means directly inside an outermost carrier. A unit in a truck that is itself
        // aboard a ship is not found, since one unloading would not bring it into the open.
        const bool isWhere = aboard ? unit->carrier != nullptr && unit->carrier->carrier == nullptr &&
                                          !unit->isBeingLost && !unit->isGone
                                    : isFree(*unit);
        if (unit->owner == human && isWhere && headless::nameOf(unit->kind).find(part) != std::string::npos) {
            return unit;
        }
    }
    return nullptr;
}

std::optional<std::string> Winner::attack(const Piece& aimedAt) const {
    // Cargo goes with what carries it.
    const Piece* outermost = &aimedAt;
    while (outermost->carrier != nullptr) outermost = outermost->carrier;
    const Piece& target = *outermost;
    // What the human carries is already in hand, so there is nothing to attack.
    if (target.owner == human) return std::nullopt;
    // With any road allowed, a new one is rolled at each call, so a target that was approached for
    // capture in one line may be attacked in the next.
    const Road taking = road == Road::any ? static_cast<Road>(dice.roll(0, 2)) : road;
    const Piece* taker = fighter();
    const bool isShip = headless::nameOf(target.kind).find("_SHIP_") != std::string::npos;
    // A road that does not suit the target falls through to the plain attack, so a choice of road
    // never leaves a target without a line.
    if (taking == Road::captured && taker != nullptr && target.canBeCaptured && !isShip &&
        !target.isWrecked) {
        if (taker->tile != target.tile) {
            return fmt::format("move {} {} {}", taker->id.value, target.tile.x, target.tile.y);
        }
        return fmt::format("capture {} {}", taker->id.value, target.id.value);
    }
    if (taking == Road::burntOut && taker != nullptr && isEmplacement(target) && target.owner != nobody) {
        return fmt::format("clear {} {}", taker->id.value, target.id.value);
    }
    if (const Piece* attacker = taker) {
        return fmt::format("attack {} {} 0", attacker->id.value, target.id.value);
    }
    // Without a ground unit in the open there is nobody to name as the attacker, so the line names
    // the target alone.
    return fmt::format("destroy {}", target.id.value);
}

std::optional<std::string> Winner::lineFor(const Aim& aim) {
    const headless::Board& board = referee.game().board;
    switch (aim.what) {
        case Aim::destroy:
            for (const auto& [id, unit] : board.units()) {
                // The narrowest description wins, and a negative number means not given: with unit
                // -1 and squad 3, the members of squad 3 are meant, and owner and kind are not
                // looked at.
                const bool isAimedAt =
                    aim.unit >= 0 ? id == UnitId{aim.unit}
                    : aim.squad >= 0
                        ? unit->squad == SquadId{aim.squad}
                        : unit->owner == aim.owner && (aim.kind == anyTemplate || unit->kind == aim.kind);
                if (isAimedAt && !unit->isBeingLost && !unit->isWrecked) {
                    if (auto line = attack(*unit)) return line;
                }
            }
            return std::nullopt;
        case Aim::capture: {
            // The unit may no longer be on the board, and one that the human already owns needs no
            // capture. Either way the next aim gets its turn.
            const Piece* target = board.find(UnitId{aim.unit});
            const Piece* taker = fighter();
            if (target == nullptr || taker == nullptr || target->owner == human) return std::nullopt;
            if (taker->tile != target->tile) {
                return fmt::format("move {} {} {}", taker->id.value, target->tile.x, target->tile.y);
            }
            return fmt::format("capture {} {}", taker->id.value, target->id.value);
        }
        case Aim::occupy:
            for (const auto& [id, unit] : board.units()) {
                if (unit->owner != human || unit->isBeingLost || isMine(*unit)) continue;
                // If the aim names a kind, only that kind will do; otherwise any ground unit
                // serves.
                if (aim.kind != anyTemplate ? unit->kind != aim.kind : !headless::isGroundUnit(unit->kind)) {
                    continue;
                }
                if (unit->carrier != nullptr) {
                    // A carried unit cannot be moved by itself, so its carrier is told to unload
                    // it on the tile aimed at; the last number picks it out from the rest of the
                    // cargo.
                    return fmt::format("unload {} {} {} {}", unit->carrier->id.value, aim.tile.x, aim.tile.y,
                                       id.value);
                }
                return fmt::format("move {} {} {}", id.value, aim.tile.x, aim.tile.y);
            }
            return std::nullopt;
        case Aim::repair: {
            const Piece* target = board.find(UnitId{aim.unit});
            // A building is mended by supplying it, a bridge by an engineer, as far as there is one.
            if (target != nullptr && headless::isBuilding(target->kind)) {
                const Piece* supplier = unitCalled("_TRUCK_SUPPLY");
                // One that sits in a bunker or a truck comes out first.
                if (supplier == nullptr) {
                    // It is set down on its carrier's tile, and only a later round, which then
                    // finds it free, has it supply the building.
                    if (const Piece* aboard = unitCalled("_TRUCK_SUPPLY", true)) {
                        return fmt::format("unload {} {} {} {}", aboard->carrier->id.value,
                                           aboard->carrier->tile.x, aboard->carrier->tile.y,
                                           aboard->id.value);
                    }
                }
                if (supplier == nullptr) supplier = fighter();
                if (supplier == nullptr) return std::nullopt;
                return fmt::format("supply {} {}", supplier->id.value, aim.unit);
            }
            // Also reached when the target is not found on the board; the line then carries the
            // number from the aim. Any free ground unit stands in for a missing engineer.
            const Piece* engineer = unitCalled("_ENGINEER");
            if (engineer == nullptr) engineer = fighter();
            if (engineer == nullptr) return std::nullopt;
            return fmt::format("repair {} {} 1200", engineer->id.value, aim.unit);
        }
        case Aim::wait: return "end-turn";
    }
    return std::nullopt;
}

}  // namespace missions::tests
