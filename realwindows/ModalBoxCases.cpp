/*
 * Under openbox on the 1280 x 1024 screen only, the LCM trainer is led to show its prime list,
 * which is then minimised; the case waits for the list and its owner to be Iconic together,
 * activates the owner, and waits for both to be Normal again.
 */
#include "ModalBoxCases.h"

#include <QProcess>

namespace realwindows {

// The LCM trainer's prime list, minimised as its title bar's button
// asks (WM_CHANGE_STATE), and its owner restored as a task bar does
// (_NET_ACTIVE_WINDOW).
QStringList ModalMinimisedWithItsOwner(const Bench& bench) {
    Display& display = *bench.display;
    // Other window managers and screens return no failures.
    if (bench.manager != WindowManager::Openbox || display.Size() != QSize(1280, 1024)) return {};
    const QString listTitle = "Prime numbers";
    auto trainer = bench.Start(kDovrane, {"LCM", "0", "NOSOUND"}, 1);
    QStringList failures;
    // Ends the trainer itself, so each early return leaves nothing running.
    const auto fail = [&](const QString& what) {
        failures << "the minimised prime list: " + what + bench.Instead(*trainer);
        bench.End(*trainer);
        return failures;
    };
    WindowId owner = 0, list = 0;
    if (!bench.TypeANumberNotPrime(*trainer, &owner)) return fail("the trainer does not show");
    if (!bench.SettledPlace(*trainer, listTitle, &list)) return fail("a wrong prime shows no prime list");
    const auto both = [&](WindowState state) {
        return display.StateOf(list) == state && display.StateOf(owner) == state;
    };
    const auto states = [&] {
        return "the list is " + NameOf(display.StateOf(list)) + ", its owner " + NameOf(display.StateOf(owner));
    };
    display.Minimise(list);
    if (!display.WaitFor([&] { return both(WindowState::Iconic); }, kWindowTimeoutMs))
        return fail(states() + " (both should be Iconic)");
    // Reached only once both are Iconic.
    display.Activate(owner);
    if (!display.WaitFor([&] { return both(WindowState::Normal); }, kWindowTimeoutMs))
        return fail("restored, " + states());
    // Reached only when no fail was called.
    bench.End(*trainer);
    Say("modal box minimised with its owner: checked");
    return failures;
}

}  // namespace realwindows
