#include "game/rules.h"

namespace tamblor {

namespace {

Step Make(Step::Kind kind) {
    Step s;
    s.kind = kind;
    return s;
}

Step Stein(Cell zelle, Steinart art) {
    Step s = Make(Step::Kind::Stone);
    s.cell = zelle;
    s.art = art;
    return s;
}

Meldung Ergebnismeldung(Outcome o) {
    switch (o) {
    case Outcome::Won:
        return Meldung::Gewonnen;
    case Outcome::Lost:
        return Meldung::Verloren;
    default:
        return Meldung::Remis;
    }
}

} // namespace

void Regeln::Text(Script& s, Label l, std::string text) {
    Step step = Make(Step::Kind::Caption);
    step.label = l;
    step.text = std::move(text);
    s.push_back(std::move(step));
}

Script Regeln::Start_Meldung() {
    Script s;
    m_zug_text = std::string(Meldungstext(Meldung::Wuerfeln, Tysk));
    Text(s, Label::Meldungen, m_zug_text);
    return s;
}

Script Regeln::Neues_Spiel() {
    m_partie = Position();
    Script s;
    s.push_back(Make(Step::Kind::Cls));
    s.push_back(Make(Step::Kind::RepaintBoard));
    for (Label l : {Label::Meldungen, Label::Zug, Label::Punkte, Label::Tamblor, Label::Stein_Anz})
        Text(s, l, "");
    Meldung(s);
    s.push_back(Make(Step::Kind::ResetFaces));
    s.push_back(Make(Step::Kind::Logo));
    Step menu = Make(Step::Kind::MoneyMenu);
    menu.enabled = true;
    s.push_back(menu);
    return s;
}

Script Regeln::Meldung_Zeigen() {
    Script s;
    Meldung(s);
    return s;
}

void Regeln::Meldung(Script& s) {
    if (m_partie.Spieler()) {
        m_zug_text = std::string(Meldungstext(
            m_partie.Zweiter_Zug() ? Meldung::Zweiter_Zug : Meldung::Erster_Zug, Tysk));
        Text(s, Label::Meldungen, std::string(Meldungstext(Meldung::Ziehen, Tysk)));
        Text(s, Label::Zug, m_zug_text);
    } else {
        m_zug_text = std::string(Meldungstext(Meldung::Wuerfeln, Tysk));
        Text(s, Label::Meldungen, m_zug_text);
        Text(s, Label::Zug, "");
    }
}

void Regeln::Zaehlen_Zeigen(Script& s, const Counts& c, bool erst_punkte) {
    Step punkte = Make(Step::Kind::Points);
    punkte.value = c.punkte;
    s.push_back(punkte);
    // The throw shows red, blue, points; the end check points, red, blue.
    if (erst_punkte)
        Text(s, Label::Punkte, std::to_string(c.punkte));
    Text(s, Label::Tamblor, std::to_string(c.rot_anz));
    Text(s, Label::Stein_Anz, std::to_string(c.stein_anz));
    if (!erst_punkte)
        Text(s, Label::Punkte, std::to_string(c.punkte));
}

void Regeln::Fangen_Zeigen(Script& s, BoardMask gefangen) {
    for (Cell c : capture_order(gefangen))
        s.push_back(Stein(c, Steinart::Entfernen));
}

void Regeln::Spiel_Auswerten(Script& s, Outcome ergebnis) {
    Step buchen = Make(Step::Kind::Book);
    buchen.outcome = ergebnis;
    s.push_back(buchen);
    m_zug_text = std::string(Meldungstext(Ergebnismeldung(ergebnis), Tysk));
    Text(s, Label::Meldungen, m_zug_text);
    Text(s, Label::Zug, "");
    s.push_back(Make(Step::Kind::Statistics));
    s.push_back(Make(Step::Kind::Settle));
    s.push_back(Make(Step::Kind::NewGame));
}

void Regeln::Zug_Abschliessen(Script& s, Outcome ergebnis) {
    if (ergebnis != Outcome::None)
        Spiel_Auswerten(s, ergebnis);
    else
        Meldung(s);
}

Script Regeln::Wuerfeln(Throw wurf) {
    const ThrowResult r = m_partie.throw_dice(wurf);
    Script s;
    if (!r.ok())
        return s;
    Step zeigen = Make(Step::Kind::ShowThrow);
    zeigen.wurf = wurf;
    s.push_back(zeigen);
    for (int i = 0; i < r.blue_count; ++i)
        s.push_back(Stein(r.blue[static_cast<std::size_t>(i)], Steinart::Blau));
    Zaehlen_Zeigen(s, r.counted, false);
    if (r.checked) {
        Fangen_Zeigen(s, r.captured);
        Zaehlen_Zeigen(s, r.counts, true);
    }
    Zug_Abschliessen(s, r.outcome);
    return s;
}

Script Regeln::Bild_Druecken(double x, double y) {
    const auto cell = cell_at(x, y);
    return cell ? Setzen(*cell) : Script{};
}

Script Regeln::Setzen(Cell cell) {
    const PlaceResult r = m_partie.place(cell);
    Script s;
    if (!r.ok())
        return s;
    s.push_back(Stein(cell, Steinart::Rot));
    Fangen_Zeigen(s, r.captured);
    Zaehlen_Zeigen(s, r.counts, true);
    Zug_Abschliessen(s, r.outcome);
    return s;
}

void Schritt_Zeigen(const Step& step, Anzeige& a) {
    switch (step.kind) {
    case Step::Kind::Caption:
        a.Beschriftung(step.label, step.text);
        break;
    case Step::Kind::MoneyMenu:
        a.Geld_Menue_Freigeben(step.enabled);
        break;
    case Step::Kind::Stone:
        a.Stein_Zeichnen(step.cell.column, step.cell.row, step.art);
        break;
    case Step::Kind::RepaintBoard:
        a.Bild_Neu_Zeichnen();
        break;
    case Step::Kind::Cls:
        a.Cls();
        break;
    case Step::Kind::ShowThrow:
        a.Wurf_Anzeigen(step.wurf);
        break;
    case Step::Kind::ResetFaces:
        a.Wurf_Alt_Zuruecksetzen();
        break;
    case Step::Kind::Logo: {
        const Emblem& e = Kleines_Emblem;
        a.Logo_Zeichnen(e.x, e.y, e.r, e.rot, e.gruen, e.blau);
        break;
    }
    case Step::Kind::Points:
        a.Punkte_Setzen(step.value);
        break;
    case Step::Kind::Book:
        a.Ergebnis_Buchen(step.outcome);
        break;
    case Step::Kind::Statistics:
        a.Statistik_Zeigen();
        break;
    case Step::Kind::Settle:
        a.Einsatz_Abrechnen();
        break;
    case Step::Kind::NewGame:
        break;
    }
}

void Abspielen(const Script& script, Anzeige& anzeige, Regeln& regeln) {
    for (const Step& step : script) {
        if (step.kind == Step::Kind::NewGame)
            Abspielen(regeln.Neues_Spiel(), anzeige, regeln);
        else
            Schritt_Zeigen(step, anzeige);
    }
}

} // namespace tamblor
