// The active control keeps the keyboard focus when the form's own window is
// clicked; a form given the focus becomes the active window; a memo can be
// made and coloured.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "ExtCtrls.h"
#include "Native.h"
#include "QtBridge.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "TestKit.h"

using namespace cl;

namespace {

TEST(Focus, AClickOnAControlThatTakesNoFocusLeavesItWithTheActiveControl) {
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    edit->SetTop(2000);  // out of sight, as a key sink is kept
    auto* box = new TPaintBox(form);
    box->SetBounds(0, 0, 100, 100);
    form->Show();
    QApplication::setActiveWindow(qt::WidgetOf(form));
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt::WidgetOf(form)));
    edit->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), qt::WidgetOf(edit));

    testkit::Click(box, 50, 50);
    EXPECT_EQ(QApplication::focusWidget(), qt::WidgetOf(edit));

    // Without an active control that can take it, the form keeps the focus.
    edit->Hide();
    qt::WidgetOf(form)->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), qt::WidgetOf(form));
    delete form;
}

TEST(Focus, AFormThatTakesTheFocusBecomesTheActiveWindowAndKeepsItsActiveControl) {
    auto* main = new TForm();
    auto* edit = new TEdit(main);
    auto* tool = new TForm();
    tool->SetBorderStyle(bsToolWindow);
    auto* button = new TButton(tool);
    main->Show();
    edit->SetFocus();
    tool->Show();
    button->SetFocus();

    main->SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt::WidgetOf(main)));
    EXPECT_EQ(QApplication::activeWindow(), qt::WidgetOf(main));
    EXPECT_EQ(QApplication::focusWidget(), qt::WidgetOf(edit));
    EXPECT_EQ(main->ActiveControl(), edit) << "the form does not become its own active control";

    tool->SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt::WidgetOf(tool)));
    EXPECT_EQ(QApplication::focusWidget(), qt::WidgetOf(button));

    // A hidden form takes nothing.
    tool->Hide();
    tool->SetFocus();
    EXPECT_FALSE(tool->Visible());
    delete tool;
    delete main;
}

TEST(Memo, IsMadeAndColouredWithItsLines) {
    auto* form = new TForm();
    auto* memo = new TMemo(form);
    memo->SetColor(clYellow);
    memo->Lines().Add("one");
    memo->Lines().Add("two");
    EXPECT_EQ(memo->Lines().Text(), "one\r\ntwo\r\n");
    delete form;
}

// Lines that fit the memo show without scroll bars, though Qt's own rule
// gave both to lines that needed neither once the other took its room.
TEST(Memo, ShowsScrollBarsOnlyWhereItsLinesDoNotFit) {
    struct Case {
        const char* name;
        int lineCount;
        int lineLength;
        bool horizontal;
        bool vertical;
    };
    const Case cases[] = {
        {"AllFit", 22, 65, false, false},
        {"NearlyFillingTheMemoBothWays", 24, 0, false, false},
        {"OneLineTooWide", 20, 200, true, false},
        {"TooManyLines", 60, 20, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = new TForm();
        form->SetClientWidth(600);
        form->SetClientHeight(500);
        auto* memo = new TMemo(form);
        memo->SetBounds(0, 0, 541, 433);
        memo->Font().SetName("Times New Roman");
        memo->Font().SetHeight(15);
        memo->Font().SetStyle(fsBold | fsItalic);
        String line;
        if (c.lineLength == 0) {
            // 522 of the 529 pixels inside the frame and the margins.
            const QFontMetricsF metrics(qt::WidgetOf(memo)->font());
            while (metrics.horizontalAdvance(qt::ToQt(line + "m")) <= 522) line += "m";
        }
        while (static_cast<int>(line.size()) < c.lineLength) line += "mnop ";
        if (c.lineLength > 0) line.resize(c.lineLength);
        for (int i = 0; i < c.lineCount; ++i) memo->Lines().Add(line);
        form->Show();
        QApplication::processEvents();
        auto* edit = static_cast<QAbstractScrollArea*>(qt::WidgetOf(memo));
        EXPECT_EQ(edit->horizontalScrollBar()->isVisible(), c.horizontal);
        EXPECT_EQ(edit->verticalScrollBar()->isVisible(), c.vertical);
        delete form;
    }
}

}  // namespace
