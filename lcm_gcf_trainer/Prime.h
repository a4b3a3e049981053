// The prime list (a row of the 22 primes the trainer knows) and the two
// pickers through which Step 1 corrects a wrong entry: the pupil must click
// a right number in the prime list or in the multiplication table. Using
// either counts as help.
#pragma once

#include <array>
#include <cstdint>

#include "Forms.h"
#include "StdCtrls.h"

namespace dovrane {

class TForm3 : public cl::TForm {
public:
    TForm3();

    cl::TScrollBox* ScrollBox1;  // the row is wider than the window
    cl::TButton* Button(int k) const { return buttons_.at(static_cast<size_t>(k - 1)); }  // 1 .. 22

    void ButtonClick(int k);
    void FormClose(cl::TObject* sender, cl::TCloseAction& action);

private:
    std::array<cl::TButton*, 22> buttons_{};
};

extern TForm3* Form3;

// Shows the message in the hint box and the prime list beside the entry box
// until a prime is clicked; the pick is left in TablePick.
void PickFromPrimeList(const cl::String& message);

// Fills the multiplication table with the multiples of the smallest factor
// (the middle one when the smallest is 1), shows it beside the entry box
// with the message until one of the factors is clicked, marking the number's
// product in red from the second showing on. The pick is left in TablePick.
void PickFromMultiplicationTable(uint8_t factorA, uint8_t factorB, uint8_t factorC, int32_t number,
                                 const cl::String& message);

}  // namespace dovrane
