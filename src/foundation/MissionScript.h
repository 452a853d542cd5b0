#pragma once

#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>

#include "foundation/Script.h"
#include "foundation/Tables.h"
#include "foundation/Utils.h"

namespace missions {

class MapScript;

/// The everyday words that missions are written in. Maps have them, and so has a mechanism that several
/// maps share: it derives from this class and is a member of each of those maps.
class MissionScript : public Script {
protected:
    explicit MissionScript(MapScript& map);
    MissionScript(ScriptContext& shared, Utils& library) : Script(shared), utils(library) {}

    // Cutscenes

    static constexpr double usualZoom = 0.7;

    /// Queues a presentation, and plays the queue. Call it in the human's turn.
    void play(Callback<> presentation);
    /// `play` for a display that also decides something. The queue drops repeats, and the one dropped may be
    /// the one that would have closed an objective; this one is kept if the test holds when its turn comes.
    void playDeciding(Callback<> display, std::function<bool()> hasSomethingToDecide);
    /// Queues a presentation of the ending itself, which still plays once the ending has begun.
    void playEnding(Callback<> presentation, std::function<bool()> hasSomethingToDecide = nullptr);
    /// The same for a counter that closes its objective when the progress reaches the goal.
    void playCounter(Callback<> display, MissionId id, int goal);
    /// And for one that closes it when the progress is down to 0.
    void playCountdown(Callback<> display, MissionId id);
    /// Shows the text for that long, and pauses for a second after it.
    void say(TextKey text, double seconds);
    /// Returns when the camera has arrived.
    void panTo(Tile tile, double seconds, double zoom = usualZoom);
    /// Returns at once, while the camera is on its way.
    void startPanTo(Tile tile, double seconds, double zoom = usualZoom);
    /// Shows the text for as long as the pan takes, and pauses for a second after it.
    void sayWhilePanning(TextKey text, Tile tile, double seconds, double zoom = usualZoom);
    Tile cameraTile() const;
    void liftFog(Tile tile, int radius);
    void restoreFog(Tile tile, int radius);
    /// The wide marker that points out a building or a bridge.
    void markLandmark(Tile tile);

    // Objectives. The forms "with pause" block input while the popup of what they change holds, and return
    // with it released, unless an ending has begun: that holds input to the end of the game.

    bool isNotStarted(MissionId id) const;
    bool isInProgress(MissionId id) const;
    bool isAccomplished(MissionId id) const;
    bool isFailed(MissionId id) const;
    /// Accomplished or failed.
    bool isClosed(MissionId id) const;
    bool areAccomplished(std::initializer_list<MissionId> ids) const;
    int progressOf(MissionId id) const;

    /// Opens only what has not been opened yet: an objective that the player finished early stays closed.
    /// Returns whether it did.
    bool openMission(MissionId id);
    bool openMissionWithPause(MissionId id);
    /// Several with one pause, which comes even if none of them was left to open.
    void openMissionsWithPause(std::initializer_list<MissionId> ids);
    void accomplishMission(MissionId id);
    void accomplishMissionWithPause(MissionId id);
    /// For an objective that an event closes: input is held for its popup, and given back only once nothing
    /// else is on screen, for something may have begun meanwhile.
    void accomplishInPlay(std::initializer_list<MissionId> ids);
    /// That hold alone, for objectives that an event has just changed.
    void holdPopupInPlay();
    void failMission(MissionId id);
    /// `accomplishInPlay` for an objective that an event fails.
    void failInPlay(std::initializer_list<MissionId> ids);
    /// Either of the two.
    void settleInPlay(std::initializer_list<MissionId> ids, MissionStatus status);
    /// Once the ending has begun, the objectives stand as they are.
    void setProgress(MissionId id, int progress);
    void failMissionWithPause(MissionId id);

    // Orders

    OrderId order(SquadId squad, AiOrder kind, OrderTarget target, int radius, OrderFlags flags = {});
    void giveOrders(std::span<const OrderRow> rows);

    // Units. Those that take an id do nothing if its unit is gone.

    UnitId spawn(PlayerId player, Units kind, Tile tile, SquadId squad = noSquad);
    /// For the computer.
    void spawnAll(std::span<const SquadSpawnRow> rows);
    void spawnAll(PlayerId player, SquadId squad, std::span<const ShortSpawnRow> rows);
    /// Each unit aboard a transporter of its own.
    void spawnAllAboard(Units transporter, PlayerId player, SquadId squad,
                        std::span<const ShortSpawnRow> rows);
    void fortifyAll(std::span<const UnitId> units);
    /// The plane or balloon never has to land.
    static void keepAloft(Unit plane);
    /// The human's observation balloons never have to land, and cannot be shot down.
    void keepBalloonsAloft(std::span<const UnitId> balloons);
    /// Called at each of their turn starts, this keeps the units where they stand.
    void freeze(std::span<const UnitId> units);
    /// The unit never moves again.
    void lockMovement(UnitId id);
    bool isOwnedBy(UnitId id, PlayerId player) const;

    // The rest

    /// An enter-tile trigger on each of the tiles; on those of a rectangle, row by row.
    void watchTiles(std::span<const Tile> tiles, UnitFilter filter, StopUnit stop, EnterTileCallback callback,
                    TriggerName name = {});
    void watchTiles(TileArea area, UnitFilter filter, StopUnit stop, EnterTileCallback callback,
                    TriggerName name = {});
    void blockAbilities(std::initializer_list<GlobalAbility> abilities);
    /// The player's turn in the round that lies that many after the current one.
    TurnFilter turnIn(int rounds, PlayerId player) const;

    /// One row of the table, by a single draw from `firstNumber` upwards.
    template <class Table>
    const auto& drawFrom(const Table& table, int firstNumber = 1) {
        const int drawn = host.random(firstNumber, firstNumber + static_cast<int>(std::size(table)) - 1);
        return *std::next(std::begin(table), drawn - firstNumber);
    }

    Utils& utils;

    template <class Value>
    friend class SavedList;
};

}  // namespace missions
