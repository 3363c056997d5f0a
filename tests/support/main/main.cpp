#include <iostream>

#include <QApplication>

#include <gmock/gmock.h>

namespace {

// Qt complains of every window operation that the display-less platform lacks.
void PrintUnlessPlatformNotice(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (!message.startsWith("This plugin does not support")) std::cerr << message.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(PrintUnlessPlatformNotice);
  testing::InitGoogleMock(&argc, argv);
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
