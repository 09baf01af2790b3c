// Measures one program on an X display: starts it, times its first complete paint through
// the DAMAGE extension, reads its resident memory one second after its window maps, and
// times keys sent with XTest until the repaint they cause.
//
//   x11_probe [--keys N] [--quiet-ms MS] -- program [arguments...]
//
// Prints one line: first_paint_ms=... rss_kb=... key_ms=<median to the first damage>
// key_done_ms=<median to the last damage of the repaint> keys_seen=<n>/<N>
// A program that shows no window within 20 s is reported as first_paint_ms=nan.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start, Clock::time_point t = Clock::now()) {
  return std::chrono::duration<double, std::milli>(t - start).count();
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

struct Probe {
  Display* dpy = nullptr;
  int damageEvent = 0;
  int damageError = 0;
  std::set<Window> tracked;  // windows with a damage object
  Window top = 0;            // the program's main window once it maps
};

// Waits for the next X event until the deadline; false on timeout.
bool NextEvent(Display* dpy, XEvent* ev, Clock::time_point deadline) {
  while (!XPending(dpy)) {
    const double left = std::chrono::duration<double, std::milli>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{ConnectionNumber(dpy), POLLIN, 0};
    poll(&p, 1, static_cast<int>(std::ceil(left)));
  }
  XNextEvent(dpy, ev);
  return true;
}

void Track(Probe& p, Window w) {
  if (p.tracked.count(w)) return;
  XDamageCreate(p.dpy, w, XDamageReportRawRectangles);
  p.tracked.insert(w);
}

bool IsDamage(const Probe& p, const XEvent& ev) { return ev.type == p.damageEvent + XDamageNotify; }

std::string Arg(int argc, char** argv, const char* name, const char* fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  }
  return fallback;
}

double Median(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  int cmd = 1;
  while (cmd < argc && std::strcmp(argv[cmd], "--") != 0) ++cmd;
  if (cmd + 1 >= argc) {
    std::fprintf(stderr, "usage: %s [--keys N] [--quiet-ms MS] -- program [args...]\n", argv[0]);
    return 2;
  }
  const int keyCount = std::atoi(Arg(argc, argv, "--keys", "9").c_str());
  const double quietMs = std::atof(Arg(argc, argv, "--quiet-ms", "300").c_str());

  Probe p;
  p.dpy = XOpenDisplay(nullptr);
  if (!p.dpy) {
    std::fprintf(stderr, "cannot open display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXErrors);
  int opcode = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
  if (!XDamageQueryExtension(p.dpy, &p.damageEvent, &p.damageError) ||
      !XTestQueryExtension(p.dpy, &xtestEvent, &xtestError, &major, &minor)) {
    std::fprintf(stderr, "the display lacks DAMAGE or XTEST\n");
    return 2;
  }
  (void)opcode;
  const Window root = DefaultRootWindow(p.dpy);
  XSelectInput(p.dpy, root, SubstructureNotifyMask);
  XSync(p.dpy, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[cmd + 1], argv + cmd + 1);
    _exit(127);
  }

  // Every new top-level window gets a damage object as soon as it exists, so no paint is
  // missed; the program's window is the first one mapped that is not a popup.
  XEvent ev;
  Clock::time_point lastPaint{};
  Clock::time_point mapped{};
  const Clock::time_point giveUp = start + std::chrono::seconds(20);
  bool painted = false;
  while (!painted) {
    const auto quiet = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(quietMs));
    const Clock::time_point deadline = p.top ? std::min(giveUp, lastPaint + quiet) : giveUp;
    if (!NextEvent(p.dpy, &ev, deadline)) {
      painted = p.top != 0 && lastPaint.time_since_epoch().count() != 0;
      break;
    }
    if (ev.type == CreateNotify && ev.xcreatewindow.parent == root) {
      Track(p, ev.xcreatewindow.window);
    } else if (ev.type == MapNotify && ev.xmap.event == root && !p.top && !ev.xmap.override_redirect) {
      XWindowAttributes a;
      if (XGetWindowAttributes(p.dpy, ev.xmap.window, &a) && a.width > 1 && a.height > 1) {
        p.top = ev.xmap.window;
        Track(p, p.top);
        mapped = Clock::now();
        lastPaint = mapped;
      }
    } else if (IsDamage(p, ev)) {
      const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&ev);
      if (p.top && d->drawable == p.top) lastPaint = Clock::now();
    }
  }

  double firstPaint = NAN;
  long rss = -1;
  std::vector<double> keyTimes;      // to the first damage a key causes
  std::vector<double> keyDoneTimes;  // to the last damage of that repaint
  if (painted) {
    firstPaint = MsSince(start, lastPaint);
    // Resident memory one second after the window mapped.
    const Clock::time_point oneSecond = mapped + std::chrono::seconds(1);
    while (Clock::now() < oneSecond) {
      if (NextEvent(p.dpy, &ev, oneSecond) && ev.type == Expose) continue;
    }
    rss = ResidentKb(child);

    XSetInputFocus(p.dpy, p.top, RevertToPointerRoot, CurrentTime);
    XSync(p.dpy, False);
    usleep(200000);
    while (XPending(p.dpy)) XNextEvent(p.dpy, &ev);
    const KeySym digits[] = {XK_1, XK_2, XK_3, XK_4, XK_5, XK_6, XK_7, XK_8, XK_9};
    for (int i = 0; i < keyCount; ++i) {
      const KeyCode code = XKeysymToKeycode(p.dpy, digits[i % 9]);
      const Clock::time_point sent = Clock::now();
      XTestFakeKeyEvent(p.dpy, code, True, CurrentTime);
      XTestFakeKeyEvent(p.dpy, code, False, CurrentTime);
      XFlush(p.dpy);
      const Clock::time_point deadline = sent + std::chrono::seconds(1);
      bool seen = false;
      while (NextEvent(p.dpy, &ev, deadline)) {
        if (IsDamage(p, ev) && reinterpret_cast<XDamageNotifyEvent*>(&ev)->drawable == p.top) {
          keyTimes.push_back(MsSince(sent));
          seen = true;
          break;
        }
      }
      // The rest of this repaint: the last damage before 100 ms of quiet ends it.
      double done = seen ? keyTimes.back() : NAN;
      const Clock::time_point settle = Clock::now() + std::chrono::milliseconds(100);
      while (NextEvent(p.dpy, &ev, settle)) {
        if (IsDamage(p, ev) && reinterpret_cast<XDamageNotifyEvent*>(&ev)->drawable == p.top) done = MsSince(sent);
      }
      if (seen) keyDoneTimes.push_back(done);
    }
  }

  kill(child, SIGTERM);
  const Clock::time_point killBy = Clock::now() + std::chrono::seconds(3);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() > killBy) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    usleep(10000);
  }
  XCloseDisplay(p.dpy);

  std::printf("first_paint_ms=%.2f rss_kb=%ld key_ms=%.3f key_done_ms=%.3f keys_seen=%zu/%d\n", firstPaint, rss,
              Median(keyTimes), Median(keyDoneTimes), keyTimes.size(), keyCount);
  return painted ? 0 : 1;
}
