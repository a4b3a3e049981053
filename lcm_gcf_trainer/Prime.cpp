/*
 * Builds the prime list as a scrolling row of buttons, one for each entry of Primes, and drives
 * the two pickers through which Step 1 corrects a wrong prime. Each picker counts as help, moves
 * its window beside the open entry box, shows the message in the hint box without blocking, and
 * shows its own window modally again and again until TablePick holds an acceptable pick. A button
 * click writes its number into TablePick and closes the list. Closing the list hides the hint box.
 */
#include "Prime.h"

#include <algorithm>
#include <functional>

#include "Factorising.h"
#include "Hints.h"
#include "Levels.h"
#include "Math_LCM.h"
#include "Table.h"

namespace dovrane {

TForm3* Form3 = nullptr;

namespace {

// The picker's window stands beside the entry box in use.
void PlaceBesideEntryBox(cl::TForm& picker) {
    // OpenBox gives 0 when no entry box is open; the picker then keeps the place it had.
    const int open = OpenBox(State);
    if (!open) return;
    const cl::TEdit* box = Form1->Edit(open);
    // The box's offsets are added to the main form's screen position, so the picker follows the
    // box wherever the form is.
    picker.SetLeft(Form1->Left() + box->Left() + 4);
    picker.SetTop(Form1->Top() + box->Top() + 54);
}

// The table's cells come in three runs of Entries: multiplicands, multipliers, then products, so
// product k is cell 2 * Entries + k.
cl::TSpeedButton* ProductCell(int k) { return common::Form2->Cell(2 * common::TForm2::Entries + k); }

}  // namespace

TForm3::TForm3() {
    SetCaption("Prime numbers");
    SetBorderStyle(cl::bsSizeToolWin);
    SetBorderIcons(cl::biMinimize | cl::biMaximize);
    // Closed without a pick by the window manager, it is shown again.
    ClosableByDesktop = true;
    SetBounds(0, 0, 254, 87);
    Font().SetName("MS Sans Serif");
    Font().SetHeight(16);
    Font().SetStyle(cl::fsBold);

    ScrollBox1 = new cl::TScrollBox(this);
    ScrollBox1->SetAlign(cl::alClient);
    for (int k = 1; k <= static_cast<int>(Primes.size()); ++k) {
        auto* button = new cl::TButton(ScrollBox1);
        button->SetBounds(8 + 40 * (k - 1), 8, 33, 25);
        button->SetCaption(cl::IntToStr(Primes[static_cast<size_t>(k - 1)]));
        button->TabStop = false;
        // Each button captures its own 1-based index, which Button(k) maps back to the button.
        button->OnClick = [this, k](cl::TObject*) { ButtonClick(k); };
        buttons_[static_cast<size_t>(k - 1)] = button;
    }
    OnClose = [this](cl::TObject* s, cl::TCloseAction& a) { FormClose(s, a); };
}

void TForm3::ButtonClick(int k) {
    // The pick is the number on the button's caption, so it is always one of the Primes.
    common::TablePick = cl::StrToInt(Button(k)->Caption());
    Close();
}

void TForm3::FormClose(cl::TObject*, cl::TCloseAction&) { common::Form4->Hide(); }

void PickFromPrimeList(const cl::String& message) {
    // Cleared first so that closing the list without a click shows it again.
    common::TablePick = 0;
    CountHelp(State);
    PlaceBesideEntryBox(*Form3);
    ShowHintBox(false, false, message, "", "");
    do {
        Form3->ScrollBox1->SetHorzScrollPosition(0);
        Form3->ShowModal();
    } while (common::TablePick == 0);
}

// A pick of 0 (the table closed without a click) is never taken, also when
// the third factor has become 0.
void PickFromMultiplicationTable(uint8_t factorA, uint8_t factorB, uint8_t factorC, int32_t number,
                                 const cl::String& message) {
    // Example: factors 3, 1, 5 sort to 5, 3, 1; the smallest is 1, so the multiplicand is 3 and f
    // becomes 5, 3, 0, and only 5 or 3 is accepted.
    std::array<int, 3> f = {factorA, factorB, factorC};
    std::sort(f.begin(), f.end(), std::greater<>());
    int multiplicand = f[2];
    if (f[2] == 1) {
        multiplicand = f[1];
        f[2] = 0;
    }
    CountHelp(State);
    common::TForm2& table = *common::Form2;
    PlaceBesideEntryBox(table);
    for (int k = 1; k <= common::TForm2::Entries; ++k) {
        table.Cell(k)->SetCaption(cl::IntToStr(multiplicand));
        table.Cell(common::TForm2::Entries + k)->SetCaption(cl::IntToStr(k));
        ProductCell(k)->SetCaption(cl::IntToStr(multiplicand * k));
    }
    common::TablePick = 0;
    const auto accepted = [&] {
        const int32_t pick = common::TablePick;
        return pick != 0 && std::find(f.begin(), f.end(), pick) != f.end();
    };
    do {
        ShowHintBox(false, false, message, "", "");
        table.ShowModal();
        // Marks are set after the table closes, so they are seen only when a refused pick shows
        // the table again.
        table.MarkCells(number);
    } while (!accepted());
    // Marks are cleared only once a pick is accepted.
    table.ResetMarks();
}

}  // namespace dovrane
