/*
 * Replays a game record from a new Position, one frame per action, keeping the position before and
 * after each action and what it captured. The first action the rules refuse ends the replay and
 * becomes the review's error, with the action's token and the refusal's text. Also lists the cells
 * a throw names.
 */
#include "review/review_game.h"

namespace tamblor {

namespace {
// Visitor for a RecordMove: a Throw goes to throw_dice and a Cell to place. Either way the
// captured mask is written into the frame and the refusal is returned.
struct PlayOne {
    Position& position;
    ReviewFrame& frame;
    Refusal operator()(const Throw& t) const {
        const ThrowResult r = position.throw_dice(t);
        frame.captured = r.captured;
        return r.refusal;
    }
    Refusal operator()(Cell c) const {
        const PlaceResult r = position.place(c);
        frame.captured = r.captured;
        return r.refusal;
    }
};

std::string token_of(const RecordMove& move) {
    if (const auto* t = std::get_if<Throw>(&move))
        return throw_token(*t);
    return stone_token(std::get<Cell>(move));
}
} // namespace

ReviewGame play_for_review(const GameRecord& game) {
    ReviewGame review;
    Position position;
    for (const RecordMove& move : game.moves) {
        // Both before and after start as the current position; after is set again only once the
        // action is accepted, so a refused action adds no frame.
        ReviewFrame frame{move, position, position, 0};
        const Refusal refusal = std::visit(PlayOne{position, frame}, move);
        if (refusal != Refusal::None) {
            review.error = RecordError{token_of(move), refusal_text(refusal)};
            break;
        }
        frame.after = position;
        review.frames.push_back(frame);
    }
    return review;
}

std::vector<Cell> named_cells(const Throw& t) {
    const int a = t.a, b = t.b, c = t.c;
    const std::array<Cell, 6> pairs{Cell(a, b), Cell(a, c), Cell(b, a),
                                    Cell(b, c), Cell(c, a), Cell(c, b)};
    std::vector<Cell> cells;
    for (const Cell& cell : pairs)
        if (cell.is_ok())
            cells.push_back(cell);
    return cells;
}

} // namespace tamblor
