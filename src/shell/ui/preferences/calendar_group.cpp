/*
 * Builds the calendar part of the preferences form, where an events file is chosen and may be
 * loaded at start. ChooseEventsFile changes form.Working, and showFile then brings the name, the
 * tool tip and the check box in line with it.
 */
#include <QFileInfo>

#include "shell/ui/preferences/form.h"
#include "texts/common.h"
#include "texts/shell.h"

namespace velquo::preferences {
namespace {

// Cancelling is the way to forget the file.
void ChooseEventsFile(Form& form) {
  Shell& shell = form.Services();
  const OperationScope scope = form.Owner.BeginOperation(Txt::Open);
  const std::optional<QString> path = shell.StandardDialogs.ChooseFile({.Title = form.Text(Txt::OpenEventsFileTitle),
                                                                        .Folder = shell.Session.DataFolder(),
                                                                        .Filter = form.Text(Txt::EventsFileFilter)},
                                                                       &form.Owner);
  if (path && !path->endsWith("age", Qt::CaseInsensitive)) {
    shell.Boxes.ShowErrorMessage(ErrorCode::WrongTypeToOpen);
  } else if (path && !QFileInfo(*path).isReadable()) {
    shell.Boxes.ShowErrorMessage(ErrorCode::DataFileDamaged);
  } else {
    // Reached by a file that passed both tests and by a cancelled dialogue, which stores an empty
    // path. A file refused above leaves the former one in place.
    form.Working.CalendarDataFile = path.value_or(QString());
  }
}

}  // namespace

void AddCalendarGroup(Form& form) {
  form.BeginGroup(27, Txt::Calendar, 438, 52);
  QCheckBox* loadAtStart =
      form.AddCheck("Check6", 28, {10, 26, 396}, Txt::PrefLoadCalendarFile, &Settings::LoadCalendarFileAtStart);
  auto* fileName = form.Add<Label>("Label2", {410, 23, 118, 22});
  fileName->setFont(ScreenFont(6.75));
  fileName->SetSurface({.Fill = Theme::kPaper, .Border = Theme::kOutline, .Radius = 3});
  SetTextColour(fileName, Qt::blue);
  auto* choose = form.Add<Button>("Command5", {532, 23, 28, 22}, "···");
  choose->setToolTip(form.Text(Txt::PrefCalendarFileTip));

  const auto showFile = [&form, fileName, loadAtStart] {
    // A path whose file has gone counts as no file here, though form.Working keeps it.
    const QFileInfo file(form.Working.CalendarDataFile);
    const QString name = file.isFile() ? file.fileName() : QString();
    fileName->setText(fileName->fontMetrics().elidedText(name, Qt::ElideMiddle, fileName->contentsRect().width()));
    fileName->setToolTip(name.isEmpty() ? QString() : file.filePath());
    if (name.isEmpty()) loadAtStart->setChecked(false);
  };
  form.OnShow(showFile);
  // Checking the box without a file unchecks it again, since there would be nothing to load.
  OnClick(loadAtStart, showFile);
  OnClick(choose, [&form, showFile] {
    ChooseEventsFile(form);
    showFile();
  });
}

}  // namespace velquo::preferences
