#include <QTableView>

#include <gmock/gmock.h>

#include "app/suite/suite.h"
#include "matrices/ui/matrices_plug_in.h"
#include "scientific/ui/scientific_plug_in.h"
#include "support/calculator/calculator_desk.h"

namespace velquo {
namespace {

// The random fill of a matrix presses the calculator's random key, so it follows the base that the key was given.
TEST(SharedRandomKey, FillsAMatrixByTheBaseOfTheRandomKey) {
  SharedState shared;
  CalculatorDesk desk({calculator::FactoryOf<scientific::ScientificPlugIn>(shared.Random),
                       calculator::FactoryOf<matrices::MatricesPlugIn>(shared.MatrixRandom)});
  desk.AnswerBoxWith("10.2");
  desk.Window().Click("Command51", Qt::RightButton);

  desk.Keys({calculator::Key::Matrices});
  desk.Window().Fill("Text6(0)", "10");
  desk.Window().Fill("Text7(0)", "10");
  desk.Window().Click("Command77(0)");
  const QAbstractItemModel& cells = *desk.Window().Find<QTableView>("MSFlexGrid2(0)").model();
  int withTwoDecimals = 0;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      const QString cell = cells.index(row, column).data().toString();
      EXPECT_LE(cell.toDouble(), 10) << cell.toStdString();
      withTwoDecimals += cell.size() - cell.indexOf('.') == 3;
    }
  }
  EXPECT_GT(withTwoDecimals, 50);
}

}  // namespace
}  // namespace velquo
