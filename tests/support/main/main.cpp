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
  // "offscreen:configfile=screens.json" may give the display-less platform a screen of another size.
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(PrintUnlessPlatformNotice);
  testing::InitGoogleMock(&argc, argv);
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
