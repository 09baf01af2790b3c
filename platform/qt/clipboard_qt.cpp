// The clipboard on Qt: QClipboard in its Clipboard mode (CLIPBOARD on X11, not PRIMARY).
// On X11 the text stays on offer while the program runs; Qt serves other programs' requests
// from the event loop. Another program's text is read through clipboard_x11.cpp there, so
// that an owner that never answers costs a bounded wait.
#include "platform/clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

#include "platform/qt/clipboard_x11.h"

namespace plat {
namespace {

// Null before the application object exists (or with a console-only one).
QClipboard* Clipboard() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  return QGuiApplication::clipboard();
}

}  // namespace

bool ClipboardAvailable() { return Clipboard() != nullptr; }

// Nothing of the clipboard's earlier content is read: on X11 that would ask its owner, who may
// never answer, and keeping another program's data (a 20 MB image) would mean copying it.
bool SetClipboardText(const std::string& utf8) {
  QClipboard* clipboard = Clipboard();
  if (!clipboard) return false;
  clipboard->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), QClipboard::Clipboard);
  return true;
}

std::optional<std::string> QueryClipboardText() {
  QClipboard* clipboard = Clipboard();
  if (!clipboard) return std::nullopt;
  if (qt::RunsOnX11()) {
    qt::X11ClipboardText x11 = qt::QueryX11ClipboardText();
    if (x11.owner != qt::ClipboardOwner::ThisProcess) return std::move(x11.utf8);
  }
  // Offscreen, on Wayland (whose offer lists its formats without a request) and for the
  // program's own text on X11, Qt has the formats at hand: the text is at most one request.
  const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
  if (!data || !data->hasText()) return std::nullopt;
  const QByteArray utf8 = data->text().toUtf8();
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace plat
