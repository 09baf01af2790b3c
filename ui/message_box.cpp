// Message boxes: a modal QMessageBox on a desktop, the standard error where nobody can answer.
#include "ui/message_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>

namespace {

MessageBoxHook g_messageBoxHook = nullptr;

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { g_messageBoxHook = hook; }

MessageAnswer ShowMessageBox(const std::string& text, const std::string& title, std::uint32_t style) {
  if (g_messageBoxHook) return g_messageBoxHook(text, title, style);
  const bool yesNo = (style & 0x000F) == MessageYesNo;
  const QString platformName = qApp ? QGuiApplication::platformName() : QString();
  if (!qApp || platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal")) {
    // Nobody can answer a dialog here: say it on the standard error and take the safe answer.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    return yesNo ? AnswerNo : AnswerOk;
  }
  QMessageBox box;
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(QString::fromStdString(text));
  if (style & MessageError)
    box.setIcon(QMessageBox::Critical);
  else if (style & MessageQuestion)
    box.setIcon(QMessageBox::Question);
  else if (style & MessageWarning)
    box.setIcon(QMessageBox::Warning);
  if (yesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return AnswerOk;
}
