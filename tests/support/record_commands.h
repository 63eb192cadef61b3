#pragma once
// The commands of the stake and statistics windows on a record the test sets
// directly: each command goes to a game object holding the record, and the
// record it leaves is written back.

#include "game/game_object.h"

#include <functional>

namespace tamblor::test {

inline std::function<Steps(const Command&)> commands_on(Record& s) {
    return [&s](const Command& c) {
        GameObject game;
        game.load_record(s);
        Steps out = game.handle(c);
        s = game.record();
        return out;
    };
}

} // namespace tamblor::test
