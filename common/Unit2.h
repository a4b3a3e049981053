// The level dialog of the fractions and signed-numbers trainers, shown when
// they are started by hand: fifteen buttons "0" to "14".
#pragma once

#include <array>

#include "Forms.h"
#include "StdCtrls.h"

namespace common {

class TForm3 : public cl::TForm {
public:
    static constexpr int Levels = 15;

    TForm3();

    // Button n (1 .. 15) shows the level n - 1.
    cl::TSpeedButton* SpeedButton(int n) const { return buttons_.at(static_cast<size_t>(n - 1)); }

    // Sets the trainer's Level to n - 1 and closes the dialog.
    void SpeedButtonClick(int n);

private:
    std::array<cl::TSpeedButton*, Levels> buttons_{};
};

extern TForm3* Form3;

}  // namespace common
