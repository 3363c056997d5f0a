/*
 * Runs the banking window: menus, input fields, keypad, results and table. A figure typed on the
 * keypad goes through Store into an input field; Calculate then reads the fields, runs the
 * calculation and shows its results and table. StartOperation is the common way in for a new,
 * cleared or imported operation and brings the parts to the same type. Exceptions from the
 * calculation and the file code are caught in this window's commands and become messages.
 */
#include "banking/ui/banking_window.h"

#include "banking/core/banking_sheet.h"
#include "banking/core/calculation.h"
#include "banking/core/operation_file.h"
#include "banking/ui/banking.h"
#include "banking/ui/look.h"
#include "banking/ui/questions.h"
#include "platform/core/checked_math.h"
#include "platform/core/files.h"
#include "shell/core/help_topics.h"
#include "shell/ui/status_bar.h"
#include "texts/banking.h"
#include "texts/common.h"

namespace velquo {

void RegisterBanking(Shell& shell) { RegisterWindow<banking::BankingWindow>(shell, Tool::Banking); }

namespace banking {
namespace {

constexpr FileKind kOperationFile = {Txt::BankFileFilter, "ban"};

}  // namespace

BankingWindow::BankingWindow(Shell& shell)
    : ToolWindow(shell, {.Name = "Form2", .Size = kWindowSize, .Icon = "tools/banking"}),
      inputs_(*this, [this](InputField field) { Store(field); }),
      keypad_(*this, {.ClearAll = [this] { ClearAll(); }, .Calculate = [this] { Calculate(); }}),
      results_(*this),
      table_(
          *this,
          {.RepayEarly = [this] { RepayEarly(); },
           .SumCells = [this](CellRun cells) { SumSelectedCells(*this, inputs_.Operation(), table_.Table(), cells); }}),
      format_{.Numbers = Numbers()} {
  SetToolName(Text(Txt::BankToolName));
  SetGradientBackground([](int band) { return Channels{200 + band, 150 + band, 50 + band}; });
  AddOperationMenu();
  AddOtherMenus();
  SetMenuBarColor(kPeach);
  AddPictureButtons();
  AddStatusBar();
  // Comes after the menus are built, because it ticks an entry of typeEntries_ and enables or
  // disables printTableEntry_.
  StartOperation({.Type = BankOperationType::Loan});
}

void BankingWindow::OnActivated(FocusChange) {
  // The text is made from the current settings on each activation, so a rate changed in the
  // meantime appears when the user comes back.
  const Settings& settings = shell_.Settings;
  exchangeRate_->setText("1 " + settings.CurrencyName1 + " = " + Numbers().Text(settings.ExchangeRate) + ' ' +
                         settings.CurrencyName2);
}

bool BankingWindow::OnKeyPreview(QKeyEvent& key) {
  // Combinations with Alt go to neither the fields nor the keypad.
  if (key.modifiers().testFlag(Qt::AltModifier)) return false;
  // While a date is being picked, its digits must not land on the keypad too. F12 is the exception
  // and still reaches it. The input fields get the first chance at a key in either case.
  const bool editsDate = table_.IsPickingDate() && key.key() != Qt::Key_F12;
  return inputs_.TakeKey(key) || (!editsDate && keypad_.TakeKey(key));
}

void BankingWindow::AddOperationMenu() {
  QMenu* menu = AddMenu(MenuBar(), "modbank", Text(Txt::BankOperationMenu));
  // The entries are added in the order of the enum, so that StartOperation can tick the one at
  // type - 1.
  for (const BankOperationType type : kOperationTypes) {
    typeEntries_.push_back(AddTickEntry(menu, ElementName("BanKOperations", static_cast<int>(type)),
                                        ' ' + BankOperationTitle(type, UserLocale()),
                                        [this, type] { StartEmptyOperation(type); }));
  }
  menu->addSeparator();
  QMenu* solvers = AddMenu(menu, "diversos", ' ' + Text(Txt::BankOtherCalculations));
  AddEntry(solvers, "PrestIinteres", ' ' + Text(Txt::BankLoanRate), [this] { ComputeLoanRate(*this, format_); });
  AddEntry(solvers, "PrestTiempo", ' ' + Text(Txt::BankLoanDuration), [this] { ComputeLoanDuration(*this); });
  menu->addSeparator();
  AddEntry(menu, "bancoImport", ' ' + Text(Txt::BankImportOperation), [this] { Import(); });
  AddEntry(menu, "bancoSave", ' ' + Text(Txt::BankSaveOperation), [this] { Save(); });
}

void BankingWindow::AddOtherMenus() {
  QMenu* options = AddMenu(MenuBar(), "decbank", Text(Txt::OptionsMenu));
  // Entry n stands for n decimals, so format_.Decimals serves as the index to tick.
  for (int decimals = 0; decimals <= kCentDecimals; ++decimals) {
    decimalsEntries_.push_back(AddTickEntry(options, ElementName("resbank", decimals),
                                            QString(" %1  ").arg(decimals) + Text(Txt::BankDecimalPlaces),
                                            [this, decimals] { SetDecimals(decimals); }));
  }
  TickOnly(decimalsEntries_, format_.Decimals);

  QMenu* print = AddMenu(MenuBar(), "imprimir4b", Text(Txt::PrintMenu));
  AddEntry(print, "imprimebanco(0)", ' ' + Text(Txt::Results), [this] { PrintBankingSheet(Printout::Results); });
  printTableEntry_ = AddEntry(print, "imprimebanco(1)", ' ' + Text(Txt::BankResultsAndTables),
                              [this] { PrintBankingSheet(Printout::ResultsAndTable); });

  QMenu* help = AddMenu(MenuBar(), "ayuda4b", Text(Txt::HelpMenu));
  const auto showTopic = [this] { shell_.Help.ShowContextHelp(Topic::kBankingOperations); };
  AddEntry(help, "ayuda4b1", ' ' + Text(Txt::DirectHelp), showTopic)->setVisible(false);
  AddEntry(help, "ayuda4b2", ' ' + Text(Txt::Topics), showTopic);
  help->addSeparator();
  AddEntry(help, "acercade2", ' ' + Text(Txt::About), [this] { shell_.Tools.Open(Tool::About); });
}

void BankingWindow::AddPictureButtons() {
  constexpr int kPitch = 420;
  // Counts places from the right edge: 0 is the outermost button, and each further one sits 420
  // twips to its left.
  const auto place = [](int fromRight) {
    return TwipRect{kRightEdge - kToolRowHeight - fromRight * kPitch, kToolRowTop, kToolRowHeight, kToolRowHeight};
  };
  OnClick(Add<PictureButton>(Client(), "Image2", place(2), "common/print", Text(Txt::BankPrintResultsTip)),
          [this] { PrintBankingSheet(Printout::Results); });
  AddHelpButton(Client(), "Image1", place(1), Topic::kBankingOperations);
  AddAboutButton(Client(), "Image3", place(0));
}

void BankingWindow::AddStatusBar() {
  constexpr int kHeight = 288;
  auto* bar =
      Add<StatusBar>(Client(), "StatusBar1", {0, kWindowSize.Height - kHeight, kWindowSize.Width, kHeight}, shell_);
  bar->AddDate();
  bar->AddClock();
  bar->AddLockKey(LockKey::Caps);
  bar->AddLockKey(LockKey::Num);
  bar->AddSoundIndicator();
  // Kept in a member because OnActivated writes its text.
  exchangeRate_ = bar->AddText(kWindowSize.Width / 2);
  exchangeRate_->setToolTip(Text(Txt::BankExchangeRateTip));
  bar->AddAlarmIndicator();
}

void BankingWindow::StartOperation(const BankOperation& operation) {
  setWindowTitle(' ' + Text(Txt::BankWindowTitle) + "  -  " + BankOperationTitle(operation.Type, UserLocale()));
  TickOnly(typeEntries_, static_cast<int>(operation.Type) - 1);
  // A deposit yields no rows, so there is no table to print with the results.
  printTableEntry_->setEnabled(operation.Type != BankOperationType::Deposit);
  // Has to come before ClearResults, which takes the type of the emptied table from the inputs.
  inputs_.Show(operation);
  results_.SetType(operation.Type);
  keypad_.Reset();
  ClearResults();
}

void BankingWindow::StartEmptyOperation(BankOperationType type) {
  // The choice between months and years outlives a clear or a change of type; the other fields
  // start blank.
  StartOperation({.Type = type, .TermInMonths = inputs_.Operation().TermInMonths});
}

void BankingWindow::ClearAll() { StartEmptyOperation(inputs_.Operation().Type); }

void BankingWindow::ClearResults() {
  results_.Show({});
  table_.ResetResultTable(inputs_.Operation().Type);
}

// Moves the number on the keypad into the field. It is parsed and written again, so the field
// holds the program's own form of the number and not the keys as typed.
void BankingWindow::Store(InputField field) {
  const std::optional<double> value = Numbers().Parse(keypad_.Display());
  // A display that is no number clears the whole operation, not just this field.
  if (!value) return ClearAll();
  inputs_.Set(field, Numbers().Text(*value));
  keypad_.Reset();

  const QString contribution = inputs_.Operation().Contribution;
  // An increase needs a contribution to act on. Entering 3 while the contribution is blank or "0"
  // brings up the message and sets the increase back to "0". An increase of 0 passes without one.
  if (field == &BankOperation::Increase && *value > 0 && (contribution.isEmpty() || contribution == "0")) {
    const OperationScope scope = BeginOperation(Txt::BankSavingsPlans);
    shell_.Boxes.ShowErrorMessage(ErrorCode::NoMonthlyContribution, kMissingDataBox);
    inputs_.Set(field, "0");
  }
}

void BankingWindow::SetDecimals(int decimals) {
  if (decimals == format_.Decimals) return;
  format_.Decimals = decimals;
  TickOnly(decimalsEntries_, decimals);
  // The results are kept as texts already rounded, so going from 0 to 2 decimals takes a new
  // calculation. That includes the question about payment timing for a loan or a plan. An empty
  // total means nothing has been calculated yet.
  if (!results_.Results().Total.isEmpty()) Calculate();
}

void BankingWindow::Calculate() {
  const OperationScope scope = BeginOperation(Txt::Calculation);
  // The catches are told apart by cause: figures that make no sense together carry a code of their
  // own, a table beyond kMaxTableRows names that limit, and other arithmetic errors are either
  // unreadable numbers or results out of range.
  try {
    CalculateAndShow();
  } catch (const MathWarning& warning) {
    RefuseOperation(warning.Code);
  } catch (const TableTooLong&) {
    ShowFailure(Text(Txt::BankTableTooLong).arg(kMaxTableRows));
  } catch (const MathError& error) {
    ShowFailure(Text(error.Fault == MathFault::NotANumber ? Txt::BankNotANumber : Txt::BankOutOfRange));
  }
}

void BankingWindow::CalculateAndShow() {
  const BankOperation operation = WithZerosForBlanks(inputs_.Operation());
  // The zeros put in for blanks are shown, so the fields match the figures that are calculated.
  inputs_.Show(operation);
  // Missing figures are no exception: the keypad shows an error, old results go, and no message
  // box opens.
  if (!HasEssentialFigures(operation, Numbers())) {
    keypad_.ShowError();
    ClearResults();
    return shell_.PlaySoundEffect(Sound::Hey);
  }

  // Done before the timing question and the calculation, so if either throws, no rows of an
  // earlier operation remain.
  table_.ResetResultTable(operation.Type);
  // A deposit has no payments, so the user is not asked. Deposit does not read the timing, and
  // MonthEnd merely fills the argument.
  const PaymentTiming timing = operation.Type == BankOperationType::Deposit
                                   ? PaymentTiming::MonthEnd
                                   : AskPaymentTiming(shell_, Text(Txt::BankWindowTitle));
  Calculation calculation = CalculateBankOperation(operation, timing, format_);
  // Reached when the whole calculation has succeeded, so new results and a new table appear
  // together.
  results_.Show(calculation.Results);
  results_.CopyToMemories();
  table_.Show(std::move(calculation.Table));
  keypad_.Reset();
}

void BankingWindow::RefuseOperation(ErrorCode reason) {
  ClearResults();
  shell_.PlaySoundEffect(Sound::Hey);
  if (reason == ErrorCode::IncreaseWithoutContribution) {
    shell_.Boxes.ShowErrorMessage(reason, {.MessageSoundId = Sound::Ooh, .Style = BoxStyle::Information});
    // With the increase at 0 the next calculation gets past this refusal. SavingsPlan tests for
    // missing capital first, so there is capital to work with here.
    inputs_.Set(&BankOperation::Increase, "0");
  } else {
    shell_.Boxes.ShowErrorMessage(reason, {.Style = BoxStyle::Warning});
  }
}

void BankingWindow::ShowFailure(const QString& description) {
  shell_.Boxes.ShowMessageBox({.Text = WithColon(Txt::ErrorWord) + ' ' + description + '.',
                               .Title = Text(Txt::BankWindowTitle),
                               .Style = BoxStyle::Error,
                               .Icon = BoxIcon::Error,
                               .MessageSoundId = Sound::Hey});
}

void BankingWindow::RepayEarly() {
  if (table_.Table().RowCount() == 0) return;
  // The keypad display is passed on as it stands, so the reset has to wait until the call is done.
  ComputeEarlyRepayment(*this, table_.Table(), results_.Results().MonthlyPayment, keypad_.Display());
  keypad_.Reset();
}

void BankingWindow::Save() {
  const OperationScope scope = BeginOperation(Txt::Save);
  const BankOperation operation = inputs_.Operation();
  // The inputs are taken without filling in zeros, so a blank capital, interest or term stops the
  // save. A blank contribution or increase is allowed, as a loan uses neither.
  if (operation.Capital.isEmpty() || operation.Interest.isEmpty() || operation.Term.isEmpty()) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::TooFewData, kMissingDataBox);
    return;
  }
  const std::optional<QString> path = ChooseDataFile(FileAction::Save, Text(Txt::BankSaveFileTitle), kOperationFile,
                                                     ProposedFileName(operation, UserLocale()));
  try {
    // No path means that no file was chosen, and the command ends without a message.
    if (path) SaveOperation(operation, *path);
  } catch (const FileError&) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::SaveFailed);
  }
}

void BankingWindow::Import() {
  const OperationScope scope = BeginOperation(Txt::Open);
  const std::optional<QString> path = ChooseDataFile(FileAction::Open, Text(Txt::BankOpenFileTitle), kOperationFile);
  try {
    // The file is read completely before StartOperation touches the window, so a damaged file
    // leaves the current operation and its results in place.
    if (path) StartOperation(LoadOperation(*path, Numbers()));
  } catch (const FileError&) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::DataFileDamaged);
  }
}

void BankingWindow::PrintBankingSheet(Printout printout) {
  const OperationScope scope = BeginOperation(Txt::Print);
  // Prints the inputs and results the window holds now, without calculating again. The table is
  // appended to the same sheet, so it follows the results.
  Sheet sheet = ResultsSheet(inputs_.Operation(), results_.Results(), UserLocale());
  if (printout == Printout::ResultsAndTable) AppendTable(sheet, table_.Table(), UserLocale());
  shell_.Print(sheet, ToolName());
}

}  // namespace banking
}  // namespace velquo
