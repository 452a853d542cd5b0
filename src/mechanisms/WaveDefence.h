// A defence against random waves from several directions, won when the last attacker has fallen.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/MapScript.h"
#include "foundation/StoredLists.h"

namespace missions {

/// Up to four units that arrive together.
class Wave {
public:
    constexpr Wave(std::initializer_list<ShortSpawnRow> units) {
        for (const ShortSpawnRow& unit : units) rows.at(count++) = unit;
    }
    /// The units take the first of the tiles, one each.
    constexpr Wave(std::span<const Units> kinds, std::span<const Tile> tiles) {
        for (; count < kinds.size(); ++count) rows.at(count) = {kinds[count], tiles[count]};
    }

    constexpr std::span<const ShortSpawnRow> units() const { return {rows.data(), count}; }

private:
    std::array<ShortSpawnRow, 4> rows{};
    std::size_t count = 0;
};

/// What can come from one direction.
using WaveChoice = std::array<Wave, 4>;

struct WaveDefenceSetup {
    struct Line {
        TextKey text;
        double seconds;
    };

    /// Its progress is the number of attackers alive.
    MissionId defeatAttackers;
    TextKey counterText;
    /// What the player is told after the last scheduled wave.
    std::array<Line, 2> almostDone;
    /// What the console shows before the new count when an attacker has fallen.
    std::string_view killLabel{};
};

/// The map keeps the schedule, gives the waves their orders, and says which of the fallen were attackers.
class WaveDefence final : public MissionScript {
public:
    /// The last attacker fallen, once the player has been told that no more come, decides the victory at
    /// once (`decideVictory`, false if a defeat came first), and the victory plays in the human's turn.
    WaveDefence(MapScript& map, const WaveDefenceSetup& defence, std::function<bool()> decideVictory,
                std::function<void()> victory);

    /// Spawns one of the waves at random and counts its units in. Returns them in the order of their rows.
    std::vector<Unit> spawnWave(SquadId squad, const WaveChoice& choice);
    /// An attacker that the map has put on the board and counted in itself.
    void enlist(UnitId attacker) { attackers.add(attacker); }
    /// For the computer's losses, destroyed or captured: counts the unit down if it is an attacker, and
    /// every attacker that was aboard it.
    void countLoss(Unit lost);
    /// After the last scheduled wave. Until the player has been told so, kills are counted in silence and
    /// an empty field is no victory.
    void endSchedule();

    int attackersLeft() const;

private:
    void countKill();
    /// The last attacker has fallen and the player knows that none come: the objective and the victory.
    void winWhenTheFieldIsEmpty();
    void prepareVictory();
    void prepareAlmostDoneCutscene();
    void startAlmostDoneCutscene();
    void prepareAttackerMissionProgress();
    void showAttackerMissionProgress();

    WaveDefenceSetup setup;
    std::function<bool()> decideVictory;
    std::function<void()> startVictoryCutscene;
    Stored<bool> showProgress{*this, "showProgress", false};
    /// The attackers that are still to fall, so that each is counted once, whichever way it goes.
    StoredSet<UnitId> attackers{*this, "attackers"};
};

}  // namespace missions
