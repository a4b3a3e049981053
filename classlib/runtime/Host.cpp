/*
 * Chooses the host every layer call goes to: the one SetHost installed, else the one
 * SetDefaultHost set, else a built-in host that only sleeps and raises std::logic_error for every
 * other request except DesktopSelection, which keeps the base class's empty answer. Both pointers
 * sit in a function-local static built on first use. Passing null to SetHost uncovers the default
 * again.
 */
#include "Host.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace cl {

namespace {

// Without the window layer only the run time's own requests can come: a
// sleep. Anything else means the layer is not linked in.
class RunTimeOnlyHost final : public Host {
public:
    int ShowBox(const BoxCall&) override { Missing(); }
    void RunModal(TForm&) override { Missing(); }
    void RunMainLoop() override { Missing(); }
    void SetMinimized(bool) override { Missing(); }
    void Sleep(int milliseconds) override {
        // Zero or negative waits return at once without sleeping.
        if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    bool StartProgram(const String&, const std::vector<String>&, const String&) override { Missing(); }
    void OpenWithDesktop(const String&) override { Missing(); }
    std::unique_ptr<Clock> MakeClock(std::function<void()>) override { Missing(); }
    std::unique_ptr<media::Backend> MakeSoundOutput() override { Missing(); }

private:
    // [[noreturn]] lets the overrides that return a value end in this call without a return
    // statement.
    [[noreturn]] static void Missing() { throw std::logic_error("the window layer is not linked in"); }
};

struct Hosts {
    Host* installed = nullptr;
    Host* fallback = nullptr;
};
Hosts& TheHosts() {
    static Hosts hosts;
    return hosts;
}

}  // namespace

Host& TheHost() {
    Hosts& hosts = TheHosts();
    if (hosts.installed) return *hosts.installed;
    if (hosts.fallback) return *hosts.fallback;
    static RunTimeOnlyHost runTimeOnly;
    return runTimeOnly;
}

void SetHost(Host* host) { TheHosts().installed = host; }
void SetDefaultHost(Host* host) { TheHosts().fallback = host; }

}  // namespace cl
