/*
 * Links callback entries into one list, and resolves a name to the first registered script whose
 * class has that function.
 */
#include "foundation/Script.h"

namespace missions {
namespace {

// Initialised at compile time, so it is ready before an entry in any source file links itself in.
constinit const CallbackEntry* firstEntry = nullptr;

}  // namespace

CallbackEntry::CallbackEntry(std::string_view functionName, Test* test, Call* function) noexcept
    : name(functionName), isMemberOf(test), call(function), next(std::exchange(firstEntry, this)) {}

CallbackFunction ScriptContext::findCallback(std::string_view name) const {
    for (Script* script : scripts) {
        for (const CallbackEntry* entry = firstEntry; entry != nullptr; entry = entry->next) {
            if (entry->name != name || !entry->isMemberOf(*script)) continue;
            // The function keeps a bare pointer, so the script must outlive it.
            return [script, call = entry->call](std::span<const Argument> given) { call(*script, given); };
        }
    }
    return {};
}

}  // namespace missions
