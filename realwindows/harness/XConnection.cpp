/*
 * Wraps an XCB connection that watches the root and each window created under a watched one,
 * counting what the server reports about each window. Drain handles every queued event, and Pump
 * adds a bounded wait when none is queued. Handle tallies events per window and a window's own
 * mappings, and records frame-extent answers on a probe window and ping replies sent to the root.
 * Callers read these tallies through EventsAbout and Mappings. Atoms are interned once and cached.
 */
#include "XConnection.h"

#include <poll.h>

#include <cstring>

namespace realx {

namespace {

// Structure and substructure notifies report a window's own and its children's creation, mapping,
// configuration and reparenting.
constexpr uint32_t kWatched =
    XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;

}  // namespace

std::unique_ptr<Connection> Connection::Open(const QString& name) {
    xcb_connection_t* c = xcb_connect(qPrintable(name), nullptr);
    // xcb_connect can return a connection in an error state, which must still be disconnected; the
    // caller then gets null.
    if (!c || xcb_connection_has_error(c)) {
        if (c) xcb_disconnect(c);
        return nullptr;
    }
    return std::unique_ptr<Connection>(new Connection(c));
}

Connection::Connection(xcb_connection_t* c) : c_(c) {
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    root_ = screen_->root;
    // Watching the root from the start catches the creation of top-level windows, and Handle then
    // watches those in turn.
    Watch(root_);
}

Connection::~Connection() { xcb_disconnect(c_); }

xcb_atom_t Connection::Atom(const char* name) {
    // A failed intern is cached as XCB_ATOM_NONE, so it is not retried.
    const auto known = atoms_.find(name);
    if (known != atoms_.end()) return known->second;
    auto reply =
        Own(xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    atoms_[name] = atom;
    return atom;
}

QByteArray Connection::Property(xcb_window_t window, xcb_atom_t property, uint8_t* format) const {
    const auto reply = cl::xcb::Property(c_, window, property, XCB_GET_PROPERTY_TYPE_ANY, 1 << 16);
    // A missing property has type None and yields an empty array, with format left untouched.
    if (!reply || reply->type == XCB_ATOM_NONE) return {};
    if (format) *format = reply->format;
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

std::vector<uint32_t> Connection::Numbers(xcb_window_t window, xcb_atom_t property) const {
    return cl::xcb::Numbers(c_, window, property, XCB_GET_PROPERTY_TYPE_ANY, 1 << 16);
}

void Connection::Watch(xcb_window_t window) { xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &kWatched); }

void Connection::Send(xcb_window_t to, uint32_t mask, xcb_window_t about, xcb_atom_t type,
                      std::initializer_list<uint32_t> data) {
    cl::xcb::SendMessage(c_, to, mask, about, type, data);
    // Flushed at once so the message reaches the server before any wait that follows.
    xcb_flush(c_);
}

int Connection::Pump(int ms) {
    int handled = Drain();
    // Waits only when nothing was queued, and for at most ms; the poll result is ignored because
    // Drain just reads whatever has arrived.
    if (handled > 0 || ms <= 0) return handled;
    pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
    poll(&fd, 1, ms);
    return Drain();
}

uint64_t Connection::EventsAbout(const std::set<xcb_window_t>& windows) const {
    uint64_t count = 0;
    for (xcb_window_t w : windows) {
        const auto found = eventsAbout_.find(w);
        if (found != eventsAbout_.end()) count += found->second;
    }
    return count;
}

uint64_t Connection::Mappings(xcb_window_t window) const {
    const auto found = mappings_.find(window);
    return found == mappings_.end() ? 0 : found->second;
}

void Connection::MakeProbe() {
    probe_ = xcb_generate_id(c_);
    // The probe listens only for its own property changes, which is where a _NET_FRAME_EXTENTS
    // answer shows up.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // One pixel, placed off-screen; it is not mapped here.
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe_, root_, -100, -100, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen_->root_visual, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
}

int Connection::Drain() {
    int handled = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
        Handle(event);
        std::free(event);
        ++handled;
    }
    return handled;
}

void Connection::Handle(const xcb_generic_event_t* event) {
    // The top bit marks events sent with SendEvent; masking it handles them like those from the
    // server.
    switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            // The new window is watched too, so its children and properties are counted; the
            // creation itself counts for the parent that reported it.
            Watch(e->window);
            xcb_flush(c_);
            ++eventsAbout_[e->parent];
            break;
        }
        case XCB_CONFIGURE_NOTIFY:
            ++eventsAbout_[reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window];
            break;
        case XCB_MAP_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            // eventsAbout_ counts both copies of a map notify, the window's own and the one its
            // parent receives.
            ++eventsAbout_[e->window];
            if (e->event == e->window) ++mappings_[e->window];  // once, not again as its parent's
            break;
        }
        case XCB_UNMAP_NOTIFY: ++eventsAbout_[reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window]; break;
        case XCB_REPARENT_NOTIFY:
            ++eventsAbout_[reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window];
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (e->window == probe_ && e->state == XCB_PROPERTY_NEW_VALUE && e->atom == Atom("_NET_FRAME_EXTENTS"))
                ++frameAnswers_;
            ++eventsAbout_[e->window];
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            // A program's answer to a ping comes back to the root.
            const auto* e = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // Under EWMH, data32[1] of a ping reply carries the timestamp the ping was sent with.
            if (e->window == root_ && e->format == 32 && e->data.data32[0] == Atom("_NET_WM_PING"))
                pings_.insert(e->data.data32[1]);
            break;
        }
        default: break;  // errors about windows gone meanwhile, and the rest
    }
}

}  // namespace realx
