/*
 * Splits a line into words and turns them into typed values. Words hands them out from left to
 * right, one readInto() for each type, and a word that does not fit is thrown as a BadRequest that
 * quotes it. Unknown names go through throwUnknown(), which looks for a near match among the known
 * ones. Units are only parsed here, not looked up, since they may not exist until the line is
 * played.
 */
#include "playtest/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

#include "headless/Errors.h"

namespace missions::playtest {
namespace {

using headless::BadRequest;

constexpr int highestId = 999'999;
constexpr int highestCoordinate = 9'999;
// Besides shortening messages, this bounds the work of comparing a very long word with the known
// names.
constexpr std::size_t longestShownWord = 80;
/// An error lists the words that would do if there are no more of them than this.
constexpr std::size_t mostListed = 16;

// The whole word must be the number: from_chars stops at the first character that does not belong,
// so `12x` fails on `end`, and `+5`, an empty word or an overflow fails on `error`.
template <class Number>
Number wholeNumberIn(std::string_view word, Number low, Number high) {
    Number number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size() || number < low || number > high) {
        throw BadRequest(
            fmt::format("expected a whole number from {} to {}, found {}", low, high, quoted(word)));
    }
    return number;
}

bool sameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

// The fewest letters to insert, remove or replace, with upper and lower case taken as equal. One
// row is enough: before each round, row[i] is the distance from the letters of `from` handled so
// far to the first i letters of `to`. `plase` and `place` are 1 apart.
std::size_t editDistance(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (const char letter : from) {
        // Keeps the old corner for the first comparison, and counts one more letter of `from`
        // against an empty `to`.
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 0; i < to.size(); ++i) {
            const bool same =
                sameLetter(static_cast<unsigned char>(letter), static_cast<unsigned char>(to[i]));
            const std::size_t replaced = diagonal + (same ? 0 : 1);
            // The old value must be saved before the next line overwrites it: it is the cost of
            // removing `letter` now, and the diagonal for the next column.
            diagonal = row[i + 1];
            row[i + 1] = std::min({replaced, row[i] + 1, diagonal + 1});
        }
    }
    return row.back();
}

/// Where the words of that kind are listed, for a message.
std::string listingOf(WordKind kind) {
    // With an empty result throwUnknown() has no place to point to and lists all the names itself.
    return kind.many.empty() ? "" : fmt::format("`playtest names {}`", kind.many);
}

bool takePrefix(std::string_view& word, std::string_view prefix) {
    if (!word.starts_with(prefix)) return false;
    word.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::vector<std::string> splitAtBlanks(std::string_view text) {
    // "\r" is among the blanks so that lines with Windows endings leave no stray character on
    // their last word.
    constexpr std::string_view blanks = " \t\r";
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(blanks); start != std::string_view::npos;) {
        const auto end = text.find_first_of(blanks, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word `end` is npos; substr() has then taken the rest, and this search
        // gives npos too, which ends the loop.
        start = text.find_first_not_of(blanks, end);
    }
    return words;
}

std::string quoted(std::string_view word) {
    std::string shown;
    for (const char letter : word.substr(0, longestShownWord)) {
        // Unsigned, so that bytes above 127 compare as large numbers and print as two hex digits:
        // a tab is shown as \x09.
        const auto byte = static_cast<unsigned char>(letter);
        shown += byte >= ' ' && byte <= '~' ? std::string(1, letter) : fmt::format("\\x{:02x}", byte);
    }
    return fmt::format("'{}{}'", shown, word.size() > longestShownWord ? "..." : "");
}

void throwUnknown(std::string_view what, std::string_view word, std::span<const std::string_view> known,
                  std::string_view listedBy) {
    std::string hint;
    // The first distance that is too great. A word of 4 letters gets max(2, 1) + 1 = 3, so up to 2
    // changes pass; one of 12 letters gets 5, so up to 4.
    std::size_t tooFar = std::max<std::size_t>(2, std::min(word.size(), longestShownWord) / 3) + 1;
    for (const std::string_view name : known) {
        const std::size_t distance = editDistance(word.substr(0, longestShownWord), name);
        if (distance >= tooFar) continue;
        // From here only a strictly nearer name will do, so the first of several equally near ones
        // is kept.
        tooFar = distance;
        hint = fmt::format("; did you mean '{}'?", name);
    }
    if (hint.empty() && !known.empty()) {
        hint = known.size() <= mostListed || listedBy.empty()
                   ? fmt::format("; expected one of {}", fmt::join(known, ", "))
                   : fmt::format("; {} lists them", listedBy);
    }
    throw BadRequest(fmt::format("unknown {} {}{}", what, quoted(word), hint));
}

const std::vector<WordList>& wordLists() {
    static const std::vector<WordList> lists = [] {
        // The argument's value is unused; it only lets the compiler deduce Code.
        const auto of = []<class Code>(Code) {
            return WordList{kindOf<Code>, headless::namesOf<Code>().names()};
        };
        WordList buttons = of(InteractionButton{});
        // InteractionButton has no kindOf of its own, and the general one has an empty `many`, so
        // `playtest names` could not list it. The global abilities are added because a button may
        // be named by one of them too.
        buttons.kind = buttonWords;
        const auto& abilities = headless::namesOf<GlobalAbility>().names();
        buttons.words.insert(buttons.words.end(), abilities.begin(), abilities.end());
        // The buttons that stand for a run of them, by a template or a number.
        for (const std::string_view sum :
             {"SUPPLY+N", "REINFORCEMENT+TEMPLATE", "BUILDER+TEMPLATE", "TRANSFORM+N"}) {
            buttons.words.push_back(sum);
        }
        return std::vector<WordList>{of(Units{}),          of(MissionStatus{}),    buttons,
                                     of(GlobalAbility{}),  of(ControllerButton{}), of(FactionId{}),
                                     of(OrderErrorCodes{})};
    }();
    return lists;
}

void Words::expectEnd() const {
    if (!left.empty()) {
        throw BadRequest(fmt::format("too many arguments at {}: expected `{}`", quoted(left[0]), form));
    }
}

// The view points into the caller's strings, so a value that outlives the line must copy it, as
// the readers for std::string and UnitRef do.
std::string_view Words::next() {
    if (left.empty()) throw BadRequest(fmt::format("too few arguments: expected `{}`", form));
    const std::string_view word = left.front();
    left = left.subspan(1);
    return word;
}

int Words::wholeNumber(int low, int high) { return wholeNumberIn(next(), low, high); }

int Words::code(const headless::NameTable& table, WordKind kind) {
    const std::string_view word = next();
    if (const auto known = table.codeOf(word)) return *known;
    // throwUnknown() does not return, so no return is needed here.
    throwUnknown(kind.one, word, table.names(), listingOf(kind));
}

void Words::readInto(std::string& word) { word = next(); }

void Words::readInto(int& number) {
    number = wholeNumber(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void Words::readInto(std::int64_t& number) {
    using Limits = std::numeric_limits<std::int64_t>;
    number = wholeNumberIn(next(), Limits::min(), Limits::max());
}

void Words::readInto(double& number) {
    constexpr double largest = 2e9;
    const std::string_view word = next();
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Written as a negated `<=` so that NaN, which from_chars accepts as `nan`, is refused as
    // well; it would slip past a plain `>`.
    if (error != std::errc{} || end != word.data() + word.size() || !(std::abs(number) <= largest)) {
        throw BadRequest(fmt::format("expected a number from {:.0f} to {:.0f}, found {}", -largest, largest,
                                     quoted(word)));
    }
}

void Words::readInto(bool& isOn) {
    const std::string_view word = next();
    if (word != "on" && word != "off") throw BadRequest("expected 'on' or 'off', found " + quoted(word));
    isOn = word == "on";
}

void Words::readInto(Tile& tile) {
    // A tile as an argument is two words, `3 4`; the form with a comma belongs to UnitRef.
    tile.x = wholeNumber(0, highestCoordinate);
    tile.y = wholeNumber(0, highestCoordinate);
}

void Words::readInto(UnitId& id) { id.value = wholeNumber(0, highestId); }

// Starts at noSquad, so that a line can also say outright that there is no squad.
void Words::readInto(SquadId& id) { id.value = wholeNumber(noSquad.value, highestId); }

void Words::readInto(MissionId& id) { id.value = wholeNumber(0, highestId); }

void Words::readInto(ButtonId& button) {
    const std::string_view word = next();
    if (const auto known = headless::buttonNamed(word)) {
        button = *known;
        return;
    }
    // The part before the plus is right, so the hint is sought for the template after it:
    // `BUILDER+XYZ` is reported as an unknown template 'XYZ'.
    if (word.starts_with("REINFORCEMENT+") || word.starts_with("BUILDER+")) {
        throwUnknown(kindOf<Units>.one, word.substr(word.find('+') + 1), headless::namesOf<Units>().names(),
                     listingOf(kindOf<Units>));
    }
    std::vector<std::string_view> names = headless::namesOf<InteractionButton>().names();
    for (const std::string_view ability : headless::namesOf<GlobalAbility>().names()) {
        names.push_back(ability);
    }
    throwUnknown(buttonWords.one, word, names, listingOf(buttonWords));
}

void Words::readInto(UnitRef& unit) {
    std::string_view word = next();
    // Taken before the prefixes are removed, so that messages show the unit as it was written.
    unit.text = quoted(word);
    while (takePrefix(word, "cargo:")) ++unit.cargoDepth;

    // `cargo:` is already gone, so it may stand before any of the forms: `cargo:@3,4` gives depth
    // 1 and the tile 3, 4.
    if (takePrefix(word, "@")) {
        const std::size_t comma = word.find(',');
        if (comma == std::string_view::npos) throw BadRequest("expected @X,Y, found " + unit.text);
        unit.by = UnitRef::By::tile;
        unit.tile.x = wholeNumberIn(word.substr(0, comma), 0, highestCoordinate);
        // A second comma ends up in this part and is refused as not being a whole number.
        unit.tile.y = wholeNumberIn(word.substr(comma + 1), 0, highestCoordinate);
    } else if (takePrefix(word, "value:")) {
        unit.by = UnitRef::By::storedId;
        unit.key = word;
    } else {
        // takePrefix() also removes `squad:`, so it has to run before the number is read.
        unit.by = takePrefix(word, "squad:") ? UnitRef::By::squad : UnitRef::By::id;
        unit.number = wholeNumberIn(word, 0, std::numeric_limits<int>::max());
    }
}

}  // namespace missions::playtest
