// The memo: lines of text shown with scroll bars only where they do not fit.
#pragma once

#include "Controls.h"
#include "StringList.h"

namespace cl {

class TMemo : public TWinControl {
public:
    explicit TMemo(TWinControl* parent);
    TStrings& Lines() { return lines_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    void SetWordWrap(bool wordWrap);
    void SetAlignment(TAlignment alignment);

protected:
    void ColorChanged() override;
    void FontChanged() override;
    void ApplyGeometry() override;

private:
    void ShowLines();
    void FitScrollBars();
    TStrings lines_;
    bool readOnly_ = false;
    TAlignment alignment_ = taLeftJustify;
};

}  // namespace cl
