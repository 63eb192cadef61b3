#pragma once
// A screen that records what a script asks of it: every call in order, the
// current captions, the stones drawn, and the lasting record a real screen
// keeps (games won, lost and drawn, the points, the settlements).

#include "game/screen.h"

#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tamblor::test {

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

class RecordingScreen final : public Screen {
public:
    // The stake the player has set; like the real screen, the fake settles
    // only when it is above zero.
    int stake = 0;

    // What happens inside the result windows, the repaint and the stone
    // drawing; tests replace these to look at the record at that moment.
    std::function<void()> on_statistics = [] {};
    std::function<void()> on_settlement = [] {};
    std::function<void(const StoneCall&)> on_stone = [](const StoneCall&) {};
    std::function<void()> on_repaint = [] {};

    void caption(Label l, const std::string& text) override {
        captions[l] = text;
        caption_sequence.emplace_back(l, text);
        call_log.push_back(std::string(label_name(l)) + "=" + text);
    }
    void enable_money_menu(bool usable) override {
        mnu_Geld_enabled = usable;
        call_log.push_back(usable ? "mnu_Geld enabled" : "mnu_Geld disabled");
    }
    void Stein_Zeichnen(int column, int row, StoneKind type) override {
        stone_calls.push_back({column, row, type});
        call_log.push_back("stone " + std::to_string(column) + "," + std::to_string(row) + " " +
                           describe_stone_kind(type));
        on_stone(stone_calls.back());
    }
    void repaint_Bild() override {
        ++Bild_repaints;
        call_log.push_back("board repainted");
        on_repaint();
    }
    void Cls() override {
        ++cls;
        call_log.push_back("cls");
    }
    void Wurf_Anzeigen(Throw dice_throw) override {
        throws.push_back(dice_throw);
        call_log.push_back("throw shown " + std::to_string(dice_throw.a) + "," +
                           std::to_string(dice_throw.b) + "," + std::to_string(dice_throw.c));
    }
    void reset_Wurf_Alt() override {
        ++Wurf_Alt_resets;
        call_log.push_back("faces reset");
    }
    void Logo_Zeichnen(float x, float y, float r, int red, int green, int blue) override {
        ++logo;
        call_log.push_back("emblem at " + float_text(x) + "," + float_text(y) + " radius " +
                           float_text(r) + " RGB(" + std::to_string(red) + ", " +
                           std::to_string(green) + ", " + std::to_string(blue) + ")");
    }
    void set_points(int points) override {
        Punkte = points;
        call_log.push_back("points " + std::to_string(points));
    }
    void book_result(Outcome result) override {
        switch (result) {
        case Outcome::Won:
            ++gewonnene_partien;
            break;
        case Outcome::Lost:
            ++verlorene_partien;
            break;
        case Outcome::Drawn:
            ++remis_partien;
            break;
        case Outcome::None:
            break;
        }
        call_log.push_back(std::string("booked ") + describe_outcome(result));
    }
    void show_statistics() override {
        ++statistics;
        call_log.push_back("statistics");
        on_statistics();
    }
    void Einsatz_Abrechnen() override {
        if (stake <= 0)
            return;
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

    // Forgets the calls recorded so far; the hooks, the current captions,
    // the menu state and the lasting record stay.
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

    // The lasting record, as booked by the scripts.
    int gewonnene_partien = 0;
    int verlorene_partien = 0;
    int remis_partien = 0;
    int Punkte = 0;

private:
    static std::string float_text(float f) {
        std::ostringstream os;
        os << f;
        return os.str();
    }
};

} // namespace tamblor::test
