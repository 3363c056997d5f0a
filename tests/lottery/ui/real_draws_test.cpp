#include <gmock/gmock.h>

#include "lottery/ui/register.h"
#include "platform/ui/placement.h"
#include "support/desk/desk.h"

namespace velquo::lottery {
namespace {

// The published figures of the real draws: one bet's prizes, and the most and least frequent numbers; the repository
// carries none of them, so this runs only on a build that was given the whole file.
TEST(RealDraws, GiveTheKnownAnswers) {
  Desk desk;
  RegisterLottery(desk.Shell);
  WindowDriver window = desk.Open(Tool::Lottery);
  window.Choose("manualoto");
  window.Click("Command1(1)");
  for (const int number : {3, 11, 13, 15, 34, 35}) window.Click(ElementName("Label10", number - 1));
  window.Click("Command6");
  const QString report = desk.Drive(Tool::ReportViewer).Text("Text3");
  window.Choose("mostrardbase");
  if (!window.Text("Label9(0)").contains("13537")) GTEST_SKIP() << "built without the real draws";
  for (const char* line : {"Obtuvo premio en 257 Ocasiones", " 3 Aciertos en 249 Sorteos.", " 4 Aciertos en 7 Sorteos.",
                           " 6 Aciertos en 1 Sorteos.", "6 Aciertos en el Sorteo del jue 17/10/1985"}) {
    EXPECT_THAT(report.toStdString(), testing::HasSubstr(line));
  }

  window.Choose("lotoestmostrar41(0)");
  EXPECT_THAT(desk.Drive(Tool::ReportViewer).Text("Text3").toStdString(),
              testing::HasSubstr("Números más frecuentes\n\n10  ha aparecido 1721 veces"));
  window.Choose("lotoestmostrar41(1)");
  EXPECT_THAT(desk.Drive(Tool::ReportViewer).Text("Text3").toStdString(),
              testing::HasSubstr("Números menos Frecuentes\n\n29  ha aparecido 1595 veces"));
}

}  // namespace
}  // namespace velquo::lottery
