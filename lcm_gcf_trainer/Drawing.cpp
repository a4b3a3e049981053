/*
 * The whole surface is painted from State alone, with no memory of earlier paints. The constant
 * kTrees table holds one factor tree per layout, A to F. Each entry box draws a growing prefix of
 * its tree while that box is open, and the full tree appears once every tree chip exists. On top
 * of the trees come the answer row's slots, signs and equals sign, then every chip, then optional
 * coloured or gray links. These links join chips in the trees to their copies in the answer row.
 */
#include "Drawing.h"

#include <vector>

#include "Factorising.h"

namespace dovrane {

namespace {

// A line from (x1, y1) to (x2, y2) in surface pixels.
struct Segment {
    int x1, y1, x2, y2;
};
// The bounding rectangle handed to Ellipse.
struct Circle {
    int left, top, right, bottom;
};
// How much of a tree's list the entry box of each place draws while it is open.
struct Growth {
    int lines, circles;
};
// The growth entries are prefixes that never shrink, and none of them may exceed the sizes of
// lines and circles. In tree C, for example, the box at place 0 draws one line, and the box at
// place 1 draws three lines and one circle.
struct Tree {
    std::vector<Segment> lines;
    std::vector<Circle> circles;  // the quotients sit in them
    std::vector<Growth> growth;   // one per entry box, in the order they are used
};

// There are two trees of four segments each, shared by layouts C and D. D adds a third tree of the
// same shape 135 pixels further right.
const std::vector<Segment> kThreePrimeLines = {
    {220, 50, 180, 75}, {220, 50, 235, 85}, {235, 105, 225, 150}, {235, 105, 270, 150},
    {365, 50, 315, 75}, {365, 50, 370, 85}, {370, 105, 360, 150}, {370, 105, 405, 150},
};
const std::vector<Segment> kThirdThreePrimeTree = {
    {500, 50, 450, 75}, {500, 50, 505, 85}, {505, 105, 495, 150}, {505, 105, 540, 150}};

// The first vector is taken by value, so the shared constant is copied rather than changed.
std::vector<Segment> Joined(std::vector<Segment> a, const std::vector<Segment>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The table is indexed by static_cast<int>(layout), so its order must match the layout values A to
// F.
const Tree kTrees[] = {
    /* A */ {{{220, 50, 180, 75}, {220, 50, 225, 75}, {275, 50, 270, 75}, {275, 50, 315, 75}},
             {},
             {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
    /* B */
    {{{220, 50, 180, 75},
      {220, 50, 225, 75},
      {295, 50, 270, 75},
      {295, 50, 315, 75},
      {365, 50, 360, 75},
      {365, 50, 405, 75}},
     {},
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
    /* C */
    {kThreePrimeLines, {{210, 75, 255, 120}, {345, 75, 390, 120}}, {{1, 0}, {3, 1}, {4, 1}, {5, 1}, {7, 2}, {8, 2}}},
    /* D */
    {Joined(kThreePrimeLines, kThirdThreePrimeTree),
     {{210, 75, 255, 120}, {345, 75, 390, 120}, {480, 75, 525, 120}},
     {{1, 0}, {3, 1}, {4, 1}, {5, 1}, {7, 2}, {8, 2}, {9, 2}, {11, 3}, {12, 3}}},
    /* E */
    {{{220, 50, 180, 75},
      {220, 50, 235, 85},
      {235, 105, 225, 150},
      {235, 105, 275, 160},
      {275, 180, 270, 230},
      {275, 180, 315, 230},
      {400, 50, 360, 75},
      {400, 50, 415, 85},
      {415, 105, 405, 150},
      {415, 105, 455, 160},
      {455, 180, 450, 230},
      {455, 180, 500, 230}},
     {{210, 75, 255, 120}, {255, 150, 300, 195}, {390, 75, 435, 120}, {435, 150, 480, 195}},
     {{1, 0}, {3, 1}, {5, 2}, {6, 2}, {7, 2}, {9, 3}, {11, 4}, {12, 4}}},
    /* F */
    {{{220, 50, 180, 75},
      {220, 50, 235, 75},
      {235, 90, 225, 135},
      {235, 90, 275, 135},
      {275, 150, 270, 200},
      {275, 150, 315, 200},
      {400, 50, 360, 75},
      {400, 50, 415, 75},
      {415, 90, 405, 135},
      {415, 90, 455, 135},
      {455, 150, 450, 200},
      {455, 150, 500, 200},
      {500, 215, 495, 245},
      {500, 210, 545, 245},
      {545, 275, 540, 305},
      {545, 275, 585, 305}},
     {{210, 60, 255, 105},
      {255, 120, 300, 165},
      {390, 60, 435, 105},
      {435, 120, 480, 165},
      {480, 180, 525, 225},
      {525, 240, 570, 285}},
     {{1, 0}, {3, 1}, {5, 2}, {6, 2}, {7, 2}, {9, 3}, {11, 4}, {13, 5}, {15, 6}, {16, 6}}},
};

// The colours whose tree chips are linked to their copies in the answer row.
const std::vector<cl::TColor> kLinkColours[] = {
    /* A */ {cl::clRed},
    /* B */ {cl::clRed, cl::clLime},
    /* C */ {cl::clRed, cl::clLime},
    /* D */ {cl::clRed, cl::clLime},
    /* E */ {cl::clRed, cl::clLime, cl::clAqua},
    /* F */ {cl::clRed, cl::clLime, cl::clAqua},
};

// Chips are counted from 1 in every loop here. Numbers 1 to TreeChipCount are the tree chips, and
// higher numbers are chips in the answer row.
const FactorChip& Chip(int n) { return State.Chip(n); }

// Circles are filled solid after the lines, so they hide the line ends that reach into them. In
// tree C, the segment ending at (235, 85) stops inside the circle spanning 210..255 × 75..120.
void DrawTreePart(cl::TCanvas& canvas, const Tree& tree, Growth part) {
    for (int i = 0; i < part.lines; ++i) {
        const Segment& s = tree.lines[static_cast<size_t>(i)];
        canvas.MoveTo(s.x1, s.y1);
        canvas.LineTo(s.x2, s.y2);
    }
    canvas.Brush.Color = cl::clBtnFace;
    canvas.Brush.Style = cl::bsSolid;
    for (int i = 0; i < part.circles; ++i) {
        const Circle& c = tree.circles[static_cast<size_t>(i)];
        canvas.Ellipse(c.left, c.top, c.right, c.bottom);
    }
}

// The trees grow with the entry boxes and stay whole once every prime is a chip.
void DrawTrees(cl::TCanvas& canvas) {
    // The order list maps each place in growth to an entry box number. An open value of 0 means no
    // box is open, and then no part is drawn for any place.
    const Tree& tree = kTrees[static_cast<int>(LevelInfoOf(State.Level).layout)];
    const std::vector<int>& order = BoxOrderOf(State.Level);
    const int open = OpenBox(State);
    for (size_t place = 0; place < tree.growth.size(); ++place)
        if (open && order[place] == open) DrawTreePart(canvas, tree, tree.growth[place]);
    // Once the chip count reaches the tree chip count, every line and circle is drawn, whichever
    // box is open.
    if (State.ChipCount >= TreeChipCount(State.Level))
        DrawTreePart(canvas, tree, {static_cast<int>(tree.lines.size()), static_cast<int>(tree.circles.size())});
}

// The sign before answer slot k (2 .. 7).
cl::TLabel* SlotSign(TForm1& form, int k) {
    // Entries 0 and 1 are never used, since the first slot has no sign before it. At level 14,
    // slots 6 and 7 take X(15) and X(16) instead of X(11) and X(12).
    static constexpr int kSigns[] = {0, 0, 5, 6, 7, 8, 11, 12};
    static constexpr int kSignsAtLevel14[] = {0, 0, 5, 6, 7, 8, 15, 16};
    return form.X(State.Level == 14 ? kSignsAtLevel14[k] : kSigns[k]);
}

// A slot opens for each chip dropped; the equals sign comes with the last
// slot for the LCM and once the last slot is filled for the GCF.
void DrawAnswerRow(TForm1& form, cl::TCanvas& canvas) {
    const Topic topic = State.Topic;
    const int y = ShapeOf(LevelInfoOf(State.Level).layout).answerRowTop;
    const int trees = TreeChipCount(State.Level);
    const int slots = AnswerFactorCount(State.Level, topic);
    canvas.Brush.Color = cl::clWhite;
    canvas.Brush.Style = cl::bsSolid;
    // Slot k appears once ChipCount > trees + k − 2, so one empty slot always waits ahead. For
    // example, with 6 tree chips, slot 1 appears at 6 chips and slots 1 and 2 appear at 7.
    for (int k = 1; k <= slots && State.ChipCount > trees + k - 2; ++k) {
        canvas.Ellipse(225 + 45 * (k - 1), y, 255 + 45 * (k - 1), y + 45);
        if (k < 2) continue;
        cl::TLabel* sign = SlotSign(form, k);
        // Each sign sits in the 15-pixel gap between slot k−1's right edge (255 + 45(k−2)) and
        // slot k's left edge (270 + 45(k−2)).
        sign->SetLeft(258 + 45 * (k - 2));
        sign->SetTop(y + 56);
        sign->Show();
    }
    // Take 6 tree chips and 3 slots. For the LCM, equalsAfter is 7, so the sign appears at 8
    // chips, together with slot 3. For the GCF, equalsAfter is 8, so it appears at 9, once slot 3
    // is filled.
    const int equalsAfter = topic == Topic::Lcm ? trees + slots - 2 : trees + slots - 1;
    if (State.ChipCount <= equalsAfter) return;
    // The sign is made of two 9-pixel strokes, 4 pixels apart, starting 5 pixels right of the last
    // slot's right edge.
    const int x = 260 + 45 * (slots - 1);
    for (int height : {y + 20, y + 24}) {
        canvas.MoveTo(x, height);
        canvas.LineTo(x + 9, height);
    }
}

void DrawChips(cl::TCanvas& canvas) {
    // At levels 9 and 10, a chip with a nonzero Pattern is filled gray instead of its own colour.
    const bool hatchesInGray = State.Level == 9 || State.Level == 10;
    for (int n = 1; n <= State.ChipCount; ++n) {
        const FactorChip& chip = Chip(n);
        canvas.Brush.Color = hatchesInGray && chip.Pattern ? cl::clGray : chip.Color;
        // The Pattern number is used directly as the brush style.
        canvas.Brush.Style = static_cast<cl::TBrushStyle>(chip.Pattern);
        // Col and Row are in 15-pixel units. The chip's oval is 30 wide and 45 high around that
        // point, and two-digit values start 4 pixels further left so they stay centred.
        const int x = chip.Col * 15, y = chip.Row * 15;
        canvas.Ellipse(x - 15, y - 15, x + 15, y + 30);
        canvas.TextOut(chip.Value < 10 ? x - 3 : x - 7, y, cl::IntToStr(chip.Value));
        // The brush is reset after each chip, so the next chip does not inherit a hatch.
        canvas.Brush.Color = cl::clSilver;
        canvas.Brush.Style = cl::bsSolid;
    }
}

// The link runs from 15 pixels below the tree chip's point to the answer chip's point. The pen is
// restored to black, width 1, afterwards.
void DrawLink(cl::TCanvas& canvas, cl::TColor colour, const FactorChip& treeChip, const FactorChip& answerChip) {
    canvas.Pen.Color = colour;
    canvas.Pen.Width = 2;
    canvas.MoveTo(treeChip.Col * 15, (treeChip.Row + 1) * 15);
    canvas.LineTo(answerChip.Col * 15, answerChip.Row * 15);
    canvas.Pen.Color = cl::clBlack;
    canvas.Pen.Width = 1;
}

// For each link colour of the layout, every tree chip of that colour is joined to every answer
// chip of that colour. Two red tree chips and one red answer chip give two links.
void DrawColourLinks(cl::TCanvas& canvas) {
    const int trees = TreeChipCount(State.Level);
    for (cl::TColor colour : kLinkColours[static_cast<int>(LevelInfoOf(State.Level).layout)])
        for (int i = 1; i <= trees; ++i)
            for (int j = trees + 1; j <= State.ChipCount; ++j)
                if (Chip(i).Color == colour && Chip(j).Color == colour) DrawLink(canvas, colour, Chip(i), Chip(j));
}

// Only silver pairs with equal values are linked, so a silver 2 never joins a silver 3.
void DrawGrayLinks(cl::TCanvas& canvas) {
    const int trees = TreeChipCount(State.Level);
    for (int i = 1; i <= trees; ++i)
        for (int j = trees + 1; j <= State.ChipCount; ++j)
            if (Chip(i).Color == cl::clSilver && Chip(j).Color == cl::clSilver && Chip(i).Value == Chip(j).Value)
                DrawLink(canvas, cl::clSilver, Chip(i), Chip(j));
}

}  // namespace

void DrawExercise(TForm1& form) {
    if (State.ExerciseState == StateIdle) return;
    cl::TCanvas& canvas = *form.PaintBox1->Canvas();
    // DragOutline leaves the pen inverting, so copy mode is restored before anything is painted.
    canvas.Pen.Mode = cl::pmCopy;
    DrawTrees(canvas);
    // This relies on the states after StateBuildingAnswer comparing greater than it.
    if (State.ExerciseState >= StateBuildingAnswer) DrawAnswerRow(form, canvas);
    // Chips come after the trees and the row so they cover them, and the links come last so they
    // lie on top.
    DrawChips(canvas);
    if (State.ShowLinks) DrawColourLinks(canvas);
    // The gray flag has an effect only at levels 9 and 10.
    if (State.ShowGrayLinks && (State.Level == 9 || State.Level == 10)) DrawGrayLinks(canvas);
}

}  // namespace dovrane
