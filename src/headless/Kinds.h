// The little that this host knows about the templates, all of it read from their names.
#pragma once

#include "host/Types.h"

namespace missions::headless {

bool isBridge(Units kind);
bool isBuilding(Units kind);
bool isGroundUnit(Units kind);
/// A transport truck or a transport plane.
bool isTransport(Units kind);

/// What `transformUnit` makes of it.
Units rubberBoatFor(Units kind);
Units machineGunTruckFor(Units kind);

}  // namespace missions::headless
