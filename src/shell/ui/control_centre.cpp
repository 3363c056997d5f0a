#include "shell/ui/control_centre.h"

#include <QComboBox>

#include "shell/core/help_topics.h"
#include "shell/ui/lifecycle.h"
#include "texts/common.h"
#include "texts/shell.h"

namespace velquo {
namespace {

constexpr char kRestoreCommand[] = "restore";

constexpr int kUpperRow = 2130;
constexpr int kLowerRow = 2880;
constexpr ButtonColours kLaunchColours{.Face = ToColour(10013920), .HoverFace = ToColour(14737632)};

struct Launcher {
  const char* Name;
  int Left;
  int Top;
  const char* Picture;
  Phrase Tip;
  Tool Opens;
};

constexpr Launcher kLaunchers[] = {
    {"Command1", 210, kUpperRow, "tools/calculator", Txt::CalculatorName, Tool::Calculator},
    {"Command13", 1080, kUpperRow, "tools/evaluator", Txt::Evaluator, Tool::Evaluator},
    {"Command5", 1950, kUpperRow, "tools/units", Txt::UnitConverter, Tool::UnitConverter},
    {"Command2", 2820, kUpperRow, "tools/periodic_table", Txt::PeriodicTable, Tool::PeriodicTable},
    {"Command3", 3690, kUpperRow, "tools/banking", Txt::BankingOperations, Tool::Banking},
    {"Command4", 4560, kUpperRow, "tools/lottery", Txt::LotteryName, Tool::Lottery},
    {"Command6", 660, kLowerRow, "tools/stopwatch", Txt::StopwatchName, Tool::Stopwatch},
    {"Command9", 1530, kLowerRow, "tools/calendar", Txt::Calendar, Tool::Calendar},
    {"Command10", 2400, kLowerRow, "tools/preferences", Txt::Preferences, Tool::Preferences},
};

void OfferCommands(QComboBox& box, const QString& prompt) {
  box.setEditable(true);
  box.setCompleter(nullptr);
  box.setInsertPolicy(QComboBox::NoInsert);
  box.addItem(kRestoreCommand);
  box.setCurrentIndex(-1);
  box.setEditText(prompt);
}

}  // namespace

ControlCentre::ControlCentre(Shell& shell) : ToolWindow(shell, {.Name = "Form12", .Size = {5550, 4170}}) {
  setWindowTitle(" " + Text(Txt::CentreTitle));
  SetToolName(Text(Txt::CentreName));
  SetGradientBackground([](int band) { return Channels{100 + band, 100 + band, 180 + band}; });

  AddDecoration();
  AddLaunchButtons();
  auto* logo = Add<PictureButton>(Client(), "Image4", {1290, 90, 2925, 1635}, "shell/logo", Text(Txt::AboutEllipsis));
  logo->setCursor(Qt::WhatsThisCursor);
  OnClick(logo, [this] { shell_.Tools.Open(Tool::About); });
  AddSessionCounter();
  AddHiddenCommandBox();
}

void ControlCentre::ShowHiddenCommandBox(bool shown) { hiddenCommandBox_->setVisible(shown); }

void ControlCentre::OnActivated(FocusChange) {
  const OperationScope scope = BeginOperation(Txt::CentreCounter);
  ShowSessionCounter();
  if (shell_.Settings.SessionCounter != kMaxSessionCounter) return;
  shell_.Settings.SessionCounter = 0;
  shell_.Boxes.ShowErrorMessage(ErrorCode::SessionCounterFull,
                                {.MessageSoundId = Sound::Info, .Style = BoxStyle::Warning});
}

bool ControlCentre::OnKeyPreview(QKeyEvent& key) {
  const bool togglesCommandBox = key.keyCombination() == (Qt::SHIFT | Qt::Key_F12);
  if (togglesCommandBox) ShowHiddenCommandBox(hiddenCommandBox_->isHidden());
  return togglesCommandBox;
}

bool ControlCentre::MayClose() { return ShutDown(shell_); }

void ControlCentre::AddDecoration() {
  constexpr Surface kRule{.Fill = QColor(255, 255, 255, 150), .Radius = 1};
  Add<Panel>(Client(), "Image2", {210, 1980, 5085, 24}, kRule);
  Add<Panel>(Client(), "Image3", {210, 3600, 5085, 24}, kRule);

  constexpr QColor kStripes[] = {{214, 58, 62}, {255, 244, 160}, {214, 58, 62}};
  int index = 0;
  for (const int left : {156, 4968}) {
    for (int top = 3060; const QColor& colour : kStripes) {
      Add<Panel>(Client(), ElementName("Shape2", index++), {left, top, 405, 45}, Surface{.Fill = colour, .Radius = 2});
      top += 108;
    }
  }
}

void ControlCentre::AddLaunchButtons() {
  for (const Launcher& launcher : kLaunchers) {
    Button* button = AddLaunchButton(launcher.Name, launcher.Left, launcher.Top, launcher.Picture, launcher.Tip);
    OnClick(button, [this, tool = launcher.Opens] { shell_.Tools.Open(tool); });
  }

  Button* web = AddLaunchButton("Command7", 3270, kLowerRow, "tools/web", Txt::CentreWebTip);
  OnClick(web, [this] { shell_.OpenWebPage(shell_.Settings.WebAddress); });
  OnMousePress(web, [this](const QMouseEvent& mouse) {
    if (mouse.button() != Qt::LeftButton) shell_.Help.ShowContextHelp(Topic::kWebPage);
  });

  Button* readme = AddLaunchButton("Command8", 4140, kLowerRow, "tools/readme", Txt::CentreReadmeTip);
  OnClick(readme, [this] { shell_.Computer.OpenLocalPage(shell_.Session.AppFolder + "leeme.htm"); });
}

Button* ControlCentre::AddLaunchButton(const QString& name, int left, int top, const QString& picture, Phrase tip) {
  auto* button = Add<Button>(Client(), name, {left, top, 735, 615});
  button->SetColours(kLaunchColours);
  button->SetPicture(picture, Text(tip));
  return button;
}

void ControlCentre::AddSessionCounter() {
  Add<Panel>(Client(), "Shape1", {2196, 3756, 1143, 363}, Surface{.Fill = Qt::blue, .Radius = 3});
  for (int place = 0; Picture * &digit : counterDigits_) {
    digit = Add<Picture>(Client(), ElementName("Image1", place), {3060 - 210 * place, 3780, 255, 315});
    digit->setToolTip(Text(Txt::CentreCounterTip));
    ++place;
  }
}

void ControlCentre::AddHiddenCommandBox() {
  hiddenCommandBox_ = Add<QWidget>(Client(), "HiddenCommandBox", {0, 0, 1290, 1290});
  hiddenCommandBox_->hide();

  auto* command = Add<QComboBox>(hiddenCommandBox_, "Combo1(0)", {60, 90, 1155, 315});
  command->setToolTip(Text(Txt::CentreCommandTip));
  // Filling the box loads the fonts, which start-up should not wait for.
  OnEvent(command, QEvent::Show, [command, prompt = Text(Txt::Select)](QEvent&) {
    if (command->count() == 0) OfferCommands(*command, prompt);
    return false;
  });

  auto* run = Add<Button>(hiddenCommandBox_, "Command11", {60, 480, 1155, 345}, Text(Txt::CentreRun));
  run->setToolTip(Text(Txt::CentreRunTip));
  OnClick(run, [this, command] {
    if (command->currentText() == kRestoreCommand) RestoreDefaultSettings(shell_.Settings, UserLocale().TextLanguage);
    ShowHiddenCommandBox(false);
  });

  auto* help = Add<Button>(hiddenCommandBox_, "Command12", {60, 900, 1155, 345}, Text(Txt::Help));
  help->setToolTip(Text(Txt::ShowHelpTip));
  OnClick(help, [this] { shell_.Help.ShowContextHelp(Topic::kHiddenCommands); });
  OnPopupRequest(help, [help](QPoint) { help->click(); });
}

void ControlCentre::ShowSessionCounter() {
  int rest = shell_.Settings.SessionCounter;
  for (Picture* digit : counterDigits_) {
    digit->SetPicture("digits/" + QString::number(rest % 10));
    rest /= 10;
  }
}

}  // namespace velquo
