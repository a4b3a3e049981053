#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "RuntimeFolder.h"

namespace fs = std::filesystem;

namespace {

QStringList g_toolkitSaid;

void Collect(QtMsgType, const QMessageLogContext&, const QString& message) { g_toolkitSaid << message; }

// Keeps an environment variable and puts it back afterwards.
class KeptVariable {
public:
    explicit KeptVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) kept_ = value;
    }
    ~KeptVariable() {
        if (kept_)
            setenv(name_, kept_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> kept_;
};

mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The runtime folder a program is given where no desktop login set one, in
// a temporary folder of its own (TMPDIR), from what lies there beforehand.
class RuntimeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TMPDIR", temp_.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        fs::create_directories(temp_);
    }
    void TearDown() override { fs::remove_all(temp_); }

    // What the toolkit finds for it afterwards, and what it said meanwhile.
    static QString AskTheToolkit() {
        g_toolkitSaid.clear();
        const QtMessageHandler before = qInstallMessageHandler(&Collect);
        const QString found = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        qInstallMessageHandler(before);
        return found;
    }

    static std::string Variable() {
        const char* value = std::getenv("XDG_RUNTIME_DIR");
        return value ? value : "(unset)";
    }

    KeptVariable runtime_{"XDG_RUNTIME_DIR"};
    KeptVariable tmpdir_{"TMPDIR"};
    const fs::path temp_ = fs::temp_directory_path() / ("runtime_folder_tests_" + std::to_string(getpid()));
    const fs::path folder_ = temp_ / (std::string("runtime-") + getpwuid(geteuid())->pw_name);
};

TEST_F(RuntimeFolder, IsMadeOrMendedForTheUserAloneAndTheToolkitSaysNothing) {
    struct Case {
        const char* what;
        mode_t existingMode;  // 0: no folder beforehand
    };
    const Case cases[] = {{"no folder yet", 0}, {"the user's folder, open to all", 0755}, {"the user's own", 0700}};
    for (const Case& c : cases) {
        fs::remove_all(folder_);
        unsetenv("XDG_RUNTIME_DIR");
        if (c.existingMode) {
            fs::create_directory(folder_);
            chmod(folder_.c_str(), c.existingMode);
        }
        cl::detail::ProvideRuntimeFolder();
        EXPECT_EQ(Variable(), folder_.string()) << c.what;
        EXPECT_EQ(ModeOf(folder_), 0700u) << c.what;
        EXPECT_EQ(AskTheToolkit().toStdString(), folder_.string()) << c.what;
        EXPECT_TRUE(g_toolkitSaid.isEmpty()) << c.what << ": " << g_toolkitSaid.join(" | ").toStdString();
    }
}

TEST_F(RuntimeFolder, AFolderGivenOrANameTakenIsLeftAlone) {
    setenv("XDG_RUNTIME_DIR", (temp_ / "given").c_str(), 1);
    cl::detail::ProvideRuntimeFolder();
    EXPECT_EQ(Variable(), (temp_ / "given").string());
    EXPECT_FALSE(fs::exists(folder_));

    // A file, or a link to a folder, by the fallback's name: not a folder the
    // user alone may enter, so the toolkit is left to say so.
    unsetenv("XDG_RUNTIME_DIR");
    std::ofstream(folder_) << "a file";
    cl::detail::ProvideRuntimeFolder();
    EXPECT_EQ(Variable(), "(unset)");
    fs::remove(folder_);
    fs::create_directory(temp_ / "elsewhere");
    fs::create_directory_symlink(temp_ / "elsewhere", folder_);
    cl::detail::ProvideRuntimeFolder();
    EXPECT_EQ(Variable(), "(unset)");
}

}  // namespace
