/*
 * Turns faults into phrases for the user, and the faults of calculations into those of the
 * expression language.
 */
#include "platform/expression/script_error.h"

#include "texts/expression.h"

namespace velquo {
namespace {

// Without a default case, compilers that warn about unhandled enumerators point here when a
// MathFault is added; left unhandled, it counts as Overflow.
ScriptFault ScriptFaultFor(MathFault fault) {
  switch (fault) {
    case MathFault::InvalidArgument:
      return ScriptFault::InvalidArgument;
    case MathFault::DivisionByZero:
      return ScriptFault::DivisionByZero;
    case MathFault::NotANumber:
      return ScriptFault::NotANumber;
    case MathFault::Overflow:
    case MathFault::OutOfRange:
      break;
  }
  return ScriptFault::Overflow;
}

// In the order of `ScriptFault`.
constexpr Phrase kDescriptions[] = {
    Txt::ScriptInvalidArgument,      Txt::ScriptOverflow,
    Txt::ScriptDivisionByZero,       Txt::ScriptNotANumber,
    Txt::ScriptTextTooLong,          Txt::ScriptNestedTooDeeply,
    Txt::ScriptWrongArgumentCount,   Txt::ScriptUndefinedName,
    Txt::ScriptAssignmentToFunction, Txt::ScriptSyntax,
};
// This checks the count but not the order, and relies on Syntax being the last fault.
static_assert(std::ssize(kDescriptions) == static_cast<int>(ScriptFault::Syntax) + 1);

// A name can be as long as the whole source, which no message box could hold.
constexpr int kLongestShownName = 40;

}  // namespace

ScriptError::ScriptError(const MathError& error) : Fault(ScriptFaultFor(error.Fault)) {}

Phrase ScriptError::Description() const { return kDescriptions[static_cast<int>(Fault)]; }

QString ScriptError::Message(Language language) const {
  const QString description = Description().In(language);
  if (Name.isEmpty()) return description;
  // A name of 40 characters is shown whole; one of 41 becomes its first 40 and an ellipsis.
  const QString shownName = Name.size() > kLongestShownName ? Name.left(kLongestShownName) + u'…' : Name;
  return description + " (" + shownName + ")";
}

}  // namespace velquo
