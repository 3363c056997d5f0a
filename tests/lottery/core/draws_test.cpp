/*
 * Turns rows of draws into a database in a temporary folder and checks the counts, charts and
 * reports made from it. DatabaseOf builds and opens the database, and ReportOn runs an analysis to
 * its end before asking for its text. The expected figures are worked out from the sample draws,
 * so a change to those rows has to be carried into the cases here.
 */
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "lottery/core/analysis.h"
#include "lottery/core/frequencies.h"
#include "lottery/sample_draws.h"

namespace velquo::lottery {
namespace {

// The folder and its file are removed on return, so the tests have only the returned object to
// work from. If the database does not open, value() throws and the test fails.
DrawsDatabase DatabaseOf(const QByteArray& rows = kSampleDraws) {
  const QTemporaryDir folder;
  InstallDraws(folder.path() + '/', rows);
  return OpenDrawsDatabase(folder.path() + '/').value();
}

QString ReportOn(NumberSet bet, const DrawsDatabase& database, Game game, ReportForm form) {
  BetAnalysis analysis(bet, database, game);
  while (!analysis.IsComplete()) analysis.Advance();
  return analysis.Report(form, {});
}

TEST(DrawFrequencies, CountEachSeriesOfTheChosenGame) {
  // Primitiva counts the number 1 twice, from the second and third draws; the fifth, marked with a
  // small p, counts for all games but not for it. The number 5 rises from 2 to 3 with the
  // complementary of the third draw. A refund of 0 is plotted at 10.
  const struct {
    Game Of;
    DrawSeries Series;
    int Number;
    int Count;
  } kCases[] = {
      {Game::All, DrawSeries::SixNumbers, 1, 5},        {Game::Primitiva, DrawSeries::SixNumbers, 1, 2},
      {Game::Gordo, DrawSeries::SixNumbers, 1, 0},      {Game::All, DrawSeries::SixNumbers, 5, 2},
      {Game::All, DrawSeries::WithComplementary, 5, 3}, {Game::Bonoloto, DrawSeries::Complementary, 49, 1},
      {Game::All, DrawSeries::Refunds, 10, 2},          {Game::All, DrawSeries::Refunds, 9, 1},
  };
  const DrawsDatabase database = DatabaseOf();
  for (const auto& c : kCases) {
    const PlotSeries chart = DrawsChart(database, c.Of, c.Series, {});
    EXPECT_EQ(chart.Points.size(), c.Series == DrawSeries::Refunds ? 10 : 49);
    EXPECT_EQ(chart.Points[c.Number - 1], QPointF(c.Number, c.Count)) << chart.GraphTitle.toStdString();
  }
}

TEST(DrawFrequencies, AreReportedInOrderWithoutTheComplementary) {
  const DrawsDatabase database = DatabaseOf();
  // Two draws hold 12 numbers without the complementary, so 2 / 12 gives 16.67 %. A game without
  // draws has to report 0.00 % for all 49 numbers.
  EXPECT_THAT(FrequencyReport(database, Game::Primitiva, FrequencyOrder::Descending, {}).toStdString(),
              testing::StartsWith("Estadísticas de Lotería Primitiva\n2 Sorteos en la Base de Datos.\n"
                                  "(Número Complementario Excluido).\n\nNúmeros más frecuentes\n\n"
                                  " 1  ha aparecido 2 veces  ( 16.67 % )\n"));
  EXPECT_TRUE(FrequencyReport(database, Game::All, FrequencyOrder::Ascending, {})
                  .endsWith(" 2  ha aparecido 5 veces  ( 16.67 % )\n"));
  EXPECT_EQ(FrequencyReport(database, Game::Gordo, FrequencyOrder::Ascending, {}).count("0 veces  ( 0.00 % )"), 49);
}

TEST(Draws, SurviveCellsOutOfRange) {
  // The cell 3x is read as 3, while 77, -4 and the empty cell add no number. The refund 12 is not
  // counted, and the date is shown as it stands.
  const DrawsDatabase database = DatabaseOf("1,soon,1,2,3x,77,-4,,1e99,12,,X\n");
  EXPECT_EQ(database.Draws()[0].Numbers, (NumberSet{1, 2, 3}));
  EXPECT_EQ(CountDrawFrequencies(database, Game::All).Of(DrawSeries::Refunds), NumberCounts{});
  EXPECT_TRUE(ReportOn({1, 2, 3, 4, 5, 6}, database, Game::All, {}).contains("3 Aciertos en el Sorteo del soon\n"));
}

TEST(Analysis, ListsTheWinningDraws) {
  EXPECT_EQ(ReportOn({1, 2, 3, 4, 5, 6}, DatabaseOf(), Game::Primitiva, {}),
            "Estadísticas de Lotería Primitiva\n2 Sorteos en la Base de Datos.\n\n"
            "Analizando Apuesta: \n\n1  2  3  4  5  6  \n\nObtuvo premio en 2 Ocasiones:\n(Reintegro Excluido)\n"
            "\n 4 Aciertos en 1 Sorteos.\n 5C Aciertos en 1 Sorteos.\n\n"
            "\n5C Aciertos en el Sorteo del jue 07/01/2010\n\n4 Aciertos en el Sorteo del sáb 09/01/2010\n\n\n\n");
}

// A bet of five numbers is judged with its best sixth number added. For {1, 2, 3, 4, 5} the third
// draw gives 5C: 41 makes the fifth hit and 5 is the complementary. The last bet has seven numbers
// but wins nothing, so it gets no table.
TEST(Analysis, PutsEachDrawInItsCategory) {
  const struct {
    NumberSet Bet;
    const char* Summary;
    bool HasTable;
  } kCases[] = {
      {{1, 2, 3, 4, 5}, "3:1 4:1 5C:1 6:2", true},
      {{1, 2, 3, 4, 5, 6, 7}, "3:1 4:1 5C:1 6C:1", true},
      {{1, 2, 3, 4, 5, 20}, "3:1 4:1 5:2", false},
      {{1, 2, 20, 21, 22, 23, 24}, "", false},
  };
  const DrawsDatabase database = DatabaseOf();
  for (const auto& c : kCases) {
    const QString express = ReportOn(c.Bet, database, Game::All, {.IsExpress = true});
    QString summary = express.section("Excluido)", 1);
    EXPECT_EQ(summary.replace(" Aciertos en ", ":").remove("Sorteos.").simplified(), c.Summary);
    EXPECT_EQ(ReportOn(c.Bet, database, Game::All, {}).contains("NOTA:"), c.HasTable);
  }
}

TEST(Analysis, SeesEveryDrawOfALongHistory) {
  const DrawsDatabase database = DatabaseOf(QByteArray(kSampleDraws).repeated(1000));
  EXPECT_TRUE(ReportOn({1, 2, 3, 4, 5}, database, Game::All, {.IsExpress = true}).contains("en 5000 Ocasiones"));
}

}  // namespace
}  // namespace velquo::lottery
