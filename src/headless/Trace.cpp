/*
 * Turns what a script does into lines of words, each stamped with the virtual time. A line is
 * opened by `beginLine`, and the `append` overloads then add to whichever line is last in
 * `written`, so none of them may run before a line is open. Compound arguments are broken down
 * until they reach the overload for a single word, which alone touches the text. Registrations
 * take a longer way: a table by trigger kind says which filter fields to write, and in which
 * order.
 */
#include "headless/Trace.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace missions::headless {
namespace {

// `none` must stay first: places that a layout leaves out are value-initialised to zero, and
// `record` has to skip them.
enum class Field {
    none,
    units,
    player,
    templateId,
    tile,
    turnAndRound,
    squad,
    ability,
    button,
    padButton,
    flag
};

/// How a registration is written: the operation, then the filters that its kind has.
struct Layout {
    std::string_view operation;
    std::array<Field, 3> fields;
};

// The macro builds the operation's name from the enumerator, so `KIND(UnitMoved, units)` gives
// "addOnUnitMovedTrigger" with the fields units, none, none. Renaming an enumerator therefore
// changes the trace, and a layout has room for three fields at most.
Layout layoutOf(TriggerKind kind) {
    using enum Field;
// clang-format off
#define KIND(Kind, ...) case TriggerKind::Kind: return {"addOn" #Kind "Trigger", {__VA_ARGS__}}
    // clang-format on
    switch (kind) {
        KIND(UnitDestroyed, units);
        KIND(UnitCreated, player, templateId);
        KIND(UnitPurchased, player);
        KIND(UnitMoved, units);
        KIND(EnterTile, tile, units, flag);
        KIND(UnitHasAttacked, units);
        KIND(UnitCaptured, units);
        KIND(BunkerCleared, units);
        KIND(UnitSighted, units, flag);
        KIND(UnitSupplied, units);
        KIND(UnitInstantSupplied, units);
        KIND(UnitOccupied, units);
        KIND(UnitUnloaded, units);
        KIND(Transformed, units);
        KIND(Smoke, units, tile);
        KIND(BridgeRepair, units);
        KIND(BridgeDetonate, units);
        KIND(MineDetected, units);
        KIND(MineTriggered, units);
        KIND(MineDisamed, player);
        KIND(Airstrike, ability, player, tile);
        KIND(DropUnit, ability, player);
        KIND(SpawnUnit, ability, player);
        KIND(Radar, ability, player);
        KIND(TurnStart, player, turnAndRound);
        KIND(TurnEnd, player, turnAndRound);
        KIND(GameResume, none);
        KIND(SquadDestroyed, squad);
        KIND(AiCalculation, flag);
        KIND(OrderDefendSupport, none);
        KIND(OrderDefendRetreat, none);
        KIND(UnitSelected, units);
        KIND(UnitDeselected, units);
        KIND(TileSelected, tile, player);
        KIND(TileDeselected, tile, player);
        KIND(InteractionButtonSelected, units, button);
        KIND(InteractionButtonDeselected, units, button);
        KIND(ControllerSelectedTile, tile);
        KIND(ControllerButtonReleased, padButton);
    }
#undef KIND
    return {};
}

}  // namespace

// Negative zero equals 0 and is replaced by it, so it is written "0" and not "-0". Large numbers
// lose digits: 1234567 becomes "1.23457e+06".
std::string formatNumber(double number) { return fmt::format("{:g}", number == 0 ? 0 : number); }

std::string TraceLine::withTime() const { return fmt::format("{:.2f} {}", toSeconds(time), text); }

// Writes a field that is "any" too, as its -1, so lines of one kind keep their columns. A
// turn-start filter for player 0, turn 4 and round 2 gives "addOnTurnStartTrigger 0 4 2", followed
// by the two names.
void Trace::record(const Trigger& trigger) {
    if (!isOn) return;
    const TriggerFilter& filter = trigger.filter;
    const Layout layout = layoutOf(trigger.kind);
    write(layout.operation);
    for (const Field field : layout.fields) {
        switch (field) {
            case Field::none: break;
            case Field::units: append(filter.player, filter.templateId, filter.unitId); break;
            case Field::player: append(filter.player); break;
            case Field::templateId: append(filter.templateId); break;
            case Field::tile: append(filter.tile); break;
            case Field::turnAndRound: append(filter.turn, filter.round); break;
            case Field::squad: append(filter.squad); break;
            case Field::ability: append(filter.ability); break;
            case Field::button: append(filter.button); break;
            case Field::padButton: append(filter.padButton); break;
            case Field::flag: append(filter.flag); break;
        }
    }
    append(trigger.callbackName, trigger.triggerName);
}

void Trace::beginLine(std::string_view operation) {
    // A loop that never waits gives the scheduler no chance to stop it.
    constexpr std::size_t mostLines = 1'000'000;
    // Tested before the line is added: the millionth is still written, and the next one throws.
    if (written.size() >= mostLines) {
        throw std::length_error("a million calls in one game: it never comes to rest");
    }
    written.push_back({now, std::string(operation)});
}

void Trace::append(std::string_view word) {
    std::string& line = written.back().text;
    line += ' ';
    // An empty word is written as a pair of quotes, since otherwise it would vanish and the words
    // after it would seem to move up.
    line += word.empty() ? "\"\"" : word;
}

void Trace::append(int number) { append(std::to_string(number)); }

void Trace::append(double number) { append(formatNumber(number)); }

// The explicit `string_view` matters: a bare literal converts to `bool` in preference to
// `string_view`, so this overload would call itself without end.
void Trace::append(bool flag) { append(std::string_view(flag ? "true" : "false")); }

void Trace::append(Wait wait) { append(wait == Wait::yes); }

void Trace::append(Tile tile) { append(tile.x, tile.y); }

void Trace::append(TextKey text) { append(text.name); }

void Trace::append(ButtonId button) { append(nameOf(button)); }

void Trace::append(OrderTarget target) { append(target.tile, target.unit); }

// Absent flags add no word at all, so such a line is two words shorter.
void Trace::append(std::optional<MarkerFlags> flags) {
    if (flags) append(flags->first, flags->second);
}

}  // namespace missions::headless
