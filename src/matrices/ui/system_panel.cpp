/*
 * Lets the user set up a system of linear equations in a grid, solve it and read or print the
 * unknowns. Define asks for the number of equations and lays out an empty grid, presses on cells
 * copy the calculator's display into them, and Solve parses the cell texts again, so the texts and
 * not the stored coefficients decide the result. A size of 0 means that there is no system, and
 * then cells take nothing. The three key actions finish through EndPress, which leaves the
 * calculator ready for a new number.
 */
#include "matrices/ui/system_panel.h"

#include <cmath>

#include <QScrollBar>

#include "calculator/ui/topics.h"
#include "matrices/core/elimination.h"
#include "matrices/core/reports.h"
#include "matrices/core/sheets.h"
#include "texts/calculator.h"
#include "texts/common.h"
#include "texts/matrices.h"

namespace velquo::matrices {
namespace {

using calculator::KeyGroup;
using calculator::PanelId;

constexpr int kMargin = 96;
constexpr int kKeyWidth = 960;
constexpr int kKeyHeight = 372;
// The pitch is the key height plus one margin, 372 + 96 = 468, so the three keys start at 96, 564
// and 1032.
constexpr int kKeyPitch = 468;
constexpr int kGridLeft = kMargin + kKeyWidth + kMargin;
// The grid takes what is left of a width of 5316 after the keys: it starts at 96 + 960 + 96 = 1152
// and is 5316 - 1152 - 96 = 4068 wide.
constexpr TwipRect kGrid = {kGridLeft, kMargin, 5316 - kGridLeft - kMargin, 1080};
constexpr TwipRect kLegend = {kGridLeft, 1212, kGrid.Width, 216};
constexpr int kInitialRows = 4;
constexpr int kInitialColumns = 3;

struct SystemKey {
  Phrase Face;
  Phrase Tip;
  KeyGroup Group;
};
// The order matters: AddControls ties the actions to these entries by index, 0 to Define, 1 to
// Solve and 2 to Clear.
constexpr SystemKey kKeys[] = {
    {Txt::CalcDefine, Txt::CalcDefineSystemTip, KeyGroup::Operator},
    {Txt::Calculate, Txt::CalcSolveSystemTip, KeyGroup::Total},
    {Txt::Clear, Txt::CalcClearSystemTip, KeyGroup::Clear},
};

}  // namespace

SystemPanel::SystemPanel(calculator::Socket& calculator) : calculator_(calculator) { AddControls(); }

// Builds keys, grid and legend, then ends in the state without a system.
void SystemPanel::AddControls() {
  QWidget* frame = calculator_.Panels.Frame(PanelId::Equations);
  std::array<Button*, 3> keys{};
  for (int index = 0; index < std::ssize(kKeys); ++index) {
    const SystemKey& key = kKeys[index];
    keys[index] = Add<Button>(frame, ElementName("Command85", index),
                              {kMargin, kMargin + index * kKeyPitch, kKeyWidth, kKeyHeight}, Text(key.Face),
                              calculator::ColoursOf(key.Group));
    keys[index]->setToolTip(Text(key.Tip));
  }
  OnClick(keys[0], calculator_.Keys.AsKey(calculator::Topic::kEquationSystems, [this] { Define(); }));
  OnClick(keys[1], calculator_.Keys.AsKey(calculator::Topic::kEquationSystems, [this] { Solve(); }));
  OnClick(keys[2], calculator_.Keys.AsKey(calculator::Topic::kEquationSystems, [this] { Clear(); }));
  solveKey_ = keys[1];
  clearKey_ = keys[2];

  // The title function asks the grid for its column count at each call, so the last column is the
  // constant at whatever size: with 4 columns the titles are A i1, A i2, A i3 and k i.
  grid_ = std::make_unique<TextGrid>(
      frame, TextGrid::Design{.Name = "MSFlexGrid1(2)",
                              .Place = kGrid,
                              .Tip = Text(Txt::CalcSystemGridTip),
                              // The constants follow the coefficients, also once the system is over.
                              .ColumnTitle = [this](int column) {
                                return column + 1 < grid_->Columns() ? "A i" + QString::number(column + 1)
                                                                     : QString("k i");
                              }});
  grid_->Resize(kInitialRows, kInitialColumns);
  Grid* view = grid_->View();
  // A press beyond the cells yields no cell and changes nothing.
  OnMousePress(view, [this](QMouseEvent& press) {
    if (const std::optional<std::pair<int, int>> cell = grid_->CellAt(press)) TakeDisplay(cell->first, cell->second);
  });
  // Space does the same for those who use the keyboard.
  OnKeyPress(view, [this, view](QKeyEvent& key) {
    // Without a current cell there is no row or column to fill, so the key is reported as not
    // handled.
    if (key.key() != Qt::Key_Space || !view->currentIndex().isValid()) return false;
    TakeDisplay(view->currentIndex().row(), view->currentIndex().column());
    return true;
  });
  grid_->View()->setContextMenuPolicy(Qt::PreventContextMenu);
  auto* legend = Add<Label>(frame, "Label3", kLegend, "A i1·X1 + A i2·X2 + .... + A ij·X j  =  K i", Qt::AlignCenter);
  calculator_.Colours.Follow([this, legend] { SetTextColour(legend, calculator_.Colours.WindowText()); });
  // Must come last, as it disables the solve key, the clear key and the grid through pointers that
  // are set above.
  Forget();
}

// Writes to size on acceptance alone; on any other answer the caller's value stays as it was.
SizeAnswer SystemPanel::AskSize(int& size) {
  const BoxAnswer answer = calculator_.Services.Boxes.ShowMessageBox({.Text = Text(Txt::MatEquationCountPrompt),
                                                                      .Title = Text(Txt::MatSystemsTitle),
                                                                      .Style = BoxStyle::TextInput,
                                                                      .Buttons = ButtonSet::OkCancel,
                                                                      .Icon = BoxIcon::Question,
                                                                      .InputBoxDefault = "2"});
  // Result 1 stands for the second button of the pair, here Cancel, and Print in the box of
  // solutions.
  if (answer.MessageBoxResult == 1) return SizeAnswer::Cancelled;
  const QString& typed = answer.InputBoxAnswer;
  const std::optional<double> number = calculator_.Engine.UserLocale().Numbers.Parse(typed);
  if (!number) return SizeAnswer::NotANumber;
  // The typed text is searched for separators as well as the number, so 2.0 or 2,0 is refused
  // although its value would be whole. The upper limit is tested before the conversion to int.
  if (*number > kLargestSystem || typed.contains(u',') || typed.contains(u'.')) return SizeAnswer::Rejected;
  const double rounded = std::nearbyint(static_cast<float>(*number));
  // Zero and negative numbers pass the upper limit and are stopped here; a single equation is
  // refused too.
  if (rounded < 2) return SizeAnswer::Rejected;
  size = static_cast<int>(rounded);
  return SizeAnswer::Accepted;
}

// For 3 equations the grid becomes 3 rows by 4 columns, the fourth holding the constants. Showing
// the headers also drops any titles that StartEntry had frozen. The entry returns to its first
// coefficient, but its Mode is kept.
void SystemPanel::LayOut(int size) {
  size_ = size;
  coefficients_ = Matrix(size, size + 1);
  grid_->SetCells(TextMatrix(size, size + 1), true);
  // The casts give the list one element type, which the range-for needs to deduce it from pointers
  // of different classes.
  for (QWidget* control :
       {static_cast<QWidget*>(solveKey_), static_cast<QWidget*>(clearKey_), static_cast<QWidget*>(grid_->View())}) {
    control->setEnabled(true);
  }
  entry_.Active = true;
  entry_.Equation = 1;
  entry_.Column = 1;
}

void SystemPanel::StartEntry(int size) {
  // For 3 equations the grid gets 5 columns while the coefficients get 4: cells that fit keep
  // their texts, but the stored coefficients are replaced by a new matrix.
  grid_->KeepAndResize(size, size + 2);
  size_ = size;
  coefficients_ = Matrix(size, size + 1);
  entry_.Active = true;
  entry_.Equation = 1;
  entry_.Column = 1;
}

// Keeps number and text in step. The row must lie below the size, and the column may reach the
// size itself, which is the constant.
void SystemPanel::Take(int row, int column, double value, const QString& text) {
  coefficients_(row, column) = value;
  grid_->SetCell(row, column, text);
}

// A size of 0 makes TakeDisplay ignore presses, and resetting the whole entry also sets its Mode
// to 0. Clear blanks the cells itself before calling this.
void SystemPanel::Forget() {
  size_ = 0;
  coefficients_ = Matrix();
  entry_ = {};
  for (QWidget* control :
       {static_cast<QWidget*>(solveKey_), static_cast<QWidget*>(clearKey_), static_cast<QWidget*>(grid_->View())}) {
    control->setEnabled(false);
  }
}

void SystemPanel::Define() {
  calculator::Engine& engine = calculator_.Engine;
  engine.LogOperation(Text(Txt::CalcEquationSystem));
  int size = 0;
  switch (AskSize(size)) {
    // Cancelling, or typing something that is not a number, leaves the present system as it is; a
    // number out of range clears it.
    case SizeAnswer::Cancelled:
      break;
    case SizeAnswer::NotANumber:
      engine.CalcError1(ErrorCode::InvalidEntry);
      break;
    case SizeAnswer::Rejected:
      engine.Warn(ErrorCode::InvalidEquationCount);
      Clear();
      // Clear has already run EndPress, so leaving here keeps it from running twice.
      return;
    case SizeAnswer::Accepted:
      LayOut(size);
      break;
  }
  EndPress();
}

void SystemPanel::Solve() {
  // The grid holds the system: a cell that holds no number counts as 0.
  const NumberFormat& numbers = calculator_.Engine.UserLocale().Numbers;
  // With 2 equations each row reads cells 0 and 1 as coefficients and cell 2 as the constant; a
  // spare column beyond that is not read.
  Matrix augmented(size_, size_ + 1);
  for (int row = 0; row < size_; ++row) {
    for (int column = 0; column <= size_; ++column) {
      augmented(row, column) = numbers.Parse(grid_->Cells()(row, column)).value_or(0);
    }
  }
  SolveAndReport(augmented);
  EndPress();
}

void SystemPanel::Clear() {
  // The cells are replaced by blank ones at the present size and the headers are hidden, so the
  // grid does not shrink back to its initial 4 by 3.
  grid_->SetCells(TextMatrix(grid_->Rows(), grid_->Columns()), false);
  Forget();
  EndPress();
}

void SystemPanel::EndPress() {
  calculator::Engine& engine = calculator_.Engine;
  engine.Attempt([&] { engine.FormatDisplayNumber(); });
  engine.EndNumberEntry();
  // Brings the first column back into view after a wide system was scrolled.
  grid_->View()->horizontalScrollBar()->setValue(0);
}

void SystemPanel::TakeDisplay(int row, int column) {
  // Help comes first: a press that it answers must not alter a cell or end the number being
  // entered.
  if (calculator_.Services.Help.Explains(calculator::Topic::kEquationSystems)) return;
  calculator::Engine& engine = calculator_.Engine;
  const std::optional<double> value = engine.UserLocale().Numbers.Parse(engine.Display());
  // A press is ignored without a system, while the display shows a message, or when its text is no
  // number; the entry of the number then goes on.
  if (size_ == 0 || engine.ShowsMessage() || !value) return;
  Take(row, column, *value, CellText(engine.Display(), *value, engine.UserLocale().Numbers));
  engine.EndNumberEntry();
}

void SystemPanel::ShowFailure(const QString& text) {
  calculator_.Services.Boxes.ShowMessageBox({.Text = text,
                                             .Title = Text(Txt::MatSystemsTitle),
                                             .Style = BoxStyle::Warning,
                                             .Icon = BoxIcon::Warning,
                                             .MessageSoundId = Sound::Ooh});
}

// Reports in one of two ways: a warning box for a system without a single solution, or the log,
// the display and a box that offers printing.
void SystemPanel::SolveAndReport(const Matrix& augmented) {
  const SystemSolution solution = SolveSystem(augmented);
  // What the digits of rounded entries allow, and that the last digits are in doubt, each in a line of its own.
  QStringList lines;
  if (solution.DigitsAllow) {
    lines << Text(*solution.DigitsAllow == SystemKind::Incompatible ? Txt::MatDigitsAllowIncompatible
                                                                    : Txt::MatDigitsAllowIndeterminate);
  }
  if (solution.LastDigitsUncertain) lines << Text(Txt::MatLastDigitsUncertain);
  const QString note = lines.join('\n');
  const QString noteLines = note.isEmpty() ? QString() : "\n\n" + note;
  // Both failures return before the log and the display are touched, so the displayed number
  // survives them.
  if (solution.Kind == SystemKind::Indeterminate) return ShowFailure(Text(Txt::MatIndeterminate) + noteLines);
  if (solution.Kind == SystemKind::Incompatible) return ShowFailure(Text(Txt::MatIncompatible) + noteLines);

  calculator::Engine& engine = calculator_.Engine;
  const Locale& locale = engine.UserLocale();
  // Each unknown is logged and then displayed in turn, so with three unknowns the display ends on
  // X3.
  for (int index = 0; index < std::ssize(solution.Unknowns); ++index) {
    engine.LogOperation(locale.WithColon(Txt::CalcEquationSystem) + "   X" + QString::number(index + 1));
    engine.SetDisplay(locale.Numbers.Text(solution.Unknowns[index]));
  }
  const BoxAnswer answer = calculator_.Services.Boxes.ShowMessageBox(
      {.Text = SolutionsText(locale.Numbers, solution.Listed) + (note.isEmpty() ? QString() : "\n" + note),
       .Title = Text(Txt::MatSolutionsTitle),
       .Style = BoxStyle::DarkBlue,
       .Buttons = ButtonSet::OkPrint,
       .Icon = BoxIcon::Information,
       .MessageSoundId = Sound::Tick});
  if (answer.MessageBoxResult == 1) {
    // The sheet pairs the grid's texts as they stand with the unknowns, and repeats the note of
    // the box.
    calculator_.Services.Print(LinearSystemSheet(locale, grid_->Cells(), solution.Unknowns, note),
                               calculator_.Window.ToolName());
  }
}

}  // namespace velquo::matrices
