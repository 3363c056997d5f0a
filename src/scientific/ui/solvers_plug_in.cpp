/*
 * Binds the equation solvers, the line through two points, the polygon area, the magnetic moment
 * and the resistor panel to their keys. The solvers and the two-point line gather their operands
 * over several presses of the same key: TakeOperand stores one displayed number per press and
 * calls the solving function on the last. Panels::EntryStep tells which key owns the entry in
 * progress, with 0 for none, and operands_ holds what was entered so far. The polygon area and the
 * magnetic moment finish in one press through the engine's Calculate.
 */
#include "scientific/ui/solvers_plug_in.h"

#include <cmath>

#include "platform/core/checked_math.h"
#include "scientific/core/equations.h"
#include "scientific/core/listed_numbers.h"
#include "scientific/core/plane_points.h"
#include "scientific/ui/resistor_panel.h"
#include "scientific/ui/step_keys.h"
#include "texts/calculator.h"
#include "texts/number_theory.h"

namespace velquo::scientific {
namespace {

using calculator::Key;
using calculator::PanelId;

// These codes are stored in EntryStep, so they must differ from one another and from 0, which
// means that no entry is in progress.
constexpr int kQuadraticStep = 2;
constexpr int kCubicStep = 3;
constexpr int kTwoPointStep = 6;

}  // namespace

SolversPlugIn::SolversPlugIn(calculator::Socket& calculator, const statistics::StatisticsStore& statistics)
    : calculator_(calculator), statistics_(statistics), resistors_(std::make_unique<ResistorPanel>(calculator)) {
  BindWholeNumberKeys();
  BindCountingKeys();
  BindSolverKeys();
  calculator_.Keys.Bind(Key::Resistors, [this] { resistors_->OpenResistorPanel(); });
}

// Defined here, where ResistorPanel is a complete type, as its unique_ptr needs in order to delete
// it.
SolversPlugIn::~SolversPlugIn() = default;

void SolversPlugIn::BindSolverKeys() {
  calculator::Keypad& keys = calculator_.Keys;
  keys.Bind(Key::Quadratic, [this] { SolveQuadraticEquation(); });
  keys.Bind(Key::Cubic, [this] { SolveCubicEquation(); });
  keys.Bind(Key::TwoPoints, [this] { ComputeTwoPointLine(); });
  keys.Bind(Key::PolygonArea, [this] { ComputePolygonArea(); });
  keys.Bind(Key::MagneticMoment, [this] { ComputeMagneticMoment(); });
}

bool SolversPlugIn::MayStart(int code) {
  const int step = calculator_.Panels.EntryStep;
  // A key may begin when nothing is in progress or go on with its own entry. During another key's
  // entry the press is ended here, and the caller must return without touching the operands.
  if (step == 0 || step == code) return true;
  EndPress();
  return false;
}

void SolversPlugIn::EndPress() { EndStepPress(calculator_.Engine); }

void SolversPlugIn::TakeOperand(const StepKey& key, const std::function<void(const std::vector<double>&)>& solve) {
  calculator::Engine& engine = calculator_.Engine;
  calculator::Panels& panels = calculator_.Panels;
  panels.ShowAuxiliaryPanel(PanelId::Auxiliary);
  if (!MayStart(key.Code)) return;
  // The first press clears what an earlier entry left in the lists and in operands_.
  if (panels.EntryStep == 0) {
    panels.Operands.Clear();
    panels.Results.Clear();
    panels.Operands.Add(key.Heading);
    operands_.clear();
  }

  if (operands_.size() < key.Names.size()) {
    // The number of operands stored so far picks the next name: with two stored, a quadratic
    // equation asks for "c".
    const QString& name = key.Names[operands_.size()];
    const std::optional<double> value = engine.UserLocale().Numbers.Parse(engine.Display());
    // An unreadable number is not stored, so the next press asks for the same operand again.
    if (!value) {
      engine.CalcError1(engine.RefusalOf(engine.Display()));
      return EndPress();
    }
    operands_.push_back({engine.Display(), *value});
    engine.LogOperation(WithColon(key.Prefix) + "  " + name + "   (^)");
    panels.Operands.Add(name + " = " + engine.Display());
    // The entry is claimed only once its first operand has been read; until then other keys remain
    // free to start.
    if (operands_.size() == 1) {
      panels.EntryStep = key.Code;
      if (key.ZeroFirst && *value == 0) {
        panels.ClearAuxiliaryDisplay();
        return engine.Warn(*key.ZeroFirst);
      }
    }
    // The last operand does not return here but is solved in the same press. For a quadratic
    // equation the first two presses end here and the third goes on.
    if (operands_.size() < key.Names.size()) return EndPress();
  }

  std::vector<double> values;
  for (const Operand& operand : operands_) values.push_back(operand.Value);
  // A result that is no number ends the entry with nothing listed.
  engine.Attempt([&] { solve(values); });
  // Cleared only after solving, because ComputeTwoPointLine still reads the typed text of the
  // first operand from operands_.
  panels.EntryStep = 0;
  operands_.clear();
  EndPress();
}

void SolversPlugIn::SolveQuadraticEquation() {
  const QString prefix = Text(Txt::NumQuadraticPrefix);
  const StepKey key{kQuadraticStep, "ax² + bx + c = 0", prefix, {"a", "b", "c"}, ErrorCode::ZeroQuadraticCoefficient};
  TakeOperand(key, [&](const std::vector<double>& k) {
    const QuadraticRoots roots = SolveQuadratic(k[0], k[1], k[2]);
    calculator::LineList& results = calculator_.Panels.Results;
    // For complex roots x0 is the real part and x1 the imaginary part, not two separate roots: 1,
    // 2, 5 has the solutions -1 ± 2i.
    if (roots.IsComplex) {
      results.Add(Text(Txt::NumComplexConjugate));
      results.Add("          x0 ± x1 i");
    } else {
      results.Add(WithColon("2 " + Text(Txt::NumRealRoots)) + " x0, x1");
    }
    int index = 0;
    for (double root : {roots.X0, roots.X1}) {
      const QString name = 'x' + QString::number(index++);
      calculator_.Engine.LogOperation(WithColon(prefix) + "  " + name);
      // Each root overwrites the display, so the last one remains there while the list shows them
      // all.
      calculator_.Engine.SetDisplay(Shown(root));
      results.Add(name + " = " + Listed(root));
    }
  });
}

void SolversPlugIn::SolveCubicEquation() {
  const QString prefix = Text(Txt::NumCubicPrefix);
  const StepKey key{kCubicStep, "ax³+ bx² + cx + d = 0", prefix, {"a", "b", "c", "d"}, ErrorCode::ZeroCubicCoefficient};
  TakeOperand(key, [&](const std::vector<double>& k) {
    const CubicRoots roots = SolveCubic(k[0], k[1], k[2], k[3]);
    calculator::LineList& results = calculator_.Panels.Results;
    switch (roots.Kind) {
      case CubicRootKind::OneRealTwoComplex:
        results.Add(WithColon("1 " + Text(Txt::NumRealRoot)) + " x0");
        // As in the quadratic case, x1 and x2 are the real and imaginary parts of one conjugate
        // pair.
        results.Add(WithColon("2 " + Text(Txt::NumComplexRoots)) + " x1 ± x2i");
        break;
      case CubicRootKind::Triple:
        results.Add(WithColon("1 " + Text(Txt::NumRealRoot)) + " x0");
        break;
      case CubicRootKind::SimpleAndDouble:
        results.Add(WithColon("2 " + Text(Txt::NumRealRoots)) + " x0, x1");
        break;
      case CubicRootKind::ThreeReal:
        results.Add(WithColon("3 " + Text(Txt::NumRealRoots)) + " x0, x1, x2");
        break;
    }
    for (std::size_t index = 0; index < roots.Roots.size(); ++index) {
      const QString name = 'x' + QString::number(index);
      calculator_.Engine.LogOperation(WithColon(prefix) + "  " + name);
      calculator_.Engine.SetDisplay(Shown(roots.Roots[index]));
      results.Add(name + " = " + Listed(roots.Roots[index]));
    }
  });
}

void SolversPlugIn::ComputeTwoPointLine() {
  const QString prefix = "d, y(x)";
  const StepKey key{kTwoPointStep, "d [(x0,y0), (x1,y1)],  y=ax+b", prefix, {"x0", "y0", "x1", "y1"}, std::nullopt};
  TakeOperand(key, [&](const std::vector<double>& k) {
    calculator::Engine& engine = calculator_.Engine;
    calculator::LineList& results = calculator_.Panels.Results;
    // Two equal points fix no line, so this is settled before LineThrough is called. It is listed
    // as an answer and not raised as an error.
    if (k[0] == k[2] && k[1] == k[3]) {
      results.Add(WithColon(Text(Txt::NumImpossible)));
      results.Add(Text(Txt::NumSamePoints) + '.');
      return;
    }
    const TwoPointLine line = LineThrough({k[0], k[1]}, {k[2], k[3]});
    const QString firstX = operands_[0].Text;
    results.Add(WithColon(Text(Txt::NumDistance)));
    engine.LogOperation(WithColon(prefix) + "  |d|");
    engine.SetDisplay(Shown(line.Distance));
    results.Add("|d| = " + Listed(line.Distance));
    results.Add(Text(Txt::NumLineEquation));
    // Without a slope the line is vertical. The points (3, 1) and (3, 5) give the distance 4 and
    // the equation x = 3, with the 3 shown as it was typed.
    if (!line.Slope) {
      for (Phrase phrase : {Txt::NumSpecialCase, Txt::NumVerticalLine, Txt::NumItsEquation}) results.Add(Text(phrase));
      results.Add("x = " + firstX);
      return;
    }
    // For (1, 2) and (4, 6) the distance is 5, a is 4/3 and b is 2/3.
    for (const auto& [name, value] : {std::pair{"a", *line.Slope}, std::pair{"b", line.Intercept}}) {
      engine.LogOperation(WithColon(prefix) + "  " + name);
      engine.SetDisplay(Shown(value));
      results.Add(QString(name) + " = " + Listed(value));
    }
  });
}

void SolversPlugIn::ComputePolygonArea() {
  calculator::Engine& engine = calculator_.Engine;
  engine.Calculate(Text(Txt::CalcPolygonAreaTip), [&] {
    // The vertices come from the statistics data, so each x needs its y. Missing or unpaired data
    // is reported before the count of vertices is judged.
    if (statistics_.StatCountX() == 0 || !statistics_.CountsMatch()) throw MathWarning{ErrorCode::StatisticsMissing};
    if (statistics_.StatCountX() < 3) throw MathWarning{ErrorCode::TooFewVertices};
    engine.ShowValue(PolygonArea(statistics_.StatDataX(), statistics_.StatDataY()));
  });
}

void SolversPlugIn::ComputeMagneticMoment() {
  calculator::Engine& engine = calculator_.Engine;
  engine.Calculate("µeff", [&] {
    const double n = engine.DisplayValue();
    // Only whole numbers from 0 upwards pass; -1.5 is reported as negative, since the sign is
    // tested first.
    if (n < 0) throw MathWarning{ErrorCode::NegativeNumber};
    if (n != std::trunc(n)) throw MathWarning{ErrorCode::DecimalNumber};
    engine.ShowValue(EffectiveMagneticMoment(n));
    // The value is read back from the display, so the result line repeats the number as shown
    // there. A space takes the place of the sign when it is not negative.
    const double shown = engine.DisplayValue();
    engine.SetResult((shown < 0 ? "" : " ") + NumberFormat().Text(shown) + "   (BM)");
  });
}

}  // namespace velquo::scientific
