/*
 * Maps failures to error codes, and error codes to the text that the user reads.
 * CalculationFailure and ReadFailure reduce a math fault or a file exception to a code;
 * ErrorMessageText looks a code up in a constant table and joins the pieces of its entry in the
 * language asked for. The table is all that the lookup depends on, and nothing here changes state,
 * so the calls may come in any order.
 */
#include "shell/core/error_catalogue.h"

#include <algorithm>
#include <array>

#include "platform/core/files.h"
#include "texts/common.h"
#include "texts/errors.h"

namespace velquo {
namespace {

// What joins the texts of a message, alike in the four languages.
constexpr Phrase kLine{"\n\0\n\0\n\0\n"};
// Leaves one blank line between two texts. It is a phrase like the others, with one copy for each
// language, so that the joining loop needs no special case for separators.
constexpr Phrase kParagraph{"\n\n\0\n\n\0\n\n\0\n\n"};
// Closes the messages whose own text is used without a final stop, such as those about bets.
constexpr Phrase kFullStop{".\0.\0.\0."};

// Room for four texts with three separators between them, the size of the longest entries. An
// entry with an eighth piece does not compile until this is raised.
constexpr size_t kMostPieces = 7;

// Whether a message opens with the word for an error. None is for questions and notices, such as
// the offer to save changes.
enum class Prefix { ErrorWord, None };

// One entry of the catalogue. Its members are filled by position, so their order matters to every
// row of the table.
struct Message {
  ErrorCode Code;
  // Places that an entry leaves out hold default phrases, which are joined like the rest and so
  // must add no text.
  std::array<Phrase, kMostPieces> Pieces;
  // Has a default so that a row names its opening only when the error word is to be left out.
  Prefix Opening = Prefix::ErrorWord;
};

// The rows may stand in any order, since the search goes by code, but a second row for the same
// code would never be reached. Two codes may share a text, as IntervalEndsEqual and
// PlotIntervalEndsEqual do. PrefixOnly has no pieces, so its message is the error word alone. A
// new ErrorCode needs a row here, or its message comes out empty.
constexpr Message kCatalogue[] = {
    {ErrorCode::InvalidEntry, {Txt::ErrInvalidEntry}},
    {ErrorCode::StatisticsStoreFull, {Txt::ErrStatisticsStoreFull}},
    {ErrorCode::LogarithmNotPositive, {Txt::ErrLogarithmNotPositive}},
    {ErrorCode::NoStatisticsToPlot, {Txt::ErrNoStatisticsToPlot}},
    {ErrorCode::StatisticsCountsDiffer, {Txt::ErrStatisticsCountsDiffer}},
    {ErrorCode::DecimalNumber, {Txt::ErrDecimalNumber}},
    {ErrorCode::NegativeNumber, {Txt::ErrNegativeNumber}},
    {ErrorCode::OutOfRange, {Txt::ErrOutOfRange}},
    {ErrorCode::InfiniteResult, {Txt::ErrInfiniteResult}},
    {ErrorCode::ArcsineDomain, {Txt::ErrArcsineDomain}},
    {ErrorCode::ArccosineDomain, {Txt::ErrArccosineDomain}},
    {ErrorCode::HyperbolicArcsineDomain, {Txt::ErrHyperbolicArcsineDomain}},
    {ErrorCode::HyperbolicArccosineDomain, {Txt::ErrHyperbolicArccosineDomain}},
    {ErrorCode::HyperbolicArctangentDomain, {Txt::ErrHyperbolicArctangentDomain}},
    {ErrorCode::NumberTooLarge, {Txt::ErrNumberTooLarge}},
    {ErrorCode::NoStatisticsEntered, {Txt::ErrNoStatisticsEntered}},
    {ErrorCode::InvalidEquationCount, {Txt::ErrInvalidEquationCount}},
    {ErrorCode::NegativeOrZero, {Txt::ErrNegativeOrZero}},
    {ErrorCode::DivisionByZero, {Txt::ErrDivisionByZero}},
    {ErrorCode::DataMismatch, {Txt::ErrDataMismatch}},
    {ErrorCode::InvalidCalculationMode, {Txt::ErrInvalidCalculationMode}},
    {ErrorCode::StatisticsMissing, {Txt::ErrStatisticsMissing}},
    {ErrorCode::TooFewPoints, {Txt::ErrTooFewPoints}},
    {ErrorCode::ZeroCubicCoefficient, {Txt::ErrZeroCubicCoefficient}},
    {ErrorCode::InvalidAngleMode, {Txt::ErrInvalidAngleMode}},
    {ErrorCode::InvalidBase, {Txt::ErrInvalidBase}},
    {ErrorCode::InvalidNumberInBase, {Txt::ErrInvalidNumberInBase}},
    {ErrorCode::InvalidInterval, {Txt::ErrInvalidInterval}},
    {ErrorCode::InvalidNumberFormat, {Txt::ErrInvalidNumberFormat}},
    {ErrorCode::ExponentNotAllowed, {Txt::ErrExponentNotAllowed}},
    {ErrorCode::CriticalStop, {Txt::ErrCriticalStop}},
    {ErrorCode::ArgumentInAngleFormat, {Txt::ErrArgumentInAngleFormat}},
    {ErrorCode::MagnitudeAboveOne, {Txt::ErrMagnitudeAboveOne}},
    {ErrorCode::BelowOne, {Txt::ErrBelowOne}},
    {ErrorCode::MagnitudeNotBelowOne, {Txt::ErrMagnitudeNotBelowOne}},
    {ErrorCode::TooFewVertices, {Txt::ErrTooFewVertices}},
    {ErrorCode::MNotPositive, {Txt::ErrMNotPositive}},
    {ErrorCode::NGreaterThanM, {Txt::ErrNGreaterThanM}},
    {ErrorCode::AngleBelowFullTurn, {Txt::ErrAngleBelowFullTurn}},
    {ErrorCode::ZeroQuadraticCoefficient, {Txt::ErrZeroQuadraticCoefficient}},
    {ErrorCode::InvalidMatrixSize, {Txt::ErrInvalidMatrixSize}},
    {ErrorCode::MatrixSizesDiffer, {Txt::ErrMatrixSizesDiffer}},
    {ErrorCode::MatrixIncomplete, {Txt::ErrMatrixIncomplete}},
    {ErrorCode::MatrixSizesIncompatible, {Txt::ErrMatrixSizesIncompatible}},
    {ErrorCode::InverseNeedsSquareMatrix, {Txt::ErrInverseNeedsSquareMatrix}},
    {ErrorCode::DeterminantNeedsSquareMatrix, {Txt::ErrDeterminantNeedsSquareMatrix}},
    {ErrorCode::ProductNeedsSquareMatrices, {Txt::ErrCannotCalculate, kParagraph, Txt::ErrProductNeedsSquareMatrices}},
    {ErrorCode::SingularMatrix, {Txt::ErrSingularMatrix}},
    {ErrorCode::DataCountsDiffer, {Txt::ErrDataCountsDiffer}},
    {ErrorCode::RegressionYNotPositive,
     {Txt::ErrRegressionYNotPositive, kParagraph, Txt::ErrWhyYMustBePositive, kParagraph, Txt::ErrRemoveBadOrdinates,
      kParagraph, Txt::ErrOfferToSkipPairs}},
    {ErrorCode::RegressionXOrYNotPositive,
     {Txt::ErrRegressionXOrYNotPositive, kParagraph, Txt::ErrWhyXAndYMustBePositive, kParagraph, Txt::ErrRemoveBadData,
      kParagraph, Txt::ErrOfferToSkipPairs}},
    {ErrorCode::RegressionIncompatible, {Txt::ErrRegressionIncompatible}},
    {ErrorCode::TooFewPairs, {Txt::ErrTooFewPairs}},
    {ErrorCode::TooFewData, {Txt::ErrTooFewData}},
    {ErrorCode::TwoNumbersExpected, {Txt::ErrTwoNumbersExpected}},
    {ErrorCode::IntervalEndsEqual, {Txt::ErrIntervalEndsEqual}},
    {ErrorCode::SyntaxError, {Txt::ErrSyntax}},
    {ErrorCode::WrongIncrementSign, {Txt::ErrWrongIncrementSign}},
    {ErrorCode::ZeroIncrement, {Txt::ErrZeroIncrement}},
    {ErrorCode::CannotEvaluate, {Txt::ErrCannotEvaluate}},
    {ErrorCode::ExpressionMissing, {Txt::ErrExpressionMissing}},
    {ErrorCode::TooManyPoints, {Txt::ErrTooManyPoints}},
    {ErrorCode::IntervalEndMissing, {Txt::ErrIntervalEndMissing}},
    {ErrorCode::IncrementTooLarge, {Txt::ErrIncrementTooLarge}},
    {ErrorCode::ValuesTableEmpty, {Txt::ErrValuesTableEmpty}},
    {ErrorCode::StartOutsidePlot, {Txt::ErrStartOutsidePlot}},
    {ErrorCode::EndOutsidePlot, {Txt::ErrEndOutsidePlot}},
    {ErrorCode::NotPossibleNow, {Txt::ErrNotPossibleNow, kParagraph, Txt::ErrSystemMayBeBusy}},
    {ErrorCode::NOutOfRange, {Txt::ErrNOutOfRange}},
    {ErrorCode::PlotIntervalEndsEqual, {Txt::ErrIntervalEndsEqual}},
    {ErrorCode::IntervalHasNoPoint, {Txt::ErrIntervalHasNoPoint}},
    {ErrorCode::IntegralNeedsTwoPoints, {Txt::ErrIntegralNeedsTwoPoints}},
    {ErrorCode::TooFewPointsToEstimate, {Txt::ErrTooFewPointsToEstimate}},
    {ErrorCode::CannotShowDerivative, {Txt::ErrCannotShowDerivative}},
    {ErrorCode::NOutsideLimit, {Txt::ErrNOutsideLimit}},
    {ErrorCode::PrefixOnly, {}},
    {ErrorCode::NoColumnSelected, {Txt::ErrNoColumnSelected, kParagraph, Txt::ErrClickTableToSelect}},
    {ErrorCode::FileExceedsStore, {Txt::ErrFileExceedsStore, kParagraph, Txt::ErrOnlyFirstPairsRead}},
    {ErrorCode::NoMonthlyContribution, {Txt::ErrNoMonthlyContribution}},
    {ErrorCode::NoCapitalNorContribution, {Txt::ErrNoCapitalNorContribution}},
    {ErrorCode::IncreaseWithoutContribution, {Txt::ErrNoMonthlyContribution, kLine, Txt::ErrIncreaseBecomesZero}},
    {ErrorCode::RepaymentTooSmall, {Txt::ErrRepaymentTooSmall}},
    {ErrorCode::AmountBeyondCents, {Txt::ErrAmountBeyondCents}},
    {ErrorCode::NoBetsSelected, {Txt::ErrNoBetsSelected, kFullStop}},
    {ErrorCode::InvalidBetCount, {Txt::ErrInvalidBetCount, kFullStop}},
    {ErrorCode::BetTooShort, {Txt::ErrBetTooShort, kFullStop}},
    {ErrorCode::BetTooLong, {Txt::ErrBetTooLong, kFullStop}},
    {ErrorCode::InvalidAlarmTime, {Txt::ErrInvalidAlarmTime}},
    {ErrorCode::InvalidTimeTryAgain, {Txt::ErrInvalidTimeFormat, kLine, Txt::ErrTryAgain}},
    {ErrorCode::InvalidTimeFormat, {Txt::ErrInvalidTimeFormat}},
    {ErrorCode::PresetAlarmNotSet, {Txt::ErrPresetAlarmNotSet, kParagraph, Txt::ErrDoItNow}},
    {ErrorCode::WrongTypeToSave, {Txt::ErrWrongTypeToSave}},
    {ErrorCode::WrongTypeToOpen, {Txt::ErrWrongTypeToOpen}},
    {ErrorCode::CopyOntoItself, {Txt::ErrCopyOntoItself}},
    {ErrorCode::SoundFileDamaged, {Txt::ErrSoundFileDamaged}},
    {ErrorCode::DataFileDamaged, {Txt::ErrDataFileDamaged}},
    {ErrorCode::ModuleLoadAborted,
     {Txt::ErrModuleLoadAborted, kParagraph, Txt::ErrModuleCannotRun, kParagraph, Txt::ErrContactSupplier}},
    {ErrorCode::OpenFailed, {Txt::ErrOpenFailed}},
    {ErrorCode::SaveFailed, {Txt::ErrSaveFailed}},
    {ErrorCode::CountDisagrees, {Txt::ErrDataFileDamaged, kParagraph, Txt::ErrCountDisagrees}},
    {ErrorCode::PrintFailed, {Txt::ErrPrintFailed}},
    {ErrorCode::ValuesTablePrintFailed, {Txt::ErrValuesTablePrintFailed}},
    {ErrorCode::NoInputFile, {Txt::ErrNoInputFile}},
    {ErrorCode::AskSaveFile, {Txt::ErrAskSaveFile}, Prefix::None},
    {ErrorCode::AskSaveChanges, {Txt::ErrFileChanged, kParagraph, Txt::ErrAskSaveChanges}, Prefix::None},
    {ErrorCode::SessionCounterFull,
     {Txt::ErrSessionCounterFull, kParagraph, Txt::ErrSessionCounterRestarts},
     Prefix::None},
    {ErrorCode::LanguageSupport,
     {Txt::ErrLanguageSupport, kParagraph, Txt::ErrPressReport, kParagraph, Txt::ErrHelpAppreciated, kParagraph,
      Txt::ErrThankYou},
     Prefix::None},
};

}  // namespace

// Translates the cause of a failed calculation into the code whose message is shown. Overflow
// becomes NumberTooLarge, not InfiniteResult, which is a separate code with its own text.
ErrorCode CalculationFailure(MathFault fault) {
  switch (fault) {
    case MathFault::DivisionByZero:
      return ErrorCode::DivisionByZero;
    case MathFault::Overflow:
      return ErrorCode::NumberTooLarge;
    case MathFault::OutOfRange:
      return ErrorCode::OutOfRange;
    // Both faults leave the switch for the general code below. They are named instead of caught by
    // a default, so a compiler that checks switches over enumerations can point out a fault added
    // later.
    case MathFault::InvalidArgument:
    case MathFault::NotANumber:
      break;
  }
  // Also the answer for a value that matches no enumerator, so the function returns a code in
  // every case.
  return ErrorCode::InvalidEntry;
}

// Tells a file whose count does not agree from other read errors. The first gets a longer message:
// the text for a damaged file, then a paragraph about the count.
ErrorCode ReadFailure(const FileError& error) {
  // The pointer form of the cast gives null for another type instead of throwing. It looks at the
  // dynamic type, so the error must arrive by reference to the object caught: a copy made as a
  // plain FileError would have lost the derived part.
  return dynamic_cast<const CountMismatch*>(&error) ? ErrorCode::CountDisagrees : ErrorCode::DataFileDamaged;
}

// Builds the message from left to right: the opening if there is one, then the pieces in table
// order. InvalidTimeTryAgain gives the error word with its colon, two spaces, the text on the time
// format, a line break and the request to try again.
QString ErrorMessageText(ErrorCode code, Language language) {
  // Compares the code with the Code member of each row in turn. The table is short enough for a
  // linear search, and it need not be kept sorted.
  const auto message = std::ranges::find(kCatalogue, code, &Message::Code);
  // A code without a row gives an empty string and not an error, so a caller can recognise it by
  // isEmpty.
  if (message == std::end(kCatalogue)) return {};
  // The word is taken in the chosen language first, and WithColon receives the same language, so
  // the two cannot disagree.
  QString text =
      message->Opening == Prefix::ErrorWord ? WithColon(Txt::ErrorWord.In(language), language) + "  " : QString();
  // Nothing is put between the pieces here: line breaks and full stops appear only where a row
  // lists them.
  for (const Phrase& piece : message->Pieces) text += piece.In(language);
  return text;
}

}  // namespace velquo
