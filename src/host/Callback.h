// The game knows a script's functions by name. These types carry a name that the compiler has checked.
#pragma once

#include <string_view>

namespace missions {

/// A list of parameter types.
template <class... Types>
struct Parameters {};

/// Whether a function that takes `Taken` can be given `Offered`: it takes as many leading ones as it needs.
template <class Taken, class Offered>
inline constexpr bool leadingParameters = false;

template <class... Offered>
inline constexpr bool leadingParameters<Parameters<>, Parameters<Offered...>> = true;

template <class First, class... Taken, class... Offered>
inline constexpr bool leadingParameters<Parameters<First, Taken...>, Parameters<First, Offered...>> =
    leadingParameters<Parameters<Taken...>, Parameters<Offered...>>;

/// What `BY_NAME` makes of a function.
template <class Function>
concept NamedFunction = requires {
    typename Function::Takes;
    Function::name();
};

/// The name of a function that fits an event with these parameters.
template <class... Offered>
struct Callback {
    template <NamedFunction Function>
    requires leadingParameters<typename Function::Takes, Parameters<Offered...>> Callback(Function)
        : name(Function::name()) {}

    std::string_view name;
};

/// The name of a group of registrations, by which they are removed: as a rule their callback's.
struct TriggerName {
    constexpr TriggerName() = default;
    constexpr explicit TriggerName(std::string_view text) : name(text) {}
    template <NamedFunction Function>
    TriggerName(Function) : name(Function::name()) {}
    template <class... Offered>
    TriggerName(Callback<Offered...> callback) : name(callback.name) {}

    std::string_view name;
};

}  // namespace missions
