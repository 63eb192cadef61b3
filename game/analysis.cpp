#include "game/analysis.h"

#include "game/evaluation.h"
#include "game/player.h"
#include "game/throw_odds.h"
#include "game/value_calibration.h"

#include <algorithm>

namespace tamblor {

namespace {

// The computer players' mean loss per stone, from
//   tamblor-lab play --player P --games 40 --seed 7001 --record P.txt
//   tamblor-lab analyse P.txt --json   (its "all" summary)
// random 1141 stones, greedy 1354, lookahead 1408. The look-ahead loses a
// little because its seed orders equal candidates, and the analysis looks
// with seed 0.
constexpr std::array<ReferenceLoss, 3> References = {{
    {"random", 3.70},
    {"greedy", 0.64},
    {"lookahead", 0.0054},
}};

// Chosen from the losses and lucks of those games (`analyse --json`, its
// "distribution"); docs/coach.md gives the figures.
constexpr ClassThresholds Thresholds{2.0, 5.0, 10.0, 15.0};

// An ended game's exact value.
double exact_percent(double chance) {
    return chance * 100;
}

double outcome_percent(Outcome o) {
    return o == Outcome::Won ? 100 : o == Outcome::Drawn ? 50 : 0;
}

// The value of the position right after a throw by the cheap measure the
// luck uses: the evaluation the look-ahead itself averages over the 216
// throws when it values a turn's end, calibrated.
double after_throw_quick(const Position& q) {
    if (q.over())
        return outcome_percent(q.outcome());
    return calibrated(evaluate(q));
}

// A new game, where no red stone stands yet: the evaluation knows no such
// position, so the first throw is valued in full, each of the 216 once for
// every game, and the new game's value is their mean.
struct Opening {
    std::array<double, Throw_Count> after{};
    std::array<double, Throw_Count> raw{};
    double value = 0;
    double raw_value = 0;
};

const Opening& opening() {
    static const Opening o = [] {
        Opening made;
        const ThrowOdds& odds = throw_odds();
        for (std::size_t i = 0; i < odds.throws.size(); ++i) {
            // Throws of the same three numbers name the same cells, and
            // lead to the same board: valued once.
            std::size_t same = 0;
            while (odds.named[same] != odds.named[i])
                ++same;
            if (same < i) {
                made.after[i] = made.after[same];
                made.raw[i] = made.raw[same];
            } else {
                Position q;
                q.throw_dice(odds.throws[i]);
                if (q.over()) {
                    made.after[i] = position_value(q);
                    made.raw[i] = made.after[i] / 100;
                } else {
                    for (const FirstLook& look : first_look(q)) {
                        made.raw[i] = std::max(made.raw[i], look.value);
                        made.after[i] = std::max(made.after[i], percent_of(look));
                    }
                }
            }
            made.value += made.after[i] / Throw_Count;
            made.raw_value += made.raw[i] / Throw_Count;
        }
        return made;
    }();
    return o;
}

bool new_game(const Position& p) {
    return p.turn() == Turn::FirstThrow && !p.over();
}

std::size_t throw_index(const Throw& t) {
    const ThrowOdds& odds = throw_odds();
    return static_cast<std::size_t>(std::find(odds.throws.begin(), odds.throws.end(), t) -
                                    odds.throws.begin());
}

} // namespace

double throw_luck(const Position& before, const Throw& t) {
    Position after = before;
    after.throw_dice(t);
    if (new_game(before))
        return opening().after[throw_index(t)] - opening().value;
    const ThrowOdds& odds = throw_odds();
    double sum = 0;
    for (const Throw& t : odds.throws) {
        Position q = before;
        q.throw_dice(t);
        sum += after_throw_quick(q);
    }
    return after_throw_quick(after) - sum / Throw_Count;
}

namespace {

std::string token_of(const RecordMove& m) {
    if (const auto* t = std::get_if<Throw>(&m))
        return throw_token(*t);
    return stone_token(std::get<Cell>(m));
}

} // namespace

double percent_of(const FirstLook& look) {
    return look.exact ? exact_percent(look.value) : calibrated(look.value);
}

double calibrated(double chance) {
    const auto& k = Value_Calibration;
    if (chance <= k.front().chance)
        return k.front().score;
    for (std::size_t i = 1; i < k.size(); ++i)
        if (chance <= k[i].chance) {
            const double span = k[i].chance - k[i - 1].chance;
            const double f = span > 0 ? (chance - k[i - 1].chance) / span : 1;
            return k[i - 1].score + f * (k[i].score - k[i - 1].score);
        }
    return k.back().score;
}

std::span<const ReferenceLoss> reference_losses() {
    return References;
}

const ClassThresholds& class_thresholds() {
    return Thresholds;
}

ChoiceClass choice_class(double loss) {
    if (loss >= Thresholds.very_bad)
        return ChoiceClass::VeryBad;
    if (loss >= Thresholds.bad)
        return ChoiceClass::Bad;
    if (loss >= Thresholds.doubtful)
        return ChoiceClass::Doubtful;
    return ChoiceClass::Good;
}

LuckClass luck_class(double luck) {
    if (luck >= Thresholds.lucky)
        return LuckClass::Lucky;
    if (luck <= -Thresholds.lucky)
        return LuckClass::Unlucky;
    return LuckClass::Ordinary;
}

double rating_of(double mean_loss) {
    // The scale's points, worst first: random 0, greedy 1, look-ahead 2, no loss 3.
    const std::array<double, 4> loss = {References[0].mean_loss, References[1].mean_loss,
                                        References[2].mean_loss, 0.0};
    if (mean_loss >= loss[0])
        return 0;
    for (std::size_t i = 1; i < loss.size(); ++i)
        if (mean_loss >= loss[i])
            return static_cast<double>(i - 1) + (loss[i - 1] - mean_loss) / (loss[i - 1] - loss[i]);
    return 3;
}

std::vector<CellValue> value_cells(const Position& p) {
    std::vector<FirstLook> looks;
    deep_look(p, 0, looks);
    return value_cells(looks);
}

std::vector<CellValue> value_cells(std::span<const FirstLook> looks) {
    std::vector<CellValue> cells;
    for (const FirstLook& look : looks)
        cells.push_back({look.cell, percent_of(look)});
    // Equal values keep the board's order, row by row.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const CellValue& x, const CellValue& y) { return x.value > y.value; });
    return cells;
}

double raw_position_value(const Position& p) {
    if (p.over())
        return outcome_percent(p.outcome()) / 100;
    if (new_game(p))
        return opening().raw_value;
    if (!p.Spieler())
        return second_look_value(p);
    std::vector<FirstLook> looks;
    deep_look(p, 0, looks);
    double best = 0;
    for (const FirstLook& look : looks)
        best = std::max(best, look.value);
    return best;
}

double position_value(const Position& p) {
    if (p.over())
        return outcome_percent(p.outcome());
    if (new_game(p))
        return opening().value;
    if (!p.Spieler())
        return calibrated(second_look_value(p));
    const auto cells = value_cells(p);
    return cells.empty() ? 0 : cells.front().value;
}

GameSummary summarise(std::span<const ActionAnalysis> actions) {
    GameSummary s;
    for (const ActionAnalysis& a : actions) {
        if (a.is_stone()) {
            ++s.stones;
            s.points_lost += a.loss;
        } else {
            s.luck_total += a.luck;
        }
    }
    s.mean_loss = s.stones > 0 ? s.points_lost / s.stones : 0;
    s.rating = rating_of(s.mean_loss);
    return s;
}

std::variant<GameAnalysis, RecordError> analyse_game(const GameRecord& game,
                                                     const AnalysisProgress& progress) {
    if (auto played = game.play(); const auto* e = std::get_if<RecordError>(&played))
        return *e;
    GameAnalysis result;
    Position p;
    result.start_value = position_value(p);
    // The cells of the position red is to place in, valued once for the
    // value after the action that led there and again for the stone.
    std::vector<CellValue> cells;
    const auto value_after = [&cells](const Position& q) {
        cells.clear();
        if (q.over() || !q.Spieler())
            return position_value(q);
        cells = value_cells(q);
        return cells.front().value;
    };
    const std::size_t total = game.moves.size();
    for (std::size_t i = 0; i < total; ++i) {
        ActionAnalysis a;
        a.index = i;
        a.move = game.moves[i];
        a.before = p;
        if (const auto* t = std::get_if<Throw>(&a.move)) {
            p.throw_dice(*t);
            a.luck = throw_luck(a.before, *t);
            a.luck_class = luck_class(a.luck);
        } else {
            const Cell c = std::get<Cell>(a.move);
            if (cells.empty())
                cells = value_cells(p);
            a.best_cell = cells.front().cell;
            a.best = cells.front().value;
            const auto it = std::find_if(cells.begin(), cells.end(),
                                         [c](const CellValue& v) { return v.cell == c; });
            if (it == cells.end())
                return RecordError{token_of(a.move), "not a legal cell"};
            a.chosen = it->value;
            a.loss = std::max(0.0, a.best - a.chosen);
            a.choice = choice_class(a.loss);
            p.place(c);
        }
        a.after = p;
        a.value = value_after(p);
        result.actions.push_back(std::move(a));
        if (progress && !progress(result.actions.back(), i + 1, total))
            break;
    }
    result.summary = summarise(result.actions);
    return result;
}

} // namespace tamblor
