// The base of every map. Including it gives a map the whole foundation.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/MissionScript.h"
#include "foundation/Stored.h"
#include "foundation/StoredLists.h"
#include "foundation/Text.h"
#include "host/MapModule.h"

/// The last line of a map's file: offers the map to the catalog, which lists it in catalog/Maps.inc.
#define DEFINE_MAP(Map) \
    std::unique_ptr<MapModule> make##Map(ScriptManager& host) { return std::make_unique<Map>(host); }

namespace missions {

/// What a map owns and its other bases refer to; a base itself, so that it is made before them.
class MapFoundation {
    friend class MapScript;

    explicit MapFoundation(ScriptManager& game) : ownContext{game} {}

    ScriptContext ownContext;
    Utils ownUtils{ownContext};
};

class MapScript : private MapFoundation, public MapModule, public MissionScript {
public:
    explicit MapScript(ScriptManager& game) : MapFoundation(game), MissionScript(ownContext, ownUtils) {}

    void onGameStart() final;
    CallbackFunction findCallback(std::string_view name) const final;

protected:
    /// What the map does when a new game starts.
    virtual void startGame() = 0;
    /// Stores every declared member.
    void storeValues();
    /// The game-resume callback: reads every declared member back. An override calls this one too.
    virtual void loadValues();
};

}  // namespace missions
