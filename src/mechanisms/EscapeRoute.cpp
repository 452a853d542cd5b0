/*
 * Walks the gun's row in the direction of flight and, at each unit in the way, brings the gun up
 * to two columns short of it before removing it.
 */
#include "mechanisms/EscapeRoute.h"

namespace missions {

void EscapeRoute::clearTrack(UnitId gun, Tile start, int escapeX, Direction direction) {
    const int lookAhead = 2 * direction;
    // The factor `direction` lets one test serve both ways: westward from 20 to 10, x starts at
    // 18, where (10 - 18) * -1 = 8 goes on, and ends at 9, which gives -1.
    for (int x = start.x + lookAhead; (escapeX - x) * direction >= 0; x += direction) {
        const auto blocker = host.getUnitAt({x, start.y});
        if (!blocker) continue;
        if (const Tile halt{x - lookAhead, start.y}; halt != start) {
            startPanTo(halt, 1);
            host.moveUnitEx(gun, halt);
        }
        host.removeUnitEx(blocker->getId(), true);
    }
}

}  // namespace missions
