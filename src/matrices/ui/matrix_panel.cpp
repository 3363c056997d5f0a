/*
 * Runs the matrix panel: the grids A, B and C, their keys, the menu of operations and the lines
 * for operation, value and note. The grids hold text, which is the only store of the matrices: an
 * operation parses its operands from them, computes, and writes the result as text into C. The
 * menu, the copy of C and the division act on the matrix that active_ names, so it has to be set
 * before they run. Operations check their operands first, then empty C through PrepareResult, so
 * that a later failure leaves no former result standing.
 */
#include "matrices/ui/matrix_panel.h"

#include <utility>

#include "calculator/ui/topics.h"
#include "matrices/core/digits.h"
#include "matrices/core/echelon.h"
#include "matrices/core/elimination.h"
#include "matrices/core/reports.h"
#include "matrices/core/sheets.h"
#include "texts/calculator.h"
#include "texts/common.h"
#include "texts/matrices.h"
#include "texts/scientific.h"

namespace velquo::matrices {
namespace {

using calculator::KeyGroup;

constexpr int kMatrixCount = 3;
constexpr QColor kTitleText{255, 255, 192};
constexpr QColor kLabelText{0, 0, 255};
constexpr int kKeyHeight = 270;
constexpr int kNoteHeight = 420;

struct MatrixDesign {
  const char* Tag;
  TwipRect Grid;
  TwipRect RowsBox;
  TwipRect ColumnsBox;
  Phrase Tip;
};

// In the order of kA, kB and kC: AddMatrix uses one index for this table and for matrices_.
constexpr MatrixDesign kMatrices[kMatrixCount] = {
    {"A", {90, 720, 2385, 1215}, {120, 450, 375, 240}, {570, 450, 375, 240}, Txt::CalcMatrixATip},
    {"B", {2880, 720, 2385, 1215}, {2910, 450, 375, 240}, {3360, 450, 375, 240}, Txt::CalcMatrixBTip},
    {"C", {90, 2040, 2385, 1215}, {2970, 2070, 345, 225}, {2970, 2340, 345, 225}, Txt::CalcMatrixCTip},
};

// The keys of A and B, from the left of each matrix.
struct MatrixKeyDesign {
  // The stem of the object name; ElementName adds the index of the matrix.
  const char* Array;
  // Counted from the left edge of the grid: the clear key of B stands at 2880 + 2130 = 5010.
  int Offset;
  int Width;
};
constexpr MatrixKeyDesign kDefineKey = {"Command54", 900, 690};
constexpr MatrixKeyDesign kRandomKey = {"Command77", 1620, 480};
constexpr MatrixKeyDesign kClearKey = {"Command57", 2130, 330};

struct ArithmeticKey {
  const char* Face;
  Phrase Tip;
};
// The position in this table is the key number that Combine receives, so the order must agree with
// kSum to kQuotient below.
constexpr ArithmeticKey kArithmeticKeys[] = {
    {"+", Txt::CalcAddMatricesTip},
    {"-", Txt::CalcSubtractMatricesTip},
    {"x", Txt::CalcMultiplyMatricesTip},
    {"÷", Txt::CalcDivideMatricesTip},
};
constexpr int kSum = 0;
constexpr int kDifference = 1;
constexpr int kProduct = 2;
constexpr int kQuotient = 3;

// In the order of MatrixOperation: AddMenu casts the position of a text to the operation it runs.
// A new operation needs the same place in both.
constexpr Phrase kOperationTexts[] = {
    Txt::CalcScalarProduct,        Txt::CalcOppositeMatrix, Txt::CalcTransposedMatrix, Txt::CalcInverseByAdjugate,
    Txt::CalcInverseByGaussJordan, Txt::CalcDeterminant,    Txt::CalcMatrixRank,       Txt::CalcRowDependence};

// The boxes take two characters, so a size typed by the user is at most 99. The callers refuse
// anything below 1.
int BoxNumber(const QLineEdit* box) { return static_cast<int>(LeadingNumber(box->text())); }

// The result line wraps where the rules of line breaking allow: within the expression they no longer do, at its
// blanks or after a bar, so that it stays whole.
QString Unbreakable(QString expression) {
  constexpr QChar kWordJoiner(0x2060);
  // The joiner is an invisible character that stays in the string, so this form is for the
  // display; the history gets the plain expression.
  return expression.replace(' ', QChar::Nbsp).replace("|", QString("|") + kWordJoiner);
}

}  // namespace

MatrixPanel::MatrixPanel(calculator::Socket& calculator, const RandomKey& random)
    : calculator_(calculator), random_(random), panel_(calculator.Panels.MatrixPanel()) {
  AddControls();
  AddMenu();
}

void MatrixPanel::Open() {
  panel_->raise();
  panel_->show();
  calculator_.Keys.FocusTotalKey();
}

std::function<void()> MatrixPanel::AsKey(std::function<void()> action) {
  return calculator_.Keys.AsKey(calculator::Topic::kMatrices, std::move(action));
}

void MatrixPanel::AddControls() {
  auto* title = Add<Label>(panel_, "Label4", {0, 0, 5415, 255}, Text(Txt::CalcMatrixPanelTitle), Qt::AlignCenter);
  title->setFont(BoldScreenFont());
  title->SetSurface({.Fill = Theme::kInk, .Radius = 0});
  SetTextColour(title, kTitleText);
  MoveFormByDrag(title, panel_);
  MoveFormByDrag(panel_, panel_);
  auto* close = Add<PictureButton>(panel_, "Image2", {5130, 30, 195, 195}, "common/close", Text(Txt::Close));
  // The panel is only hidden, so its matrices are still there when Open shows it again.
  OnClick(close, [this] { panel_->hide(); });

  for (int index = 0; index < kMatrixCount; ++index) AddMatrix(index);
  AddArithmeticKeys();

  const auto addReadout = [this](const QString& name, int top) {
    auto* label = Add<Label>(panel_, name, {2610, top, 2625, 255}, QString(), Qt::AlignCenter);
    label->SetSurface({.Fill = Qt::white, .Border = Theme::kInk, .Radius = 0});
    SetTextColour(label, kLabelText);
    return label;
  };
  operationLabel_ = addReadout("Label7", 2670);
  valueLabel_ = addReadout("Label8", 2970);
  valueLabel_->hide();
  // A line under the matrices, in a strip that the panel grows by, for what the digits of the entries allow.
  TwipRect place = PlaceOf(panel_);
  // Grows the panel from its present height, so AddControls must run only once.
  place.Height += kNoteHeight;
  Place(panel_, place);
  noteLabel_ = Add<Label>(panel_, "Label9", {90, 3300, 5235, kNoteHeight - 60}, QString(), Qt::AlignCenter);
  noteLabel_->setWordWrap(true);
  SetTextColour(noteLabel_, kLabelText);
  noteLabel_->hide();
  auto* print =
      Add<PictureButton>(panel_, "Image4", {4710, 2040, 525, 525}, "common/print", Text(Txt::CalcPrintCurrentSheet));
  OnClick(print, [this] { Print(); });
}

// Builds the size boxes, labels, grid and handlers of one matrix. C holds results: its boxes are
// read-only, and it gets neither keys nor a menu.
void MatrixPanel::AddMatrix(int index) {
  const MatrixDesign& design = kMatrices[index];
  MatrixControls& matrix = matrices_[index];
  matrix.Tag = design.Tag;
  const QString tag = matrix.Tag;
  const auto addBox = [&](const QString& name, TwipRect place, Phrase tip) {
    auto* box = Add<QLineEdit>(panel_, name, place);
    box->setToolTip(Text(tip));
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(2);
    calculator_.Colours.PaintAsDisplay(box);
    if (index == kC) {
      box->setReadOnly(true);
      box->setFocusPolicy(Qt::NoFocus);
    } else {
      calculator_.Window.FilterNumericKeys(box, FieldClass::Whole);
    }
    OnMousePress(box, [this](QMouseEvent&) { calculator_.Services.Help.Explains(calculator::Topic::kMatrices); });
    return box;
  };
  matrix.RowsBox = addBox(ElementName("Text6", index), design.RowsBox,
                          index == kC ? Txt::CalcResultRowCountTip : Txt::CalcRowCountTip);
  matrix.ColumnsBox = addBox(ElementName("Text7", index), design.ColumnsBox,
                             index == kC ? Txt::CalcResultColumnCountTip : Txt::CalcColumnCountTip);

  // The numbers of the labels are 0 and 1 for the rows of A and B, 2 and 3 for their columns, and
  // 4 and 5 for C. They must differ, as they make up the object names.
  const auto addLabel = [&](int number, TwipRect place, Phrase text, Qt::Alignment alignment) {
    auto* label = Add<Label>(panel_, ElementName("Label6", number), place, Text(text), alignment);
    SetTextColour(label, kLabelText);
  };
  if (index == kC) {
    addLabel(4, {2520, 2070, 440, 225}, Txt::CalcRows, Qt::AlignRight | Qt::AlignVCenter);
    addLabel(5, {2520, 2340, 440, 225}, Txt::CalcColumns, Qt::AlignRight | Qt::AlignVCenter);
  } else {
    // Centres a label over its box, 60 twips wider on either side: a box at 120 of width 375 gets
    // a label at 60 of width 495.
    const auto above = [](TwipRect box) { return TwipRect{box.Left - 60, 255, box.Width + 120, 195}; };
    addLabel(index, above(design.RowsBox), Txt::CalcRows, Qt::AlignCenter);
    addLabel(2 + index, above(design.ColumnsBox), Txt::CalcColumns, Qt::AlignCenter);
  }
  if (index != kC) AddKeys(index);
  // The function for the column titles outlives this call, so it holds its own copy of the tag.
  // The first column of A is titled "A i1".
  matrix.Cells = std::make_unique<TextGrid>(
      panel_, TextGrid::Design{.Name = ElementName("MSFlexGrid2", index),
                               .Place = design.Grid,
                               .Tip = Text(design.Tip),
                               .ColumnTitle = [tag](int column) { return tag + " i" + QString::number(column + 1); }});
  Grid* view = matrix.Cells->View();
  OnMousePress(view, [this, index](QMouseEvent& press) { OnGridPressed(index, press); });
  // Space takes the display into the current cell, and the menu key opens the menu, for those who use the keyboard.
  OnKeyPress(view, [this, index, view](QKeyEvent& key) {
    // Other keys, and Space without a current cell, are left to the grid.
    if (key.key() != Qt::Key_Space || !view->currentIndex().isValid()) return false;
    if (!calculator_.Services.Help.Explains(calculator::Topic::kMatrices)) {
      TakeDisplay(index, view->currentIndex().row(), view->currentIndex().column());
    }
    return true;
  });
  if (index == kC) {
    view->setContextMenuPolicy(Qt::PreventContextMenu);
  } else {
    // The flag is read and cleared at once, so that a press that showed the help holds back one
    // menu and not the next.
    OnPopupRequest(view, [this, index](QPoint place) {
      // The press before a right click may have shown the help already.
      if (std::exchange(pressExplained_, false) || calculator_.Services.Help.Explains(calculator::Topic::kMatrices)) {
        return;
      }
      // Set here too, since the menu key opens the menu without a press on the grid, and the
      // entries act on active_.
      active_ = index;
      menu_->popup(place);
    });
  }
}

void MatrixPanel::AddKeys(int index) {
  const int left = kMatrices[index].Grid.Left;
  const auto addKey = [&](const MatrixKeyDesign& key, const QString& face, KeyGroup group, Phrase tip,
                          std::function<void()> action) {
    auto* button = Add<Button>(panel_, ElementName(key.Array, index), {left + key.Offset, 420, key.Width, kKeyHeight},
                               face, calculator::ColoursOf(group));
    button->setToolTip(Text(tip));
    OnClick(button, AsKey(std::move(action)));
    return button;
  };
  Button* define = addKey(kDefineKey, Text(Txt::CalcDefine), KeyGroup::Operator, Txt::CalcDefineMatrixTip,
                          [this, index] { Define(index); });
  define->setToolTip(define->toolTip() + ' ' + matrices_[index].Tag);
  addKey(kRandomKey, "rand", KeyGroup::Function, Txt::CalcRandomMatrixTip, [this, index] { FillAtRandom(index); });
  addKey(kClearKey, "C", KeyGroup::Clear, Txt::CalcClearMatrixTip, [this, index] { Clear(index); });
}

void MatrixPanel::AddArithmeticKeys() {
  for (int key = 0; key < std::ssize(kArithmeticKeys); ++key) {
    arithmeticFaces_[key] = kArithmeticKeys[key].Face;
    auto* button = Add<Button>(panel_, ElementName("Command75", key), {2520, 720 + 300 * key, 315, kKeyHeight},
                               arithmeticFaces_[key], calculator::ColoursOf(KeyGroup::Operator));
    button->setToolTip(Text(kArithmeticKeys[key].Tip));
    // The quotient has a method of its own, as it runs an inversion and a copy before the product.
    OnClick(button, AsKey([this, key] { key == kQuotient ? DivideByB() : Combine(key); }));
  }
}

void MatrixPanel::AddMenu() {
  menu_ = AddPopupMenu(&calculator_.Window, "matrices");
  for (int item = 0; item < std::ssize(kOperationTexts); ++item) {
    // The leading blank also serves the log, which puts the caption straight after "A :".
    operationCaptions_[item] = ' ' + Text(kOperationTexts[item]);
    AddEntry(menu_, ElementName("MatrizOp", item), operationCaptions_[item],
             [this, item] { RunMatrixOperation(static_cast<MatrixOperation>(item)); });
  }
  menu_->addSeparator()->setObjectName("Menubarra17");
  // Begins with a blank for the same reason; CopyResultIntoMatrix logs it.
  copyCaption_ = ' ' + Text(Txt::CalcCopyMatrixC);
  AddEntry(menu_, "MatrizCcopia", copyCaption_, [this] { CopyResultIntoMatrix(); });
  AddEntry(menu_, "ChangeMatriz", ' ' + Text(Txt::CalcSwapMatrices), [this] { SwapMatrices(); });
  menu_->addSeparator()->setObjectName("Menubarra18");
  AddEntry(menu_, "MatrizPrinter", ' ' + Text(Txt::CalcPrintCurrentSheet), [this] { Print(); });
}

void MatrixPanel::Log(const QString& function) { calculator_.Engine.LogOperation(function); }

QString MatrixPanel::BoxTitle() const {
  return "Velquo  -  " + calculator_.Window.ToolName() + "  -  " + Text(Txt::MatMatrices);
}

// Shows the message and gives the focus back to the total key, so callers can return at once.
void MatrixPanel::ShowError(ErrorCode code) {
  calculator_.Services.Boxes.ShowErrorMessage(code, {.MessageSoundId = Sound::Duck});
  calculator_.Keys.FocusTotalKey();
}

void MatrixPanel::ShowValue(const QString& value) {
  valueLabel_->setText(value);
  valueLabel_->show();
}

// Replaces a whole matrix and brings its size boxes into line. The sizes are read before the cells
// are moved away.
void MatrixPanel::SetMatrix(int index, TextMatrix cells) {
  MatrixControls& matrix = matrices_[index];
  matrix.RowsBox->setText(QString::number(cells.Rows()));
  matrix.ColumnsBox->setText(QString::number(cells.Columns()));
  matrix.Cells->SetCells(std::move(cells), true);
}

// Gives C new cells of the size of the result and hides the value and note of the operation
// before. It runs before the computation, so what is visible afterwards belongs to the present
// operation.
void MatrixPanel::PrepareResult(int rows, int columns) {
  SetMatrix(kC, TextMatrix(rows, columns));
  matrices_[kC].Cells->View()->setEnabled(true);
  HideValue();
}

void MatrixPanel::HideValue() {
  valueLabel_->hide();
  noteLabel_->hide();
}

// An empty list hides the line, so callers need not test for it.
void MatrixPanel::ShowNote(const QStringList& lines) {
  noteLabel_->setText(lines.join('\n'));
  noteLabel_->setVisible(!lines.isEmpty());
}

// For square matrices only. A 3 x 3 matrix whose digits allow rank 2 gets the line; one for which
// the lowest rank allowed is 3 gets an empty list.
QStringList MatrixPanel::SingularDigitsNote(const Matrix& square) const {
  if (LowestRankTheDigitsAllow(square, square.Columns(), square.Rows()) < square.Rows()) {
    return {Text(Txt::MatDigitsAllowSingular)};
  }
  return {};
}

// Parses the text of a grid. If that fails, the error is shown here, and callers just return on an
// empty result.
std::optional<Matrix> MatrixPanel::ReadComplete(int index) {
  std::optional<Matrix> matrix = ReadMatrix(matrices_[index].Cells->Cells(), calculator_.Engine.UserLocale().Numbers);
  if (!matrix) ShowError(ErrorCode::MatrixIncomplete);
  return matrix;
}

bool MatrixPanel::CheckMatrixCellsNumeric(int index) { return ReadComplete(index).has_value(); }

void MatrixPanel::Define(int index) {
  const OperationScope scope = calculator_.Window.BeginOperation(Txt::MatMatrices);
  MatrixControls& matrix = matrices_[index];
  const int rows = BoxNumber(matrix.RowsBox);
  const int columns = BoxNumber(matrix.ColumnsBox);
  // Checked before anything changes, so a refused size leaves the matrix as it was.
  if (rows < 1 || columns < 1) return ShowError(ErrorCode::InvalidMatrixSize);
  Log(Text(Txt::CalcDefineMatrixTip) + ' ' + matrix.Tag);
  // What the lines said of the former matrix does not hold for the new one.
  noteLabel_->hide();
  matrix.Cells->SetCells(TextMatrix(rows, columns), true);
  matrix.Cells->View()->setEnabled(true);
}

void MatrixPanel::Clear(int index) {
  MatrixControls& matrix = matrices_[index];
  Log(Text(Txt::CalcClearMatrixTip) + ' ' + matrix.Tag);
  // Only the cells are emptied; the size boxes keep their numbers.
  matrix.Cells->EmptyCells();
}

void MatrixPanel::FillAtRandom(int index) {
  const OperationScope scope = calculator_.Window.BeginOperation(Txt::MatMatrices);
  MatrixControls& matrix = matrices_[index];
  const int rows = BoxNumber(matrix.RowsBox);
  const int columns = BoxNumber(matrix.ColumnsBox);
  if (rows < 1 || columns < 1) return ShowError(ErrorCode::InvalidMatrixSize);
  calculator::Engine& engine = calculator_.Engine;
  Log(calculator_.Window.WithColon(matrix.Tag) + "  " + Text(Txt::MatRandomMatrix));

  // Each cell is one press of the random key, logged as the key logs itself. The lines go straight into the history,
  // and only the last press goes through the display.
  const NumberFormat& numbers = engine.UserLocale().Numbers;
  const QString keyLine = QString(calculator::kOperationIndent, u' ') + Text(Txt::SciRandom);
  TextMatrix cells(rows, columns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      cells(row, column) = DrawRandomEntry(random_, numbers);
      // The last cell is drawn but not written to the history here: the lines after the loops log
      // it and show it. Of a 2 x 2 matrix, three cells go into the history from this loop. As this
      // is the last row, the break ends both loops.
      if (row + 1 == rows && column + 1 == columns) break;
      engine.AppendHistoryLine(keyLine);
      engine.AppendHistoryLine(cells(row, column));
    }
  }
  matrix.Cells->SetCells(std::move(cells), true);
  matrix.Cells->View()->setEnabled(true);
  Log(Text(Txt::SciRandom));
  // Read back from the grid, because `cells` has been moved from.
  engine.ShowText(matrix.Cells->Cells()(rows - 1, columns - 1));
  engine.FormatDisplayNumber();
}

void MatrixPanel::OnGridPressed(int index, const QMouseEvent& press) {
  // Kept for the popup handler, which must not open the menu after a press that showed the help.
  pressExplained_ = calculator_.Services.Help.Explains(calculator::Topic::kMatrices);
  if (pressExplained_) return;
  active_ = index;
  // A right click on A or B opens the menu, whatever the display holds.
  if (press.button() == Qt::RightButton && index != kC) return;
  if (const std::optional<std::pair<int, int>> cell = matrices_[index].Cells->CellAt(press)) {
    TakeDisplay(index, cell->first, cell->second);
  }
}

// Puts the number on the display into a cell of A or B. For C the cell stays as it is and only the
// number entry ends.
void MatrixPanel::TakeDisplay(int index, int row, int column) {
  active_ = index;
  calculator::Engine& engine = calculator_.Engine;
  // A message or a text that is no number is ignored, without an error. The parse further down
  // relies on this test.
  if (engine.ShowsMessage() || !engine.UserLocale().Numbers.Parse(engine.Display())) return;
  if (index != kC) {
    // Row and column are logged from 1 and without a separator: row 0, column 1 of A reads A12.
    Log(Text(Txt::MatMatrix) + ' ' + matrices_[index].Tag + QString::number(row + 1) + QString::number(column + 1) +
        "  (^)");
    const NumberFormat& numbers = engine.UserLocale().Numbers;
    matrices_[index].Cells->SetCell(row, column, CellText(engine.Display(), *numbers.Parse(engine.Display()), numbers));
    calculator_.Keys.FocusTotalKey();
  }
  engine.EndNumberEntry();
}

// Runs sum, difference and product; the quotient goes through DivideByB, which calls this for its
// last step. Both operands are read and their sizes compared before C is touched, so a refused
// pair leaves the cells of C as they were.
void MatrixPanel::Combine(int key) {
  const OperationScope scope = calculator_.Window.BeginOperation(Txt::MatMatrices);
  HideValue();
  const std::optional<Matrix> a = ReadComplete(kA);
  if (!a) return;
  const std::optional<Matrix> b = ReadComplete(kB);
  if (!b) return;
  const bool sameSize = a->Rows() == b->Rows() && a->Columns() == b->Columns();
  if (key != kProduct && !sameSize) return ShowError(ErrorCode::MatrixSizesDiffer);
  // The inner sizes must agree: 2 x 3 times 3 x 4 is accepted and gives a C of 2 x 4.
  if (key == kProduct && a->Columns() != b->Rows()) return ShowError(ErrorCode::MatrixSizesIncompatible);

  PrepareResult(a->Rows(), key == kProduct ? b->Columns() : a->Columns());
  ShowOperation("A " + arithmeticFaces_[key] + " B");
  Log(Text(kArithmeticKeys[key].Tip));
  try {
    // If the computation throws, C stays at the size of the result with the new cells from
    // PrepareResult.
    const Matrix result = key == kSum ? Sum(*a, *b) : key == kDifference ? Difference(*a, *b) : Product(*a, *b);
    SetMatrix(kC, WriteMatrix(result, calculator_.Engine.UserLocale().Numbers));
  } catch (const MathWarning& warning) {
    ShowError(warning.Code);
  }
}

// Divides by multiplying with the inverse, step by step through the grids: B is inverted into C, C
// is copied into B, and A x B goes into C. With A = 6 and B = 2, B ends as 0.5 and C as 3. B
// therefore holds its inverse afterwards, and the product is computed from the text of its cells.
void MatrixPanel::DivideByB() {
  const OperationScope scope = calculator_.Window.BeginOperation(Txt::MatMatrices);
  HideValue();
  const std::optional<Matrix> a = ReadComplete(kA);
  if (!a) return;
  const std::optional<Matrix> b = ReadComplete(kB);
  if (!b) return;
  if (!a->IsSquare() || !b->IsSquare() || a->Rows() != b->Rows())
    return ShowError(ErrorCode::ProductNeedsSquareMatrices);
  PrepareResult(a->Rows(), a->Columns());
  ShowOperation("A " + arithmeticFaces_[kQuotient] + " B");
  Log(Text(Txt::CalcDivideMatricesTip));
  // Both the inversion and the copy below work on active_, which may name another matrix at this
  // point.
  active_ = kB;
  RunMatrixOperation(MatrixOperation::InverseByCofactors);
  // Must come before the copy, which would otherwise replace B although there is no inverse.
  if (Failed()) return calculator_.Keys.FocusTotalKey();
  CopyResultIntoMatrix();
  Combine(kProduct);
}

// Runs an entry of the menu on the active matrix. It reads the operand, checks its shape, empties
// C, computes, and finally logs the operation and hands a visible value to the calculator. Paths
// that return early skip the log and the value; those that break out of the switch reach both.
void MatrixPanel::RunMatrixOperation(MatrixOperation operation) {
  const OperationScope scope = calculator_.Window.BeginOperation(Txt::MatMatrices);
  const int index = active_;
  const std::optional<Matrix> operand = ReadComplete(index);
  if (!operand) return;
  const bool isInverse =
      operation == MatrixOperation::InverseByCofactors || operation == MatrixOperation::InverseByGaussJordan;
  if (isInverse && !operand->IsSquare()) return ShowError(ErrorCode::InverseNeedsSquareMatrix);
  if (operation == MatrixOperation::Determinant && !operand->IsSquare()) {
    return ShowError(ErrorCode::DeterminantNeedsSquareMatrix);
  }

  const bool isTranspose = operation == MatrixOperation::Transpose;
  // A 2 x 3 operand needs a C of 3 x 2 for its transpose. For a determinant C gets the size of the
  // operand and no values.
  PrepareResult(isTranspose ? operand->Columns() : operand->Rows(), isTranspose ? operand->Rows() : operand->Columns());
  const QString tag = matrices_[index].Tag;
  const NumberFormat& numbers = calculator_.Engine.UserLocale().Numbers;
  const QString errorWord = Text(Txt::ErrorWord);
  try {
    switch (operation) {
      case MatrixOperation::ScalarProduct: {
        const BoxAnswer answer = calculator_.Services.Boxes.ShowMessageBox(
            {.Text = Text(Txt::MatScalarQuestion) + "\n\n" + Text(Txt::MatScalarPrompt),
             .Title = BoxTitle(),
             .Style = BoxStyle::TextInput,
             .Buttons = ButtonSet::OkCancel,
             .Icon = BoxIcon::Question,
             .MessageSoundId = Sound::Info});
        // A cancelled box ends the operation without a log line. C has already been emptied by
        // then.
        if (answer.MessageBoxResult == 1) return calculator_.Keys.FocusTotalKey();
        const std::optional<double> scalar = numbers.Parse(answer.InputBoxAnswer);
        if (!scalar) return ShowError(calculator_.Engine.RefusalOf(answer.InputBoxAnswer));
        const Matrix product = ScalarProduct(*scalar, *operand);
        SetMatrix(kC, WriteMatrix(product, numbers));
        // Shows the factor as the user typed it, not as it was parsed.
        ShowOperation(answer.InputBoxAnswer + " * " + tag);
        break;
      }
      case MatrixOperation::Opposite:
        SetMatrix(kC, WriteMatrix(Opposite(*operand), numbers));
        ShowOperation(Text(Txt::MatOppositeOf) + ' ' + tag);
        break;
      case MatrixOperation::Transpose:
        // Turns the text of the cells, not the parsed numbers, so the entries keep the digits they
        // were written with.
        SetMatrix(kC, matrices_[index].Cells->Cells().Transposed());
        ShowOperation(Text(Txt::MatTransposeOf) + ' ' + tag);
        break;
      case MatrixOperation::InverseByCofactors:
      case MatrixOperation::InverseByGaussJordan:
        // Both entries for the inverse share this computation; they differ only in the caption
        // that is logged.
        ShowOperation({});
        // An empty result means that the matrix is singular. The flag is declared inside the
        // condition so that Inverse can set it before the branch is chosen.
        if (bool uncertain = false; const std::optional<Matrix> inverse = Inverse(*operand, &uncertain)) {
          SetMatrix(kC, WriteMatrix(*inverse, numbers));
          ShowOperation(Text(Txt::MatInverseOf) + ' ' + tag);
          QStringList note = SingularDigitsNote(*operand);
          if (uncertain) note << Text(Txt::MatLastDigitsUncertain);
          ShowNote(note);
        } else {
          // C keeps the new cells of PrepareResult. The operation is still logged below, with the
          // error word on the operation line.
          ShowError(ErrorCode::SingularMatrix);
          ShowOperation(errorWord);
        }
        break;
      case MatrixOperation::Determinant:
        ShowOperation({});
        // The determinant itself is the condition: one of 0 takes the other branch and shows its
        // value without a note, as PrepareResult has hidden the line.
        if (bool uncertain = false; const double determinant = Determinant(*operand, &uncertain)) {
          ShowValue(numbers.Text(determinant));
          QStringList note = SingularDigitsNote(*operand);
          if (uncertain) note << Text(Txt::MatLastDigitsUncertain);
          ShowNote(note);
        } else {
          ShowValue(numbers.Text(determinant));
        }
        ShowOperation("| " + tag + " |");
        break;
      case MatrixOperation::Rank:
      case MatrixOperation::Dependence: {
        int rank = 0;
        ShowOperation(Text(Txt::MatRankOf) + "  " + tag);
        // A single row or column needs no reduction: only its rank is shown, C gets no values, and
        // no report on the rows appears.
        if (operand->Rows() == 1 || operand->Columns() == 1) {
          rank = matrices::Rank(*operand);
        } else {
          const Echelon echelon = ReduceToEchelon(*operand);
          rank = echelon.Rank;
          // The search starts from the rank found, so a lower result means that the digits of the
          // entries also allow a matrix of smaller rank. With a rank of 3 and 2 allowed, the note
          // names 2; with 3 allowed it has no such line.
          const int allowed = LowestRankTheDigitsAllow(*operand, operand->Columns(), rank);
          const QString lowerRank = allowed < rank ? Text(Txt::MatDigitsAllowRank).arg(allowed) : QString();
          QStringList note;
          if (!lowerRank.isEmpty()) note << lowerRank;
          if (echelon.LastDigitsUncertain) note << Text(Txt::MatLastDigitsUncertain);
          ShowNote(note);
          if (operation == MatrixOperation::Dependence) {
            // The report names rows, not digits: only what the digits allow concerns it.
            QString report = DependenceReport(calculator_.Engine.UserLocale(), tag, echelon.DependentRows);
            if (!lowerRank.isEmpty()) report += "\n\n" + lowerRank;
            calculator_.Services.Boxes.ShowMessageBox({.Text = report,
                                                       .Title = BoxTitle(),
                                                       .Style = BoxStyle::Information,
                                                       .Icon = BoxIcon::Information,
                                                       .MessageSoundId = Sound::Info});
          }
          // For both operations C shows the reduced form from which the rank was read.
          SetMatrix(kC, WriteMatrix(echelon.Reduced, numbers));
        }
        ShowValue(QString::number(rank));
        break;
      }
    }
  } catch (const MathWarning& warning) {
    // Nothing of a result beyond the range of a double is shown.
    PrepareResult(matrices_[kC].Cells->Rows(), matrices_[kC].Cells->Columns());
    ShowError(warning.Code);
    // A scalar product that fails is not logged and leaves the operation line as it was. The other
    // operations go on with the error word and are logged.
    if (operation == MatrixOperation::ScalarProduct) return;
    ShowOperation(errorWord);
  }

  Log(tag + " :" + operationCaptions_[static_cast<int>(operation)]);
  // PrepareResult hid the value, so it is visible only if this run has set one. A determinant of 5
  // gives the result "5 =  (| A |)".
  if (valueLabel_->isVisible()) {
    const QString expression = operationLabel_->text();
    const QString prefix = valueLabel_->text() + " =  (";
    // The display takes the expression in its unbreakable form, the history in its plain one.
    calculator_.Engine.SetResult(prefix + Unbreakable(expression) + ")");
    calculator_.Engine.AppendHistoryLine(prefix + expression + ")");
  }
  calculator_.Keys.FocusTotalKey();
}

void MatrixPanel::CopyResultIntoMatrix() {
  const OperationScope scope = calculator_.Window.BeginOperation(Txt::MatMatrices);
  // A result with cells missing is not copied, and the target keeps what it had.
  if (!CheckMatrixCellsNumeric(kC)) return;
  // Takes over the size together with the cells, so the target need not have been defined to
  // match.
  SetMatrix(active_, matrices_[kC].Cells->Cells());
  ShowOperation({});
  HideValue();
  Log(matrices_[active_].Tag + " :" + copyCaption_);
}

// Exchanges A and B as text, without asking whether they are complete, so half-filled matrices can
// be swapped too. C ends with the former A, and its own content is lost.
void MatrixPanel::SwapMatrices() {
  const OperationScope scope = calculator_.Window.BeginOperation(Txt::MatMatrices);
  // A copy, since A is overwritten before B receives it.
  const TextMatrix formerA = matrices_[kA].Cells->Cells();
  SetMatrix(kC, formerA);
  SetMatrix(kA, matrices_[kB].Cells->Cells());
  SetMatrix(kB, formerA);
  ShowOperation({});
  HideValue();
  // The swap gives both grids new cells, so it enables them as Define and FillAtRandom do.
  for (const int index : {kA, kB}) matrices_[index].Cells->View()->setEnabled(true);
  Log(Text(Txt::MatSwapped));
}

// Gathers what the panel shows at the moment and computes nothing anew, so the sheet repeats the
// texts of the screen.
void MatrixPanel::Print() {
  Shell& shell = calculator_.Services;
  const OperationScope scope = calculator_.Window.BeginOperation(Txt::Print);
  MatricesSheetContent content{.Operation = operationLabel_->text()};
  // Asks whether the label itself is hidden within the panel. isVisible would also be false while
  // the panel is closed, and the value would be missing from the sheet.
  if (valueLabel_->isVisibleTo(panel_)) content.Value = valueLabel_->text();
  if (noteLabel_->isVisibleTo(panel_)) content.Note = noteLabel_->text();
  for (int index = 0; index < kMatrixCount; ++index) {
    const MatrixControls& matrix = matrices_[index];
    // One empty size box is enough to leave a matrix out.
    content.Matrices[index] = {.Tag = matrix.Tag,
                               .IsShown = !matrix.RowsBox->text().isEmpty() && !matrix.ColumnsBox->text().isEmpty(),
                               .Cells = matrix.Cells->Cells()};
  }
  shell.Print(MatricesSheet(calculator_.Engine.UserLocale(), content), calculator_.Window.ToolName());
}

}  // namespace velquo::matrices
