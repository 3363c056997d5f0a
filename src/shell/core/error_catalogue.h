#pragma once

#include <QString>

#include "platform/core/checked_math.h"
#include "platform/core/phrase.h"

namespace velquo {

// Every failure that a tool reports to the user.
enum class ErrorCode {
  // Calculations
  InvalidEntry = 1,
  StatisticsStoreFull = 2,
  LogarithmNotPositive = 3,
  NoStatisticsToPlot = 4,
  StatisticsCountsDiffer = 5,
  DecimalNumber = 6,
  NegativeNumber = 7,
  OutOfRange = 8,
  InfiniteResult = 9,
  ArcsineDomain = 10,
  ArccosineDomain = 11,
  HyperbolicArcsineDomain = 12,
  HyperbolicArccosineDomain = 13,
  HyperbolicArctangentDomain = 14,
  NumberTooLarge = 15,
  NoStatisticsEntered = 16,
  InvalidEquationCount = 17,
  NegativeOrZero = 18,
  DivisionByZero = 19,
  DataMismatch = 20,
  InvalidCalculationMode = 21,
  StatisticsMissing = 22,
  TooFewPoints = 23,
  ZeroCubicCoefficient = 24,
  InvalidAngleMode = 25,
  InvalidBase = 26,
  InvalidNumberInBase = 27,  // The caller adds the base.
  InvalidInterval = 28,
  InvalidNumberFormat = 29,
  ExponentNotAllowed = 30,
  CriticalStop = 31,
  ArgumentInAngleFormat = 32,
  MagnitudeAboveOne = 33,
  BelowOne = 34,
  MagnitudeNotBelowOne = 35,
  TooFewVertices = 36,
  MNotPositive = 37,
  NGreaterThanM = 38,
  AngleBelowFullTurn = 39,
  ZeroQuadraticCoefficient = 40,
  InvalidMatrixSize = 41,
  MatrixSizesDiffer = 42,
  MatrixIncomplete = 43,
  MatrixSizesIncompatible = 44,
  InverseNeedsSquareMatrix = 45,
  DeterminantNeedsSquareMatrix = 46,
  ProductNeedsSquareMatrices = 47,
  SingularMatrix = 48,
  DataCountsDiffer = 49,
  RegressionYNotPositive = 50,
  RegressionXOrYNotPositive = 51,
  RegressionIncompatible = 52,
  TooFewPairs = 53,
  TooFewData = 54,
  TwoNumbersExpected = 55,

  // Evaluator
  IntervalEndsEqual = 100,
  SyntaxError = 101,
  WrongIncrementSign = 102,
  ZeroIncrement = 103,
  CannotEvaluate = 104,
  ExpressionMissing = 105,
  TooManyPoints = 106,
  IntervalEndMissing = 107,
  IncrementTooLarge = 108,
  ValuesTableEmpty = 109,

  // Plot window
  StartOutsidePlot = 200,
  EndOutsidePlot = 201,
  NotPossibleNow = 202,
  NOutOfRange = 203,
  PlotIntervalEndsEqual = 204,
  IntervalHasNoPoint = 205,
  IntegralNeedsTwoPoints = 206,
  TooFewPointsToEstimate = 207,  // The caller adds what was to be estimated.
  CannotShowDerivative = 208,    // The caller adds the order and the reason.
  NOutsideLimit = 209,           // The caller adds the limit.
  PrefixOnly = 210,              // The caller adds the whole message.

  // CSV import
  NoColumnSelected = 300,
  FileExceedsStore = 301,

  // Banking
  NoMonthlyContribution = 500,
  NoCapitalNorContribution = 501,
  IncreaseWithoutContribution = 502,
  RepaymentTooSmall = 503,
  AmountBeyondCents = 504,

  // Lottery
  NoBetsSelected = 600,
  InvalidBetCount = 601,
  BetTooShort = 602,
  BetTooLong = 603,

  // Stopwatch and alarm
  InvalidAlarmTime = 700,
  InvalidTimeTryAgain = 701,
  InvalidTimeFormat = 702,
  PresetAlarmNotSet = 703,

  // Files and printing
  WrongTypeToSave = 900,
  WrongTypeToOpen = 901,
  CopyOntoItself = 902,
  SoundFileDamaged = 903,
  DataFileDamaged = 904,
  ModuleLoadAborted = 905,
  OpenFailed = 906,
  SaveFailed = 907,
  CountDisagrees = 908,
  PrintFailed = 910,
  ValuesTablePrintFailed = 912,
  NoInputFile = 916,

  // Questions and notices, which do not begin with the word "Error"
  AskSaveFile = 917,
  AskSaveChanges = 918,
  SessionCounterFull = 925,
  LanguageSupport = 1000,
};

// The message of `code`, such as "Error:  Division by zero.", with "\n" between its lines.
// Empty for a number that is not in the catalogue.
QString ErrorMessageText(ErrorCode code, Language language);

// The message for a calculation that has no finite result.
ErrorCode CalculationFailure(MathFault fault);

struct FileError;
// The message for a data file that could not be read: DataFileDamaged, or what the reader found wrong with it.
ErrorCode ReadFailure(const FileError& error);

// Thrown by a calculation that refuses its input; the window that asked for it shows the message.
struct MathWarning {
  ErrorCode Code;
};

}  // namespace velquo
