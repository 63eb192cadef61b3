/*
 * Turns a throw, a red stone and an outcome into record tokens; each die value, column and row is
 * written as one digit counted from '0', and any outcome other than Won or Lost writes D.
 */
#include "game/game_record.h"

namespace tamblor {

std::string throw_token(const Throw& t) {
    return {'t', static_cast<char>('0' + t.a), static_cast<char>('0' + t.b),
            static_cast<char>('0' + t.c)};
}

std::string stone_token(Cell c) {
    return {'r', static_cast<char>('0' + c.column), static_cast<char>('0' + c.row)};
}

std::string outcome_token(Outcome o, const Counts& c) {
    const char letter = o == Outcome::Won ? 'W' : o == Outcome::Lost ? 'L' : 'D';
    return "=" + std::string(1, letter) + ":" + std::to_string(c.red_score) + ":" +
           std::to_string(c.blue_stones);
}

} // namespace tamblor
