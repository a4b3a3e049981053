/*
 * Defines the global rules box pointer, the rules text and the TDefBox constructor, which passes
 * TRulesBox one braced value of three numbers and a rectangle, together with the text lines.
 */
#include "Rules.h"

namespace trevast {

// Null until a TDefBox is assigned to it; nothing in this file creates one.
TDefBox* DefBox = nullptr;

// Adjacent literals with no comma between them join into a single entry, so each multi-literal
// line still counts once. The total must stay 23 to match the declared size. Lines that open with
// five spaces start a new paragraph of the text.
const char* const RulesLines[23] = {
    "     THREE IN LINE",
    "     The main goal of the game is to eliminate all background under the color circles ",
    "and to earn the greatest score.",
    "     The player should make lines of three (or more) identical circles by rearranging ",
    "near by circles. If three (or more) circles form a line (row or column) the circles ",
    "disappears. The background of disappearing circles is eliminated. The empty cells ",
    "fill up from the top. Diagonal lines are not considered. If the player uses a bomb the ",
    "circles also disappears. There are three types of bomb in the game. Regular bomb ",
    "destroys 5 cells - the cell where the bomb is located and one cell from each side of ",
    "the square. Nuclear bomb destroys 9 cells - the cell where the bomb is located and ",
    "two cells from each side of the square. Color bomb destroys all cells with the same ",
    "color. The lines from three, four and five elements increase your score by 10, 30 ",
    "and 60 points respectively. A longer sequence appears too seldom because of ",
    "random filling algorithm. But the lines from six elements increase your score by ",
    "100 points and add 40 points for each element longer six.",
    "     If the player chooses a cell with a \x93"
    "?\x94"
    " sign the math question will be asked. The ",
    "math question will also be asked every time the \x93"
    "?\x94"
    " sign moved down. All moving ",
    "down \x93"
    "?\x94"
    " signs disappears. The new \x93"
    "?\x94"
    " signs appear from the top of the shape. ",
    "The correct answer increases your score. If the correct answer was received with ",
    "the hint(s), the score decreases by 1000 points and \x93"
    "?\x94"
    " sign does not disappear. ",
    "Correct answer is also giving you small amount of money you may spend to buy a ",
    "regular bomb. The more questions you answered the more money you earned.",
    "     The game has 20 levels.",
};

// The rectangle is given by its corners, from (7, 444) to (145, 469), so it is 138 wide and 25
// high. The three numbers before it go to TRulesBox unchanged.
TDefBox::TDefBox() : TRulesBox({541, 478, 433, cl::Rect(7, 444, 7 + 138, 444 + 25)}, RulesLines) {}

}  // namespace trevast
