/*
 * Folds the whole game state into one 64-bit number. visitGameState walks the state and hands each
 * field to FingerprintVisitor, which sends it by type into Fingerprint, an FNV-1a hash. Lists add
 * each object's position, animation and room, plus the state, AI and motion fields for actors.
 * Rooms add their trigger tables, and sounds add nothing. The hash depends on order, so the same
 * values visited in another order give a different checksum.
 */
#include "replay/replay_checksum.h"

#include <array>
#include <bit>
#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "actors/actor.h"
#include "app/game_state.h"
#include "app/program.h"
#include "effects/messenger.h"
#include "input/input.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {

// FNV-1a, 64 bits: floats go in by their bits, so the smallest drift shows.
class Fingerprint {
public:
    // For each byte, XOR it into the hash and then multiply by the FNV prime, which wraps modulo
    // 2^64.
    void add(const void* data, std::size_t size) {
        auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ULL;
    }
    // Every integer is widened to eight bytes in the machine's byte order, so an int32 and an
    // int64 that hold the same number hash alike.
    void add(int64_t value) { add(&value, sizeof value); }
    // The float's bit pattern goes in, zero-extended, so 0.0f and -0.0f give different hashes.
    void add(float value) { add(static_cast<int64_t>(std::bit_cast<uint32_t>(value))); }
    // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
    void add(const std::string& text) {
        add(static_cast<int64_t>(text.size()));
        add(text.data(), text.size());
    }
    template <typename Array>
    void addAll(const Array& values) {
        for (auto value : values) add(value);
    }
    int64_t value() const { return static_cast<int64_t>(hash_); }

private:
    // The FNV-1a 64-bit offset basis.
    uint64_t hash_ = 0xCBF29CE484222325ULL;
};

std::string roomName(const std::shared_ptr<tRoom>& room) { return room ? room->name : std::string(); }

void addObject(Fingerprint& f, const ObjectPtr& entry) {
    auto object = objectAs<tObject>(entry);
    if (!object) {
        // An entry that is not an object still moves the hash, through the marker -1.
        f.add(int64_t{-1});
        return;
    }
    // typeid names depend on the compiler, so checksums only match between builds from the same
    // toolchain.
    f.add(std::string(typeid(*object).name()));
    f.add(object->x);
    f.add(object->y);
    f.add(object->alt);
    f.add(object->frame);
    f.add(int64_t{object->facing});
    f.add(int64_t{object->animTimer});
    f.add(roomName(object->currentRoom));
    // Plain objects stop here; only actors add their state, timers, health, velocities and AI
    // fields.
    auto actor = objectAs<tActor>(object);
    if (!actor) return;
    f.add(int64_t{actor->state});
    f.add(int64_t{actor->stateTimer});
    f.add(actor->health);
    f.add(actor->upVel);
    f.add(actor->xVel);
    f.add(actor->yVel);
    f.add(int64_t{actor->aiState});
    f.add(int64_t{actor->aiTactic});
    f.add(actor->targetX);
    f.add(actor->targetY);
    // Only whether the actor holds a catch goes in, not which actor it holds.
    f.add(int64_t{actor->grabbee != nullptr});
}

void addRoom(Fingerprint& f, const tRoom& room) {
    f.add(room.name);
    f.add(int64_t{room.enemyCounter});
    f.add(room.lastPlayerX);
    f.addAll(room.enemyTrigger);
    for (int32_t kind : room.enemyTriggerBackup) f.add(int64_t{kind});
}

// Adds every field of the game's state to the fingerprint, each by its kind.
class FingerprintVisitor {
public:
    explicit FingerprintVisitor(Fingerprint& f) : f_(f) {}

    // The field's name and its fresh-value argument are ignored; only the current value is hashed.
    template <typename T, typename Fresh>
    void field(const char*, const T& value, const Fresh&) {
        add(value);
    }
    template <typename T>
    void member(const char*, const T& value) {
        add(value);
    }
    template <typename T, typename Make>
    void object(const char*, const std::shared_ptr<T>& holder, Make) {
        // A presence flag goes in before the contents, so a missing object cannot hash like one
        // that adds nothing.
        f_.add(int64_t{holder != nullptr});
        if (holder) holder->visitState(*this);
    }
    // Whether a sound still plays follows the sound device's clock, which a replay does not
    // repeat: nothing of it goes in.
    template <typename T, typename Make>
    void resource(const char*, const T&, Make) {}

private:
    void add(std::integral auto value) { f_.add(static_cast<int64_t>(value)); }
    void add(float value) { f_.add(value); }
    template <typename T, std::size_t N>
    void add(const std::array<T, N>& values) {
        for (const T& value : values) add(value);
    }
    // The count goes in before the objects, so the split between lists shows in the hash.
    void add(const TList& list) {
        f_.add(static_cast<int64_t>(list.Count()));
        for (ObjectPtr entry : list) addObject(f_, entry);
    }
    void add(const std::shared_ptr<tRoom>& room) {
        f_.add(int64_t{room != nullptr});
        if (room) addRoom(f_, *room);
    }
    // The robot is in the world list as well, which gives everything else about it.
    void add(const std::shared_ptr<tBattleBot>& bot) {
        f_.add(int64_t{bot != nullptr});
        if (bot) f_.add(roomName(bot->currentRoom));
    }
    void add(const std::shared_ptr<tMessenger>& messenger) {
        f_.add(int64_t{messenger != nullptr});
        if (messenger)
            for (const std::string& message : messenger->messages) f_.add(message);
    }

    Fingerprint& f_;
};

}  // namespace

// Each call starts from a fresh hash, so the result depends only on the state at the time of the
// call.
int64_t worldChecksum() {
    Fingerprint f;
    FingerprintVisitor visitor(f);
    visitGameState(visitor);
    return f.value();
}
