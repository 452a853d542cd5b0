/*
 * Turns the lines of a scenario into things that happen in the headless game: turns ending, units
 * moving and fighting, buttons pressed. eventVerbs returns the table that ties each verb's name
 * and usage to the function that runs it. Many rows go straight to a method of game.events; the
 * functions above the table serve verbs that first have to check, change or complete something.
 * Those for the player's own input, such as select and press, pass any obstacle from game.controls
 * to requirePlayerCan before the event is raised.
 */
#include "headless/Errors.h"
#include "playtest/Verb.h"

namespace missions::playtest {
namespace {

using headless::BadRequest;
using headless::Game;
using headless::Piece;
using Pieces = std::vector<Piece*>;
using Times = Bounded<1, 1000>;
using Radius = Bounded<0, 1000>;

// Without a number one turn ends. The obstacle is asked for anew before each turn, since the
// previous one may have changed the answer, and the loop stops once the game is over: `end-turn 5`
// in a game that ends with the second turn ends only two.
void endTurn(Session& session, std::optional<Times> times) {
    Game& game = session.game();
    for (int left = times ? times->value : 1; left > 0 && !game.isOver(); --left) {
        session.requirePlayerCan(game.controls.obstacleToEndingTheTurn());
        game.turns.end();
        // After the last one the clock runs as after any command.
        if (left > 1) game.settle();
    }
}

void advance(Game& game, std::optional<double> seconds) {
    if (!seconds) return game.settle();
    if (*seconds < 0 || *seconds > headless::longestSeconds) {
        throw BadRequest("expected from 0 to a million seconds");
    }
    game.advance(*seconds);
}

void attack(Game& game, Piece& attacker, Piece& defender, std::optional<double> health) {
    ++attacker.attacksMade;
    // The new health is set before the event, so whatever the attack triggers already sees the
    // defender as the blow left it. Without HEALTH it stays unchanged.
    if (health) defender.changeHealth(*health);
    game.events.attack(attacker, defender);
}

void areaAttack(Game& game, Piece& attacker, const Pieces& victims) {
    ++attacker.attacksMade;
    game.events.areaAttack(attacker, victims);
}

void unload(Game& game, Piece& transporter, Tile tile, Piece* unit) {
    if (unit == nullptr) unit = transporter.firstCargo();
    // Still null here means that no unit was named and the transporter has no first cargo to fall
    // back on.
    if (unit == nullptr) throw BadRequest("the transporter is empty");
    game.events.unload(transporter, *unit, tile);
}

void select(Session& session, Piece& unit) {
    // A unit is picked through its tile, so the checks are the same two that selectTile makes.
    session.requirePlayerCan(session.game().controls.obstacleToReaching(unit.tile));
    session.requirePlayerCan(session.game().controls.obstacleToPicking(unit.tile));
    session.game().events.select(unit);
}

void selectTile(Session& session, Tile tile) {
    session.requirePlayerCan(session.game().controls.obstacleToReaching(tile));
    session.requirePlayerCan(session.game().controls.obstacleToPicking(tile));
    session.game().events.selectTile(tile);
}

void moveCursor(Session& session, Tile tile) {
    session.requirePlayerCan(session.game().controls.obstacleToMovingTheCursor());
    // The cursor's tile is stored before the event, so that what the event sets off finds it at
    // the new place.
    session.game().controls.cursorTile = tile;
    session.game().events.moveCursor(tile);
}

void pressPad(Session& session, ControllerButton button) {
    session.requirePlayerCan(session.game().controls.obstacleToPressingThePad(button));
    session.game().events.releasePadButton(button);
}

void press(Session& session, ButtonId button, Piece* unit) {
    session.requirePlayerCan(session.game().controls.obstacleToPressing(button));
    session.game().events.press(button, unit);
}

// The first error is a parameter of its own so that the verb needs at least one. It goes back to
// the front to keep the order of the line: with A B C, first is A, errors holds B and C, and the
// order fails with A, B, C.
void failOrder(Game& game, SquadId squad, OrderErrorCodes first, std::vector<OrderErrorCodes> errors) {
    errors.insert(errors.begin(), first);
    game.orders.fail(squad, std::move(errors));
}

// The trigger kind is fixed by the template argument, so `drop` and `summon` share this body and
// the kind is no argument of the verb.
template <TriggerKind How>
void callIn(Game& game, GlobalAbility ability, UnitId id, Units kind, Tile tile) {
    game.events.callIn(How, ability, id, kind, tile);
}

template <TriggerKind What>
void defenderAsks(Game& game, SquadId squad, Piece& unit, Tile tile, Radius radius) {
    game.events.defenderAsks(What, squad, unit, tile, radius.value);
}

/// A verb whose arguments are just the parameters of that event.
template <auto Event>
constexpr auto event = nullptr;

// Matches a pointer to a member function of Events and takes Values from its signature. The result
// is a lambda without captures that has the same parameters after Game&, so a changed event
// signature changes the verb's arguments with it. What the event returns is dropped.
template <class Result, class... Values, Result (headless::Events::*Event)(Values...)>
constexpr auto event<Event> = [](Game& game, Values... values) { (game.events.*Event)(values...); };

}  // namespace

std::vector<Verb> eventVerbs() {
    using enum Role;
    using headless::Events;
    // A row holds the role, the name, the usage, the help text and the function. An argument in
    // brackets has an optional, a pointer or a vector as its parameter, so that it can be absent.
    return {
        {happens, "end-turn", "[N]", "ends the current turn, N times", endTurn},
        {runsClock, "advance", "[SECONDS]", "runs the clock for that long, or to the end", advance},
        {happens, "resume", "", "saves the game and loads it into a fresh module",
         [](Game& game) { game.resume(); }},

        {happens, "move", "U X Y", "U moves to the tile", event<&Events::move>},
        {happens, "unload", "T X Y [U]", "U, or T's first cargo, steps out onto the tile", unload},
        {happens, "transform", "U [TEMPLATE]", "U changes its form",
         [](Game& game, Piece& unit, std::optional<Units> kind) {
             // Without TEMPLATE the unit transforms into the kind it already has; the event is
             // still raised.
             game.events.transform(unit, kind.value_or(unit.kind));
         }},
        {happens, "attack", "A D [HEALTH]", "A attacks D, which is destroyed at health 0", attack},
        {happens, "area-attack", "A [U...]", "A shells an area and hits those units", areaAttack},
        {happens, "destroy", "U", "U is destroyed", event<&Events::destroy>},
        {happens, "capture", "BY U", "U passes to BY's owner", event<&Events::capture>},
        {happens, "clear", "BY U", "BY burns the bunker U out", event<&Events::clear>},
        {happens, "sight", "BY U", "BY sights U", event<&Events::sight>},
        {happens, "smoke", "U X Y", "U lays smoke on the tile", event<&Events::laySmoke>},
        {happens, "supply", "BY U", "BY supplies U", event<&Events::supply>},
        {happens, "instant-supply", "U", "U is supplied through its own button",
         event<&Events::instantSupply>},
        {happens, "repair", "BY BRIDGE HEALTH", "BY repairs the bridge to that health",
         event<&Events::repair>},
        {happens, "detonate", "BY BRIDGE", "BY blows the bridge", event<&Events::detonate>},
        {happens, "detect-mine", "MINE", "the mine is found", event<&Events::detectMine>},
        {happens, "trip-mine", "MINE U", "U sets the mine off", event<&Events::tripMine>},
        {happens, "disarm-mine", "MINE", "the mine is disarmed", event<&Events::disarmMine>},

        {happens, "purchase", "ID TEMPLATE X Y", "the current player buys a unit", event<&Events::purchase>},
        {happens, "build", "ID TEMPLATE X Y", "the current player builds a unit", event<&Events::build>},
        {happens, "drop", "ABILITY ID TEMPLATE X Y", "the current player has a unit dropped",
         callIn<TriggerKind::DropUnit>},
        {happens, "summon", "ABILITY ID TEMPLATE X Y", "the current player calls a unit in",
         callIn<TriggerKind::SpawnUnit>},
        {happens, "airstrike", "ABILITY X Y", "the current player calls an air strike",
         event<&Events::airstrike>},
        {happens, "radar", "X Y [U...]", "a radar sweep, which finds those units",
         [](Game& game, Tile tile, const Pieces& found) { game.events.radar(tile, !found.empty()); }},

        {happens, "select", "U", "the player selects U", select},
        {happens, "deselect", "U", "U is no longer selected", event<&Events::deselect>},
        {happens, "select-tile", "X Y", "the player picks the tile", selectTile},
        {happens, "deselect-tile", "X Y", "the tile is no longer picked", event<&Events::deselectTile>},
        {happens, "press", "BUTTON [U]", "the player presses a button, an ability or MENU", press},
        {happens, "release", "BUTTON [U]", "the button's mode is left", event<&Events::release>},
        {happens, "cursor", "X Y", "the pad's cursor reaches the tile", moveCursor},
        {happens, "pad", "BUTTON", "a button of the pad is released", pressPad},

        {happens, "finish-orders", "SQUAD", "the squad has worked off its orders",
         [](Game& game, SquadId squad) { game.orders.clear(squad); }},
        {happens, "fail-order", "SQUAD ERROR...", "its order reports these errors at the next planning",
         failOrder},
        {happens, "ask-support", "SQUAD U X Y RADIUS", "a defending squad asks for help",
         defenderAsks<TriggerKind::OrderDefendSupport>},
        {happens, "ask-retreat", "SQUAD U X Y RADIUS", "a defending squad asks to withdraw",
         defenderAsks<TriggerKind::OrderDefendRetreat>},
    };
}

}  // namespace missions::playtest
