// The frame and an X11 window manager, spoken to through Qt's own xcb connection.
//
// A reparenting window manager (openbox, for one) reports the decoration it puts around a
// window in the window's _NET_FRAME_EXTENTS property (left, right, top, bottom) once it frames
// the window, and before mapping on request (_NET_REQUEST_FRAME_EXTENTS). Qt reads the
// property only when the window next moves or is resized, so the frame watches it itself.
#include "ui/x11_frame.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <qguiapplication_platform.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "ui/calculator_frame.h"

namespace {

// How long a frame about to be shown waits for the window manager to tell its decoration.
constexpr auto ExtentsWait = std::chrono::milliseconds(500);
constexpr auto ExtentsPoll = std::chrono::milliseconds(5);

constexpr std::uint32_t StateHint = 1u << 1;  // WM_HINTS flags
constexpr std::uint32_t IconicState = 3;       // WM_HINTS initial_state, WM_CHANGE_STATE
constexpr int WmHintsItems = 9;
constexpr std::uint32_t NetWmStateAdd = 1;
constexpr std::uint32_t SourceApplication = 1;

xcb_connection_t* Connection() {
  if (!qApp) return nullptr;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
  return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit items of a property of the given type; empty when it is missing.
std::vector<std::uint32_t> Property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  const auto cookie = xcb_get_property(c, 0, window, property, type, 0, 4096);
  const Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(c, cookie, nullptr), &std::free);
  if (!r || r->format != 32 || r->type != type) return {};
  const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
  return std::vector<std::uint32_t>(items, items + xcb_get_property_value_length(r.get()) / 4);
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
  const Reply<xcb_get_geometry_reply_t> r(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
  return r ? r->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether a window manager runs (_NET_SUPPORTING_WM_CHECK) and names the atom among the
// hints it supports.
bool ManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t atom) {
  if (Property32(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty()) return false;
  for (std::uint32_t a : Property32(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM)) {
    if (a == atom) return true;
  }
  return false;
}

void SendToManager(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                   const std::uint32_t (&data)[5]) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = type;
  std::memcpy(event.data.data32, data, sizeof data);
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(c);
}

std::optional<FrameMargins> ExtentsOf(xcb_connection_t* c, xcb_window_t window) {
  const std::vector<std::uint32_t> v = Property32(c, window, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  if (v.size() != 4) return std::nullopt;
  return FrameMargins{static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3])};
}

// Passes on the events of watched frames. One per application, found as its child.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit FrameWatch(xcb_connection_t* c) : QObject(qApp), extents_(Atom(c, "_NET_FRAME_EXTENTS")) {
    qApp->installNativeEventFilter(this);
  }

  void watch(CalculatorFrame* frame) {
    std::erase_if(frames_, [](const QPointer<CalculatorFrame>& f) { return f.isNull(); });
    for (const QPointer<CalculatorFrame>& f : frames_) {
      if (f == frame) return;
    }
    frames_.emplace_back(frame);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
      case XCB_PROPERTY_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (e->atom == extents_) later(e->window, FrameExtentsChanged);
        break;
      }
      case XCB_MAP_NOTIFY:
        later(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window, FrameMapped);
        break;
      default:
        break;
    }
    return false;  // Qt handles every event as usual
  }

 private:
  // After Qt has handled the event (and the ones queued before it).
  void later(xcb_window_t window, void (*call)(CalculatorFrame&)) {
    for (const QPointer<CalculatorFrame>& frame : frames_) {
      if (frame && frame->internalWinId() == window) {
        CalculatorFrame* f = frame.data();
        QMetaObject::invokeMethod(f, [f, call] { call(*f); }, Qt::QueuedConnection);
      }
    }
  }

  xcb_atom_t extents_;
  std::vector<QPointer<CalculatorFrame>> frames_;
};

}  // namespace

bool OnX11() { return Connection() != nullptr; }

void WatchFrame(CalculatorFrame& frame) {
  xcb_connection_t* c = Connection();
  if (!c || !frame.internalWinId()) return;
  FrameWatch* watch = nullptr;
  for (QObject* child : qApp->children()) {
    if (auto* w = dynamic_cast<FrameWatch*>(child)) watch = w;
  }
  if (!watch) watch = new FrameWatch(c);
  watch->watch(&frame);
}

std::optional<FrameMargins> ReadFrameExtents(const CalculatorFrame& frame) {
  xcb_connection_t* c = Connection();
  if (!c || !frame.internalWinId()) return std::nullopt;
  return ExtentsOf(c, static_cast<xcb_window_t>(frame.internalWinId()));
}

std::optional<FrameMargins> RequestFrameExtents(CalculatorFrame& frame) {
  xcb_connection_t* c = Connection();
  if (!c) return std::nullopt;
  const auto window = static_cast<xcb_window_t>(frame.winId());
  WatchFrame(frame);
  if (std::optional<FrameMargins> known = ExtentsOf(c, window)) return known;
  const xcb_window_t root = RootOf(c, window);
  const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  if (!root || !ManagerSupports(c, root, request)) return std::nullopt;
  SendToManager(c, root, window, request, {0, 0, 0, 0, 0});
  const auto until = std::chrono::steady_clock::now() + ExtentsWait;
  do {
    std::this_thread::sleep_for(ExtentsPoll);
    if (std::optional<FrameMargins> m = ExtentsOf(c, window)) return m;
  } while (std::chrono::steady_clock::now() < until);
  return std::nullopt;
}

void StartIconic(CalculatorFrame& frame) {
  xcb_connection_t* c = Connection();
  if (!c) return;
  const auto window = static_cast<xcb_window_t>(frame.winId());
  std::vector<std::uint32_t> hints = Property32(c, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
  hints.resize(WmHintsItems, 0);
  hints[0] |= StateHint;
  hints[2] = IconicState;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, WmHintsItems,
                      hints.data());
  xcb_flush(c);
}

void AskForState(CalculatorFrame& frame, Qt::WindowStates state) {
  xcb_connection_t* c = Connection();
  if (!c || !frame.internalWinId()) return;
  const auto window = static_cast<xcb_window_t>(frame.internalWinId());
  const xcb_window_t root = RootOf(c, window);
  if (!root || Property32(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty()) return;
  if (state & Qt::WindowMinimized) {
    SendToManager(c, root, window, Atom(c, "WM_CHANGE_STATE"), {IconicState, 0, 0, 0, 0});
  } else if (state & Qt::WindowMaximized) {
    SendToManager(c, root, window, Atom(c, "_NET_WM_STATE"),
                  {NetWmStateAdd, Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                   SourceApplication, 0});
  }
}

