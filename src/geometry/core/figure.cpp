#include "geometry/core/figure.h"

#include <cmath>

#include "platform/core/checked_math.h"
#include "texts/errors.h"
#include "texts/expression.h"
#include "texts/geometry.h"

namespace velquo::geometry {
namespace {

// What the warning says behind the first letter, or nothing when the parameters pass the check.
std::optional<QString> Complaint(const Violation& check, double left, double right, const Locale& locale) {
  const auto when = [](bool isViolated, const QString& text) {
    return isViolated ? std::optional(text) : std::nullopt;
  };
  const QString other = check.Right;
  switch (check.Holds) {
    case Relation::Less:
      return when(left < right, " < " + other);
    case Relation::LessOrEqual:
      return when(left <= right, " <= " + other);
    case Relation::Greater:
      return when(left > right, " > " + other);
    case Relation::GreaterOrEqual:
      return when(left >= right, " >= " + other);
    case Relation::FewerThanThree:
      return when(left < 3, " < 3 ");
    case Relation::NotWhole:
      return when(left != std::trunc(left), " = " + locale.Text(Txt::ErrDecimalNumber));
  }
  return std::nullopt;
}

// Throws MathError for a value that is not finite.
double AsItsTextReads(double value) {
  constexpr NumberFormat kInvariant;
  return kInvariant.Read(kInvariant.Text(value));
}

}  // namespace

QString NumberedText::In(const Locale& locale) const {
  return Number == 0 ? locale.Text(Text) : locale.Text(Text) + ' ' + QString::number(Number);
}

QString PictureName(const Figure& figure) { return QString("geometry/figures/") + figure.Drawing; }

QString NotesText(const Figure& figure, const Locale& locale) {
  if (figure.Notes.empty()) return {};
  QStringList lines{locale.Text(Txt::GeoNotes)};
  for (const Note& note : figure.Notes) lines << note.Lead + locale.Text(note.Text);
  return lines.join('\n');
}

QStringList ConstraintMessages(const Figure& figure, const ParameterValues& values, const Locale& locale) {
  const auto valueOf = [&](const char* letter) { return letter ? values.at(figure.Parameters.indexOf(letter)) : 0; };
  QStringList messages;
  for (const Violation& check : figure.Checks) {
    if (const auto complaint = Complaint(check, valueOf(check.Left), valueOf(check.Right), locale)) {
      messages << check.Left + *complaint;
    }
  }
  return messages;
}

Outcome ComputeFigure(const Figure& figure, const ParameterValues& values) {
  Outcome outcome;
  try {
    for (const Result& result : figure.Results) {
      // A total builds on the first result as its box shows it; the rounding box starts from the full value.
      const FirstResult first{AsItsTextReads(outcome.Values[0].value_or(0))};
      outcome.Values[result.Slot] = Checked(result.Value(first, values));
    }
  } catch (const NegativeRoot&) {
    // The measures make no such figure, so a perimeter worked out before the root would describe nothing.
    outcome.Values = {};
    outcome.Failure = Txt::GeoNegativeRoot;
  } catch (const MathError&) {
    // Nothing divides by a parameter, so only an overflow leaves a result without a value.
    outcome.Failure = Txt::ScriptOverflow;
  }
  return outcome;
}

}  // namespace velquo::geometry
