// The harness's own X connection (xcb), apart from the programs': every
// window of the display is watched for its structure and properties (the
// root, and each window as it is created), and what was heard is counted
// for the waits. Used by the harness's own files only.
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "XcbCalls.h"

namespace realx {

using cl::xcb::Own;

// ICCCM's WM_STATE values.
constexpr uint32_t kNormalState = 1, kIconicState = 3;

class Connection {
public:
    static std::unique_ptr<Connection> Open(const QString& name);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* Raw() const { return c_; }
    xcb_window_t Root() const { return root_; }
    const xcb_screen_t& Screen() const { return *screen_; }

    xcb_atom_t Atom(const char* name);
    QByteArray Property(xcb_window_t window, xcb_atom_t property, uint8_t* format = nullptr) const;
    // A property of 32-bit values; empty when it has another format.
    std::vector<uint32_t> Numbers(xcb_window_t window, xcb_atom_t property) const;
    void Watch(xcb_window_t window);
    void Send(xcb_window_t to, uint32_t mask, xcb_window_t about, xcb_atom_t type,
              std::initializer_list<uint32_t> data);

    // Handles the events that came, waiting up to the time for one; the
    // number handled.
    int Pump(int ms);

    // Counts of what was heard, for the waits.
    uint64_t EventsAbout(const std::set<xcb_window_t>& windows) const;
    uint64_t Mappings(xcb_window_t window) const;
    bool PingAnswered(uint32_t token) const { return pings_.count(token) > 0; }
    uint64_t FrameAnswers() const { return frameAnswers_; }
    xcb_window_t Probe() const { return probe_; }
    uint32_t NextToken() { return ++token_; }

    // A window of the harness's own that the window manager is asked
    // about: its answer comes after everything asked of it before. Made
    // once the manager runs (openbox does not answer for a window that was
    // there before it).
    void MakeProbe();

private:
    explicit Connection(xcb_connection_t* c);
    int Drain();
    void Handle(const xcb_generic_event_t* event);

    xcb_connection_t* c_;
    xcb_screen_t* screen_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t probe_ = XCB_NONE;
    std::map<std::string, xcb_atom_t> atoms_;
    std::map<xcb_window_t, uint64_t> eventsAbout_;
    std::map<xcb_window_t, uint64_t> mappings_;
    std::set<uint32_t> pings_;
    uint64_t frameAnswers_ = 0;
    uint32_t token_ = 0;
};

}  // namespace realx
