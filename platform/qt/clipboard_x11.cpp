// The CLIPBOARD selection's text read through xcb, on a connection and a window of the
// program's own, so that the wait for the owner's answer can be bounded: the window is frozen
// while Paste waits, and an owner that never answers must cost a second at most.
//
// The exchange (ICCCM): ConvertSelection(CLIPBOARD, target, our property, time) goes to the
// owner, which writes the text into the property on our window and sends SelectionNotify, or
// sends SelectionNotify with no property to refuse. A large text comes in increments: the
// property first holds the type INCR, and every deletion of it asks for the next piece, until
// an empty piece.
#include "platform/qt/clipboard_x11.h"

#include "core/utf8.h"

#include <QGuiApplication>

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <X11/Xlib.h>  // last: its macros (None, Bool, Status) would break the headers above

namespace plat::qt {
namespace {

using Clock = std::chrono::steady_clock;

// Every answer of one Paste together: the owner's text, the fallback and all increments.
constexpr std::chrono::milliseconds AnswerBound{1000};

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;  // events and replies come from malloc

enum class Outcome {
  Text,
  Refused,   // no text of that type: another type may be asked for
  NotText,   // data of another type whatever was asked for (an image): asking again gives the same
  NoAnswer,  // the time ran out or the connection broke
};

struct Answer {
  Outcome outcome = Outcome::NoAnswer;
  std::string utf8;
};

QNativeInterface::QX11Application* QtX11() {
  return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

// The display Qt itself connected to ("-display" on the command line, else $DISPLAY).
const char* QtDisplayName() {
  QNativeInterface::QX11Application* x11 = QtX11();
  return x11 && x11->display() ? XDisplayString(x11->display()) : nullptr;
}

// A window made on Qt's connection, such as the one Qt owns the clipboard with: every
// resource of a connection carries that connection's id base in its high bits.
bool MadeByQt(xcb_window_t window) {
  QNativeInterface::QX11Application* x11 = QtX11();
  if (!x11 || !x11->connection()) return false;
  const xcb_setup_t* setup = xcb_get_setup(x11->connection());
  return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

// Latin-1 (the STRING type) to UTF-8: every byte is its own code point.
std::string Latin1ToUtf8(const std::string& bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char c : bytes) AppendUtf8(utf8, static_cast<unsigned char>(c));
  return utf8;
}

// The connection and the window that receives the answers. Opened at the first Paste and kept
// for the life of the process: an owner that answers after the bound then writes to a window
// that still exists, rather than failing on a missing one.
class Requestor {
 public:
  ~Requestor() { Close(); }

  X11ClipboardText Query();

 private:
  bool Open();
  void Close();
  // After a transfer in increments was left unfinished at the deadline: its owner waits for a
  // deletion of the old property, so the next Paste takes a property of another name and the
  // old transfer hears nothing more.
  void TakeNewProperty();
  XcbPtr<xcb_generic_event_t> NextEvent(Clock::time_point deadline);
  std::optional<xcb_timestamp_t> ServerTime(Clock::time_point deadline);
  Answer Convert(xcb_atom_t target, xcb_timestamp_t time, Clock::time_point deadline);
  Answer ReadProperty(xcb_atom_t property, Clock::time_point deadline);
  Answer ReadIncrements(xcb_atom_t property, Clock::time_point deadline);
  Answer Decode(xcb_atom_t type, std::uint8_t format, std::string bytes) const;

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
  xcb_window_t window_ = XCB_NONE;
  xcb_atom_t clipboard_ = XCB_NONE;
  xcb_atom_t utf8String_ = XCB_NONE;
  xcb_atom_t incr_ = XCB_NONE;
  xcb_atom_t property_ = XCB_NONE;  // where owners put their answers
  unsigned propertyGeneration_ = 0;
};

bool Requestor::Open() {
  if (connection_ && !xcb_connection_has_error(connection_)) return true;
  Close();
  int screenNumber = 0;
  connection_ = xcb_connect(QtDisplayName(), &screenNumber);
  if (xcb_connection_has_error(connection_)) {
    Close();
    return false;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) {
    Close();
    return false;
  }
  root_ = screens.data->root;

  const char* const names[] = {"CLIPBOARD", "UTF8_STRING", "INCR", "ZENTALLY_CLIPBOARD"};
  xcb_atom_t* const atoms[] = {&clipboard_, &utf8String_, &incr_, &property_};
  xcb_intern_atom_cookie_t cookies[std::size(names)];
  for (std::size_t i = 0; i < std::size(names); ++i) {
    cookies[i] = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
  }
  bool interned = true;
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookies[i], nullptr));
    if (reply) *atoms[i] = reply->atom;
    interned = interned && reply;
  }
  if (!interned) {
    Close();
    return false;
  }
  window_ = xcb_generate_id(connection_);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection_, 0, window_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  return true;
}

void Requestor::Close() {
  if (connection_) xcb_disconnect(connection_);
  connection_ = nullptr;
  window_ = XCB_NONE;
}

void Requestor::TakeNewProperty() {
  const std::string name = "ZENTALLY_CLIPBOARD_" + std::to_string(++propertyGeneration_);
  const XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
  if (reply) {
    property_ = reply->atom;
  } else {
    Close();
  }
}

// The next event, or null once the deadline has passed (a stream of events does not hold it
// off) or the connection broke.
XcbPtr<xcb_generic_event_t> Requestor::NextEvent(Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return nullptr;
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return XcbPtr<xcb_generic_event_t>(event);
    if (xcb_connection_has_error(connection_)) return nullptr;
    pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
    poll(&socket, 1, static_cast<int>(left.count()));  // ready, interrupted or timed out: look again
  }
}

// The server's time now, for the request: owners may refuse requests older than their
// ownership, so ICCCM asks for a real time rather than CurrentTime. An empty append to our
// own property reports it.
std::optional<xcb_timestamp_t> Requestor::ServerTime(Clock::time_point deadline) {
  xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, property_, XCB_ATOM_STRING, 8, 0, nullptr);
  xcb_flush(connection_);
  while (const XcbPtr<xcb_generic_event_t> event = NextEvent(deadline)) {
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
    if (notify->window == window_ && notify->atom == property_) return notify->time;
  }
  return std::nullopt;
}

Answer Requestor::Convert(xcb_atom_t target, xcb_timestamp_t time, Clock::time_point deadline) {
  xcb_delete_property(connection_, window_, property_);
  xcb_convert_selection(connection_, window_, clipboard_, target, property_, time);
  xcb_flush(connection_);
  while (const XcbPtr<xcb_generic_event_t> event = NextEvent(deadline)) {
    if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
    const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
    if (notify->requestor != window_ || notify->selection != clipboard_ || notify->target != target) continue;
    // An answer to an earlier Paste that came after its bound.
    if (notify->time != time && notify->time != XCB_CURRENT_TIME) continue;
    if (notify->property == XCB_NONE) return {Outcome::Refused, {}};
    return ReadProperty(notify->property, deadline);
  }
  return {};
}

Answer Requestor::ReadProperty(xcb_atom_t property, Clock::time_point deadline) {
  const std::uint32_t words = MaxX11ClipboardText / 4 + 1;
  const XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window_, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words), nullptr));
  if (!reply) return {};
  if (reply->type == incr_) return ReadIncrements(property, deadline);
  xcb_delete_property(connection_, window_, property);
  xcb_flush(connection_);
  const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return Decode(reply->type, reply->format,
                std::string(value, static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))));
}

// Every piece is deleted once read, which asks for the next one. What is not wanted (past the
// cut, or not text) is deleted unread, so that the owner finishes the transfer.
Answer Requestor::ReadIncrements(xcb_atom_t property, Clock::time_point deadline) {
  xcb_delete_property(connection_, window_, property);  // asks for the first piece
  xcb_flush(connection_);
  std::string bytes;
  xcb_atom_t type = utf8String_;  // an empty text has no piece to tell its type
  std::uint8_t format = 8;
  bool first = true;
  bool wanted = true;
  for (;;) {
    const XcbPtr<xcb_generic_event_t> event = NextEvent(deadline);
    if (!event) {
      if (connection_ && !xcb_connection_has_error(connection_)) TakeNewProperty();
      return {};
    }
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
    if (notify->window != window_ || notify->atom != property || notify->state != XCB_PROPERTY_NEW_VALUE) continue;
    // One byte past the cut is read, to know that the text is longer. A read of all that is
    // left deletes the piece.
    const std::size_t room = wanted ? MaxX11ClipboardText + 1 - bytes.size() : 0;
    const XcbPtr<xcb_get_property_reply_t> piece(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 1, window_, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                         static_cast<std::uint32_t>((room + 3) / 4)),
        nullptr));
    if (!piece) return {};
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(piece.get()));
    if (length == 0 && piece->bytes_after == 0) break;  // the empty piece: all has come
    if (first) {
      type = piece->type;
      format = piece->format;
      first = false;
      wanted = wanted && (type == utf8String_ || type == XCB_ATOM_STRING);
    }
    if (wanted) bytes.append(static_cast<const char*>(xcb_get_property_value(piece.get())), length);
    if (bytes.size() > MaxX11ClipboardText) wanted = false;
    if (piece->bytes_after > 0) xcb_delete_property(connection_, window_, property);
    xcb_flush(connection_);
  }
  return Decode(type, format, std::move(bytes));
}

// Only 8-bit text types are read: UTF8_STRING as it is, STRING as Latin-1.
Answer Requestor::Decode(xcb_atom_t type, std::uint8_t format, std::string bytes) const {
  if (format != 8 || (type != utf8String_ && type != XCB_ATOM_STRING)) return {Outcome::NotText, {}};
  if (bytes.size() > MaxX11ClipboardText) bytes.resize(MaxX11ClipboardText);
  return {Outcome::Text, type == XCB_ATOM_STRING ? Latin1ToUtf8(bytes) : std::move(bytes)};
}

X11ClipboardText Requestor::Query() {
  // A display that cannot be reached offers nothing to paste.
  if (!Open()) return {};
  const Clock::time_point deadline = Clock::now() + AnswerBound;
  while (XcbPtr<xcb_generic_event_t>(xcb_poll_for_event(connection_))) {
  }  // what came after the bound of an earlier Paste
  const XcbPtr<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr));
  if (!owner || owner->owner == XCB_NONE) return {};
  if (MadeByQt(owner->owner)) return {ClipboardOwner::ThisProcess, std::nullopt};

  X11ClipboardText result{ClipboardOwner::Other, std::nullopt};
  const std::optional<xcb_timestamp_t> time = ServerTime(deadline);
  if (!time) return result;
  for (const xcb_atom_t target : {utf8String_, xcb_atom_t{XCB_ATOM_STRING}}) {
    Answer answer = Convert(target, *time, deadline);
    if (answer.outcome == Outcome::Text) result.utf8 = std::move(answer.utf8);
    if (answer.outcome != Outcome::Refused) break;
  }
  return result;
}

Requestor g_requestor;

}  // namespace

bool RunsOnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

X11ClipboardText QueryX11ClipboardText() { return g_requestor.Query(); }

}  // namespace plat::qt
