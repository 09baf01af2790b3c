/*
 * Shows the tape's lines in a list, copies the selected lines and enters a line's result into the
 * calculator. TapeList turns Copy and an unmodified Enter into its copySelected and enterCurrent
 * callbacks, which the window points at its own CopySelected and EnterCurrent; a double click
 * reaches EnterCurrent through itemActivated. The window's enterResult and clearTape default to
 * the paste path and ClearTape and can be replaced. SetLines replaces the whole list, while
 * AddLine appends one line and trims the oldest rows to the length of TapeLines().
 */
#include "ui/tape_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/clipboard.h"
#include "core/engine.h"
#include "core/tape.h"
#include "platform/clipboard.h"
#include "ui/tape.h"

namespace {
constexpr int DefaultWidth = 320;
constexpr int DefaultHeight = 360;
}  // namespace

TapeList::TapeList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setUniformItemSizes(true);
  setAccessibleName("Calculation tape");
  setAccessibleDescription("Completed calculations, the newest last");
}

void TapeList::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    if (copySelected) copySelected();
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad flag is masked off so that keypad Enter counts; Enter with Shift, Ctrl or Alt goes
  // on to the list.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (enterCurrent) enterCurrent();
    return;
  }
  QListWidget::keyPressEvent(event);  // Ctrl+A selects all: the list's own key
}

TapeWindow::TapeWindow() : list_(new TapeList(this)), clear_(new QPushButton("Clear tape", this)) {
  setWindowTitle(TapeWindowTitle);
  setAccessibleName(TapeWindowTitle);
  // The calculator ends when its own window closes, whether the tape is open or not.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(list_, 1);
  layout->addWidget(clear_, 0, Qt::AlignRight);
  resize(DefaultWidth, DefaultHeight);

  enterResult = [](const std::string& result) {
    PrepareForCommand();
    EnterPastedText(result);
  };
  clearTape = [] { ClearTape(); };
  list_->copySelected = [this] { CopySelected(); };
  list_->enterCurrent = [this] { EnterCurrent(); };
  // The activated item is not used: EnterCurrent reads the current item.
  QObject::connect(list_, &QListWidget::itemActivated, list_, [this](QListWidgetItem*) { EnterCurrent(); });
  QObject::connect(clear_, &QPushButton::clicked, clear_, [this] {
    if (clearTape) clearTape();
  });
}

void TapeWindow::SetLines(const std::vector<std::string>& lines) {
  list_->clear();
  for (const std::string& line : lines) list_->addItem(QString::fromStdString(line));
  list_->scrollToBottom();
}

void TapeWindow::AddLine(const std::string& line) {
  list_->addItem(QString::fromStdString(line));
  // AddTapeLine has already dropped the tape lines beyond the limit, so the list drops its first
  // rows until it is no longer than TapeLines(); on a full tape, one row goes for each line added.
  while (static_cast<std::size_t>(list_->count()) > TapeLines().size() && list_->count() > 0) {
    delete list_->takeItem(0);
  }
  // NoUpdate moves the current row to the newest line without touching the selection, so Enter
  // then enters the newest result.
  list_->setCurrentRow(list_->count() - 1, QItemSelectionModel::NoUpdate);
  list_->scrollToBottom();
}

QString TapeWindow::SelectedText() const {
  QList<int> rows;
  for (const QListWidgetItem* item : list_->selectedItems()) rows.push_back(list_->row(item));
  // selectedItems comes in the order the lines were selected; sorting the rows puts them in the
  // order they stand, so selecting row 5 and then row 2 copies row 2 first.
  std::sort(rows.begin(), rows.end());
  QString text;
  for (const int row : rows) text += list_->item(row)->text() + "\n";
  return text;
}

void TapeWindow::CopySelected() {
  const QString text = SelectedText();
  if (text.isEmpty()) return;
  plat::SetClipboardText(text.toStdString());
}

void TapeWindow::EnterCurrent() {
  const QListWidgetItem* item = list_->currentItem();
  if (!item || !enterResult) return;
  enterResult(TapeLineResult(item->text().toStdString()));
}

void TapeWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Only a close from the window system is spontaneous; a close() from code is not, which is why
  // the key handler calls closed itself.
  if (event->spontaneous() && closed) closed();
}

void TapeWindow::keyPressEvent(QKeyEvent* event) {
  // Ctrl+T closes the tape from its own window as it opens it from the calculator's; so
  // does Escape.
  if ((event->key() == Qt::Key_T && event->modifiers() == Qt::ControlModifier) || event->key() == Qt::Key_Escape) {
    close();
    if (closed) closed();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TapeWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy = menu.addAction("&Copy", [this] { CopySelected(); });
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(!list_->selectedItems().isEmpty());
  menu.addAction("Select &all", [this] { list_->selectAll(); })->setShortcut(QKeySequence::SelectAll);
  menu.addAction("&Enter result", [this] { EnterCurrent(); })->setEnabled(list_->currentItem() != nullptr);
  menu.addSeparator();
  menu.addAction("C&lear tape", [this] {
    if (clearTape) clearTape();
  });
  menu.exec(event->globalPos());
}
