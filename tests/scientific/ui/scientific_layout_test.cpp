#include <gmock/gmock.h>

#include "scientific_desk.h"

namespace velquo::scientific {
namespace {

using calculator::Key;

// Every key of the scientific functions and of the resistor panel, as the program lays them out together.
TEST(ScientificLayout, EveryKeyActsAndExplainsItself) {
  ScientificDesk scientific;
  CalculatorDesk& desk = scientific.Calculator;
  WindowDriver window = desk.Window();
  // What a key can change; the hyperbolic switch changes only its indicator and is proven by the keys it serves.
  auto state = [&] {
    return QStringList{desk.History().join('|'),
                       desk.Display(),
                       desk.Result(),
                       desk.Function(),
                       window.Rows("List3(0)").join('|'),
                       window.Rows("List3(1)").join('|'),
                       window.IsVisible("Constantes") ? "list" : "",
                       window.IsVisible("Picture4") ? "panel" : ""};
  };
  const Key kKeys[] = {
      Key::Log,
      Key::PowerOfTen,
      Key::Ln,
      Key::PowerOfE,
      Key::Reciprocal,
      Key::SquareRoot,
      Key::Square,
      Key::CubeRoot,
      Key::Cube,
      Key::TwoPi,
      Key::Pi,
      Key::Sine,
      Key::Cosine,
      Key::Tangent,
      Key::ArcSine,
      Key::ArcCosine,
      Key::ArcTangent,
      Key::Factorial,
      Key::ScientificNotation,
      Key::AngleUnit,
      Key::DmsMark,
      Key::FromDms,
      Key::ToDms,
      Key::ReduceAngle,
      Key::ToDegrees,
      Key::ToRadians,
      Key::ToGrads,
      Key::TemperatureScale,
      Key::ToCelsius,
      Key::ToKelvin,
      Key::ToFahrenheit,
      Key::ComplexPolar,
      Key::ComplexRectangular,
      Key::SetRounding,
      Key::Round,
      Key::Floor,
      Key::Truncate,
      Key::FractionalPart,
      Key::ToCurrency2,
      Key::ToCurrency1,
      Key::VatAmount,
      Key::AddVat,
      Key::RemoveVat,
      Key::SetVatRate,
      Key::Percentage,
      Key::Random,
      Key::GeneratingFraction,
      Key::Roman,
      Key::PrimeTest,
      Key::PrimeList,
      Key::Nif,
      Key::Gcd,
      Key::IrreducibleFraction,
      Key::IntegerDivision,
      Key::Factorise,
      Key::Quadratic,
      Key::Cubic,
      Key::TwoPoints,
      Key::PolygonArea,
      Key::MagneticMoment,
      Key::Variations,
      Key::VariationsRepeated,
      Key::Combinations,
      Key::CombinationsRepeated,
      Key::Tartaglia,
      Key::Resistors,
  };
  for (Key key : kKeys) {
    SCOPED_TRACE(desk.Parts().Keys.ButtonOf(key).objectName().toStdString());
    desk.Keys({Key::ClearAuxiliary});
    window.Find<QWidget>("Picture4").hide();
    desk.Enter("1");
    desk.Keys({"2.3"});
    const QStringList before = state();
    desk.Keys({key});
    EXPECT_NE(state(), before);
    if (desk.Shell.Tools.IsShown(Tool::ReportViewer)) desk.Drive(Tool::ReportViewer).Close();
    desk.Settle();

    window.Activate();
    desk.Shell.Help.BeginWhatsThisMode();
    const QStringList beforeHelp = state();
    desk.Keys({key});
    EXPECT_TRUE(desk.ManualHasTopic(desk.Shell.Help.LastTopic())) << desk.Shell.Help.LastTopic();
    EXPECT_EQ(state(), beforeHelp);
  }
}

}  // namespace
}  // namespace velquo::scientific
