// How a C++ member function becomes a callback that the game can call by name.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/MapModule.h"
#include "host/ScriptManager.h"

/// A member function of this class, for `addOn...Trigger`, `removeTrigger`, `runForPlayer` and `play`.
/// Writing it anywhere is enough for every fresh module of the class to find the function by its name.
/// A name means one function: override a base class's callback, never hide it.
#define BY_NAME(function) (::missions::Named<&std::remove_cvref_t<decltype(*this)>::function, #function>{})

namespace missions {

class Script;
class SavedState;

/// What the scripts of one module share.
struct ScriptContext {
    CallbackFunction findCallback(std::string_view name) const;

    ScriptManager& host;
    std::vector<Script*> scripts{};
    std::vector<SavedState*> savedState{};
    /// False in a module that was made for a saved game.
    bool isNewGame = false;
};

inline std::string toText(std::string_view text) { return std::string(text); }
inline std::string toText(int number) { return std::to_string(number); }
inline std::string toText(Units kind) { return toText(static_cast<int>(kind)); }
template <class Kind>
std::string toText(Id<Kind> id) {
    return toText(id.value);
}

/// An object whose member functions can be callbacks: a map, its `Utils`, a mechanism that it holds.
/// A module holds at most one object of each such class, since the names would not tell two apart.
class Script {
public:
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    virtual ~Script() = default;

protected:
    explicit Script(ScriptContext& shared) : context(shared), host(shared.host) {
        context.scripts.push_back(this);
    }

    /// Writes the pieces to the console as one line.
    template <class... Pieces>
    void print(const Pieces&... pieces) const {
        host.print((toText(pieces) + ...));
    }

    ScriptContext& context;
    ScriptManager& host;

    friend class StoredValue;
    friend class SavedState;
};

/// One function that `BY_NAME` has been written for. The entries link themselves into a list while the
/// program loads; it never changes after that.
struct CallbackEntry {
    using Test = bool(Script&);
    using Call = void(Script&, std::span<const Argument>);

    CallbackEntry(std::string_view functionName, Test* test, Call* function) noexcept;

    std::string_view name;
    Test* isMemberOf;
    Call* call;
    const CallbackEntry* next;
};

/// A string literal as a template argument.
template <std::size_t Size>
struct Literal {
    constexpr Literal(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    char text[Size]{};
};

template <auto Function, Literal Name>
class Named;

template <class Owner, class... Taken, void (Owner::*Function)(Taken...), Literal Name>
class Named<Function, Name> {
public:
    using Takes = Parameters<std::remove_cvref_t<Taken>...>;

    static std::string_view name() { return entry.name; }

private:
    static bool isMemberOf(Script& script) { return dynamic_cast<Owner*>(&script) != nullptr; }

    template <std::size_t... Index>
    static void unpack(Owner& owner, [[maybe_unused]] std::span<const Argument> arguments,
                       std::index_sequence<Index...>) {
        (owner.*Function)(std::get<std::remove_cvref_t<Taken>>(arguments[Index])...);
    }

    static void call(Script& script, std::span<const Argument> arguments) {
        if (arguments.size() < sizeof...(Taken)) throw std::bad_variant_access();
        unpack(static_cast<Owner&>(script), arguments, std::index_sequence_for<Taken...>{});
    }

    static inline const CallbackEntry entry{Name.text, &isMemberOf, &call};
};

}  // namespace missions
