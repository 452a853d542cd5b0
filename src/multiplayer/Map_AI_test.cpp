// A map for watching the computer at work: one squad gets one order, and the game never ends.
#include "foundation/MapScript.h"

namespace missions {
namespace {

constexpr SquadId watchedSquad{1};

class Map_AI_test final : public MapScript {
public:
    using MapScript::MapScript;

private:
    void startGame() override { order(watchedSquad, AiOrder::MOVE, {12, 19}, 1); }
};

}  // namespace

DEFINE_MAP(Map_AI_test)

}  // namespace missions
