// A scroll box scrolls its page both ways when its children are wider and
// taller than it is.
#include <gtest/gtest.h>

#include "Forms.h"
#include "StdCtrls.h"
#include "TestKit.h"

using namespace cl;

namespace {

TEST(ScrollBox, ScrollsHorizontallyAndVerticallyAndBack) {
    auto* form = new TForm();
    form->SetClientWidth(120);
    form->SetClientHeight(60);
    auto* box = new TScrollBox(form);
    box->SetAlign(alClient);
    auto* farCorner = new TButton(box);
    farCorner->SetBounds(500, 300, 40, 25);
    form->Show();
    testkit::ProcessEvents();

    box->SetHorzScrollPosition(200);
    box->SetVertScrollPosition(100);
    EXPECT_EQ(box->HorzScrollPosition(), 200);
    EXPECT_EQ(box->VertScrollPosition(), 100);
    box->SetHorzScrollPosition(0);
    EXPECT_EQ(box->HorzScrollPosition(), 0);
    EXPECT_EQ(box->VertScrollPosition(), 100);
    delete form;
}

}  // namespace
