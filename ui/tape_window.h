// The tape window: a list a screen reader reads as one, of one calculation a line. Ctrl+A
// selects every line, Ctrl+C copies the selected lines as plain text (one a line), Enter or a
// double click enters the line's result into the calculator as Paste would, and "Clear tape"
// empties it.
#pragma once

#include <QListWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QPushButton;

class TapeList final : public QListWidget {
 public:
  explicit TapeList(QWidget* parent);
  std::function<void()> copySelected;
  std::function<void()> enterCurrent;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class TapeWindow final : public QWidget {
 public:
  TapeWindow();

  // The list shows lines, newest last and in view.
  void SetLines(const std::vector<std::string>& lines);
  void AddLine(const std::string& line);
  // The text Ctrl+C copies: the selected lines in the order they stand, each ending in "\n".
  QString SelectedText() const;
  void CopySelected();
  // The result of the current line entered into the calculator.
  void EnterCurrent();

  TapeList* List() const { return list_; }
  QPushButton* ClearButton() const { return clear_; }

  // What a line's result is given to; by default the calculator's paste path.
  std::function<void(const std::string& result)> enterResult;
  // Asked by "Clear tape"; by default ClearTape().
  std::function<void()> clearTape;
  // Told when the user closes the window: its close button, Ctrl+T or Esc. (When the program
  // ends, Qt closes every window; that is not the user's choice and tells nothing.)
  std::function<void()> closed;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TapeList* list_;
  QPushButton* clear_;
};

// The title of the tape window.
inline constexpr const char TapeWindowTitle[] = "Zentally Tape";
