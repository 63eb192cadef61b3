/*
 * Keeps the player's handbook as two fixed HTML documents, one German and one English, and hands
 * out the chosen one with a matching window title. Both texts follow the same outline: the rules,
 * the window's parts, statistics, stake and credit, hint and demo, review and practice, a key
 * table, window size, and language and settings. handbook_html converts the chosen literal to
 * QString on each call. handbook_title returns a title equal to that document's top heading, so a
 * title change must be made in both places.
 */
#include "shell/handbook_text.h"

namespace tamblor {

namespace {
// Each text is one document: headings, paragraphs and a table of keys.
const char* const German_Text = R"(<h1>Tamblor – Anleitung</h1>
<p>Sie setzen rote Steine auf ein Brett mit 9 × 9 Feldern, gegen drei besondere Würfel, die blaue
Steine setzen. Wer am Ende mehr Felder hält, gewinnt.</p>

<h2>So wird gespielt</h2>
<h3>Ein Wurf und seine sechs Felder</h3>
<p>Die Würfel beginnen. Ein Wurf zeigt drei Zahlen A, B und C. Daraus werden sechs Felder: AB, BA,
AC, CA, BC und CB, jeweils die erste Zahl die Spalte, die zweite die Zeile. Jedes dieser Felder, das
noch leer ist, bekommt einen blauen Stein. Die Spalten stehen über dem Brett, die Zeilen rechts
daneben.</p>
<h3>Der erste Stein ist frei</h3>
<p>Den allerersten roten Stein eines Spiels dürfen Sie auf jedes leere Feld setzen.</p>
<h3>Zwei Steine pro Zug</h3>
<p>Nach jedem Wurf setzen Sie zwei rote Steine, einen nach dem anderen, jeweils auf ein leeres Feld,
das waagerecht oder senkrecht an einen Ihrer roten Steine grenzt. Danach wird wieder gewürfelt.</p>
<h3>Fangen</h3>
<p>Ein blauer Stein, der auf allen seinen Seiten auf dem Brett von roten Steinen umgeben ist, ist
gefangen: Er verlässt das Brett und zählt für Sie. Ein leeres Feld, das ringsum rot ist, ist eine
Falle: Ein blauer Stein, den die Würfel hineinwerfen, ist sofort gefangen. Der Rand des Bretts zählt
dabei als geschlossen.</p>
<h3>Das Ende eines Spiels</h3>
<p>Das Spiel endet, sobald keiner Ihrer roten Steine mehr ein freies Nachbarfeld (waagerecht oder
senkrecht, leer) hat. Das kann nach einem Wurf oder nach jedem Ihrer Steine geschehen. Danach
erscheint die Statistik, mit einem Einsatz auch das Geldfenster, und ein neues Spiel beginnt.</p>
<h3>Die Wertung</h3>
<p>Ihre Zahl ist die Zahl Ihrer roten Steine auf dem Brett plus die gefangenen Steine; die Zahl der
Würfel ist die Zahl der blauen Steine auf dem Brett. Ist Ihre Zahl größer, haben Sie gewonnen, ist sie
kleiner, verloren, sind beide gleich, ist es unentschieden. Die Punkte sind Ihre Zahl minus die Zahl
der Würfel.</p>

<h2>Was das Fenster zeigt</h2>
<ul>
<li><b>Das Brett</b>: rote und blaue Steine. Die Felder sind unterschiedlich wahrscheinlich: die
dunkelgrauen Felder der Diagonale am seltensten, die hellgrauen öfter, die grauen am häufigsten.</li>
<li><b>Die Wurfquadrate</b> oben links: Jeder Wurf zeichnet drei Quadrate (rot für den ersten, grün
für den zweiten, blau für den dritten Würfel), umso größer, je höher die Zahl. Sie bleiben bis zum
nächsten Spiel stehen.</li>
<li><b>Das Histogramm</b> darunter: Über jeder Zahl 1 bis 9 zählt ein gelbbrauner Balken, wie oft ein
Würfel diese Zahl gezeigt hat, ein violetter, wie oft zwei Würfel sie zugleich gezeigt haben (ein
Pasch). Ein Balken ist höchstens zehn Striche hoch: Der Wurf, der ihn über 10 bringt, löscht ihn,
und er beginnt wieder bei 0. Das Histogramm zählt über die Spiele hinweg.</li>
<li><b>Die Würfel</b> unten rechts: die drei Zahlen des letzten Wurfs.</li>
<li><b>Die Zählfelder</b> rechts neben der Punktanzeige: oben (rot) Ihre Zahl, rote Steine plus
gefangene, unten (blau) die blauen Steine auf dem Brett.</li>
<li><b>Das Punktefeld</b> links unten: Ihre Zahl minus die der Würfel.</li>
<li><b>Die Meldungszeilen</b> über dem Punktefeld: wer am Zug ist und was als Nächstes zu tun ist.</li>
<li>Ein Klick auf die grüne Fläche zeigt den Titelbildschirm mit dunklem Hintergrund.</li>
</ul>

<h2>Die Statistik</h2>
<p>Optionen → Statistik zeigt die gewonnenen, verlorenen und unentschiedenen Spiele, ihre Summe, den
Anteil der gewonnenen in Prozent und ein Balkenbild; „löschen“ setzt alles auf null. Die Statistik
erscheint auch am Ende jedes Spiels. Ein Spiel, das nicht zu Ende gespielt wurde, zählt nicht.</p>

<h2>Einsatz und Kredit</h2>
<p>Im Menü Geld setzen Sie vor dem ersten Wurf eines Spiels einen Einsatz. „Klicken“ erhöht ihn um
10; ein Rechtsklick auf den Knopf, oder Umschalt+Eingabe bzw. Umschalt+Leertaste, wenn der Knopf den
Fokus hat, senkt ihn um 10; „Löschen“ setzt ihn auf 0. Der Kredit beginnt bei 5000. Ein gewonnenes
Spiel bringt den Einsatz dazu, ein verlorenes zieht ihn ab, ein unentschiedenes lässt den Kredit
stehen. Solange der Einsatz größer ist als der Kredit, wird nicht gewürfelt. Steigt der Kredit über
5000000, beginnen Statistik, Einsatz, Kredit und Punkte von vorn.</p>

<h2>Tipp und Vorführen</h2>
<p>Spiel → Tipp markiert mit einer grünen Raute das Feld, das der stärkste Computerspieler für den
nächsten Stein wählen würde, bis zum nächsten Stein oder Wurf. Die Meldungszeile nennt dazu den Wert
dieses Feldes, die darunter den der nächstbesten Wahl: Ihre erwartete Punktzahl in Prozent (ein
Sieg zählt 100, ein Remis 50). Der Tastaturrahmen springt auf das Feld, die Leertaste setzt dort.
Spiel → Vorführen lässt den Computer
würfeln und Ihre Steine setzen, bis Sie klicken oder eine Taste drücken. Ein Spiel, in dem
vorgeführt wurde, zählt nicht, rechnet keinen Einsatz ab und lässt Ihre Statistik unverändert.</p>

<h2>Rückblick und Üben</h2>
<p>Spiel → Rückblick (Strg+R) zeigt neben dem Spiel die laufende oder eben beendete Partie und jede
frühere aus dem Partienprotokoll: das Brett nach jeder Aktion (Pfeiltasten links und rechts, Pos1,
Ende oder die Knöpfe), die Vorteilskurve mit Ihrem erwarteten Ergebnis (ein Klick springt dorthin),
jede Aktion mit ihrer Bewertung und die Zusammenfassung der Partie. Bei einem fragwürdigen Stein
zeigt die grüne Raute das beste Feld. „nochmal üben“ geht die schlechten Steine der Partie durch:
Sie setzen einen Stein, das Fenster nennt seinen Wert und den des besten Feldes und zeigt es.</p>

<h2>Die Tasten</h2>
<table border="1" cellpadding="3">
<tr><th>Taste</th><th>Wirkung</th></tr>
<tr><td>Pfeiltasten</td><td>bewegen den Rahmen über das Brett, wenn das Brett den Fokus hat</td></tr>
<tr><td>Leertaste, Eingabe</td><td>auf dem Brett: würfeln, wenn gewürfelt wird, sonst einen Stein in
das Feld im Rahmen setzen; auf einem Knopf: ihn drücken</td></tr>
<tr><td>Tab, Umschalt+Tab</td><td>zwischen Brett und Würfeln-Knopf wechseln</td></tr>
<tr><td>Strg+N</td><td>neues Spiel</td></tr>
<tr><td>H</td><td>Tipp</td></tr>
<tr><td>D</td><td>Vorführen</td></tr>
<tr><td>Strg+R</td><td>Rückblick</td></tr>
<tr><td>Strg+Q</td><td>beenden</td></tr>
<tr><td>F1</td><td>diese Anleitung</td></tr>
<tr><td>Alt und der unterstrichene Buchstabe</td><td>öffnet ein Menü oder wählt einen Eintrag</td></tr>
<tr><td>Esc</td><td>schließt das Fenster, das den Fokus hat (nicht das Hauptfenster)</td></tr>
<tr><td>Umschalt+Eingabe auf „Klicken“</td><td>senkt den Einsatz um 10</td></tr>
<tr><td>Strg+F</td><td>sucht in dieser Anleitung; Eingabe findet die nächste Stelle, Esc schließt die
Suche</td></tr>
<tr><td>Strg++ (oder Strg+=), Strg+-</td><td>vergrößert das ganze Bild, verkleinert es wieder</td></tr>
<tr><td>Strg+0</td><td>das Bild in seiner ursprünglichen Größe</td></tr>
</table>

<h2>Größe des Fensters</h2>
<p>Das Fenster lässt sich größer ziehen und maximieren: Brett, Seitenleiste, Knöpfe und Schrift
wachsen gleichmäßig mit, so weit das Fenster es erlaubt, und das Bild steht in der Mitte. Strg++
und Strg+- vergrößern und verkleinern in Stufen, Strg+0 kehrt zur ursprünglichen Größe zurück. Die
anderen Fenster öffnen sich in derselben Größe. Das Menü behält seine Größe.</p>

<h2>Sprache und Einstellungen</h2>
<p>Der letzte Menüeintrag schaltet zwischen Deutsch und Englisch um. Die Sprache und die Größe
des Bildes bleiben bis zum nächsten Start erhalten; <code>tamblor --reset-settings</code> beginnt wieder wie beim ersten
Start.</p>
)";

// In a raw string literal, quotes and line breaks go in as written with no escapes; the text only
// must never contain a closing parenthesis followed by a double quote. Keep this text in step with
// the German one: same sections in the same order, and a key table listing the same keys in the
// same order. A change to a key, menu or rule therefore needs both texts edited. The markup stays
// plain: h1 to h3, p, ul and li, b, code and one table with border and cellpadding.
const char* const English_Text = R"(<h1>Tamblor instructions</h1>
<p>You place red stones on a board of 9 × 9 cells against three special dice, which place blue
stones. Whoever holds more cells at the end wins.</p>

<h2>How to play</h2>
<h3>A throw and its six cells</h3>
<p>The dice begin. A throw shows three numbers A, B and C. They name six cells: AB, BA, AC, CA, BC
and CB, the first number the column, the second the row. Each of these cells that is still empty
gets a blue stone. The column numbers stand above the board, the row numbers to its right.</p>
<h3>The first stone is free</h3>
<p>The very first red stone of a game may go on any empty cell.</p>
<h3>Two stones a turn</h3>
<p>After each throw you place two red stones, one after the other, each on an empty cell that
touches one of your red stones horizontally or vertically. Then the dice are thrown again.</p>
<h3>Captures</h3>
<p>A blue stone surrounded by red stones on all its sides on the board is captured: it leaves the
board and counts for you. An empty cell that is red all around is a trap: a blue stone the dice throw
into it is captured at once. The edge of the board counts as closed.</p>
<h3>How a game ends</h3>
<p>The game ends as soon as none of your red stones has a free neighbour (an empty cell beside it
horizontally or vertically). That can happen after a throw or after either of your stones. The
statistics appear, with a stake the money window as well, and a new game begins.</p>
<h3>How it is scored</h3>
<p>Your count is your red stones on the board plus the stones you captured; the dice's count is the
blue stones on the board. A higher count wins, a lower one loses, equal counts are a draw. The points
are your count minus the dice's count.</p>

<h2>What the window shows</h2>
<ul>
<li><b>The board</b>: red and blue stones. The cells are not equally likely: the dark grey cells of
the diagonal least, the light grey ones more, the grey ones most.</li>
<li><b>The throw squares</b> at the top left: each throw draws three squares (red for the first,
green for the second, blue for the third die), larger the higher the number. They stay until the
next game.</li>
<li><b>The histogram</b> below them: above each number 1 to 9 an olive bar counts how often a die
showed that number, a purple one how often two dice showed it together (a double). A bar is at most
ten steps high: the throw that takes it past 10 wipes it and it starts again from 0. The histogram
counts across games.</li>
<li><b>The dice</b> at the bottom right: the three numbers of the last throw.</li>
<li><b>The count boxes</b> to the right of the points box: the upper (red) one your count, red stones
plus captured ones; the lower (blue) one the blue stones on the board.</li>
<li><b>The points box</b> at the bottom left: your count minus the dice's count.</li>
<li><b>The message lines</b> above the points box: whose turn it is and what to do next.</li>
<li>A click on the green area shows the title screen on a dark background.</li>
</ul>

<h2>Statistics</h2>
<p>options → statistics shows the games won, lost and drawn, their total, the share won in percent
and a bar chart; "Clear" sets everything to zero. The statistics also appear at the end of every
game. A game not played to its end is not counted.</p>

<h2>Stake and credit</h2>
<p>In the Money menu you set a stake before the first throw of a game. "click" raises it by 10; a
right click on the button, or Shift+Return or Shift+Space while the button has the focus, lowers it
by 10; "clear" sets it to 0. The credit starts at 5000. A won game adds the stake to it, a lost one
takes it off, a draw leaves the credit as it is. While the stake is higher than the credit the dice
are not thrown. Once the credit grows past 5000000, the statistics, stake, credit and points start
again.</p>

<h2>Hint and demo</h2>
<p>game → hint marks with a green diamond the cell the strongest computer player would take for your
next stone, until your next stone or throw. The message line gives that cell's value and the line
below it the next best choice's: your expected score in percent (a win counts 100, a draw 50). The
keyboard frame jumps to the cell, so Space takes it. game → demo lets the computer throw and place your
stones until you click or press a key. A game in which the demo played is not counted, settles no
stake and leaves your statistics alone.</p>

<h2>Review and practice</h2>
<p>game → review (Ctrl+R) shows beside the game the game in progress or just finished and any earlier
game of the games log: the board after every action (the Left and Right arrow keys, Home, End or the
buttons), the advantage chart of your expected score (a click jumps there), every action with its
class and the game's summary. For a flagged stone the green diamond marks the best cell. "try again"
goes through the game's bad stones: you place a stone, and the window tells its value and the best
cell's, and shows the best.</p>

<h2>Keys</h2>
<table border="1" cellpadding="3">
<tr><th>Key</th><th>What it does</th></tr>
<tr><td>Arrow keys</td><td>move the frame over the board while the board has the focus</td></tr>
<tr><td>Space, Return</td><td>on the board: throw when the dice are due, otherwise set a stone in the
framed cell; on a button: press it</td></tr>
<tr><td>Tab, Shift+Tab</td><td>move between the board and the throw button</td></tr>
<tr><td>Ctrl+N</td><td>new game</td></tr>
<tr><td>H</td><td>hint</td></tr>
<tr><td>D</td><td>demo</td></tr>
<tr><td>Ctrl+R</td><td>review</td></tr>
<tr><td>Ctrl+Q</td><td>exit</td></tr>
<tr><td>F1</td><td>these instructions</td></tr>
<tr><td>Alt and the underlined letter</td><td>opens a menu or chooses an entry</td></tr>
<tr><td>Esc</td><td>closes the window that has the focus (not the main window)</td></tr>
<tr><td>Shift+Return on "click"</td><td>lowers the stake by 10</td></tr>
<tr><td>Ctrl+F</td><td>searches these instructions; Return finds the next place, Esc closes the
search</td></tr>
<tr><td>Ctrl++ (or Ctrl+=), Ctrl+-</td><td>makes the whole picture larger, smaller again</td></tr>
<tr><td>Ctrl+0</td><td>the picture at its original size</td></tr>
</table>

<h2>Window size</h2>
<p>The window can be dragged larger and maximised: board, side panel, buttons and lettering grow
evenly with it, as far as the window allows, and the picture stays in the middle. Ctrl++ and
Ctrl+- zoom in and out in steps, Ctrl+0 goes back to the original size. The other windows open at
the same size. The menu keeps its size.</p>

<h2>Language and settings</h2>
<p>The menu's last entry switches between German and English. The language and the size of the
picture stay for the next start; <code>tamblor --reset-settings</code> starts again as on the very first start.</p>
)";
} // namespace

// The flag picks the language, true for German. Each title is the same text as the top heading of
// the matching document.
QString handbook_title(bool german) {
    // QStringLiteral builds the string at compile time. The German title's dash is not ASCII, so
    // it comes out right only if the source is read as UTF-8.
    return german ? QStringLiteral("Tamblor – Anleitung") : QStringLiteral("Tamblor instructions");
}

// Builds a new QString on every call by decoding the chosen literal as UTF-8. The texts hold
// non-ASCII characters such as umlauts, the multiplication sign and typographic quotes, which come
// out right only under that decoding.
QString handbook_html(bool german) {
    return QString::fromUtf8(german ? German_Text : English_Text);
}

} // namespace tamblor
