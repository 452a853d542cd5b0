// Whatever bytes a scenario holds, reading and playing it ends well or in a Failure that says where.
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "playtest/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace missions::playtest;
    std::istringstream text(std::string(data, data + size));
    try {
        Session().play(readScenario(text, "fuzz"));
    } catch (const Failure& failure) {
        const std::string_view message = failure.what();
        if (message.find(": ") == std::string_view::npos || message.ends_with(": ")) std::abort();
    }
    return 0;
}
