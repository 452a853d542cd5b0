/*
 * Gives mission code short verbs over the host and the utils. Cutscenes enter a queue, each with
 * an optional condition that tells whether it still has something to decide. Objective changes
 * first ask mayChangeObjective or go through setMissionStatus, and a batch that takes input away
 * gives it back after one shared hold for its popups. Orders, units and tile triggers go straight
 * to the host.
 */
#include "foundation/MissionScript.h"

#include <algorithm>

#include "foundation/MapScript.h"

namespace missions {

MissionScript::MissionScript(MapScript& map) : MissionScript(map.context, map.utils) {}

// Cutscenes

void MissionScript::play(Callback<> presentation) { playDeciding(presentation, nullptr); }

// Queues first, then runs the queue, so the new entry is already in it. A plain presentation
// passes nullptr, which makes an empty std::function: code that receives it must test it before
// calling.
void MissionScript::playDeciding(Callback<> display, std::function<bool()> hasSomethingToDecide) {
    utils.enqueue({display, std::move(hasSomethingToDecide)});
    utils.cutsceneQueue();
}

void MissionScript::playEnding(Callback<> presentation, std::function<bool()> hasSomethingToDecide) {
    // The third field is what sets an ending apart from other queue entries.
    utils.enqueue({presentation, std::move(hasSomethingToDecide), true});
    utils.cutsceneQueue();
}

void MissionScript::playCounter(Callback<> display, MissionId id, int goal) {
    // Progress is read when the condition is called, not when it is queued. With a goal of 5,
    // progress 5 or 6 gives true while the objective is open, and false once it is accomplished or
    // failed. The lambda keeps `this`, so this object must outlive the queue entry.
    playDeciding(display, [this, id, goal] { return progressOf(id) >= goal && !isClosed(id); });
}

void MissionScript::playCountdown(Callback<> display, MissionId id) {
    // The mirror of playCounter: zero or less counts as reached, so a count that skips past zero
    // still decides.
    playDeciding(display, [this, id] { return progressOf(id) <= 0 && !isClosed(id); });
}

void MissionScript::say(TextKey text, double seconds) { utils.displaySubtitleWithDuration(text, seconds); }

void MissionScript::panTo(Tile tile, double seconds, double zoom) {
    host.moveCameraEx(tile, zoom, seconds, Wait::yes);
}

void MissionScript::startPanTo(Tile tile, double seconds, double zoom) {
    host.moveCameraEx(tile, zoom, seconds, Wait::no);
}

void MissionScript::sayWhilePanning(TextKey text, Tile tile, double seconds, double zoom) {
    // The subtitle gets no duration of its own. The pan waits until it is done, so `seconds` also
    // sets how long the text stays up before hideDialogue.
    host.displaySubtitle(text);
    panTo(tile, seconds, zoom);
    utils.hideDialogue();
}

Tile MissionScript::cameraTile() const {
    return {host.getCurrentCameraPositionX(), host.getCurrentCameraPositionY()};
}

void MissionScript::liftFog(Tile tile, int radius) { host.revealFogOfWar(tile, radius, true); }

void MissionScript::restoreFog(Tile tile, int radius) { host.revealFogOfWar(tile, radius, false); }

void MissionScript::markLandmark(Tile tile) { host.showScaledMarkerAt(tile, 1.5, MarkerFlags{true, true}); }

// Objectives

bool MissionScript::isNotStarted(MissionId id) const { return utils.statusOf(id) == NOT_STARTED; }

bool MissionScript::isInProgress(MissionId id) const { return utils.statusOf(id) == IN_PROGRESS; }

bool MissionScript::isAccomplished(MissionId id) const { return utils.statusOf(id) == ACCOMPLISHED; }

bool MissionScript::isFailed(MissionId id) const { return utils.statusOf(id) == FAILED; }

bool MissionScript::isClosed(MissionId id) const { return isAccomplished(id) || isFailed(id); }

bool MissionScript::areAccomplished(std::initializer_list<MissionId> ids) const {
    // An empty list gives true.
    return std::ranges::all_of(ids, [this](MissionId id) { return isAccomplished(id); });
}

int MissionScript::progressOf(MissionId id) const { return host.getMissionProgress(id); }

bool MissionScript::openMission(MissionId id) {
    // An objective opens only once: a repeated call finds it already started, changes nothing and
    // returns false.
    if (!isNotStarted(id) || !utils.mayChangeObjective(IN_PROGRESS)) return false;
    utils.showStatus(id, IN_PROGRESS);
    return true;
}

bool MissionScript::openMissionWithPause(MissionId id) {
    if (!isNotStarted(id) || !utils.mayChangeObjective(IN_PROGRESS)) {
        // On refusal no popup follows, so input is enabled here; otherwise a caller that had
        // disabled it beforehand would leave the player locked out.
        utils.enablePlayerInteraction();
        return false;
    }
    utils.setMissionStatus(id, IN_PROGRESS);
    return true;
}

void MissionScript::openMissionsWithPause(std::initializer_list<MissionId> ids) {
    utils.disablePlayerInteraction();
    for (const MissionId id : ids) openMission(id);
    // One hold serves all the popups. Objectives that openMission refused are skipped silently,
    // and the hold takes place even if none opened.
    utils.holdForPopup();
    utils.enablePlayerInteraction();
    utils.presentationHasEnded();
}

void MissionScript::accomplishMission(MissionId id) {
    if (!utils.mayChangeObjective(ACCOMPLISHED)) return;
    utils.showStatus(id, ACCOMPLISHED);
}

void MissionScript::accomplishMissionWithPause(MissionId id) { utils.setMissionStatus(id, ACCOMPLISHED); }

void MissionScript::accomplishInPlay(std::initializer_list<MissionId> ids) {
    settleInPlay(ids, ACCOMPLISHED);
}

void MissionScript::holdPopupInPlay() { utils.holdPopupNow(); }

void MissionScript::failInPlay(std::initializer_list<MissionId> ids) { settleInPlay(ids, FAILED); }

void MissionScript::settleInPlay(std::initializer_list<MissionId> ids, MissionStatus status) {
    // One check covers the whole list: either every objective gets the status or none does.
    if (!utils.mayChangeObjective(status)) return;
    // Once an ending has begun, it holds input itself; so does a cutscene on screen, and the popups come
    // after it.
    const bool holdsInput = utils.ending() == Utils::Ending::none && !utils.isInACutscene();
    if (holdsInput) utils.disablePlayerInteraction();
    for (const MissionId id : ids) utils.showStatus(id, status);
    if (!holdsInput) return;
    utils.holdForPopup();
    // Input returns through a callback instead of at once, so that it stays off while anything is
    // still being presented. The callback is registered before the end of this presentation is
    // announced.
    utils.whenNothingIsPresented([this] { utils.enablePlayerInteraction(); });
    utils.presentationHasEnded();
}

void MissionScript::failMission(MissionId id) {
    if (!utils.mayChangeObjective(FAILED)) return;
    utils.showStatus(id, FAILED);
}

void MissionScript::setProgress(MissionId id, int progress) {
    if (utils.mayChangeObjective()) host.setMissionProgress(id, progress);
}

void MissionScript::failMissionWithPause(MissionId id) { utils.setMissionStatus(id, FAILED); }

// Orders

OrderId MissionScript::order(SquadId squad, AiOrder kind, OrderTarget target, int radius, OrderFlags flags) {
    // The order must exist before its flags can be set, because the host finds it by the id
    // returned here.
    const OrderId id = host.addOrder(squad, target, radius, kind);
    for (const AiOrderFlag flag : flags) host.enableOrderFlag(id, flag);
    return id;
}

void MissionScript::giveOrders(std::span<const OrderRow> rows) {
    for (const OrderRow& row : rows) order(row.squad, row.kind, row.target, row.radius, row.flags);
}

// Units

UnitId MissionScript::spawn(PlayerId player, Units kind, Tile tile, SquadId squad) {
    return host.spawnUnit(player, kind, tile, squad).getId();
}

void MissionScript::spawnAll(std::span<const SquadSpawnRow> rows) {
    // These rows carry their own squad but no player: they always spawn for AI_ID. The overload
    // below takes one player and squad for all its rows.
    for (const SquadSpawnRow& row : rows) host.spawnUnit(AI_ID, row.kind, row.tile, row.squad);
}

void MissionScript::spawnAll(PlayerId player, SquadId squad, std::span<const ShortSpawnRow> rows) {
    for (const ShortSpawnRow& row : rows) utils.spawnUnitFromShortTable(player, squad, row);
}

void MissionScript::spawnAllAboard(Units transporter, PlayerId player, SquadId squad,
                                   std::span<const ShortSpawnRow> rows) {
    for (const ShortSpawnRow& row : rows) {
        // The transporter is requested anew for each row, so three rows make three such requests.
        host.spawnUnitWithTransporter(player, transporter, row.kind, row.tile, squad);
    }
}

void MissionScript::fortifyAll(std::span<const UnitId> units) {
    for (const UnitId id : units) host.fortifyUnit(id, true);
}

void MissionScript::keepAloft(Unit plane) {
    constexpr int noLimit = -1;
    plane.setMaxPlaneTurns(noLimit);
    plane.setPlaneTurns(noLimit);
}

void MissionScript::keepBalloonsAloft(std::span<const UnitId> balloons) {
    for (const UnitId id : balloons) {
        // A balloon that no longer exists is skipped, so a fixed list of ids can be passed again
        // late in the game.
        if (const auto balloon = host.getUnitById(id)) {
            keepAloft(*balloon);
            balloon->setIsAttackable(false);
        }
    }
}

void MissionScript::freeze(std::span<const UnitId> units) {
    for (const UnitId id : units) {
        // Sets the points to zero once, at the time of the call; nothing here repeats it.
        if (const auto unit = host.getUnitById(id)) unit->setActionPoints(0);
    }
}

void MissionScript::lockMovement(UnitId id) {
    // The unit is looked up only to make sure that it exists, since the component is disabled by
    // id.
    if (host.getUnitById(id)) host.disableComponent(id, ComponentType::MOVEMENT, 0);
}

bool MissionScript::isOwnedBy(UnitId id, PlayerId player) const {
    const auto unit = host.getUnitById(id);
    // A unit that is gone belongs to nobody, so false does not prove that another player holds it.
    return unit && unit->getPlayerId() == player;
}

// The rest

void MissionScript::watchTiles(std::span<const Tile> tiles, UnitFilter filter, StopUnit stop,
                               EnterTileCallback callback, TriggerName name) {
    for (const Tile tile : tiles) host.addOnEnterTileTrigger(tile, filter, stop, callback, name);
}

void MissionScript::watchTiles(TileArea area, UnitFilter filter, StopUnit stop, EnterTileCallback callback,
                               TriggerName name) {
    // Both corners are included: from (2, 3) to (4, 5) sets nine triggers, all with the same name
    // and callback. `from` must not exceed `to` on either axis, or no trigger is set.
    for (int y = area.from.y; y <= area.to.y; ++y) {
        for (int x = area.from.x; x <= area.to.x; ++x) {
            host.addOnEnterTileTrigger({x, y}, filter, stop, callback, name);
        }
    }
}

void MissionScript::blockAbilities(std::initializer_list<GlobalAbility> abilities) {
    for (const GlobalAbility ability : abilities) host.blockGlobalAbilityButton(ability);
}

TurnFilter MissionScript::turnIn(int rounds, PlayerId player) const {
    // The round is fixed at the time of the call: in round 4, turnIn(2, player) names round 6, and
    // 0 names the current round.
    return {.player = player, .round = host.getCurrentRound() + rounds};
}

}  // namespace missions
