/*
 * Turns numeric codes into words and back by searching tables that are parsed from lists of
 * members. Buttons need more than a table, as an id may also be an ability or a base button plus
 * an offset; the two button functions share buttonBlocks to write and read such sums. Unknown
 * words come back as an empty optional, while a malformed member list throws when its table is
 * built.
 */
#include "headless/Names.h"

#include <algorithm>
#include <charconv>

namespace missions::headless {
namespace {

/// A run of button ids that begins at a named one.
struct ButtonBlock {
    InteractionButton base;
    // Exclusive bound: a size of 10 allows offsets up to 9.
    int size;
    bool byTemplate;
};

constexpr ButtonBlock buttonBlocks[] = {
    {InteractionButton::SUPPLY, 10, false},
    {InteractionButton::REINFORCEMENT, 1000, true},
    {InteractionButton::BUILDER, 1000, true},
    {InteractionButton::TRANSFORM, 1000, false},
};

std::string_view trimmed(std::string_view text) {
    // For text of nothing but spaces the search gives npos; min turns that into the whole length,
    // and the result is empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
    return text.substr(0, text.find(' '));
}

std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number has to take up the whole text: 12 is read, but 12a and empty text are refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

NameTable::NameTable(std::string_view members) {
    while (!members.empty()) {
        const std::string_view member = members.substr(0, members.find(','));
        const std::size_t equals = member.find('=');
        allNames.push_back(trimmed(member.substr(0, equals)));
        // A member without a number throws here. Without an equals sign npos + 1 wraps to 0, so
        // the whole member is tried as a number.
        codes.push_back(wholeNumber(trimmed(member.substr(equals + 1))).value());
        // The 1 skips the comma, which the last member may lack.
        members.remove_prefix(std::min(members.size(), member.size() + 1));
    }
}

std::optional<std::string_view> NameTable::nameOf(int code) const {
    const auto found = std::ranges::find(codes, code);
    if (found == codes.end()) return std::nullopt;
    return allNames[static_cast<std::size_t>(found - codes.begin())];
}

std::optional<int> NameTable::codeOf(std::string_view name) const {
    const auto found = std::ranges::find(allNames, name);
    if (found == allNames.end()) return std::nullopt;
    return codes[static_cast<std::size_t>(found - allNames.begin())];
}

bool isAbility(ButtonId button) { return namesOf<GlobalAbility>().nameOf(button.value).has_value(); }

std::string nameOf(ButtonId button) {
    if (button == anyButton) return "-1";
    if (isAbility(button)) return nameOf(GlobalAbility{button.value});
    for (const ButtonBlock& block : buttonBlocks) {
        const int offset = button.value - static_cast<int>(block.base);
        // Offset 0 is the base button itself, which gets its plain name below.
        if (offset <= 0 || offset >= block.size) continue;
        return nameOf(block.base) + "+" + (block.byTemplate ? nameOf(Units{offset}) : std::to_string(offset));
    }
    return nameOf(InteractionButton{button.value});
}

std::optional<ButtonId> buttonNamed(std::string_view name) {
    if (const auto ability = namesOf<GlobalAbility>().codeOf(name)) return GlobalAbility{*ability};

    const std::size_t plus = name.find('+');
    const auto code = namesOf<InteractionButton>().codeOf(name.substr(0, plus));
    if (!code) return std::nullopt;
    const InteractionButton base{*code};
    if (plus == std::string_view::npos) return base;

    const auto* block = std::ranges::find(buttonBlocks, base, &ButtonBlock::base);
    if (block == std::end(buttonBlocks)) return std::nullopt;
    const std::string_view rest = name.substr(plus + 1);
    const auto offset = block->byTemplate ? namesOf<Units>().codeOf(rest) : wholeNumber(rest);
    if (!offset || *offset < 0 || *offset >= block->size) return std::nullopt;
    return base + *offset;
}

}  // namespace missions::headless
