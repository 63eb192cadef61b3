#pragma once
// The texts the rules write on the message line and the draw label.

#include <string_view>

namespace tamblor {

enum class Message {
    ThrowDice,  // the dice are to be thrown
    MoveStones, // the player is to place stones
    FirstDraw,  // the first stone of the turn
    SecondDraw, // the second stone of the turn
    Won,
    Lost,
    Drawn,
    // Added to the game's own messages: a hint asked for while the dice
    // are to throw.
    HintThrowFirst,
};

// German when german is true, else English.
std::string_view message_text(Message message, bool german);

} // namespace tamblor
