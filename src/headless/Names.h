// The game's codes as the words that scenarios and traces use.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Constants.h"
#include "foundation/Units.h"
#include "host/Types.h"

namespace missions::headless {

class NameTable {
public:
    /// From a list of members written `NAME = number, ...`, which must outlive the table.
    explicit NameTable(std::string_view members);

    std::optional<std::string_view> nameOf(int code) const;
    std::optional<int> codeOf(std::string_view name) const;
    const std::vector<std::string_view>& names() const { return allNames; }

private:
    std::vector<std::string_view> allNames;
    std::vector<int> codes;
};

template <class Code>
concept NamedCode = requires(Code code) {
    membersOf(code);
};

template <NamedCode Code>
const NameTable& namesOf() {
    static const NameTable table(membersOf(Code{}));
    return table;
}

/// The member's name; a code without one, such as "any", as its number.
template <NamedCode Code>
std::string nameOf(Code code) {
    const auto name = namesOf<Code>().nameOf(static_cast<int>(code));
    return name ? std::string(*name) : std::to_string(static_cast<int>(code));
}

/// Also abilities, and sums such as REINFORCEMENT+TUT_L_TRUCK_SUPPLY and TRANSFORM+1.
std::string nameOf(ButtonId button);
std::optional<ButtonId> buttonNamed(std::string_view name);
bool isAbility(ButtonId button);

}  // namespace missions::headless
