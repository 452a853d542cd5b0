#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "headless/Orders.h"
#include "headless/Scheduler.h"
#include "headless/Trace.h"
#include "headless/TriggerIndex.h"

namespace missions::headless {

/// Holds the module, and turns events and requests by name into tasks.
class Dispatcher {
public:
    Dispatcher(Time& clock, Trace& log, const Orders& squadOrders);

    /// Throws the module away, if there is one, and looks every known name up in the new one.
    void load(std::unique_ptr<MapModule> fresh);
    const MapModule& module() const { return *loaded; }

    /// Makes `onGameStart` ready.
    void startGame();
    /// What the name means; the reference stays good, also across `load`.
    const Binding& bind(std::string_view name);
    /// Makes a function without parameters ready.
    void request(const Binding& function);

    /// Makes the registrations ready that match any of these descriptions of one event, each once.
    template <class... Arguments>
    void announce(TriggerKind kind, std::span<const TriggerFilter> event, const Arguments&... arguments) {
        for (const RegistrationPtr* match : matchesOf(kind, event)) {
            Call& call = scheduler.start(*(*match)->callback);
            if (call.registration != *match) call.registration = *match;
            call.arguments.resize(sizeof...(arguments));
            [[maybe_unused]] Argument* next = call.arguments.data();
            ((*next++ = arguments), ...);
        }
    }

    /// Announces the event, and runs until nothing is ready.
    template <class... Arguments>
    void fire(TriggerKind kind, const TriggerFilter& event, const Arguments&... arguments) {
        announce(kind, std::array{event}, Arguments(arguments)...);
        scheduler.runReady();
    }

    /// The names that scripts have used and the module has no function for.
    std::vector<std::string> missingFunctions() const;

private:
    const std::vector<const RegistrationPtr*>& matchesOf(TriggerKind kind,
                                                         std::span<const TriggerFilter> event);
    void run(Call& call);

    Trace& trace;
    const Orders& orders;
    std::unique_ptr<MapModule> loaded;
    std::map<std::string, Binding, std::less<>> bindings;
    Binding entry;
    std::vector<const RegistrationPtr*> matches;

public:
    TriggerIndex triggers;
    /// Last, so that waiting callbacks are unwound while their module is still there.
    Scheduler scheduler;
};

}  // namespace missions::headless
