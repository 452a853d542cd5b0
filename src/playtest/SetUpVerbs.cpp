/*
 * Lists the verbs that choose a map and prepare the game on it. A row joins a role, the texts for
 * help and messages, and a lambda that does the work. The lambda's first parameter, Session or
 * Game, says what it acts on; the types of the others decide how the words are read, while the
 * argument text is only shown.
 */
#include "headless/Errors.h"
#include "playtest/Verb.h"

namespace missions::playtest {

using headless::BadRequest;
using headless::Game;
using headless::Piece;

std::vector<Verb> setUpVerbs() {
    using enum Role;
    // The lambdas must capture nothing, because Verb turns them into plain function pointers. Rows
    // with setsUp work before and after `start`, but need a `map` first; a later `map` undoes
    // them, `guided` included.
    return {
        {choosesMap, "map", "NAME", "the map to play; the board starts empty",
         [](Session& session, const std::string& name) { session.loadMap(name); }},
        {setsUp, "place", "ID TEMPLATE PLAYER X Y [SQUAD]", "puts a unit on the board; PLAYER -1 is nobody",
         [](Game& game, UnitId id, Units kind, Owner owner, Tile tile, std::optional<SquadId> squad) {
             // Without the sixth word the unit gets noSquad.
             game.board.place(id, kind, owner.value, tile, squad.value_or(noSquad));
         }},
        {setsUp, "health", "U N", "sets the unit's health",
         [](Game&, Piece& unit, double health) { unit.changeHealth(health); }},
        {setsUp, "supply-load", "U N", "sets the unit's supplies",
         [](Game&, Piece& unit, double load) { unit.supplyLoad = load; }},
        {setsUp, "owner", "U PLAYER", "gives the unit to that player",
         [](Game& game, Piece& unit, Owner owner) {
             // During play only the present owner changes, and firstOwner stays as it was.
             unit.passTo(owner.value);
             // Before the game, it is as if the unit had been placed so.
             if (!game.hasStarted()) unit.firstOwner = owner.value;
         }},
        {setsUp, "hide", "U", "hides the unit from its enemy",
         [](Game&, Piece& unit) { unit.isHidden = true; }},
        {setsUp, "load", "T U", "U boards T; during play, that is an event",
         [](Game& game, Piece& transporter, Piece& unit) { game.events.load(transporter, unit); }},
        {setsUp, "factions", "F0 F1", "the players' sides (default ALLIES AXIS)",
         [](Game& game, FactionId first, FactionId second) {
             // Checked before the assignment, so a refused line leaves the former sides in place.
             if (first == second) throw BadRequest("the two players must be of different factions");
             game.factions = {first, second};
         }},
        {setsUp, "controller", "on|off", "whether a game pad is connected",
         [](Game& game, bool isOn) { game.controls.isPadConnected = isOn; }},
        {setsUp, "seed", "N", "seeds the random numbers",
         [](Game& game, std::int64_t seed) { game.dice.seed(static_cast<std::uint64_t>(seed)); }},
        {setsUp, "random", "N...", "the results of the next random draws",
         [](Game& game, int first, const std::vector<int>& further) {
             // `first` is a parameter of its own so that at least one number is required; the
             // vector alone would accept none. `random 3 5 1` fixes 3, then 5, then 1.
             game.dice.fix(first);
             for (const int result : further) game.dice.fix(result);
         }},
        {setsUp, "guided", "on", "input fails where the player could not give it",
         [](Session& session, bool isOn) { session.isGuided = isOn; }},
        {setsUp, "start", "", "starts the game", [](Game& game) { game.start(); }},
    };
}

}  // namespace missions::playtest
