/*
 * Keeps mission objectives by id, and tells those that were created from those only touched by
 * their title, which is empty for the latter.
 */
#pragma once

#include <map>
#include <string>

#include "foundation/Constants.h"

namespace missions::headless {

struct Objective {
    /// Empty for an id that a script has used without creating it.
    std::string title;
    MissionStatus status = MissionStatus::NOT_STARTED;
    int progress = 0;
    int maxProgress = 0;
};

class Objectives {
public:
    // Creating an id again resets its status and progress.
    void create(MissionId id, TextKey title) { byId[id] = {std::string(title.name)}; }
    bool exists(MissionId id) const { return !read(id).title.empty(); }

    Objective& change(MissionId id) { return byId[id]; }
    // Unlike change, reading an unknown id adds no entry.
    const Objective& read(MissionId id) const {
        const auto objective = byId.find(id);
        return objective == byId.end() ? unknown : objective->second;
    }

    const std::map<MissionId, Objective>& all() const { return byId; }

private:
    std::map<MissionId, Objective> byId;
    Objective unknown;
};

}  // namespace missions::headless
