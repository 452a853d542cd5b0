// The words of one line, and the values that they stand for. What does not fit is a headless::BadRequest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "headless/Names.h"
#include "host/Types.h"

namespace missions::playtest {

std::vector<std::string> splitAtBlanks(std::string_view text);

/// The word in quotes, cut short if it is very long.
std::string quoted(std::string_view word);

/// Throws "unknown WHAT 'WORD'", with the nearest of the known names if one is close, else with all of them
/// if they are few, else with where they are listed.
[[noreturn]] void throwUnknown(std::string_view what, std::string_view word,
                               std::span<const std::string_view> known, std::string_view listedBy = {});

/// A kind of the game's words that scenarios use: as a message names one, and as `playtest names` lists them
/// (empty for a kind that it does not list).
struct WordKind {
    std::string_view one;
    std::string_view many;
};

template <class Code>
inline constexpr WordKind kindOf{"name", ""};
template <>
inline constexpr WordKind kindOf<Units>{"template", "templates"};
template <>
inline constexpr WordKind kindOf<MissionStatus>{"status", "statuses"};
template <>
inline constexpr WordKind kindOf<FactionId>{"faction", "factions"};
template <>
inline constexpr WordKind kindOf<GlobalAbility>{"ability", "abilities"};
template <>
inline constexpr WordKind kindOf<ControllerButton>{"pad button", "pad-buttons"};
template <>
inline constexpr WordKind kindOf<OrderErrorCodes>{"order error", "order-errors"};
inline constexpr WordKind buttonWords{"button", "buttons"};

struct WordList {
    WordKind kind;
    std::vector<std::string_view> words;
};

/// What `playtest names` lists, kind by kind.
const std::vector<WordList>& wordLists();

/// A unit as a scenario names it; which one that is turns out when the line is played.
struct UnitRef {
    enum class By { id, tile, squad, storedId };

    std::string text;
    By by = By::id;
    int number = 0;
    Tile tile{};
    std::string key{};
    /// How often "cargo:" stands before the rest.
    int cargoDepth = 0;
};

/// A whole number within these limits.
template <int Low, int High>
struct Bounded {
    int value = 0;
};

class Words {
public:
    /// `usage` is for the message about a wrong number of words.
    Words(std::span<const std::string> words, std::string usage) : left(words), form(std::move(usage)) {}

    template <class Value>
    Value read() {
        Value value{};
        readInto(value);
        return value;
    }

    void expectEnd() const;

private:
    std::string_view next();
    int wholeNumber(int low, int high);
    int code(const headless::NameTable& table, WordKind kind);

    void readInto(std::string& word);
    void readInto(int& number);
    void readInto(std::int64_t& number);
    void readInto(double& number);
    void readInto(bool& isOn);
    void readInto(Tile& tile);
    void readInto(UnitId& id);
    void readInto(SquadId& id);
    void readInto(MissionId& id);
    void readInto(ButtonId& button);
    void readInto(UnitRef& unit);

    template <int Low, int High>
    void readInto(Bounded<Low, High>& number) {
        number.value = wholeNumber(Low, High);
    }

    template <headless::NamedCode Code>
    void readInto(Code& member) {
        member = Code{code(headless::namesOf<Code>(), kindOf<Code>)};
    }

    template <class Value>
    void readInto(std::optional<Value>& value) {
        if (!left.empty()) value = read<Value>();
    }

    template <class Value>
    void readInto(std::vector<Value>& values) {
        while (!left.empty()) values.push_back(read<Value>());
    }

    std::span<const std::string> left;
    std::string form;
};

}  // namespace missions::playtest
