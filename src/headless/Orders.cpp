/*
 * Stores orders per squad and puts scripted errors on the first one for the length of a planning:
 * fail stores them, beginPlanning moves them to the order, reportOn copies them out and
 * endPlanning wipes them.
 */
#include "headless/Orders.h"

#include <utility>

namespace missions::headless {

OrderId Orders::add(SquadId squad, AiOrder kind) {
    bySquad[squad].emplace_back(next, kind);
    return std::exchange(next, next + 1);
}

void Orders::remove(SquadId squad, OrderId order) {
    std::erase_if(bySquad[squad], [order](const OrderMessageData& one) { return one.getOrderId() == order; });
}

void Orders::clear(SquadId squad) { bySquad.erase(squad); }

int Orders::count(SquadId squad) const {
    const auto orders = bySquad.find(squad);
    return orders == bySquad.end() ? 0 : static_cast<int>(orders->second.size());
}

void Orders::fail(SquadId squad, std::vector<OrderErrorCodes> errors) {
    dueErrors[squad] = std::move(errors);
}

// The exchange uses the errors up, so they are reported once; they are lost if the squad has no
// orders then.
void Orders::beginPlanning(SquadId squad) { setErrors(squad, std::exchange(dueErrors[squad], {})); }

void Orders::endPlanning(SquadId squad) { setErrors(squad, {}); }

void Orders::setErrors(SquadId squad, std::vector<OrderErrorCodes> errors) {
    // Guards front(), which needs a list that is not empty.
    if (count(squad) == 0) return;
    OrderMessageData& current = bySquad[squad].front();
    current = {current.getOrderId(), current.getOrderType(), HostArray(std::move(errors))};
}

std::vector<Argument> Orders::reportOn(SquadId squad) const {
    if (count(squad) == 0) return {squad, CurrentOrder{}, SquadOrders{}};
    const auto& orders = bySquad.at(squad);
    return {squad, CurrentOrder{orders.front()}, SquadOrders{orders}};
}

}  // namespace missions::headless
