/*
 * Makes up a random game one scenario line at a time, rolling dice over what the board holds now.
 * nextLine first settles a pending follow-up, saves and waits, then asks command for an event;
 * eventOf turns a trigger kind into a verb, and the helpers after it pick the units and give an
 * empty Line when none fits. They share the filter in aim: command clears it, aimedAtATrigger
 * fills it, and it must be set before eventOf, since subject, tile and others read it while the
 * line is built. The game itself is only read here.
 */
#include "Improviser.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <utility>

#include "headless/Kinds.h"

namespace missions::tests {
namespace {

using headless::nameOf;
using headless::Piece;

// Kinds are told apart by a piece of their name, so renaming a kind can silently change what the
// tests below accept.
bool isCalled(const Piece& unit, std::string_view part) {
    return nameOf(unit.kind).find(part) != std::string::npos;
}

bool anything(const Piece&) { return true; }
bool isBridge(const Piece& unit) { return headless::isBridge(unit.kind); }
bool isMine(const Piece& unit) { return isCalled(unit, "_MINE_"); }
// Cargo is no target by itself; takeOut reaches it through what carries it.
bool isTarget(const Piece& unit) { return unit.isAttackable && unit.carrier == nullptr; }

bool isEmplacement(const Piece& unit) {
    return isCalled(unit, "_BUNKER") || isCalled(unit, "_MG_NEST") || isCalled(unit, "_COAST_");
}

/// Ships are sunk, never boarded and taken over.
bool canBeTakenOver(const Piece& unit) { return unit.canBeCaptured && !isCalled(unit, "_SHIP_"); }

// Also the test for who may act, through actor: buildings, emplacements, unowned units and cargo
// are never the doer of a line.
bool canMove(const Piece& unit) {
    return unit.carrier == nullptr && unit.owner != nobody && !isEmplacement(unit) &&
           (headless::isGroundUnit(unit.kind) || isCalled(unit, "_PLANE_") || isCalled(unit, "_SHIP_"));
}

// An emplacement takes units in like a transport. Whatever passes here is refused as cargo in
// transport and takeOut, so their loads never put one carrier into another.
bool canCarry(const Piece& unit) {
    return unit.carrier == nullptr && (headless::isTransport(unit.kind) || isEmplacement(unit) ||
                                       isCalled(unit, "_LCT") || isCalled(unit, "_RUBBERBOAT"));
}

}  // namespace

std::string Improviser::nextLine() {
    // The second half of a load that takeOut began. It is emptied before the check, so a line that
    // is out of reach by now is dropped, not kept for later.
    if (followUp) {
        std::string line = *std::exchange(followUp, std::nullopt);
        if (!isOutOfReach(line)) return line;
    }
    // The seconds just after an objective changes are those in which its popup holds the screen while what
    // was decided waits behind it: events and saves come there more often.
    const bool hasJustChanged = std::exchange(statuses, statusesOf(game)) != statuses;
    const bool isMidway = game.hasStarted() && !game.isAtRest() && !game.isOver();
    // The host lets the game be saved wherever no callback waits, at rest or not.
    if (isMidway && !game.dispatcher.scheduler.hasTasks() && game.dispatcher.module().canBeSaved() &&
        oneIn(hasJustChanged ? 2 : 6)) {
        // The ampersand keeps the game from being played on to rest after the line, so the next
        // line still meets whatever was under way.
        return "resume &";
    }
    // While input is not the human's, only time can help, so the line is a wait: open-ended one
    // time in three, else 0.25 to 3 seconds.
    const bool isHumanHeldBack = game.turns.player() == 0 && game.hasStarted() &&
                                 (game.controls.isInputBlocked || game.controls.isInCutscene);
    if (isHumanHeldBack) return oneIn(3) ? "advance" : fmt::format("advance {}", dice.roll(1, 12) * 0.25);
    if (isMidway && oneIn(hasJustChanged ? 3 : 4)) {
        // Short waits of 0.25 to 1.75 seconds land the next line close to the change; otherwise a
        // timed wait may last up to 10 seconds.
        if (hasJustChanged) return fmt::format("advance {}", dice.roll(1, 7) * 0.25);
        return oneIn(2) ? "advance" : fmt::format("advance {}", dice.roll(1, 40) * 0.25);
    }
    // An empty line means that the event found no fitting unit, so the dice are rolled again.
    // "end-turn" needs no unit, which lets the loop end even when nothing on the board suits.
    while (true) {
        const Line line = command();
        if (line && !isOutOfReach(*line)) return *line + (line != "resume" && oneIn(3) ? " &" : "");
    }
}

// Packs id and status into one number, which stays unambiguous while a status is below 8:
// objective 2 with status 3 gives 19. Progress is left out, so only a new status or another set of
// objectives counts as a change. The stored list starts empty, so the first objectives seen count
// as one too.
std::vector<int> Improviser::statusesOf(const headless::Game& game) {
    std::vector<int> statuses;
    for (const auto& [id, objective] : game.objectives.all()) {
        statuses.push_back(id.value * 8 + static_cast<int>(objective.status));
    }
    return statuses;
}

/// In his own turn the human acts only while input is his: nobody moves, fights or selects during a cutscene.
/// In the computer's turn anything may happen at any moment.
bool Improviser::isOutOfReach(const std::string& line) const {
    static const std::set<std::string_view> alwaysPossible{"advance", "resume"};
    const auto& controls = game.controls;
    const bool isHeldBack = game.turns.player() == 0 && (controls.isInputBlocked || controls.isInCutscene);
    // Only the verb is looked up: "advance 0.5" is cut at the space, and a bare "advance" has none
    // and is taken whole.
    return isHeldBack && !alwaysPossible.contains(std::string_view(line).substr(0, line.find(' ')));
}

// The chances apply in turn. Where no save is possible, an ordinary game ends the turn in 1 of 8
// lines, tries an event of any kind in about 29 of 100 and aims at a registered trigger in about
// 58.
Improviser::Line Improviser::command() {
    aim = {};
    if (oneIn(isStalemate ? 4 : 8)) return "end-turn";
    if (oneIn(20) && game.isAtRest() && game.dispatcher.module().canBeSaved()) return "resume";
    if (oneIn(3)) return eventOf(static_cast<TriggerKind>(dice.roll(0, triggerKindCount - 1)));
    return aimedAtATrigger();
}

Improviser::Line Improviser::aimedAtATrigger() {
    if (game.dispatcher.triggers.all().empty()) return {};
    // Picks a name first and then one of its registrations, so a name with many registrations
    // comes up no more often than one with a single registration.
    const auto& registrations = pickFrom(game.dispatcher.triggers.all(), dice).second;
    const headless::Registration& registration = *pickFrom(registrations, dice);
    aim = registration.filter;
    return eventOf(registration.kind);
}

Improviser::Line Improviser::eventOf(TriggerKind kind) {
    const auto ofAimedOwner = [this](const Piece& unit) {
        return aim.player == anyPlayer || unit.owner == aim.player;
    };
    using enum TriggerKind;
    switch (kind) {
        case UnitDestroyed: {
            const Piece* unit = subject(aim.player, [this](const Piece& other) {
                return other.isAttackable && other.owner != nobody && !isSpared(other);
            });
            return unit == nullptr ? Line{} : takeOut(*unit);
        }
        case UnitMoved:
        case EnterTile: return onUnit("move", canMove, tile());
        case UnitHasAttacked: return attack();
        case UnitCaptured: {
            // The capturer is settled before the search, because the actor and the test on the
            // unit must mean the same player.
            const PlayerId capturer = aim.player == anyPlayer ? dice.roll(0, 1) : aim.player;
            // Now and then what the capturer has had before: a unit taken back.
            const bool takesBack = oneIn(3);
            return byActor("capture", capturer, [=, this](const Piece& unit) {
                return canBeTakenOver(unit) && !isSpared(unit) && unit.owner != capturer &&
                       unit.carrier == nullptr && (!takesBack || unit.hasBelongedTo(capturer));
            });
        }
        case BunkerCleared:
            return byActor("clear", anyPlayer, [&](const Piece& unit) {
                return isEmplacement(unit) && unit.owner != nobody && ofAimedOwner(unit) && !isSpared(unit);
            });
        case UnitSighted: return byActor("sight", anyPlayer, ofAimedOwner);
        case UnitSupplied: return byActor("supply", aim.player, ofAimedOwner);
        case UnitInstantSupplied: return onUnit("instant-supply", anything);
        case UnitOccupied:
        case UnitUnloaded: return transport(kind);
        case Transformed: {
            const std::string after = aim.templateId == anyTemplate ? "" : nameOf(aim.templateId);
            // The trigger names the kind that the unit turns into. Left in the filter, it would
            // make subject look for units that are already of that kind.
            aim.templateId = anyTemplate;
            return onUnit("transform", canMove, after);
        }
        case Smoke: return onUnit("smoke", canMove, tile());
        case BridgeRepair:
            return byActor("repair", aim.player, isBridge, std::to_string(300 * dice.roll(1, 4)));
        case BridgeDetonate:
            return byActor("detonate", aim.player,
                           [this](const Piece& unit) { return isBridge(unit) && !isSpared(unit); });
        case MineDetected: return onUnit("detect-mine", isMine);
        case MineDisamed: return onUnit("disarm-mine", isMine);
        case MineTriggered: {
            // The filter describes the mine; the victim may be any unit able to move, of either
            // player.
            const Piece* victim = actor(anyPlayer);
            return victim ? onUnit("trip-mine", isMine, std::to_string(victim->id.value)) : Line{};
        }
        case UnitCreated:
        case UnitPurchased:
        case DropUnit:
        case SpawnUnit: return newUnit(kind);
        case Airstrike:
            return fmt::format("airstrike {} {}",
                               aim.ability == anyAbility ? "AIRSTRIKE" : nameOf(aim.ability), tile());
        case Radar: {
            // Here the tile stands before the unit in the line, so it is joined to the verb
            // instead of being passed as the rest.
            const std::string where = tile();
            return onUnit("radar " + where, anything);
        }
        case SquadDestroyed:
        case AiCalculation:
        case OrderDefendSupport:
        case OrderDefendRetreat: return squadEvent(kind);
        case UnitSelected: return onUnit("select", anything);
        case UnitDeselected: return onUnit("deselect", anything);
        case TileSelected: return "select-tile " + tile();
        case TileDeselected: return "deselect-tile " + tile();
        case InteractionButtonSelected: return button("press");
        case InteractionButtonDeselected: return button("release");
        case ControllerSelectedTile: return "cursor " + tile();
        case ControllerButtonReleased: return oneIn(2) ? "pad FACE_DOWN" : "pad FACE_UP";
        // These follow from "end-turn" and "resume", which command rolls for itself. The empty
        // line makes nextLine try again.
        case TurnStart:
        case TurnEnd:
        case GameResume: break;
    }
    return {};
}

// An uncarried unit comes back as the same object; takeOut compares addresses to tell whether it
// is aboard something.
const Piece& Improviser::outermost(const Piece& unit) {
    const Piece* carrier = &unit;
    while (carrier->carrier != nullptr) carrier = carrier->carrier;
    return *carrier;
}

Improviser::Line Improviser::takeOut(const Piece& unit) {
    const Piece& carrier = outermost(unit);
    // A carrier that must last is not sunk for its cargo.
    const bool isAboard = &carrier != &unit && !isSpared(carrier);
    const PlayerId enemy = unit.owner == 0 ? 1 : 0;
    const Piece* enemyUnit = actor(enemy);
    enum Road { destroyed, captured, burntOut, lostAboard };
    // A road that the unit does not allow breaks out to the common end below, which always yields
    // a line. A building that rolls lostAboard, for instance, is attacked or destroyed directly.
    switch (static_cast<Road>(dice.roll(0, 3))) {
        case captured:
            if (!isAboard && enemyUnit != nullptr && canBeTakenOver(unit)) {
                return fmt::format("capture {} {}", enemyUnit->id.value, unit.id.value);
            }
            break;
        case burntOut:
            if (isEmplacement(carrier) && carrier.owner != nobody && !isSpared(carrier)) {
                // Without an enemy able to act, the unit itself is named as the one who clears.
                return fmt::format("clear {} {}", enemyUnit ? enemyUnit->id.value : unit.id.value,
                                   carrier.id.value);
            }
            break;
        case lostAboard: {
            if (isAboard) return fmt::format("destroy {}", carrier.id.value);
            if (!canMove(unit) || !headless::isGroundUnit(unit.kind) || canCarry(unit)) break;
            const Piece* transporter = anyUnit([&unit](const Piece& other) {
                return canCarry(other) && other.owner == unit.owner && &other != &unit && other.isAttackable;
            });
            if (transporter == nullptr) break;
            // Loading is only the first half: the next call to nextLine sinks the transporter with
            // the unit in it, if that line is within reach then.
            followUp = fmt::format("destroy {}", transporter->id.value);
            return fmt::format("load {} {}", transporter->id.value, unit.id.value);
        }
        case destroyed: break;
    }
    if (isAboard) return fmt::format("destroy {}", carrier.id.value);
    if (enemyUnit != nullptr && oneIn(2)) {
        // The last number is the health left to the victim, so 0 is a kill.
        return fmt::format("attack {} {} 0", enemyUnit->id.value, unit.id.value);
    }
    return fmt::format("destroy {}", unit.id.value);
}

Improviser::Line Improviser::attack() {
    // The unit that the trigger names may be on either end.
    const Piece* attacker =
        oneIn(2) ? subject(aim.player, [](const Piece& unit) { return unit.owner != nobody; }) : nullptr;
    const bool isAimedAtTheAttacker = attacker != nullptr;
    // Reached by the coin or because no attacker fits the filter. The filter's kind and unit then
    // apply to the victim, while its player still chooses the attacker.
    if (!isAimedAtTheAttacker) attacker = actor(aim.player);
    if (attacker == nullptr) return {};

    const auto isEnemy = [attacker](const Piece& unit) {
        return isTarget(unit) && unit.owner != attacker->owner;
    };
    const Piece* victim = isAimedAtTheAttacker ? anyUnit(isEnemy) : subject(anyPlayer, isEnemy);
    if (victim == nullptr || oneIn(12)) return fmt::format("area-attack {}", attacker->id.value);
    if (oneIn(4)) return fmt::format("area-attack {} {}", attacker->id.value, victim->id.value);
    // Otherwise one to four quarters of the health remain: 8 with a roll of 3 leaves 6, and a roll
    // of 4 leaves the victim unhurt.
    const double health = oneIn(6) && !isSpared(*victim) ? 0 : victim->health * dice.roll(1, 4) / 4;
    return fmt::format("attack {} {} {:g}", attacker->id.value, victim->id.value, health);
}

Improviser::Line Improviser::transport(TriggerKind kind) {
    if (kind == TriggerKind::UnitUnloaded) {
        // The filter describes the cargo; the carrier follows from it.
        const Piece* cargo = subject(aim.player, [](const Piece& unit) { return unit.carrier != nullptr; });
        if (cargo == nullptr) return {};
        return fmt::format("unload {} {} {}", cargo->carrier->id.value, tile(), cargo->id.value);
    }
    const Piece* cargo = subject(aim.player, [](const Piece& unit) {
        return canMove(unit) && headless::isGroundUnit(unit.kind) && !canCarry(unit);
    });
    if (cargo == nullptr) return {};
    const Piece* carrier = anyUnit([cargo](const Piece& unit) {
        return canCarry(unit) && (unit.owner == cargo->owner || unit.owner == nobody);
    });
    return carrier ? fmt::format("load {} {}", carrier->id.value, cargo->id.value) : Line{};
}

Improviser::Line Improviser::newUnit(TriggerKind kind) {
    // The model shows which kinds the player on turn uses: its own kind is made when the trigger
    // names none, and its prefix decides the side of the scout plane.
    const Piece* model = actor(game.turns.player());
    if (model == nullptr) return {};
    Units made = aim.templateId == anyTemplate ? model->kind : aim.templateId;

    std::string verb = oneIn(3) ? "build" : "purchase";
    if (kind == TriggerKind::DropUnit) {
        verb = "drop " + nameOf(aim.ability == anyAbility ? GlobalAbility::PARATROOPER : aim.ability);
    } else if (kind == TriggerKind::SpawnUnit) {
        verb = "summon BLIMB";
        made = nameOf(model->kind).starts_with("X_") ? Units::X_PLANE_SCOUT : Units::L_PLANE_SCOUT;
    }
    return fmt::format("{} {} {} {}", verb, game.board.freshId().value, nameOf(made), tile());
}

Improviser::Line Improviser::squadEvent(TriggerKind kind) {
    const Piece* member = anyUnit([this](const Piece& unit) {
        return unit.squad != noSquad && (aim.squad == anySquad || unit.squad == aim.squad) && isTarget(unit);
    });
    if (member == nullptr) return {};
    const int squad = member->squad.value;

    // Takes out a single member, so a larger squad needs several such lines before it is gone.
    if (kind == TriggerKind::SquadDestroyed) return takeOut(*member);
    if (kind != TriggerKind::AiCalculation) {
        const auto* verb = kind == TriggerKind::OrderDefendSupport ? "ask-support" : "ask-retreat";
        return fmt::format("{} {} {} {} 2", verb, squad, member->id.value, tile());
    }
    if (oneIn(2)) return fmt::format("finish-orders {}", squad);
    return fmt::format("fail-order {} {}", squad,
                       pickFrom(headless::namesOf<OrderErrorCodes>().names(), dice));
}

Improviser::Line Improviser::button(std::string_view verb) {
    const ButtonId pressed = aim.button == anyButton ? InteractionButton::ATTACK : aim.button;
    const std::string line = fmt::format("{} {}", verb, nameOf(pressed));
    // An ability's button stands alone in the line; any other is pressed for a unit.
    return headless::isAbility(pressed) ? line : onUnit(line, anything);
}

Improviser::Line Improviser::onUnit(std::string_view verb, const Test& suits, const std::string& rest) {
    const Piece* unit = subject(aim.player, suits);
    if (unit == nullptr) return {};
    return fmt::format("{} {}{}{}", verb, unit->id.value, rest.empty() ? "" : " ", rest);
}

Improviser::Line Improviser::byActor(std::string_view verb, PlayerId actorsOwner, const Test& suits,
                                     const std::string& rest) {
    // The doer is held only to the owner given, not to the filter's kind or unit, which apply to
    // the unit acted on.
    const Piece* doer = actor(actorsOwner);
    if (doer == nullptr) return {};
    // `suits` may still ask whom the trigger wants as the owner.
    const Piece* unit =
        subject(anyPlayer, [&](const Piece& other) { return &other != doer && suits(other); });
    if (unit == nullptr) return {};
    return fmt::format("{} {} {}{}{}", verb, doer->id.value, unit->id.value, rest.empty() ? "" : " ", rest);
}

// Collects every match before rolling, so each is equally likely, and nothing is rolled when there
// is none.
const Piece* Improviser::anyUnit(const Test& suits) {
    std::vector<const Piece*> candidates;
    for (const auto& [id, unit] : game.board.units()) {
        if (suits(*unit)) candidates.push_back(unit);
    }
    return candidates.empty() ? nullptr : pickFrom(candidates, dice);
}

// Each field of the filter narrows the choice only when it is set; the owner is passed separately,
// so that byActor and attack can leave it open.
const Piece* Improviser::subject(PlayerId owner, const Test& suits) {
    return anyUnit([&](const Piece& unit) {
        return (owner == anyPlayer || unit.owner == owner) &&
               (aim.templateId == anyTemplate || unit.kind == aim.templateId) &&
               (aim.unitId == noUnit || unit.id == aim.unitId) && suits(unit);
    });
}

const Piece* Improviser::actor(PlayerId owner) {
    return anyUnit(
        [owner](const Piece& unit) { return (owner == anyPlayer || unit.owner == owner) && canMove(unit); });
}

// A unit is vital if any registration under "transitionToFail" names its kind or its id; one of
// the two is enough. The owner is not compared, so a defeat that names a kind spares the other
// player's units of that kind as well.
bool Improviser::isSpared(const Piece& unit) const {
    if (sparesTheHuman && unit.owner == 0) return true;
    if (isStalemate && headless::isBuilding(unit.kind)) return true;
    const auto defeats = game.dispatcher.triggers.all().find("transitionToFail");
    if (!sparesVitalUnits || defeats == game.dispatcher.triggers.all().end()) return false;
    return std::ranges::any_of(defeats->second, [&unit](const headless::RegistrationPtr& defeat) {
        return defeat->filter.templateId == unit.kind || defeat->filter.unitId == unit.id;
    });
}

/// The trigger's tile; else one at or beside some unit, or just any.
std::string Improviser::tile() {
    Tile chosen = aim.tile;
    if (chosen == anyTile) {
        const Piece* near = oneIn(2) ? anyUnit(anything) : nullptr;
        chosen = near ? Tile{near->tile.x + dice.roll(-1, 1), near->tile.y + dice.roll(-1, 1)}
                      : Tile{dice.roll(1, 30), dice.roll(1, 35)};
    }
    // A tile beside a unit at the edge may fall below zero: from 0 5, rolls of -1 and 1 give -1 6,
    // written as "0 6".
    return fmt::format("{} {}", std::max(chosen.x, 0), std::max(chosen.y, 0));
}

}  // namespace missions::tests
