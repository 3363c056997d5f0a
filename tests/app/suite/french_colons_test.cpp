#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include "app/suite/whole_suite.h"
#include "support/sheets/plain_text.h"

namespace velquo {
namespace {

// Enough of a grid to show its captions; the draws of the lottery run to thousands of rows.
constexpr int kRowsLooked = 60;

void AddModelTexts(const QAbstractItemModel& model, QStringList& texts) {
  for (int row = 0; row < std::min(model.rowCount(), kRowsLooked); ++row) {
    texts << model.headerData(row, Qt::Vertical).toString();
    for (int column = 0; column < model.columnCount(); ++column) {
      texts << model.data(model.index(row, column)).toString();
      texts << model.data(model.index(row, column), Qt::ToolTipRole).toString();
    }
  }
  for (int column = 0; column < model.columnCount(); ++column)
    texts << model.headerData(column, Qt::Horizontal).toString();
}

// Every caption, tooltip, box, list and grid cell that the window shows.
QStringList ShownTexts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    texts << control->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(control)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) texts << button->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) texts << box->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) texts << box->toPlainText();
    const auto* view = qobject_cast<const QAbstractItemView*>(control);
    if (view && view->model()) AddModelTexts(*view->model(), texts);
  }
  for (const QAction* entry : window.findChildren<QAction*>()) texts << entry->text() << entry->toolTip();
  return texts;
}

// The words before each colon that follows a letter or a figure with no blank between: French wants a no-break space
// there. Times ("12:30") and addresses ("https://") have no blank after the colon, and so are not looked at, nor are
// the evaluator's constants ("A=1: B=2"), which are written in its expression language.
QStringList ColonsWithoutSpace(const QStringList& texts) {
  static const QRegularExpression kLooseColon(R"(\S{0,20}[^\s\x{00A0}]:(?=\s|$))");
  QStringList found;
  for (const QString& text : texts) {
    for (const QRegularExpressionMatch& match : kLooseColon.globalMatch(text)) {
      if (!match.captured().contains('=')) found << match.captured();
    }
  }
  found.removeDuplicates();
  return found;
}

// The captions that the program joins to a colon read in French with a no-break space before it: in every window, in
// the error boxes of every tool, in the boxes that ask and on paper.
TEST(FrenchColons, EveryJoinedCaptionHasANoBreakSpaceBeforeItsColon) {
  WholeSuite suite(Language::French, ',');
  suite.Shell.Settings.InterModuleMemoryLabel = DefaultInterModuleMemoryLabels(Language::French);
  QStringList texts;
  for (int tool = static_cast<int>(Tool::ControlCentre); tool <= static_cast<int>(Tool::Geometry); ++tool) {
    texts << ShownTexts(suite.Open(static_cast<Tool>(tool)).Window());
  }

  WindowDriver calculator = suite.Drive(Tool::Calculator);
  calculator.Type("2e");
  calculator.Click("Command7");
  texts << ShownTexts(calculator.Window());
  // The prime test, the factorisation and the quadratic equation x² + 5x + 4 = 0 write their results and history.
  calculator.Choose("Calcmode(1)");
  for (const auto& [figure, key] : {std::pair{"97", "Command93(0)"},
                                    {"12", "Command45"},
                                    {"1", "Command68"},
                                    {"5", "Command68"},
                                    {"4", "Command68"}}) {
    calculator.Type(figure);
    calculator.Click(key);
    texts << ShownTexts(calculator.Window());
  }

  WindowDriver evaluator = suite.Drive(Tool::Evaluator);
  evaluator.Choose("mnuexpr");
  evaluator.Fill("txtExpression", "2+\r");

  WindowDriver geometry = suite.Drive(Tool::Geometry);
  suite.AnswerBox(1);
  geometry.Click("chameleonButton2");
  geometry.Click("chameleonButton3");

  WindowDriver banking = suite.Drive(Tool::Banking);
  for (const auto& [figure, key] : {std::pair{"1000", Qt::Key_F1}, {"9000", Qt::Key_F2}, {"900", Qt::Key_F3}}) {
    banking.Type(figure);
    banking.Press(key);
  }
  banking.Press(Qt::Key_F12);

  suite.Drive(Tool::Calendar).Choose("PrintFecha");
  suite.Drive(Tool::PeriodicTable).Choose("elementoimpr");
  for (const Sheet& sheet : suite.Printer.Printed) texts << PlainLines(sheet);
  for (const Desk::ShownBox& box : suite.Boxes) texts << box.Title << box.Text;

  EXPECT_THAT(ColonsWithoutSpace(texts), testing::IsEmpty());
  // The roads above do reach the captions they are meant to.
  for (const QString caption :
       {"Erreur\u00A0:", "Valeur initiale\u00A0:", "Colonne X\u00A0:", "Semaine\u00A0:", "Phase de la lune\u00A0:",
        "Grille multiple\u00A0:", "Système cristallin\u00A0:", "Nombre premier\u00A0:", "Facteurs premiers de\u00A0:",
        "2 Racines réelles\u00A0:", "Équation 2e degré\u00A0:"}) {
    EXPECT_TRUE(texts.join('\n').contains(caption)) << caption.toStdString();
  }
}

}  // namespace
}  // namespace velquo
