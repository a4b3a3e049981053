#include "ProgramHost.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "Application.h"
#include "Faces.h"
#include "Runtime.h"
#include "QtBridge.h"
#include "RuntimeFolder.h"

namespace cl {

struct ProgramHost::Impl {
    std::unique_ptr<QApplication> app;
};

namespace {
// The toolkit is given a command line of its own with an empty program name:
// it names a window whose caption is empty after the program, so without a
// name an empty caption stays empty. None of the program's arguments goes to
// it either: it would take options such as "-style" out of them, and they
// belong to the program whole. The arguments and the executable's path are
// kept byte for byte as the system gave them, so that a path in any script
// reaches the file system unchanged.
// Only "-name" goes to it, with the program's own name: the instance half of
// the class (WM_CLASS) that names every window to the desktop.
int g_toolkitArgc = 3;
char g_toolkitName[] = "";
char g_nameOption[] = "-name";
char g_instanceName[64] = "";
char* g_toolkitArgv[] = {g_toolkitName, g_nameOption, g_instanceName, nullptr};

// The program's own name, "Dovrane" for ".../Dovrane/Dovrane.exe".
QString ProgramName(const char* executable) {
    QString name = QFileInfo(QString::fromLocal8Bit(executable)).fileName();
    if (name.endsWith(".exe", Qt::CaseInsensitive)) name.chop(4);
    return name;
}

// The toolkit takes the class name from the application's name when it
// makes its first window; that name is set only meanwhile, since it would
// also stand in for every empty caption.
void NameTheWindowsClass(const QString& className) {
    QCoreApplication::setApplicationName(className);
    QWindow first;
    first.create();
    QCoreApplication::setApplicationName(QString());
}
}  // namespace

ProgramHost::ProgramHost(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    const std::vector<String> args(argv + std::min(argc, 1), argv + argc);
    const QString programName = ProgramName(argc > 0 ? argv[0] : "");
    const QByteArray instance = programName.toLower().toLocal8Bit().left(sizeof g_instanceName - 1);
    std::copy(instance.begin(), instance.end(), g_instanceName);
    g_instanceName[instance.size()] = '\0';
    qt::ShowOnlyTheLayersFaces();
    detail::ProvideRuntimeFolder();
    impl_->app = std::make_unique<QApplication>(g_toolkitArgc, g_toolkitArgv);
    if (!programName.isEmpty()) NameTheWindowsClass(programName);
    // The same look on every desktop; asked for only where it is not the
    // default, since making a style by name scans the style plugins.
    if (QApplication::style()->name().compare("fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    SetCommandLine(qt::PathFromQt(QCoreApplication::applicationFilePath()), args);
}

// The forms go before the Qt application that their windows belong to.
ProgramHost::~ProgramHost() { Application->DestroyForms(); }

}  // namespace cl
