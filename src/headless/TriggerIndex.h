#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/MapModule.h"
#include "host/Triggers.h"

namespace missions::headless {

/// A callback's name, and what it means in the module that is loaded now.
struct Binding {
    std::string name;
    CallbackFunction function;
};

struct Registration {
    TriggerKind kind;
    TriggerFilter filter;
    const Binding* callback;
    /// Registrations fire in the order in which they were made.
    std::uint64_t serial;
    bool isRemoved = false;
};

/// Shared with the tasks that are about to fire it.
using RegistrationPtr = std::shared_ptr<Registration>;

/// The registrations, kept so that those that cannot match an event add nothing to its cost.
///
/// A filter's shape is the set of its fields that are not "any". An event is looked up once for each shape
/// in use with its kind, with the other fields blanked out.
class TriggerIndex {
public:
    void add(const Trigger& trigger, const Binding& callback);
    void remove(std::string_view triggerName);

    /// Calls `visit` for the registrations that match an event with these particulars, in no order and
    /// perhaps more than once.
    template <class Visitor>
    void forEachMatch(TriggerKind kind, const TriggerFilter& event, Visitor visit) const {
        const OfKind& ofKind = byKind[static_cast<std::size_t>(kind)];
        const Key particulars = keyOf(event);
        for (const Key& shape : ofKind.shapes) {
            const Key key = blankedOut(particulars, shape);
            for (const Entry& entry : ofKind.slots[ofKind.slotOf(key)]) {
                if (same(entry.key, key)) visit(entry.registration);
            }
        }
    }

    /// Every registration, by its trigger name.
    const auto& all() const { return byName; }

private:
    /// A filter's fields, two to a word; "any", being -1, is all ones.
    using Key = std::array<std::uint64_t, 3>;

    struct Entry {
        Key key;
        RegistrationPtr registration;
    };

    /// A hash table whose size is a power of two: std::unordered_map's division is a tenth of an event.
    struct OfKind {
        std::size_t slotOf(const Key& key) const {
            const std::uint64_t mixed =
                key[0] * 0x9e3779b97f4a7c15U + key[1] * 0xc2b2ae3d27d4eb4fU + key[2] * 0xd6e8feb86659fd93U;
            return mixed >> (64U - sizeBits);
        }
        void insert(Entry entry);

        /// All ones in the fields that are "any", zeros in the others.
        std::vector<Key> shapes;
        std::vector<std::vector<Entry>> slots;
        unsigned sizeBits = 0;
        std::size_t entries = 0;
    };

    static bool same(const Key& a, const Key& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

    static std::uint64_t word(int high, int low) {
        return std::uint64_t{static_cast<std::uint32_t>(high)} << 32U | static_cast<std::uint32_t>(low);
    }

    /// Fields that no kind has together share a place: all but one of them are all ones.
    static Key keyOf(const TriggerFilter& filter) {
        const int code = filter.squad.value & filter.button.value & static_cast<int>(filter.ability) &
                         static_cast<int>(filter.padButton);
        return {word(filter.player, static_cast<int>(filter.templateId)), word(code, filter.unitId.value),
                word(filter.tile.x & filter.turn, filter.tile.y & filter.round)};
    }

    static Key blankedOut(const Key& key, const Key& shape) {
        return {key[0] | shape[0], key[1] | shape[1], key[2] | shape[2]};
    }

    static Key shapeOf(const Key& key);

    std::array<OfKind, triggerKindCount> byKind;
    std::map<std::string, std::vector<RegistrationPtr>, std::less<>> byName;
    std::uint64_t nextSerial = 0;
};

}  // namespace missions::headless
