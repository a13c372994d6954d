// The game's state, one field at a time: the world checksum sees every field move, and a fresh
// game puts every field back. The fields come from the game's own list, so a field added to a
// holder is tested here without a word changed.

#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "actors/object.h"
#include "app/fresh_game.h"
#include "app/game_state.h"
#include "app/program.h"
#include "replay/replay_checksum.h"
#include "effects/messenger.h"
#include "input/input.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

// Moves a field off the value it holds.
template <std::integral T>
void moveAway(T& value) {
    value = static_cast<T>(value + 1);
}
void moveAway(float& value) { value += 1.5f; }
template <typename T, std::size_t N>
void moveAway(std::array<T, N>& values) {
    moveAway(values.back());
}
void moveAway(TList& list) { list.AddLast(std::make_shared<tObject>()); }
template <typename T>
void moveAway(std::shared_ptr<T>& holder) {
    holder = holder ? nullptr : std::make_shared<T>();
}

// How a field reads, exactly enough that any move shows.
template <std::integral T>
std::string shown(const T& value) {
    return std::to_string(value);
}
std::string shown(float value) {
    std::ostringstream text;
    text << std::hexfloat << value;
    return text.str();
}
template <typename T, std::size_t N>
std::string shown(const std::array<T, N>& values) {
    std::string text;
    for (const T& value : values) text += shown(value) + " ";
    return text;
}
std::string shown(const TList& list) { return std::to_string(list.Count()) + " objects"; }
template <typename T>
std::string shown(const std::shared_ptr<T>& holder) {
    return holder ? "an object" : "none";
}

struct Probe {
    std::string name;           // "tShake::decay", "program.flipTimer"
    bool fingerprinted = true;  // false for what the platform owns
    std::function<void()> moveAway;
    std::function<std::string()> show;
};

// Walks the game's state as the fresh game and the checksum do, and keeps a probe for each field.
class ProbeCollector {
public:
    std::vector<Probe> probes;

    template <typename T, typename Fresh>
    void field(const char* name, T& value, const Fresh&) {
        add(name, value);
    }
    template <typename T>
    void member(const char* name, T& value) {
        add(owner_ + name, value);
    }
    template <typename T, typename Make>
    void object(const char* name, std::shared_ptr<T>& holder, Make) {
        add(name, holder);
        if (!holder) return;
        owner_ = std::string(name) + ".";
        holder->visitState(*this);
        owner_.clear();
    }
    template <typename T, typename Make>
    void resource(const char* name, T& holder, Make) {
        probes.push_back({name, false, [&holder] { holder = nullptr; }, [&holder] { return shown(holder); }});
    }

private:
    template <typename T>
    void add(std::string name, T& value) {
        probes.push_back({std::move(name), true, [&value] { moveAway(value); }, [&value] { return shown(value); }});
    }

    std::string owner_;
};

std::vector<Probe> probeTheGame() {
    ProbeCollector collector;
    visitGameState(collector);
    return collector.probes;
}

std::map<std::string, std::string> readTheGame() {
    std::map<std::string, std::string> fields;
    for (const Probe& probe : probeTheGame()) fields[probe.name] = probe.show();
    return fields;
}

// The fields whose reading differs, one line each; empty when none does.
std::string differences(const std::map<std::string, std::string>& expected,
                        const std::map<std::string, std::string>& actual) {
    std::string lines;
    for (const auto& [name, value] : expected) {
        const auto found = actual.find(name);
        const std::string now = found == actual.end() ? "(missing)" : found->second;
        if (now != value) lines += name + ": " + now + " instead of " + value + "\n";
    }
    return lines;
}

class GameState : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        fieldCount_ = probeTheGame().size();
        ASSERT_EQ(readTheGame().size(), fieldCount_) << "two fields under one name";
    }

    // A fresh game with the field at `index` moved away: its probe, and the checksum from before.
    Probe freshGameWithOneFieldMoved(std::size_t index, int64_t& checksumBefore) {
        resetGameState();
        std::vector<Probe> probes = probeTheGame();
        EXPECT_EQ(probes.size(), fieldCount_);
        Probe& probe = probes.at(index);
        checksumBefore = worldChecksum();
        const std::string before = probe.show();
        probe.moveAway();
        EXPECT_NE(probe.show(), before) << "the field did not move";
        return probe;
    }

    GameFixture game_;
    std::size_t fieldCount_ = 0;
};

TEST_F(GameState, EveryFieldMovedAloneChangesTheWorldChecksum) {
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        int64_t before = 0;
        const Probe probe = freshGameWithOneFieldMoved(i, before);
        SCOPED_TRACE(probe.name);
        if (probe.fingerprinted) EXPECT_NE(worldChecksum(), before);
        else EXPECT_EQ(worldChecksum(), before);
    }
}

TEST_F(GameState, AFreshGamePutsBackEveryFieldMovedAway) {
    const std::map<std::string, std::string> fresh = readTheGame();
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        int64_t checksum = 0;
        const Probe probe = freshGameWithOneFieldMoved(i, checksum);
        SCOPED_TRACE(probe.name);
        resetGameState();
        EXPECT_EQ(differences(fresh, readTheGame()), "");
        EXPECT_EQ(worldChecksum(), checksum);
    }
}

}  // namespace
