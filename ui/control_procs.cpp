// Window procedures of the buttons, fields and client (placeholder until mouse and painting land).
#include "ui/window_procs.h"

plat::MsgResult ClientWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2) {
  return plat::DefWindowProc(window, msg, mp1, mp2);
}
plat::MsgResult ButtonWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2) {
  return plat::StockProc(plat::WindowClass::Button)(window, msg, mp1, mp2);
}
plat::MsgResult FieldWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2) {
  return plat::StockProc(plat::WindowClass::Field)(window, msg, mp1, mp2);
}
