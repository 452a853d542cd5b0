#pragma once

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace missions::tests {

/// The folder of the map's board and scenarios: in the project, or for an example in what the build has made
/// of its page.
inline std::filesystem::path folderOf(std::string_view map) {
    const std::filesystem::path own = std::filesystem::path(SCENARIO_DIR) / map;
    return std::filesystem::exists(own) ? own : std::filesystem::path(EXAMPLE_SCENARIO_DIR) / map;
}

/// The map's scenarios, in the order of their names.
inline std::vector<std::filesystem::path> scenariosOf(std::string_view map) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(map))) {
        if (entry.path().extension() == ".play") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace missions::tests
