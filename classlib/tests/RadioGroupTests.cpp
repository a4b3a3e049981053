// Radio groups: where their items lie.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include "Forms.h"
#include "Native.h"
#include "StdCtrls.h"
#include "TestKit.h"

using namespace cl;

namespace {

// The style draws the caption above the frame line; every item lies below
// that line and inside the group, whatever the font.
TEST(RadioGroup, ItemsLieInsideTheFrameBelowTheCaption) {
    for (const int fontHeight : {11, 16}) {
        SCOPED_TRACE(fontHeight);
        TForm form;
        form.Font().SetHeight(fontHeight);
        form.Font().SetStyle(fsBold);
        auto* group = new TRadioGroup(&form);
        group->SetCaption("Games");
        for (const char* item : {"One", "Two", "Three"}) group->Items().Add(item);
        group->SetBounds(8, 8, 200, 89);
        form.Show();
        testkit::ProcessEvents();

        // Where the style lets the group's contents begin.
        const int frameTop = qt::WidgetOf(group)->contentsRect().top();
        EXPECT_GT(frameTop, QFontMetrics(qt::WidgetOf(group)->font()).height() / 2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(group->Button(i)->Top(), frameTop) << i;
            EXPECT_LE(group->Button(i)->Top() + group->Button(i)->Height(), group->Height()) << i;
        }
        form.Hide();
    }
}

}  // namespace
