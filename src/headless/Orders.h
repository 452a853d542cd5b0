#pragma once

#include <map>
#include <vector>

#include "host/MapModule.h"

namespace missions::headless {

/// Each squad's list of orders. Nobody carries them out: they stay until they are finished or removed.
class Orders {
public:
    OrderId add(SquadId squad, AiOrder kind);
    void remove(SquadId squad, OrderId order);
    void clear(SquadId squad);
    int count(SquadId squad) const;

    /// The squad's current order reports these errors at its next planning, and only then.
    void fail(SquadId squad, std::vector<OrderErrorCodes> errors);
    void beginPlanning(SquadId squad);
    void endPlanning(SquadId squad);
    /// The parameters of an AI-calculation callback.
    std::vector<Argument> reportOn(SquadId squad) const;

private:
    void setErrors(SquadId squad, std::vector<OrderErrorCodes> errors);

    std::map<SquadId, std::vector<OrderErrorCodes>> dueErrors;
    std::map<SquadId, std::vector<OrderMessageData>> bySquad;
    OrderId next{1};
};

}  // namespace missions::headless
