/*
 * Puts the lottery window together and registers it as a tool. The constructor builds the shared
 * Workbench first, then the Analyser and the Viewers that work on it, then the menus and panels,
 * and finishes with ShowState. Without a draws database the window is still built, on a default
 * one, but Open goes to GiveUp instead of ToolWindow::Open. Closing stops the analysis and offers
 * to save the bets.
 */
#include "lottery/core/bets_sheet.h"
#include "lottery/ui/commands.h"
#include "lottery/ui/look.h"
#include "lottery/ui/menu_bar.h"
#include "lottery/ui/parts.h"
#include "lottery/ui/register.h"
#include "texts/common.h"

namespace velquo {
namespace lottery {
namespace {

class LotteryWindow : public ToolWindow {
 public:
  explicit LotteryWindow(Shell& shell) : LotteryWindow(shell, OpenDrawsDatabase(shell.Session.AppFolder)) {}

  void Open() override { hasDatabase_ ? ToolWindow::Open() : GiveUp(); }

 private:
  LotteryWindow(Shell& shell, std::optional<DrawsDatabase> database);

  void OnActivated(FocusChange) override;
  bool MayClose() override;
  void OnClosed() override;

  Picture* AddIndicator(const QString& name, int left, const QString& picture, Phrase tip);
  void GiveUp();

  bool hasDatabase_;
  // The order of declaration matters: analyser_ takes bench_, and viewers_ takes both, so each is
  // constructed after what it uses and destroyed before it.
  Workbench bench_;
  Analyser analyser_;
  Viewers viewers_;
  // Both indicators are made by these initialisers, before the body of the constructor runs, which
  // already uses soundIndicator_.
  Picture* soundIndicator_ = AddIndicator("Image4", 4092, "common/sound", Txt::SoundsOnTip);
  Picture* alarmIndicator_ = AddIndicator("Image3", 4416, "common/alarm", Txt::AlarmOnTip);
};

LotteryWindow::LotteryWindow(Shell& shell, std::optional<DrawsDatabase> database)
    : ToolWindow(shell, {.Name = "Form10", .Size = {6255, 5520}, .Icon = "tools/lottery"}),
      hasDatabase_(database.has_value()),
      bench_(*this, std::move(database).value_or(DrawsDatabase())),
      analyser_(bench_),
      viewers_(bench_, analyser_) {
  SetToolName(Text(Txt::LotteryName));
  SetGradientBackground([](int band) { return Channels{0, band, band}; });
  // Comes before AddBoard, which needs the favourites menu returned here.
  QMenu* favourites = AddMenuBar(bench_, viewers_);
  SetMenuBarColor(kBoardFreeColor);
  AddBetSizeButtons(bench_);
  AddSelectionButtons(bench_);
  AddBoard(bench_, favourites);
  AddProbabilityPanel(bench_, analyser_);
  AddAboutButton(Client(), "Image2", {3768, 5112, 288, 288}, Topic::kHelpMenu);
  bench_.ExplainOnClick(soundIndicator_, Topic::kSounds);

  bench_.Follow([this] {
    setWindowTitle(' ' + QString(kLotteryTitle) + "  -  " + GameName(bench_.State.GameType, UserLocale()));
  });
  bench_.ShowState();
}

void LotteryWindow::OnActivated(FocusChange) {
  // Read on activation and not through Follow, so a change made elsewhere shows when the window is
  // next activated.
  soundIndicator_->setVisible(shell_.Settings.SoundEnabled);
  alarmIndicator_->setVisible(shell_.Session.AlarmArmedState != AlarmState::NothingArmed);
}

// Never refuses: OfferToSaveBets comes back when the bets are saved or given up, and then nothing
// stands against closing.
bool LotteryWindow::MayClose() {
  analyser_.Stop();
  shell_.Help.EndWhatsThisMode();
  OfferToSaveBets(bench_);
  return true;
}

void LotteryWindow::OnClosed() { shell_.Tools.Close(Tool::ReportViewer); }

Picture* LotteryWindow::AddIndicator(const QString& name, int left, const QString& picture, Phrase tip) {
  auto* indicator = Add<Picture>(Client(), name, {left, 5124, 264, 264}, picture);
  indicator->setToolTip(Text(tip));
  indicator->setAccessibleName(Text(tip));
  return indicator;
}

void LotteryWindow::GiveUp() {
  const OperationScope scope = bench_.BeginOperation(Txt::Data);
  GiveUpOnBadData();
}

}  // namespace
}  // namespace lottery

void RegisterLottery(Shell& shell) { RegisterWindow<lottery::LotteryWindow>(shell, Tool::Lottery); }

}  // namespace velquo
