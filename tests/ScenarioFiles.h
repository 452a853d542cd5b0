#pragma once

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace missions::tests {

inline std::filesystem::path folderOf(std::string_view map) {
    return std::filesystem::path(SCENARIO_DIR) / map;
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
