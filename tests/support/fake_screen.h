#pragma once
// A screen that records what the game object's steps ask of it, as the main
// window would show them: every call in order, the current captions, the
// stones drawn, the statistics and settlement moments. The texts are the
// designed ones, written out here rather than taken from the program's table.

#include "game/game_object.h"

#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tamblor::test {

// The five labels of the main window that the steps write.
enum class Label { lbl_Meldungen, lbl_Zug, lbl_Punkte, lbl_Tamblor, lbl_Stein_Anz };

// What a stone call does with a cell.
enum class StoneKind { Rot = 1, Blau = 2, Erase = 3 };

struct StoneCall {
    int column;
    int row;
    StoneKind type;
    bool operator==(const StoneCall&) const = default;
};

inline const char* describe_stone_kind(StoneKind type) {
    switch (type) {
    case StoneKind::Rot:
        return "red";
    case StoneKind::Blau:
        return "blue";
    case StoneKind::Erase:
        return "blink away";
    }
    return "?";
}

inline std::ostream& operator<<(std::ostream& os, const StoneCall& a) {
    return os << "(column " << a.column << ", row " << a.row << ", " << describe_stone_kind(a.type)
              << ")";
}

inline const char* label_name(Label l) {
    switch (l) {
    case Label::lbl_Meldungen:
        return "lbl_Meldungen";
    case Label::lbl_Zug:
        return "lbl_Zug";
    case Label::lbl_Punkte:
        return "lbl_Punkte";
    case Label::lbl_Tamblor:
        return "lbl_Tamblor";
    case Label::lbl_Stein_Anz:
        return "lbl_Stein_Anz";
    }
    return "?";
}

inline const char* describe_outcome(Outcome o) {
    switch (o) {
    case Outcome::None:
        return "none";
    case Outcome::Won:
        return "won";
    case Outcome::Lost:
        return "lost";
    case Outcome::Drawn:
        return "drawn";
    }
    return "?";
}

class RecordingScreen final {
public:
    // What happens inside the result windows, the repaint and the stone
    // drawing; tests replace these to look at the record at that moment.
    std::function<void()> on_statistics = [] {};
    std::function<void()> on_settlement = [] {};
    std::function<void(const StoneCall&)> on_stone = [](const StoneCall&) {};
    std::function<void()> on_repaint = [] {};

    void caption(Label l, const std::string& text) {
        captions[l] = text;
        caption_sequence.emplace_back(l, text);
        call_log.push_back(std::string(label_name(l)) + "=" + text);
    }
    void enable_money_menu(bool usable) {
        mnu_Geld_enabled = usable;
        call_log.push_back(usable ? "mnu_Geld enabled" : "mnu_Geld disabled");
    }
    void Stein_Zeichnen(int column, int row, StoneKind type) {
        stone_calls.push_back({column, row, type});
        call_log.push_back("stone " + std::to_string(column) + "," + std::to_string(row) + " " +
                           describe_stone_kind(type));
        on_stone(stone_calls.back());
    }
    void repaint_Bild() {
        ++Bild_repaints;
        call_log.push_back("board repainted");
        on_repaint();
    }
    void Cls() {
        ++cls;
        call_log.push_back("cls");
    }
    void Wurf_Anzeigen(Throw dice_throw) {
        throws.push_back(dice_throw);
        call_log.push_back("throw shown " + std::to_string(dice_throw.a) + "," +
                           std::to_string(dice_throw.b) + "," + std::to_string(dice_throw.c));
    }
    void reset_Wurf_Alt() {
        ++Wurf_Alt_resets;
        call_log.push_back("faces reset");
    }
    void Logo_Zeichnen() {
        ++logo;
        call_log.push_back("emblem");
    }
    // A step with no picture of its own, by name.
    void note(const std::string& what) { call_log.push_back(what); }
    void show_statistics() {
        ++statistics;
        call_log.push_back("statistics");
        on_statistics();
    }
    void Einsatz_Abrechnen() {
        ++settlements;
        call_log.push_back("settlement");
        on_settlement();
    }

    std::string text(Label l) const {
        auto it = captions.find(l);
        return it == captions.end() ? std::string() : it->second;
    }

    // The stone calls of one kind, in the order they were made.
    std::vector<StoneCall> stones_of(StoneKind type) const {
        std::vector<StoneCall> selection;
        for (const auto& a : stone_calls)
            if (a.type == type)
                selection.push_back(a);
        return selection;
    }

    // The captions one label received, in order.
    std::vector<std::string> texts(Label l) const {
        std::vector<std::string> sequence;
        for (const auto& [label, text] : caption_sequence)
            if (label == l)
                sequence.push_back(text);
        return sequence;
    }

    // Forgets the calls recorded so far; the hooks, the current captions
    // and the menu state stay.
    void forget() {
        caption_sequence.clear();
        stone_calls.clear();
        throws.clear();
        call_log.clear();
        Bild_repaints = cls = Wurf_Alt_resets = logo = statistics = settlements = 0;
    }

    std::map<Label, std::string> captions;
    std::vector<std::pair<Label, std::string>> caption_sequence;
    std::vector<StoneCall> stone_calls;
    std::vector<Throw> throws;
    // Every call in order, with its arguments, for tests of call order.
    std::vector<std::string> call_log;
    bool mnu_Geld_enabled = false;
    int Bild_repaints = 0;
    int cls = 0;
    int Wurf_Alt_resets = 0;
    int logo = 0;
    int statistics = 0;
    int settlements = 0;
};

} // namespace tamblor::test
