#include "shell/core/system_report.h"

#include <QStringList>

#include "platform/system/system_facts.h"
#include "shell/core/product.h"
#include "texts/shell.h"

namespace velquo {

QString GetWindowsVersionName(const Locale& locale) {
  const QString name = SystemName();
  return name.isEmpty() ? locale.Text(Txt::PrefUnknownOs) : name;
}

QString BuildSystemReport(const Session& session, int sessionCounter, const QString& programFile,
                          const QDateTime& now) {
  const SystemFolders folders = ReadSystemFolders();
  const std::optional<FileDates> dates = ReadFileDates(programFile);
  const auto dateText = [&](QDateTime FileDates::*date) {
    return dates ? (*dates.*date).toString("dd/MM/yyyy HH:mm:ss") : "-1";
  };
  const auto [major, minor, revision] = ProductVersion();
  const QStringList lines = {
      "HD sn: " + RootVolumeSerial(),
      "S.O. del Sistema: " + GetWindowsVersionName(session.UserLocale),
      "windir: " + folders.Root,
      "sysdir: " + folders.Programs,
      "temp dir: " + folders.Temporary,
      "Idioma: " + SystemLanguage(),
      QString("Símbolo Decimal: ") + session.UserLocale.Numbers.DecimalSeparator(),
      "Install Dir: " + session.AppFolder,
      "creado el: " + dateText(&FileDates::Created),
      "Días Transcurridos: " + QString::number(dates ? dates->AgeInDays(now) : -1),
      "Última Modificación: " + dateText(&FileDates::Modified),
      "Último Acceso: " + dateText(&FileDates::Accessed),
      "Contador del Programa: " + QString::number(sessionCounter),
      "Nombre Máquina: " + ComputerName(),
      "Nombre User: " + UserName(),
      QString("Producto: %1 ver %2M.%3m. Rev.%4").arg(kProductName).arg(major).arg(minor).arg(revision),
  };
  return lines.join("\r\n");
}

}  // namespace velquo
