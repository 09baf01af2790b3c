// The frame window procedure (placeholder until keyboard and layout handling land).
#include "ui/window_procs.h"

plat::MsgResult FrameWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2) {
  return plat::StockProc(plat::WindowClass::Frame)(window, msg, mp1, mp2);
}
