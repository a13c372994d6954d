#include "app/fresh_game.h"

#include <memory>
#include <type_traits>

#include "app/game_state.h"
#include "platform/platform.h"

namespace {

// Puts every field of the game's state back where a fresh game starts it.
class FreshGame {
public:
    template <typename T>
    void field(const char*, T& value, std::type_identity_t<T> fresh) {
        value = fresh;
    }
    template <typename T, typename Make>
    void object(const char*, std::shared_ptr<T>& holder, Make make) {
        holder = make();  // its members start as a new object's do
    }
    template <typename T, typename Make>
    void resource(const char*, T& holder, Make make) {
        holder = make();
    }
};

}  // namespace

void resetGameState() {
    FreshGame fresh;
    visitGameState(fresh);
    // The drawing state lives in the platform: the ending's robots line leaves it yellow.
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetDrawScale(1, 1);
    SetBlend(Blend::ALPHA);
}
