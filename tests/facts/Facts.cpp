/*
 * Builds the facts that the mission tables are written in, and works out which aims would bring
 * about one that does not hold yet. A simple fact pairs a text with a test over the board and,
 * often, a goal; joined facts form a tree that is tested and searched for aims part by part. Tests
 * capture what they need by value and look the pieces up anew on every call, so a fact can be made
 * before there is a game. Questions about the present go through the units on the board, questions
 * about losses and past owners through everyUnit(), which still has those that are gone. The
 * lookup at the end hands out the finished table of a map.
 */
#include "facts/Facts.h"

#include <fmt/format.h>

#include <algorithm>

#include "headless/Names.h"

namespace missions::tests {
namespace {

using headless::Game;
using headless::Piece;

// Null once the unit is off the board. One that is being lost can still be found, so callers for
// whom that matters test isBeingLost themselves.
const Piece* livingUnit(const Game& game, int unit) { return game.board.find(UnitId{unit}); }

bool isWreck(const Piece& unit) { return unit.isWrecked; }

template <class Test>
int countLiving(const Game& game, Test test) {
    // Units being lost are still listed until the event ends, so they are left out here for every
    // caller. Wrecks are passed on to the test, which must turn them down itself if they should
    // not count.
    return static_cast<int>(std::ranges::count_if(game.board.units(), [&](const auto& entry) {
        const Piece& unit = *entry.second;
        return !unit.isBeingLost && test(unit);
    }));
}

/// Whether the unit has left the player at some moment: gone, another's now, or taken for a while.
bool isLostBy(PlayerId player, const Piece& unit) {
    // Only means something for players 0 and 1, where it gives the opposite one; the last line of
    // the condition checks for that before using it.
    const PlayerId other = 1 - player;
    // A unit burnt out of its squad, or taken, has left it, though its owner may have it again.
    const bool hasLeftItsSquad = unit.firstSquad != noSquad && unit.squad != unit.firstSquad;
    // The present state alone would forget a unit that was captured and then retaken. Its changed
    // squad or its past owner still gives it away, which is what keeps a loss lost.
    return unit.isGone || unit.owner != player || unit.isBeingLost || isWreck(unit) || hasLeftItsSquad ||
           ((player == 0 || player == 1) && unit.hasBelongedTo(other));
}

std::string nameOf(Units kind) { return headless::nameOf(kind); }

std::string ownerName(PlayerId player) { return fmt::format("player {}", player); }

std::string tileName(Tile tile) { return fmt::format("({}, {})", tile.x, tile.y); }

}  // namespace

std::vector<Aim> Fact::aimsIn(const Game& game) const {
    // A simple fact has no parts: it offers its own goals while it fails, and nothing once it
    // holds.
    if (!parts) return holds(game) ? std::vector<Aim>{} : goals;
    std::vector<Aim> aims;
    for (const Fact& part : *parts) {
        if (part.holds(game)) {
            // One part that holds settles an `any`, so nothing is left to do, whatever the other
            // parts would ask for.
            if (isAny) return {};
            continue;
        }
        // Parts may be joined facts themselves, so this goes down the tree. With
        // all({takenOut(32), takenOut(59)}) and unit 32 already out, only the aim to destroy 59
        // comes back.
        const auto more = part.aimsIn(game);
        aims.insert(aims.end(), more.begin(), more.end());
        // Any of them will do: go for the first that can be gone for.
        if (isAny && !aims.empty()) break;
    }
    return aims;
}

Fact alive(int unit) {
    // Given no goal: when it fails, aimsIn returns an empty list.
    return {fmt::format("unit {} is on the board", unit),
            [=](const Game& game) { return livingUnit(game, unit) != nullptr; }};
}

Fact ownedBy(PlayerId player, int unit) {
    return {fmt::format("{} has unit {}", ownerName(player), unit),
            [=](const Game& game) {
                // Stricter than alive(): a wreck, or a unit on its way off the board, no longer
                // counts as owned.
                const Piece* piece = livingUnit(game, unit);
                return piece != nullptr && piece->owner == player && !piece->isBeingLost && !isWreck(*piece);
            },
            {{.what = Aim::capture, .unit = unit}}};
}

Fact lostBy(PlayerId player, int unit) {
    return {fmt::format("{} has lost unit {}", ownerName(player), unit),
            [=](const Game& game) {
                // The null test must come first, as isLostBy reads the piece. A unit that is off
                // the board is lost to whoever asks.
                const Piece* piece = livingUnit(game, unit);
                return piece == nullptr || isLostBy(player, *piece);
            },
            {{.what = Aim::destroy, .unit = unit}}};
}

bool isTakenOut(const Game& game, int unit) {
    // Measured against the unit's own start, not against a given player. A gun retaken by its
    // first owner still counts through its squad, which is no longer the one it came in.
    const Piece* piece = livingUnit(game, unit);
    return piece == nullptr || piece->isBeingLost || piece->owner != piece->firstOwner ||
           piece->squad != piece->firstSquad;
}

Fact takenOut(int unit) {
    return {fmt::format("unit {} has been taken out", unit),
            [=](const Game& game) { return isTakenOut(game, unit); },
            {{.what = Aim::destroy, .unit = unit}}};
}

bool burnsWithItsCarrier(const Piece& unit) {
    // Starts at the carrier, so the unit's own loss does not count, and climbs through every
    // level: cargo within cargo is found too. A unit aboard nothing gives false at once.
    for (const Piece* carrier = unit.carrier; carrier != nullptr; carrier = carrier->carrier) {
        if (carrier->isBeingLost) return true;
    }
    return false;
}

Fact gone(int unit) {
    return {fmt::format("unit {} is gone", unit),
            [=](const Game& game) {
                // A unit that is being lost but has no carrier is not gone yet; it counts only
                // when it has left the board.
                const Piece* piece = livingUnit(game, unit);
                // A crew burning with its emplacement leaves the board as the event ends.
                return piece == nullptr || (piece->isBeingLost && piece->carrier != nullptr);
            },
            {{.what = Aim::destroy, .unit = unit}}};
}

Fact squadGone(int squad) {
    return {fmt::format("squad {} is gone", squad),
            [=](const Game& game) {
                // Also holds for a squad that has not come onto the board yet, since its count is
                // 0 as well. Where that matters, the table must check the arrival too, as
                // squadBeaten does for Map_L1_1.
                return countLiving(game, [&](const Piece& unit) { return unit.squad == SquadId{squad}; }) ==
                       0;
            },
            {{.what = Aim::destroy, .squad = squad}}};
}

Fact noneOf(PlayerId player, Units kind) {
    return {fmt::format("{} has no {}", ownerName(player), nameOf(kind)),
            [=](const Game& game) {
                // The same count as in atLeast, so this holds exactly when atLeast(1, player,
                // kind) does not. Keep the two conditions alike.
                return countLiving(game, [&](const Piece& unit) {
                           return unit.owner == player && unit.kind == kind && !isWreck(unit);
                       }) == 0;
            },
            {{.what = Aim::destroy, .owner = player, .kind = kind}}};
}

Fact atLeast(int count, PlayerId player, Units kind) {
    return {fmt::format("{} has {} or more {}", ownerName(player), count, nameOf(kind)),
            [=](const Game& game) {
                return countLiving(game, [&](const Piece& unit) {
                           return unit.owner == player && unit.kind == kind && !isWreck(unit);
                       }) >= count;
            }};
}

Fact lostAtLeast(int count, PlayerId player, Units kind) {
    return {fmt::format("{} has lost {} or more {}", ownerName(player), count, nameOf(kind)),
            [=](const Game& game) {
                // Counted by first owner, so a unit the player captured and lost again adds
                // nothing. If he began with three, one destroyed and one captured make 2: a count
                // of 2 holds, 3 does not.
                return std::ranges::count_if(game.board.everyUnit(), [&](const Piece& unit) {
                           return unit.firstOwner == player && unit.kind == kind && isLostBy(player, unit);
                       }) >= count;
            },
            {{.what = Aim::destroy, .owner = player, .kind = kind}}};
}

// Needs at least one kind: all of them are counted, but the goal has room for one and takes the
// first.
Fact lostAtLeast(int count, PlayerId player, std::initializer_list<Units> kinds,
                 std::initializer_list<int> except) {
    // Copied into vectors because the array behind an initializer_list lasts only as long as the
    // call, while the test runs much later.
    const std::vector<Units> counted(kinds);
    const std::vector<int> spared(except);
    std::vector<std::string> names;
    names.reserve(counted.size());
    for (const Units kind : counted) names.push_back(nameOf(kind));
    return {fmt::format("{} has lost {} or more of {}", ownerName(player), count, fmt::join(names, ", ")),
            [=](const Game& game) {
                return std::ranges::count_if(game.board.everyUnit(), [&](const Piece& unit) {
                           return unit.firstOwner == player && std::ranges::count(counted, unit.kind) > 0 &&
                                  std::ranges::count(spared, unit.id.value) == 0 && isLostBy(player, unit);
                       }) >= count;
            },
            {{.what = Aim::destroy, .owner = player, .kind = counted.front()}}};
}

// Needs at least one squad, as the goal is taken from the first.
Fact lostFromSquadsAtLeast(int count, PlayerId player, std::initializer_list<int> squads) {
    const std::vector<int> counted(squads);
    return {fmt::format("{} has lost {} or more from squads {}", ownerName(player), count,
                        fmt::join(counted, ", ")),
            [=](const Game& game) {
                // Goes by the squad a unit came in, since the present one changes with a capture
                // or a burning out, the very losses to be counted.
                return std::ranges::count_if(game.board.everyUnit(), [&](const Piece& unit) {
                           return unit.firstOwner == player &&
                                  std::ranges::count(counted, unit.firstSquad.value) > 0 &&
                                  isLostBy(player, unit);
                       }) >= count;
            },
            {{.what = Aim::destroy, .squad = counted.front()}}};
}

Fact destroyedWhileOwnedBy(PlayerId player, int unit) {
    return {fmt::format("unit {} is gone while {} had it", unit, ownerName(player)),
            [=](const Game& game) {
                // Searches every unit because one that is gone can no longer be found on the
                // board. Its owner field still tells who had it last.
                return std::ranges::any_of(game.board.everyUnit(), [&](const Piece& piece) {
                    return piece.id == UnitId{unit} && piece.isGone && piece.owner == player;
                });
            },
            {{.what = Aim::destroy, .unit = unit}}};
}

Fact takenOnceBy(PlayerId player, Units kind) {
    return {fmt::format("{} has once taken a {}", ownerName(player), nameOf(kind)), [=](const Game& game) {
                // Skipping units that were his from the start leaves only those taken. There is no
                // goal, so aimsIn has nothing to offer for this fact.
                return std::ranges::any_of(game.board.everyUnit(), [&](const Piece& unit) {
                    return unit.kind == kind && unit.firstOwner != player && unit.hasBelongedTo(player);
                });
            }};
}

Fact heldOnceBy(PlayerId player, int unit) {
    return {fmt::format("{} has held unit {}", ownerName(player), unit),
            [=](const Game& game) {
                // Looks among every unit, so the answer stays true after the unit has been
                // destroyed.
                return std::ranges::any_of(game.board.everyUnit(), [&](const Piece& piece) {
                    return piece.id == UnitId{unit} && piece.hasBelongedTo(player);
                });
            },
            {{.what = Aim::capture, .unit = unit}}};
}

Fact sitInBunkersAtLeast(int count, PlayerId player) {
    return {fmt::format("{} or more units of player {} sit in bunkers", count, player),
            [=](const headless::Game& game) {
                return std::ranges::count_if(game.board.units(), [&](const auto& entry) {
                           const Piece& crew = *entry.second;
                           // Only the direct carrier is looked at, and its owner is not compared.
                           // It is tested for null before its state and kind are read.
                           const Piece* bunker = crew.carrier;
                           return crew.owner == player && !crew.isBeingLost && bunker != nullptr &&
                                  !bunker->isGone && !bunker->isBeingLost &&
                                  (bunker->kind == Units::N_EMPLACEMENT_BUNKER ||
                                   bunker->kind == Units::N_EMPLACEMENT_BUNKERTOWER);
                       }) >= count;
            }};
}

Fact hasNothingBut(PlayerId player, std::initializer_list<Units> kinds) {
    const std::vector<Units> kept(kinds);
    return {fmt::format("{} has nothing but {} kinds of unit", ownerName(player), kept.size()),
            [=](const Game& game) {
                // With an empty list this asks that the player have no unit at all, since nothing
                // is then found among the kept kinds.
                return countLiving(game, [&](const Piece& unit) {
                           return unit.owner == player && std::ranges::count(kept, unit.kind) == 0;
                       }) == 0;
            }};
}

Fact standsOn(Tile tile, PlayerId player, Units kind) {
    return {fmt::format("a {} of {} stands on {}", kind == anyTemplate ? "unit" : nameOf(kind),
                        ownerName(player), tileName(tile)),
            [=](const Game& game) {
                // Cargo is passed over by its carrier, so a loaded transport on the tile counts
                // only as itself. With anyTemplate the kind is not compared.
                return countLiving(game, [&](const Piece& unit) {
                           return unit.tile == tile && unit.carrier == nullptr && unit.owner == player &&
                                  (kind == anyTemplate || unit.kind == kind);
                       }) > 0;
            },
            {{.what = Aim::occupy, .owner = player, .kind = kind, .tile = tile}}};
}

Fact standsOnAnyOf(std::initializer_list<Tile> tiles, PlayerId player, Units kind) {
    // One fact for each tile, copied into the test because this vector ends with the function. At
    // least one tile is needed: the goal sends the player to the first, though any of them will
    // do.
    std::vector<Fact> each;
    for (const Tile tile : tiles) each.push_back(standsOn(tile, player, kind));
    return {fmt::format("a {} of {} stands on one of {} tiles", kind == anyTemplate ? "unit" : nameOf(kind),
                        ownerName(player), tiles.size()),
            [each](const Game& game) {
                return std::ranges::any_of(each, [&](const Fact& fact) { return fact.holds(game); });
            },
            {{.what = Aim::occupy, .owner = player, .kind = kind, .tile = *tiles.begin()}}};
}

Fact wrecked(int bridge) {
    return {fmt::format("bridge {} is wrecked", bridge),
            [=](const Game& game) {
                // A bridge that has left the board counts as wrecked.
                const Piece* piece = livingUnit(game, bridge);
                return piece == nullptr || isWreck(*piece) || piece->isBeingLost;
            },
            {{.what = Aim::destroy, .unit = bridge}}};
}

Fact whole(int bridge) {
    return {fmt::format("bridge {} is whole", bridge),
            [=](const Game& game) {
                // Not the opposite of wrecked(): a bridge that is damaged but still standing is
                // neither wrecked nor whole.
                const Piece* piece = livingUnit(game, bridge);
                return piece != nullptr && !isWreck(*piece) && piece->health >= headless::fullHealth;
            },
            {{.what = Aim::repair, .unit = bridge}}};
}

Fact roundAtLeast(int round) {
    // Rounds count from 0, so roundAtLeast(3) first holds in the fourth round.
    return {fmt::format("round {} has come", round),
            [=](const Game& game) { return game.turns.round() >= round; },
            {{.what = Aim::wait}}};
}

Fact cannotSay(const std::string& why) {
    // Holding always keeps it from blocking an `all`, whose other parts then decide. The blind
    // mark tells callers that this yes was not read off the board.
    Fact unknown("(the board cannot say: " + why + ")", [](const Game&) { return true; });
    unknown.isBlind = true;
    return unknown;
}

Fact all(std::initializer_list<Fact> facts) {
    // One shared vector serves both the test and aimsIn, so copying the joined fact copies
    // pointers, not the tree. An empty list gives a fact that always holds.
    auto parts = std::make_shared<const std::vector<Fact>>(facts);
    std::vector<std::string> texts;
    texts.reserve(parts->size());
    for (const Fact& fact : *parts) texts.push_back(fact.text());
    Fact whole(fmt::format("{}", fmt::join(texts, ", and ")), [parts](const Game& game) {
        return std::ranges::all_of(*parts, [&](const Fact& fact) { return fact.holds(game); });
    });
    // Blindness passes upwards: one blind part marks the whole, at any depth. This must be read
    // before the next line moves the pointer away.
    whole.isBlind = std::ranges::any_of(*parts, &Fact::hasBlindSpots);
    whole.parts = std::move(parts);
    return whole;
}

Fact any(std::initializer_list<Fact> facts) {
    auto parts = std::make_shared<const std::vector<Fact>>(facts);
    std::vector<std::string> texts;
    texts.reserve(parts->size());
    for (const Fact& fact : *parts) texts.push_back(fact.text());
    // Built like all(), but one part is enough, and an empty list never holds.
    Fact either(fmt::format("{}", fmt::join(texts, ", or ")), [parts](const Game& game) {
        return std::ranges::any_of(*parts, [&](const Fact& fact) { return fact.holds(game); });
    });
    either.isBlind = std::ranges::any_of(*parts, &Fact::hasBlindSpots);
    either.parts = std::move(parts);
    // Without this mark aimsIn would treat the parts as all needed and gather aims for each one
    // that fails.
    either.isAny = true;
    return either;
}

Fact no(const Fact& fact) {
    // Keeps its own copy of the fact. It has neither goals nor parts, so aimsIn returns nothing
    // even while it does not hold.
    return {"not (" + fact.text() + ")", [fact](const Game& game) { return !fact.holds(game); }};
}

}  // namespace missions::tests

namespace missions::tests {

// The lists are read twice with different meanings of MAP: here to declare a function for each
// map, below to call it. Each listed map must therefore have its function defined somewhere, or
// the program does not link.
#define MAP(Name) MissionFacts Name##Facts();
#include "Examples.inc"
#include "catalog/Maps.inc"
#undef MAP

const MissionFacts* factsOf(std::string_view map) {
    struct Entry {
        std::string_view name;
        MissionFacts facts;
    };
    // Built once, on the first call, and never changed after, so the pointers handed out stay
    // valid while the program runs.
    static const std::vector<Entry> everyMap{
#define MAP(Name) {#Name, Name##Facts()},
#include "Examples.inc"
#include "catalog/Maps.inc"
#undef MAP
    };
    // Compares whole names exactly; a map that is not in the lists gives null, which callers must
    // check.
    const auto entry = std::ranges::find(everyMap, map, &Entry::name);
    return entry == everyMap.end() ? nullptr : &entry->facts;
}

}  // namespace missions::tests
