// Test helper: another program owning the X11 CLIPBOARD selection in one of the ways that a
// well-behaved owner does not exercise.
//   clipboard_owner silent             takes the clipboard and never answers a request
//   clipboard_owner increments TEXT [COUNT]
//                                      answers UTF8_STRING with TEXT (repeated COUNT times) in
//                                      increments (INCR), the way owners send large texts: one
//                                      byte a piece, 64 KiB for a long text; prints "sent" when
//                                      a requestor has read to the end
//   clipboard_owner latin1 BYTES       refuses UTF8_STRING and answers STRING with BYTES
// Prints "ready" once it owns the clipboard; ends when it loses it or the display goes.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_connection_t* c;
xcb_atom_t clipboard, utf8String, incr;

xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  if (!reply) std::exit(2);
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = property;
  xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
}

// The one transfer in increments under way: the next byte goes when the requestor deletes
// the property; an empty piece ends it.
struct Transfer {
  bool active = false;
  xcb_window_t requestor = XCB_NONE;
  xcb_atom_t property = XCB_NONE;
  std::size_t sent = 0;
} transfer;

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  std::string text = argc > 2 ? argv[2] : "";
  for (long i = 1, count = argc > 3 ? std::atol(argv[3]) : 1; i < count; ++i) text.append(argv[2]);
  const std::size_t pieceSize = text.size() > 64 ? 65536 : 1;
  if (mode != "silent" && mode != "increments" && mode != "latin1") {
    std::fprintf(stderr, "usage: %s silent | increments TEXT [COUNT] | latin1 BYTES\n", argv[0]);
    return 2;
  }
  int screenNumber = 0;
  c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c)) return 2;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  clipboard = Atom("CLIPBOARD");
  utf8String = Atom("UTF8_STRING");
  incr = Atom("INCR");

  const xcb_window_t window = xcb_generate_id(c);
  xcb_create_window(c, 0, window, screens.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
  if (!owner || owner->owner != window) return 2;
  std::free(owner);
  std::printf("ready\n");
  std::fflush(stdout);

  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_SELECTION_CLEAR) return 0;
    if (type == XCB_SELECTION_REQUEST && mode != "silent") {
      const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
      const auto size = static_cast<std::uint32_t>(text.size());
      if (mode == "latin1" && request.target == XCB_ATOM_STRING) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_STRING, 8, size, bytes);
        Notify(request, request.property);
      } else if (mode == "increments" && request.target == utf8String && !transfer.active) {
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, incr, 32, 1, &size);
        transfer = {true, request.requestor, request.property, 0};
        Notify(request, request.property);
      } else {
        Notify(request, XCB_NONE);
      }
    }
    if (type == XCB_PROPERTY_NOTIFY && transfer.active) {
      const auto& change = *reinterpret_cast<xcb_property_notify_event_t*>(event);
      if (change.window == transfer.requestor && change.atom == transfer.property &&
          change.state == XCB_PROPERTY_DELETE) {
        const auto piece = static_cast<std::uint32_t>(std::min(pieceSize, text.size() - transfer.sent));
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, transfer.requestor, transfer.property, utf8String, 8, piece,
                            text.data() + transfer.sent);
        transfer.sent += piece;
        if (piece == 0) {
          transfer.active = false;
          std::printf("sent\n");
          std::fflush(stdout);
        }
      }
    }
    std::free(event);
    xcb_flush(c);
  }
  return 0;
}
