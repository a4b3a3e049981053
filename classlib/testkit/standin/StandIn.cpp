// The stand-in program: started by a test wherever a real process is needed
// (a game, a trainer, a program of the layer, any child), it records how it
// was started and does what the plan beside it says (StandInRecord.h). The
// plan is a file, not its arguments, since the suite's programs start it
// with their own command lines.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>
#include <thread>

#include "Forms.h"
#include "StandInRecord.h"

namespace {

using cl::String;

// The plan's window: a trainer's size.
constexpr QSize kWindowSize(464, 306);

// The folder of this program's file, whatever argv[0] says and wherever it
// runs; ends with "/".
String FolderOfThisProgram() {
    char path[PATH_MAX];
    const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
    return size > 0 ? cl::ExtractFilePath(String(path, static_cast<size_t>(size))) : String("./");
}

String WorkingFolder() {
    char folder[PATH_MAX];
    return getcwd(folder, sizeof folder) ? String(folder) : String("?");
}

// One write: with O_APPEND each start's entry stays whole, one after another.
bool WriteFile(const String& file, const String& bytes, int mode) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | mode, 0644);
    if (fd < 0) return false;
    const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return close(fd) == 0 && written;
}

// What the layer and the toolkit made of the start.
void RecordTheLayersView(standin::Start& start) {
    for (int i = 0; i <= cl::ParamCount(); ++i) start.params.push_back(cl::ParamStr(i));
    start.toolkitName = QCoreApplication::applicationName().toStdString();
    start.toolkitDisplayName = QGuiApplication::applicationDisplayName().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    standin::Start start;
    // Taken before the toolkit may see them.
    start.program = argc > 0 ? argv[0] : "";
    start.args.assign(argv + std::min(argc, 1), argv + argc);
    start.folder = WorkingFolder();
    const String ownFolder = FolderOfThisProgram();
    const standin::Plan plan = standin::ReadPlan(ownFolder);

    std::unique_ptr<cl::ProgramHost> host;
    String filesFolder = ownFolder;
    if (plan.programOfTheLayer) {
        host = std::make_unique<cl::ProgramHost>(argc, argv);
        RecordTheLayersView(start);
        filesFolder = cl::OwnFolder();  // the layer's view of its folder
    }
    if (host && !plan.windowTitle.empty()) {
        QWindow window;
        window.setTitle(QString::fromStdString(plan.windowTitle));
        window.resize(kWindowSize);
        window.show();
        QTimer::singleShot(plan.waitMilliseconds, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(plan.waitMilliseconds));
    }
    for (const String& name : plan.filesToRead) {
        String bytes;
        if (cl::FileExists(filesFolder + name) && cl::ReadWholeFile(filesFolder + name, bytes))
            start.filesFound[name] = bytes;
    }

    const char* recordFile = std::getenv(standin::RecordFileVariable);
    const bool recorded = WriteFile(recordFile ? String(recordFile) : ownFolder + standin::RecordFileName,
                                    standin::EncodeStart(start), O_APPEND);
    bool written = true;
    for (const auto& [name, bytes] : plan.filesToWrite)
        written = WriteFile(ownFolder + name, bytes, O_TRUNC) && written;
    return recorded && written ? 0 : 1;
}
