/*
 * Builds the list of physical constants from a table and puts a clicked constant's value into the
 * display. A row's number in the list is also its position in the table, so the rows must keep the
 * order in which they were added.
 */
#include "scientific/ui/constants_list.h"

#include <QListWidget>

#include "calculator/ui/topics.h"
#include "platform/ui/events.h"
#include "scientific/core/physical_constants.h"

namespace velquo::scientific {
namespace {

// The length of the prefix that FillConstantsList writes before each name: two digits and a space,
// as in "07 ". Both have to change together, and a number of three digits would not fit.
constexpr int kNumberLength = 3;

void PutConstantInDisplay(calculator::Socket& calculator, QListWidget& list, int position) {
  if (calculator.Services.Help.Explains(calculator::Topic::kConstants)) return;
  const std::span<const PhysicalConstant> constants = PhysicalConstantsTable();
  if (position < 0 || position >= static_cast<int>(constants.size())) return;
  calculator::Engine& engine = calculator.Engine;
  const PhysicalConstant& constant = constants[position];
  engine.LogOperation(list.item(position)->text().mid(kNumberLength));
  engine.SetDisplay(engine.UserLocale().Numbers.Text(constant.Value));
  engine.SetResult(engine.Function() + constant.Unit);
  list.hide();
  engine.EndNumberEntry();
  calculator.Keys.FocusTotalKey();
}

}  // namespace

void FillConstantsList(calculator::Socket& calculator) {
  QListWidget& list = *calculator.Panels.ConstantsList();
  const std::span<const PhysicalConstant> constants = PhysicalConstantsTable();
  for (int position = 0; position < static_cast<int>(constants.size()); ++position) {
    list.addItem(QString("%1 ").arg(position + 1, 2, 10, QLatin1Char('0')) +
                 calculator.Window.Text(constants[position].Name));
  }
  // The handler holds references to the calculator and the list, so both have to exist for as long
  // as clicks can arrive.
  Connect(&list, &QListWidget::itemClicked, &list,
          [&calculator, &list](QListWidgetItem* item) { PutConstantInDisplay(calculator, list, list.row(item)); });
}

}  // namespace velquo::scientific
