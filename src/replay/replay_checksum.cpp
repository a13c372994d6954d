#include "replay/replay_checksum.h"

#include <bit>
#include <string>
#include <typeinfo>

#include "actors/actor.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "effects/messenger.h"
#include "effects/shake.h"
#include "input/input.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {

// FNV-1a, 64 bits: floats go in by their bits, so the smallest drift shows.
class Fingerprint {
public:
    void add(const void* data, std::size_t size) {
        auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ULL;
    }
    void add(int64_t value) { add(&value, sizeof value); }
    void add(float value) { add(static_cast<int64_t>(std::bit_cast<uint32_t>(value))); }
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
    uint64_t hash_ = 0xCBF29CE484222325ULL;
};

std::string roomName(const std::shared_ptr<tRoom>& room) { return room ? room->name : std::string(); }

void addObject(Fingerprint& f, const ObjectPtr& entry) {
    auto object = objectAs<tObject>(entry);
    if (!object) {
        f.add(int64_t{-1});
        return;
    }
    f.add(std::string(typeid(*object).name()));
    f.add(object->x);
    f.add(object->y);
    f.add(object->alt);
    f.add(object->frame);
    f.add(int64_t{object->facing});
    f.add(int64_t{object->animTimer});
    f.add(roomName(object->currentRoom));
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
    f.add(int64_t{actor->grabbee != nullptr});
}

void addRoom(Fingerprint& f, const tRoom& room) {
    f.add(room.name);
    f.add(int64_t{room.enemyCounter});
    f.add(room.lastPlayerX);
    f.addAll(room.enemyTrigger);
    for (int32_t kind : room.enemyTriggerBackup) f.add(int64_t{kind});
}

}  // namespace

int64_t worldChecksum() {
    Fingerprint f;
    f.add(int64_t{gameCompleted});
    f.add(int64_t{robotsUsed});
    f.add(Delta::deltaTime);
    f.add(tShake::offsetX);
    f.add(tShake::offsetY);
    if (input) {
        for (int32_t key : input->buffer) f.add(int64_t{key});
        f.add(input->inputTimer);
    }
    if (!program) return f.value();
    f.add(int64_t{program->state});
    f.add(program->time);
    f.add(int64_t{program->flipTimer});
    if (program->room) addRoom(f, *program->room);
    f.add(roomName(program->bot ? program->bot->currentRoom : nullptr));
    f.add(static_cast<int64_t>(program->list.Count()));
    for (ObjectPtr entry : program->list) addObject(f, entry);
    f.add(static_cast<int64_t>(program->listUi.Count()));
    for (ObjectPtr entry : program->listUi) addObject(f, entry);
    if (program->messages)
        for (const std::string& message : program->messages->messages) f.add(message);
    return f.value();
}
