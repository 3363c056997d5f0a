/*
 * Builds the alarm part of the preferences form: the sound choice, the duration, the preset times
 * and the reminder switch. Choices of sound and default alarm go into form.Working, while a preset
 * time and the installing of the user's own sound file take effect immediately. OnShow handlers
 * bring the controls in line with form.Working, and the click handlers change it. AddReminder
 * looks up a check box that has to be on the form already, so the group holding it must be built
 * earlier.
 */
#include <array>

#include <QFileInfo>
#include <QRadioButton>

#include "platform/core/files.h"
#include "platform/ui/events.h"
#include "shell/core/preferences.h"
#include "shell/ui/preferences/form.h"
#include "shell/ui/preset_alarm.h"
#include "texts/common.h"
#include "texts/shell.h"

namespace velquo::preferences {
namespace {

constexpr int kSoundCount = 6;
// Indices 0 to 4 are the supplied sounds and 5, the last, is the user's own.
constexpr int kOwnSound = kSoundCount - 1;
constexpr int kPresetCount = 4;
// The index after the last preset, 4, stands for the current time as the default alarm.
constexpr int kCurrentTime = kPresetCount;

QString Numbered(const QString& text, int index) { return text + ' ' + QString::number(index + 1); }

void Preview(Shell& shell, const QString& soundFile) {
  shell.Speaker.Stop();
  shell.Speaker.Play(shell.Session.SoundFolder() + soundFile);
}

// It is the saved settings that decide whether the sound is heard.
void ChooseSound(Form& form, const QString& soundFile) {
  Shell& shell = form.Services();
  form.Working.AlarmSoundFile = soundFile;
  if (shell.Settings.SoundEnabled && shell.Settings.AlarmSoundReminder) Preview(shell, soundFile);
}

void ChooseOwnSound(Form& form) {
  Shell& shell = form.Services();
  const OperationScope scope = form.Owner.BeginOperation(Txt::PrefSoundsOperation);
  const std::optional<QString> path =
      shell.StandardDialogs.ChooseFile({.Title = form.Text(Txt::PrefOpenSoundTitle),
                                        .Folder = shell.Session.SoundFolder(),
                                        .Filter = ' ' + form.Text(Txt::PrefSoundFilter)},
                                       &form.Owner);
  // Cancelling leaves the sound as it was.
  if (!path) return;
  if (!path->endsWith("wav", Qt::CaseInsensitive)) {
    shell.Boxes.ShowErrorMessage(ErrorCode::WrongTypeToOpen);
  } else if (QFileInfo(*path).fileName().toLower() == kOwnAlarmSoundFile) {
    shell.Boxes.ShowErrorMessage(ErrorCode::CopyOntoItself);
  } else {
    try {
      // Installing comes first: if it throws, form.Working keeps the former sound. The preview
      // here does not ask the settings whether sounds are on.
      InstallOwnAlarmSound(*path, shell.Session.SoundFolder());
      form.Working.AlarmSoundFile = kOwnAlarmSoundFile;
      Preview(shell, kOwnAlarmSoundFile);
    } catch (const FileError&) {
      shell.Boxes.ShowErrorMessage(ErrorCode::SoundFileDamaged);
    }
  }
}

void AddSoundOption(Form& form, int index) {
  const bool isOwn = index == kOwnSound;
  // The five supplied sounds stand in one row at 10, 44, 78, 112 and 146; the own one gets a row
  // below.
  const Spot spot = isOwn ? Spot{10, 83, 20} : Spot{10 + 34 * index, 58, 20};
  const QString tip = isOwn ? form.Text(Txt::PrefOwnSoundTip) : Numbered(form.Text(Txt::PrefAlarmSoundTip), index);
  // File numbers start at 1, so index 0 is alarma1.wav and index 5 alarma6.wav.
  const QString soundFile = QString("alarma%1.wav").arg(index + 1);
  if (!isOwn)
    form.Add<Label>(ElementName("SoundNumber", index), {spot.Left + 3, 43, 14, 15}, QString::number(index + 1));

  auto* option = form.Add<QRadioButton>(ElementName("Option1", index), spot);
  option->setToolTip(tip);
  option->setAccessibleName(tip);
  Connect(option, &QRadioButton::toggled, option, [&form, soundFile](bool chosen) {
    // The signal also fires for the option that loses the selection, which must not store its
    // file.
    if (chosen) ChooseSound(form, soundFile);
  });
  // Choosing a file of one's own leaves the old option selected, and a click on it goes back to its sound.
  OnClick(option, [&form, soundFile] {
    // A click that changes the selection has already stored the file through toggled; the
    // comparison then keeps the sound from starting twice.
    if (form.Working.AlarmSoundFile != soundFile) ChooseSound(form, soundFile);
  });
  form.OnShow([&form, option, soundFile] {
    if (form.Working.AlarmSoundFile == soundFile) option->setChecked(true);
  });
}

void AddSounds(Form& form) {
  form.AddCaption(8, {10, 24, 160}, Txt::PrefSound);
  for (int index = 0; index < kSoundCount; ++index) AddSoundOption(form, index);
  auto* own = form.Add<Button>("Command4", {32, 80, 138, 23}, form.Text(Txt::PrefOwnSound));
  own->setToolTip(form.Text(Txt::PrefOwnSoundTip));
  OnClick(own, [&form] { ChooseOwnSound(form); });
}

// A preset time is stored at once, without the save button.
void AddPresetTime(Form& form, int index, Spot spot) {
  Shell& shell = form.Services();
  auto* box = form.Add<QLineEdit>(ElementName("Text4", index), spot, shell.Settings.AlarmPresetTimes[index]);
  box->setReadOnly(true);
  box->setMaxLength(8);
  box->setAlignment(Qt::AlignCenter);
  box->setCursor(Qt::PointingHandCursor);
  box->setToolTip(Numbered(form.Text(Txt::PrefPresetTip), index));
  SetTextColour(box, Qt::magenta);
  MakeClickable(box, [&form, &shell, box, index] {
    const OperationScope scope =
        form.Owner.BeginOperation(shell.Text(Txt::PrefPresetOperation) + QString::number(index + 1));
    // Without a result both the setting and the box keep the old time.
    if (const auto time = AskPresetAlarmTime(shell, index, ButtonSet::OkCancelClear)) {
      shell.Settings.AlarmPresetTimes[index] = *time;
      box->setText(*time);
    }
  });
}

void AddPresets(Form& form) {
  form.AddCaption(9, {300, 24, 260}, Txt::PrefPresets);
  std::array<QCheckBox*, kPresetCount + 1> defaults{};
  for (int index = 0; index < kPresetCount; ++index) {
    // Two columns and two rows: index 3 lands at 300 + 136 = 436 and 44 + 26 = 70.
    const int left = 300 + 136 * (index % 2);
    const int top = 44 + 26 * (index / 2);
    defaults[index] =
        form.Add<QCheckBox>(ElementName("Check3", index), {left, top + 2, 42}, QString("a%1").arg(index + 1));
    defaults[index]->setToolTip(Numbered(form.Text(Txt::PrefDefaultAlarmTip), index) + ' ' +
                                form.Text(Txt::PrefDefaultAlarmTipEnd));
    AddPresetTime(form, index, {left + 44, top, 80, 22});
  }
  defaults[kCurrentTime] = form.Add<QCheckBox>(ElementName("Check3", kCurrentTime), {436, 108, 20});
  defaults[kCurrentTime]->setToolTip(form.Text(Txt::PrefCurrentTimeTip));
  defaults[kCurrentTime]->setAccessibleName(form.Text(Txt::CurrentTime));
  form.AddCaption(11, {456, 108, 104}, Txt::CurrentTime);

  const auto showDefault = [&form, defaults] {
    // Makes the check boxes behave like one set of options. All are set again because a click has
    // already flipped the clicked one; clicking the current default would otherwise leave none
    // checked. setChecked does not emit clicked, so no click handler is called in turn.
    for (int index = 0; QCheckBox * check : defaults) check->setChecked(index++ == form.Working.DefaultAlarmIndex);
  };
  form.OnShow(showDefault);
  for (int index = 0; index <= kCurrentTime; ++index) {
    OnClick(defaults[index], [&form, index, showDefault] {
      const bool hasTime = !form.Services().Settings.AlarmPresetTimes[index].isEmpty();
      // A preset whose time is empty cannot be the default; the choice falls to the current time
      // instead.
      form.Working.DefaultAlarmIndex = hasTime ? index : kCurrentTime;
      showDefault();
    });
  }
}

void AddReminder(Form& form) {
  QCheckBox* reminder =
      form.AddCheck("Check5", 26, {10, 108, 400}, Txt::PrefRemindSound, &Settings::AlarmSoundReminder);
  const auto* sounds = form.Owner.findChild<QCheckBox*>("Check1");
  // The toggled signal reports changes alone, so the state at the start has to be copied by hand.
  reminder->setEnabled(sounds->isChecked());
  QObject::connect(sounds, &QCheckBox::toggled, reminder, &QWidget::setEnabled);
}

}  // namespace

void AddAlarmGroup(Form& form) {
  form.BeginGroup(6, Txt::PrefStopwatchGroup, 300, 132);
  AddSounds(form);
  form.AddCaption(10, {186, 24, 102}, Txt::PrefDuration);
  form.AddList("List2", {186, 44, 102, 59},
               {form.Text(Txt::PrefShort), form.Text(Txt::PrefMedium), form.Text(Txt::PrefLong)},
               &Settings::AlarmDuration, 1, Txt::PrefChooseValueTip);
  AddPresets(form);
  AddReminder(form);
}

}  // namespace velquo::preferences
