// The xcb calls that the layer's desktop and the real-window tests'
// harness both make, each on its own connection: a reply freed when it
// goes, a window's property read as 32-bit values, and a client message
// sent (to the root, for the window manager). No Qt.
#pragma once

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>

namespace cl::xcb {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// A window's property of this type (any: XCB_GET_PROPERTY_TYPE_ANY), at
// most `longest` values long.
inline Owned<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                                xcb_atom_t type, uint32_t longest) {
    return Own(xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, longest), nullptr));
}

// The property's 32-bit values; empty when the window has none, or values
// of another size.
inline std::vector<uint32_t> Numbers(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                     uint32_t longest) {
    const auto reply = Property(c, window, property, type, longest);
    if (!reply || reply->format != 32) return {};
    const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

// A client message of this type about a window, sent to `to` with the
// event mask the receiver listens with (a window manager: the
// substructure redirect and notify on the root). Not flushed.
inline void SendMessage(xcb_connection_t* c, xcb_window_t to, uint32_t mask, xcb_window_t about, xcb_atom_t type,
                        std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = about;
    message.type = type;
    std::copy(data.begin(), data.begin() + std::min<size_t>(data.size(), 5), message.data.data32);
    xcb_send_event(c, 0, to, mask, reinterpret_cast<const char*>(&message));
}

}  // namespace cl::xcb
