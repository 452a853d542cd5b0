/*
 * Brings events and requests to the functions of the loaded map. Each function is bound by name
 * once, and the scheduler hands every due call to `run`, which makes the last checks before
 * calling. `matchesOf` finds the registrations that an event concerns.
 */
#include "headless/Dispatcher.h"

#include <algorithm>

namespace missions::headless {

Dispatcher::Dispatcher(Time& clock, Trace& log, const Orders& squadOrders)
    : trace(log),
      orders(squadOrders),
      entry{"onGameStart", [this](std::span<const Argument>) { loaded->onGameStart(); }},
      scheduler(clock, [this](Call& call) { run(call); }) {}

void Dispatcher::load(std::unique_ptr<MapModule> fresh) {
    loaded = std::move(fresh);
    // Bindings are updated in place, so a reference from `bind` now leads to the fresh module's
    // function. A name it lacks is left without one: `missingFunctions` lists it and `run` skips
    // it.
    for (auto& [name, binding] : bindings) binding.function = loaded->findCallback(name);
}

void Dispatcher::startGame() { request(entry); }

const Binding& Dispatcher::bind(std::string_view name) {
    auto known = bindings.find(name);
    if (known == bindings.end()) {
        known = bindings.emplace(name, Binding{std::string(name), loaded->findCallback(name)}).first;
    }
    return known->second;
}

void Dispatcher::request(const Binding& function) {
    Call& call = scheduler.start(function);
    // With no registration, `run` skips the checks that belong to triggers.
    call.registration = nullptr;
    call.arguments.clear();
}

std::vector<std::string> Dispatcher::missingFunctions() const {
    std::vector<std::string> names;
    for (const auto& [name, binding] : bindings) {
        if (!binding.function) names.push_back(name);
    }
    return names;
}

const std::vector<const RegistrationPtr*>& Dispatcher::matchesOf(TriggerKind kind,
                                                                 std::span<const TriggerFilter> event) {
    // The result is one shared buffer, overwritten by the next call.
    matches.clear();
    if (scheduler.isStopped()) return matches;

    for (const TriggerFilter& description : event) {
        triggers.forEachMatch(kind, description,
                              [this](const RegistrationPtr& one) { matches.push_back(&one); });
    }
    if (matches.size() > 1) {
        // A registration can match several descriptions of one event. Sorting by serial puts its
        // copies side by side for `unique` and fixes the order: 4, 2, 4 becomes 2, 4.
        std::ranges::sort(matches, {}, [](const RegistrationPtr* one) { return (*one)->serial; });
        matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
    }
    return matches;
}

void Dispatcher::run(Call& call) {
    if (!call.callback->function) return;
    if (const Registration* registration = call.registration.get()) {
        // A trigger may be removed after its call was scheduled; the call then comes to nothing
        // and leaves no trace.
        if (registration->isRemoved) return;
        // An earlier callback of the same planning may have changed the squad's orders.
        if (registration->kind == TriggerKind::AiCalculation) {
            call.arguments = orders.reportOn(std::get<SquadId>(call.arguments.front()));
        }
    }
    trace.record("callback", std::string_view(call.callback->name));
    call.callback->function(call.arguments);
}

}  // namespace missions::headless
