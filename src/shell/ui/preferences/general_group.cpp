#include "platform/ui/events.h"
#include "shell/core/system_report.h"
#include "shell/ui/preferences/form.h"
#include "texts/common.h"
#include "texts/shell.h"

namespace velquo::preferences {
namespace {

void AddLanguage(Form& form) {
  form.AddCaption(12, {10, 24, 86}, Txt::PrefLanguage, Txt::PrefChooseEntryTip);
  auto* flag = form.Add<Picture>("Image1", {100, 24, 24, 16});
  const QStringList names = {form.Text(Txt::PrefSpanish), form.Text(Txt::PrefEnglish), form.Text(Txt::PrefFrench),
                             form.Text(Txt::PrefCatalan)};
  auto* list = form.AddList("List5", {10, 44, 114, 94}, names, &Settings::LanguageNumber, 1, Txt::PrefChooseEntryTip);
  Connect(list, &QListWidget::itemSelectionChanged, flag, [&form, flag] {
    constexpr const char* kFlags[] = {"flags/spanish", "flags/english", "flags/french", "flags/catalan"};
    flag->SetPicture(kFlags[static_cast<int>(form.Working.TextLanguage())]);
  });
}

void WarnOfWrongFamily(Form& form) {
  form.Services().Boxes.ShowMessageBox(
      {.Text = form.Text(Txt::PrefAttention) + "\r\n\r\n" + form.Text(Txt::PrefOsWarning),
       .Title = form.Text(Txt::PrefOsTitle),
       .Style = BoxStyle::Warning,
       .Icon = BoxIcon::Warning,
       .MessageSoundId = Sound::Info});
}

void AddOperatingSystem(Form& form) {
  form.AddCaption(13, {136, 24, 152}, Txt::PrefDetectedOs);
  auto* detected =
      form.Add<Label>("Label21", {136, 44, 152, 34}, GetWindowsVersionName(form.Owner.UserLocale()), Qt::AlignCenter);
  detected->setFont(ScreenFont());
  detected->setWordWrap(true);
  detected->SetSurface({.Border = Theme::kOutline});

  form.AddCaption(14, {136, 81, 152}, Txt::PrefSelectedOs, Txt::PrefChooseEntryTip);
  auto* list = form.AddList("List4", {136, 100, 152, 38}, {"9x/ME/NT", "2K/XP/Vista/7"}, &Settings::OsFamily, 1,
                            Txt::PrefChooseEntryTip);
  OnMouseRelease(list, [&form, list](QMouseEvent&) { Later(list, [&form] { WarnOfWrongFamily(form); }); });
}

void AddAutoClose(Form& form) {
  form.AddCaption(15, {300, 24, 260}, Txt::PrefAutoClose, Txt::PrefChooseValueTip);
  form.AddList("List1", {300, 44, 110, 94}, {form.Text(Txt::PrefNever), "2 seg.", "5 seg.", "10 seg.", "15 seg."},
               &Settings::MessageAutoCloseDelay, 0, Txt::PrefChooseValueTip);
}

void AddSessionCounter(Form& form) {
  form.AddCaption(16, {426, 96, 134}, Txt::CentreCounter);
  QLineEdit* box = form.AddBox(
      "Text3", {426, 116, 58, 22}, Txt::PrefCounterTip,
      [&form] { return QString::number(form.Working.SessionCounter); },
      [&form](const QString& text) {
        bool isCount = false;
        const uint count = text.toUInt(&isCount);
        if (isCount) form.Working.SessionCounter = static_cast<int>(count);
      });
  box->setAlignment(Qt::AlignRight);
  box->setMaxLength(5);
  form.Owner.FilterNumericKeys(box, FieldClass::Whole);
  form.AddCaption(17, {490, 118, 70}, Txt::PrefSessions);
}

void AddWebAddress(Form& form) {
  form.AddCaption(18, {10, 148, 34}, Txt::Web, Txt::PrefWebTip);
  form.AddBox(
      "Text5", {46, 146, 242, 22}, Txt::PrefWebAddressTip, [&form] { return form.Working.WebAddress; },
      [&form](const QString& text) { form.Working.WebAddress = text; });
}

}  // namespace

void AddGeneralGroup(Form& form) {
  form.BeginGroup(5, Txt::General, 8, 196);
  AddLanguage(form);
  AddOperatingSystem(form);
  AddAutoClose(form);
  AddSessionCounter(form);
  AddWebAddress(form);
  form.AddCheck("Check1", 19, {300, 148, 260}, Txt::PrefEnableSounds, &Settings::SoundEnabled);
  form.AddCheck("Check2", 20, {10, 172, 278}, Txt::PrefSlowCpu, &Settings::OldCpuClass, Txt::PrefSlowCpuTip);
  form.AddCheck("Check4", 21, {300, 172, 260}, Txt::PrefColouredMenus, &Settings::MenuColorEffects,
                Txt::PrefColouredMenusTip);
}

}  // namespace velquo::preferences
