// The main of every test program: a headless Qt application in test mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "Forms.h"
#include "Journal.h"
#include "TestKit.h"

namespace testkit {
int AnswerBoxForHooks(const cl::testhooks::BoxCall& call);
bool ActOnModalForHooks(cl::TForm& form);
}  // namespace testkit

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    cl::journal::SetTestMode(true);
    cl::testhooks::SetBoxResponder(testkit::AnswerBoxForHooks);
    cl::testhooks::SetModalResponder(testkit::ActOnModalForHooks);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    cl::Application->DestroyForms();  // while the Qt application still exists
    return result;
}
