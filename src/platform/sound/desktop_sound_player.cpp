#include "platform/sound/desktop_sound_player.h"

#include <QDir>
#include <QProcess>

namespace velquo {

DesktopSoundPlayer::DesktopSoundPlayer(const QString& appFolder)
    : companion_(QDir(appFolder).absoluteFilePath("velquo-sound")) {}

DesktopSoundPlayer::~DesktopSoundPlayer() {
  Stop();
  for (QProcess* process : playing_.findChildren<QProcess*>()) process->waitForFinished();
}

void DesktopSoundPlayer::Play(const QString& path, int times) {
  if (times < 1 || !QFile::exists(path)) return;
  for (QProcess* earlier : playing_.findChildren<QProcess*>(path)) earlier->kill();

  auto* process = new QProcess(&playing_);
  process->setObjectName(path);
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::stateChanged, process, [process](QProcess::ProcessState state) {
    if (state == QProcess::NotRunning) process->deleteLater();
  });
  process->start(companion_, {path, QString::number(times)});
}

void DesktopSoundPlayer::Stop() {
  for (QProcess* process : playing_.findChildren<QProcess*>()) process->kill();
}

}  // namespace velquo
