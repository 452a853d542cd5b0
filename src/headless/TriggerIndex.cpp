/*
 * Keeps every registration twice: under its trigger name, by which it is removed, and in its
 * kind's hash table, where events look it up. Both hold the same shared object, so the mark that
 * `remove` sets also reaches whoever else still holds it.
 */
#include "headless/TriggerIndex.h"

#include <algorithm>
#include <utility>

namespace missions::headless {

// Takes each 32-bit half by itself: player 0 with any template, 0x00000000FFFFFFFF, is its own
// shape, while player 1 with template 5 gives 0.
TriggerIndex::Key TriggerIndex::shapeOf(const Key& key) {
    Key shape{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        for (const std::uint64_t field : {word(-1, 0), word(0, -1)}) {
            if ((key[i] & field) == field) shape[i] |= field;
        }
    }
    return shape;
}

void TriggerIndex::OfKind::insert(Entry entry) {
    // Keeps the table at most half full: the first entry makes 4 slots, the third 16. `sizeBits`
    // must grow before entries move, because `slotOf` reads it.
    if (2 * ++entries > slots.size()) {
        sizeBits += 2;
        for (auto& slot : std::exchange(slots, decltype(slots)(std::size_t{1} << sizeBits))) {
            for (Entry& moved : slot) slots[slotOf(moved.key)].push_back(std::move(moved));
        }
    }
    slots[slotOf(entry.key)].push_back(std::move(entry));
}

void TriggerIndex::add(const Trigger& trigger, const Binding& callback) {
    const auto registration =
        std::make_shared<Registration>(Registration{trigger.kind, trigger.filter, &callback, nextSerial++});
    byName[std::string(trigger.triggerName)].push_back(registration);

    OfKind& ofKind = byKind[static_cast<std::size_t>(trigger.kind)];
    const Key key = keyOf(trigger.filter);
    ofKind.insert({key, registration});
    const Key shape = shapeOf(key);
    // The shape comes after the insertion, so a lookup never meets a table without slots.
    // Duplicates would make `forEachMatch` visit the same entries again.
    if (std::ranges::count(ofKind.shapes, shape) == 0) ofKind.shapes.push_back(shape);
}

void TriggerIndex::remove(std::string_view triggerName) {
    const auto named = byName.find(triggerName);
    if (named == byName.end()) return;

    for (const RegistrationPtr& registration : named->second) {
        registration->isRemoved = true;
        OfKind& ofKind = byKind[static_cast<std::size_t>(registration->kind)];
        ofKind.entries -= std::erase_if(ofKind.slots[ofKind.slotOf(keyOf(registration->filter))],
                                        [](const Entry& entry) { return entry.registration->isRemoved; });
    }
    byName.erase(named);
}

}  // namespace missions::headless
