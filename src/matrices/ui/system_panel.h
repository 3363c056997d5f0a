#pragma once

#include <memory>

#include "calculator/ui/plug_in.h"
#include "matrices/core/matrix.h"
#include "matrices/ui/text_grid.h"

namespace velquo::matrices {

// Where the step-by-step entry of a system stands.
struct SystemEntry {
  bool Active = false;
  // From 1; the column n + 1 is the constant.
  int Equation = 1;
  int Column = 1;
  // 0 none, 1 fast, 2 normal.
  int Mode = 0;
};

// A number of equations from 2 to 50, or why there is none.
enum class SizeAnswer { Accepted, Cancelled, Rejected, NotANumber };

// The panel of linear equation systems: the user defines the number of equations, takes the display into the cells
// of the grid and solves. The step-by-step entry works on the same system.
class SystemPanel {
 public:
  static constexpr int kLargestSystem = 50;

  explicit SystemPanel(calculator::Socket& calculator);

  // 0 while no system is defined.
  int Size() const { return size_; }
  SystemEntry& Entry() { return entry_; }
  const Matrix& Coefficients() const { return coefficients_; }

  // The question of the number of equations. `size` gets it when it is accepted.
  SizeAnswer AskSize(int& size);
  // An empty system of that size, whose entry starts at its first coefficient.
  void LayOut(int size);
  // The same for the entry through input boxes, which leaves the panel's keys, cells and headers as they are: the
  // grid only takes the size of the system, with one spare column after the constants.
  void StartEntry(int size);
  // Takes an entered value into the system, and into its cell as `text`. Rows and columns count from 0.
  void Take(int row, int column, double value, const QString& text);
  void EmptyCells() { grid_->EmptyCells(); }
  // No system any more; the grid keeps what it shows.
  void Forget();
  // Reports the solutions, or why there is none. A solution beyond the range of a double throws MathWarning.
  void SolveAndReport(const Matrix& augmented);

 private:
  QString Text(Phrase phrase) const { return calculator_.Window.Text(phrase); }
  void AddControls();
  void Define();
  void Solve();
  void Clear();
  void TakeDisplay(int row, int column);
  void EndPress();
  void ShowFailure(const QString& text);

  calculator::Socket& calculator_;
  std::unique_ptr<TextGrid> grid_;
  Button* solveKey_ = nullptr;
  Button* clearKey_ = nullptr;
  int size_ = 0;
  Matrix coefficients_;
  SystemEntry entry_;
};

}  // namespace velquo::matrices
