// What each mission means, said over the board: how it stands when the game is won, when it must be lost,
// and what each objective stands for. The referee of random play holds the maps to these.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Units.h"
#include "headless/Game.h"

namespace missions::tests {

/// What a player who wants a fact to hold can do about it. The winning player of the liveness check
/// reads these; the other members say what the aim is about, as far as it needs.
struct Aim {
    enum What {
        /// Destroy the unit, every unit of the squad, or every unit of that kind and owner.
        destroy,
        /// Take the unit over with a unit of the human's.
        capture,
        /// Bring a unit of the human's, of that kind if there is one, onto the tile.
        occupy,
        /// Repair the bridge to whole.
        repair,
        /// Let the rounds pass.
        wait,
    };

    What what;
    int unit = -1;
    int squad = -1;
    PlayerId owner = anyPlayer;
    Units kind = anyTemplate;
    Tile tile = noTile;
};

/// Something that holds on a board or does not.
class Fact {
public:
    using Test = std::function<bool(const headless::Game&)>;

    Fact(std::string text, Test holdsOn, std::vector<Aim> aims = {})
        : description(std::move(text)), test(std::move(holdsOn)), goals(std::move(aims)) {}

    bool holds(const headless::Game& game) const { return test(game); }
    const std::string& text() const { return description; }
    /// What to do to make it hold, for the parts of it that do not hold yet.
    std::vector<Aim> aimsIn(const headless::Game& game) const;
    /// Whether some part of it is what the board cannot say, and so cannot be aimed at.
    bool hasBlindSpots() const { return isBlind; }

private:
    friend Fact all(std::initializer_list<Fact> facts);
    friend Fact any(std::initializer_list<Fact> facts);
    friend Fact cannotSay(const std::string& why);

    std::string description;
    Test test;
    std::vector<Aim> goals;
    bool isBlind = false;
    /// For `all` and `any`: the parts, whose aims count only while they do not hold. Shared with the test,
    /// so that a fact of many levels is not copied at each.
    std::shared_ptr<const std::vector<Fact>> parts;
    bool isAny = false;
};

// The words that facts are made of. Units, squads and players go by the numbers that the map uses.

/// The unit is on the board, whoever owns it (a cleared bunker and a wrecked bridge are).
Fact alive(int unit);
/// The unit is on the board and belongs to the player.
Fact ownedBy(PlayerId player, int unit);
/// The unit has left the player, whichever way it went: destroyed, captured, cleared, lost as cargo. Once
/// lost it stays lost, though it be taken back. So too for the counts of losses below.
Fact lostBy(PlayerId player, int unit);
/// Destroyed, captured or burnt out, all of which take a unit out of its squad for good: the enemy may man a
/// burnt-out bunker again, or take a gun back, but it has been taken out once.
bool isTakenOut(const headless::Game& game, int unit);
Fact takenOut(int unit);
/// The unit is aboard something that is being lost, and goes with it as the event ends.
bool burnsWithItsCarrier(const headless::Piece& unit);
/// The unit is off the board: destroyed, removed, or lost with its carrier or emplacement.
Fact gone(int unit);
/// No living unit is in the squad; a captured unit has left it.
Fact squadGone(int squad);
/// The player has no living unit of that kind.
Fact noneOf(PlayerId player, Units kind);
/// The player has at least that many living units of that kind.
Fact atLeast(int count, PlayerId player, Units kind);
/// At least that many units of that kind that the player once had have gone from him, any way.
Fact lostAtLeast(int count, PlayerId player, Units kind);
/// The same for units of any of those kinds, but for the units named.
Fact lostAtLeast(int count, PlayerId player, std::initializer_list<Units> kinds,
                 std::initializer_list<int> except = {});
/// At least that many units that came in those squads of the player have gone from him, any way.
Fact lostFromSquadsAtLeast(int count, PlayerId player, std::initializer_list<int> squads);
/// The unit is gone, and was the player's at its last moment.
Fact destroyedWhileOwnedBy(PlayerId player, int unit);
/// A unit of that kind that the player did not start with has been his at some moment.
Fact takenOnceBy(PlayerId player, Units kind);
/// The unit has been the player's at some moment, though it may have been taken back since.
Fact heldOnceBy(PlayerId player, int unit);
/// The player has no living unit but of those kinds.
Fact hasNothingBut(PlayerId player, std::initializer_list<Units> kinds);
/// A unit of the player's (of that kind, if given) stands on the tile, not as cargo.
Fact standsOn(Tile tile, PlayerId player, Units kind = anyTemplate);
/// The same on any of the tiles.
Fact standsOnAnyOf(std::initializer_list<Tile> tiles, PlayerId player, Units kind = anyTemplate);
/// At least that many units of the player's sit in bunkers and bunker towers that still stand, whoever holds
/// the bunker now. A crew burnt out or destroyed where it sits has left it.
Fact sitInBunkersAtLeast(int count, PlayerId player);
/// The bridge is wrecked, or gone.
Fact wrecked(int bridge);
/// The bridge is on the board at full health.
Fact whole(int bridge);
/// The round counts that far, from 0.
Fact roundAtLeast(int round);
/// The board cannot say it; the reason is the text. Holds always.
Fact cannotSay(const std::string& why);

Fact all(std::initializer_list<Fact> facts);
Fact any(std::initializer_list<Fact> facts);
Fact no(const Fact& fact);

struct ObjectiveFacts {
    int id;
    /// What holds when it turns ACCOMPLISHED.
    Fact accomplished;
    /// Its whole condition: once this holds at rest while the objective is under way, the objective must be
    /// ACCOMPLISHED by the end of the human's next turn, unless the game has ended or is being lost. None
    /// where part of the condition is an act that the board cannot say.
    std::optional<Fact> completes = std::nullopt;
    /// What holds when it turns FAILED. Without one, it fails only with the game.
    std::optional<Fact> failed = std::nullopt;
    /// It stands for keeping something, so it is never ACCOMPLISHED in a game that is lost.
    bool keeps = false;
    /// A count that stops at its goal: its progress never passes this (0: no such goal).
    int mostProgress = 0;
    /// The victory closes it, so a won game never ends with it under way.
    bool closesWithTheVictory = false;
};

/// A line that tells the player what is still to do: it is shown only while that is so.
struct LineFacts {
    /// The text's key, as the subtitle shows it.
    std::string text;
    Fact stillToDo;
};

struct MissionFacts {
    /// How the board stands when the game is won.
    std::optional<Fact> victory;
    /// A board from which a defeat must follow, at the latest at the end of the human's next turn.
    std::optional<Fact> defeat;
    std::vector<ObjectiveFacts> objectives;
    /// On a map that two humans play: how the board stands when that player has won.
    std::optional<Fact> winner0;
    std::optional<Fact> winner1;
    /// What must never hold at rest.
    std::vector<Fact> never = {};
    std::vector<LineFacts> lines = {};
};

/// The facts of the map, or none for a map that has no table.
const MissionFacts* factsOf(std::string_view map);

}  // namespace missions::tests
