// The yardstick: a bare Qt window of the calculator's default size that paints one colour
// and repaints on every key. Whatever the calculator costs beyond it is its own.
// With --text it also draws one line of text in Times New Roman, which brings in what any
// text costs (fontconfig, the face, its glyphs), so that this share can be told apart.
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

enum class Text { None, OneLine };

class BareWindow : public QWidget {
 public:
  explicit BareWindow(Text text) : text_(text) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), shade_ ? QColor(0x1F, 0x00, 0x7F) : QColor(0x1F, 0x10, 0x7F));
    if (text_ == Text::OneLine) {
      painter.setPen(Qt::white);
      painter.setFont(QFont("Times New Roman", 14));
      painter.drawText(rect(), Qt::AlignCenter, "0123456789 + - = sin cos tan");
    }
  }
  void keyPressEvent(QKeyEvent*) override {
    shade_ = !shade_;
    update();
  }

 private:
  Text text_;
  bool shade_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool withText = argc > 1 && QString(argv[1]) == "--text";
  BareWindow window(withText ? Text::OneLine : Text::None);
  window.setWindowTitle("Bare Qt window");
  window.setGeometry(20, 20, 400, 300);
  window.show();
  return QApplication::exec();
}
