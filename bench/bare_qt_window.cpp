// The yardstick: a bare Qt window of the calculator's default size that paints one colour
// and repaints on every key. Whatever the calculator costs beyond it is its own.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), shade_ ? QColor(0x1F, 0x00, 0x7F) : QColor(0x1F, 0x10, 0x7F));
  }
  void keyPressEvent(QKeyEvent*) override {
    shade_ = !shade_;
    update();
  }

 private:
  bool shade_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.setWindowTitle("Bare Qt window");
  window.setGeometry(20, 20, 400, 300);
  window.show();
  return QApplication::exec();
}
