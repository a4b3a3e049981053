// The main of every test program: a headless Qt application on the test
// kit's host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "Faces.h"
#include "Forms.h"
#include "TestProgram.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    cl::qt::ShowOnlyTheLayersFaces();  // as a program of the suite sees them
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    testkit::detail::BecomeTestProgram();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    cl::Application->DestroyForms();  // while the Qt application still exists
    return result;
}
