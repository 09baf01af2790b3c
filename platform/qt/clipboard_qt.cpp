// The clipboard on Qt: QClipboard in its Clipboard mode (CLIPBOARD on X11, not PRIMARY).
// On X11 the text stays on offer while the program runs; Qt serves other programs' requests
// from the message loop.
#include "platform/clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <QStringList>

namespace plat {
namespace {

// Null before the application object exists (or with a console-only one).
QClipboard* Clipboard() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  return QGuiApplication::clipboard();
}

// Text in any form: replacing the text must not leave an older rich text behind for an editor
// that prefers it ("text/html" of a web page copied before, then Copy of 12.5 here).
bool IsTextFormat(const QString& format) {
  return format.startsWith(QLatin1String("text/")) ||
         format == QLatin1String("application/x-qt-richtext");
}

}  // namespace

bool ClipboardAvailable() { return Clipboard() != nullptr; }

bool SetClipboardText(const std::string& utf8) {
  QClipboard* clipboard = Clipboard();
  if (!clipboard) return false;
  auto* data = new QMimeData;
  if (const QMimeData* old = clipboard->mimeData(QClipboard::Clipboard)) {
    const QStringList formats = old->formats();
    for (const QString& format : formats) {
      if (!IsTextFormat(format)) data->setData(format, old->data(format));
    }
  }
  data->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  clipboard->setMimeData(data, QClipboard::Clipboard);  // the clipboard owns data from here
  return true;
}

std::optional<std::string> QueryClipboardText() {
  QClipboard* clipboard = Clipboard();
  if (!clipboard) return std::nullopt;
  const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
  if (!data || !data->hasText()) return std::nullopt;
  const QByteArray utf8 = data->text().toUtf8();
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace plat
