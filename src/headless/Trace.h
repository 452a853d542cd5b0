#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/Clock.h"
#include "headless/Names.h"
#include "host/Triggers.h"
#include "host/Types.h"

namespace missions::headless {

struct TraceLine {
    /// "2.00 moveCameraEx 3 4 0.5 3 true"
    std::string withTime() const;

    Time time;
    /// The operation and its arguments.
    std::string text;
};

/// A number as a trace writes it: six significant digits at most, and no trailing zeros.
std::string formatNumber(double number);

/// The record of everything that a script has done.
class Trace {
public:
    explicit Trace(const Time& clock) : now(clock) {}

    template <class... Arguments>
    void record(std::string_view operation, const Arguments&... arguments) {
        if (isOn) write(operation, arguments...);
    }

    void record(const Trigger& trigger);

    const std::vector<TraceLine>& lines() const { return written; }

    bool isOn = true;
    /// Told of each line as soon as it is written, while the board stands as the operation found it.
    std::function<void(const TraceLine&)> watcher;

private:
    /// Out of line and by value, so that a trace that is off costs an operation one test.
    template <class... Arguments>
    [[gnu::noinline]] void write(std::string_view operation, Arguments... arguments) {
        beginLine(operation);
        (append(arguments), ...);
        if (watcher) watcher(written.back());
    }

    template <class First, class Second, class... Rest>
    void append(const First& first, const Second& second, const Rest&... rest) {
        append(first);
        append(second, rest...);
    }

    void beginLine(std::string_view operation);
    void append(std::string_view word);
    void append(int number);
    void append(double number);
    void append(bool flag);
    void append(Wait wait);
    void append(Tile tile);
    void append(TextKey text);
    void append(ButtonId button);
    void append(OrderTarget target);
    void append(std::optional<MarkerFlags> flags);

    template <class Kind>
    void append(Id<Kind> id) {
        append(id.value);
    }

    template <NamedCode Code>
    void append(Code code) {
        append(nameOf(code));
    }

    const Time& now;
    std::vector<TraceLine> written;
};

}  // namespace missions::headless
