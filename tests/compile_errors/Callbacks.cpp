// Compiles as it stands. Each switch puts in one mistake that must not compile.
#include "foundation/MapScript.h"

namespace missions {

struct Map : MapScript {
    void startGame() override {
        host.addOnUnitCapturedTrigger({}, BY_NAME(onUnit));
        host.addOnUnitCapturedTrigger({}, BY_NAME(onTwoUnits));
#if defined(MISSPELT_NAME)
        host.addOnUnitCapturedTrigger({}, BY_NAME(onUnti));
#elif defined(WRONG_PARAMETER)
        host.addOnSquadDestroyedTrigger(anySquad, BY_NAME(onUnit));
#elif defined(TOO_MANY_PARAMETERS)
        host.addOnUnitDestroyedTrigger({}, BY_NAME(onTwoUnits));
#elif defined(SQUAD_FOR_UNIT)
        host.camouflageUnit(SquadId{7});
#endif
    }

    void onUnit(Unit) {}
    void onTwoUnits(Unit, Unit) {}
};

}  // namespace missions
