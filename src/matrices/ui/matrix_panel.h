#pragma once

#include <array>
#include <memory>

#include <QLineEdit>
#include <QMenu>

#include "calculator/ui/plug_in.h"
#include "matrices/core/random_fill.h"
#include "matrices/ui/text_grid.h"
#include "texts/common.h"

namespace velquo::matrices {

enum class MatrixOperation {
  ScalarProduct,
  Opposite,
  Transpose,
  InverseByCofactors,
  InverseByGaussJordan,
  Determinant,
  Rank,
  Dependence
};

// The floating panel with the matrices A and B, which the user fills from the display, and C, which receives every
// result; the keys between them, the operations menu of A and B, and the printed sheet.
class MatrixPanel {
 public:
  MatrixPanel(calculator::Socket& calculator, const RandomKey& random);

  void Open();

 private:
  static constexpr int kA = 0;
  static constexpr int kB = 1;
  static constexpr int kC = 2;

  struct MatrixControls {
    std::unique_ptr<TextGrid> Cells;
    QLineEdit* RowsBox = nullptr;
    QLineEdit* ColumnsBox = nullptr;
    QString Tag;
  };

  QString Text(Phrase phrase) const { return calculator_.Window.Text(phrase); }
  void AddControls();
  void AddMatrix(int index);
  void AddKeys(int index);
  void AddArithmeticKeys();
  void AddMenu();
  std::function<void()> AsKey(std::function<void()> action);

  void Define(int index);
  void Clear(int index);
  void FillAtRandom(int index);
  void OnGridPressed(int index, const QMouseEvent& press);
  // On C it only ends the entry of a number: C is written by operations alone.
  void TakeDisplay(int index, int row, int column);
  void Combine(int key);
  void DivideByB();
  void RunMatrixOperation(MatrixOperation operation);
  void CopyResultIntoMatrix();
  void SwapMatrices();
  void Print();

  // Sets the grid, and its boxes to its size.
  void SetMatrix(int index, TextMatrix cells);
  void PrepareResult(int rows, int columns);
  std::optional<Matrix> ReadComplete(int index);
  // Refuses with message 43 the matrix that has an empty cell or one that holds no number.
  bool CheckMatrixCellsNumeric(int index);
  void ShowError(ErrorCode code);
  void ShowOperation(const QString& caption) { operationLabel_->setText(caption); }
  void ShowValue(const QString& value);
  void HideValue();
  // The lines added to a result, one for each thing that they say; none hides the label.
  void ShowNote(const QStringList& lines);
  // The line that says so where the digits of a regular matrix allow a singular one, or nothing.
  QStringList SingularDigitsNote(const Matrix& square) const;
  bool Failed() const { return operationLabel_->text() == Text(Txt::ErrorWord); }
  void Log(const QString& function);
  QString BoxTitle() const;

  calculator::Socket& calculator_;
  const RandomKey& random_;
  QWidget* panel_;
  std::array<MatrixControls, 3> matrices_;
  std::array<QString, 4> arithmeticFaces_;
  QMenu* menu_ = nullptr;
  std::array<QString, 8> operationCaptions_;
  QString copyCaption_;
  Label* operationLabel_ = nullptr;
  Label* valueLabel_ = nullptr;
  Label* noteLabel_ = nullptr;
  // The grid pressed last.
  int active_ = kA;
  bool pressExplained_ = false;
};

}  // namespace velquo::matrices
