/*
 * Shows one bare window and runs the event loop until it closes.
 */
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QWidget window;
  window.setGeometry(570, 330, 462, 348);
  window.show();
  return QApplication::exec();
}
