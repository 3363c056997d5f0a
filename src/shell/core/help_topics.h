/*
 * Names, as compile-time constants with no state behind them, the numbers by which the program
 * asks for pages of its manual. The 9000s follow the sections: 9001 to 9020 for the calculator,
 * 9101 to 9127 for functions, 9201 to 9204 for statistics, 9301 and 9302 for matrices. An
 * element's history is computed and has no name of its own: iron, atomic number 26, is 7000 + 26 =
 * 7026, so other topics must stay clear of the numbers just above 7000. No number occurs twice
 * here, and the compiler would accept one that did.
 */
#pragma once

// The topics of the manual that the program opens. The build checks that the manual has each of them, so keep every
// one on a line of its own, in the form `inline constexpr int kName = 1234;`. One topic may serve a group of controls.
namespace velquo::Topic {

// The calculator's keys, displays and menu entries
inline constexpr int kEntry = 9001;
inline constexpr int kOperators = 9002;
inline constexpr int kClearing = 9003;
inline constexpr int kDisplays = 9004;
inline constexpr int kDecimals = 9005;
inline constexpr int kStrip = 9006;
inline constexpr int kMemories = 9007;
inline constexpr int kSharedMemories = 9008;
inline constexpr int kPanels = 9009;
inline constexpr int kHistory = 9010;
inline constexpr int kAuxiliaryDisplay = 9011;
inline constexpr int kPrograms = 9012;
inline constexpr int kHexadecimalEntry = 9013;
inline constexpr int kConversions = 9014;
inline constexpr int kBases = 9015;
inline constexpr int kAscii = 9016;
inline constexpr int kColourTool = 9017;
// Not the same topic as kUnitConverter, 2001, which stands with the tools' own windows.
inline constexpr int kConverter = 9018;
// The evaluator's key has this topic, while kEvaluator, 1106, stands with the menu names of the
// other tools. Swapping the two still compiles and opens the other page.
inline constexpr int kEvaluatorKey = 9019;
// Ends the unbroken run from 9001, so 9021 is the next number in this block that no constant here
// uses.
inline constexpr int kReserved = 9020;
// From here the section uses scattered numbers from 1052 to 1132, which interleave with those of
// later sections: 1090 to 1096 belong to other tools, and 1114 and 1115 to the prime number
// topics. A gap seen here may be filled further down, so search the whole header before taking a
// number.
inline constexpr int kAbout = 1052;
inline constexpr int kPrintHistory = 1087;
inline constexpr int kNormalLayout = 1088;
inline constexpr int kScientificLayout = 1089;
inline constexpr int kHelpTopics = 1097;
inline constexpr int kColours = 1103;
inline constexpr int kPrintAuxiliaryDisplay = 1116;
inline constexpr int kNotebook = 1121;
inline constexpr int kInternationalDiallingCodes = 1130;
inline constexpr int kSpanishDiallingCodes = 1131;
inline constexpr int kSpanishPostalCodes = 1132;

// Scientific functions
inline constexpr int kFunctions = 9101;
inline constexpr int kTrigonometry = 9102;
inline constexpr int kHyperbolic = 9103;
inline constexpr int kFactorial = 9104;
inline constexpr int kScientificNotation = 9105;
inline constexpr int kAngleUnit = 9106;
inline constexpr int kSexagesimal = 9107;
inline constexpr int kAngleConversion = 9108;
inline constexpr int kReduceAngle = 9109;
inline constexpr int kTemperature = 9110;
inline constexpr int kComplexNumbers = 9111;
inline constexpr int kRounding = 9112;
inline constexpr int kNumberParts = 9113;
inline constexpr int kVat = 9114;
inline constexpr int kCurrency = 9115;
inline constexpr int kPercentage = 9116;
inline constexpr int kRandom = 9117;
inline constexpr int kConstants = 9118;
inline constexpr int kGeneratingFraction = 9119;
inline constexpr int kRoman = 9120;
inline constexpr int kQuadratic = 9121;
inline constexpr int kCubic = 9122;
inline constexpr int kTwoPoints = 9123;
inline constexpr int kPolygonArea = 9124;
inline constexpr int kMagneticMoment = 9125;
inline constexpr int kCombinatorics = 9126;
inline constexpr int kTartaglia = 9127;
// The run 9101 to 9127 ends above, and the rest of this section continues in the 1000s.
inline constexpr int kIntegerDivision = 1033;
inline constexpr int kFactorise = 1034;
inline constexpr int kPrimeTest = 1114;
inline constexpr int kPrimeList = 1115;
inline constexpr int kNif = 1120;
inline constexpr int kGcd = 1122;
inline constexpr int kIrreducibleFraction = 1123;
inline constexpr int kResistors = 1129;

// Statistics
inline constexpr int kStatisticsEntry = 9201;
inline constexpr int kStatisticsEditing = 9202;
inline constexpr int kRegressionModel = 9203;
inline constexpr int kPlotStatistics = 9204;
// The plot window has its own topic for this, kPlotLagrange, 1144.
inline constexpr int kLagrange = 1026;
inline constexpr int kStatisticsOfX = 1047;
inline constexpr int kStatisticsOfY = 1048;
inline constexpr int kStatisticsOfPairs = 1049;
inline constexpr int kStatisticsChart = 1083;
inline constexpr int kOpenStatistics = 1084;
inline constexpr int kSaveStatistics = 1085;
inline constexpr int kPrintStatistics = 1086;
inline constexpr int kCsvTool = 1117;
inline constexpr int kExportCsv = 1118;

// Matrices
inline constexpr int kMatrices = 9301;
inline constexpr int kEquationSystems = 9302;

// Other tools, as the calculator's menus name them
inline constexpr int kPreferences = 1090;
inline constexpr int kStopwatch = 1091;
inline constexpr int kCalendar = 1092;
// A tool may have one topic for its menu entry and another for its window: 1093 here and
// kBankingOperations, 4001, or kStopwatch, 1091, and kClockAndStopwatch, 6001.
inline constexpr int kBanking = 1093;
inline constexpr int kPeriodicTable = 1094;
inline constexpr int kWebPage = 1095;
// Only the prefix tells this constant from the namespace Lottery below, which holds the topics for
// the parts of that window.
inline constexpr int kLottery = 1096;
inline constexpr int kEvaluator = 1106;
inline constexpr int kGeometry = 1134;
inline constexpr int kExpressionFunctions = 1500;

// The tools' own windows
inline constexpr int kHiddenCommands = 1200;
inline constexpr int kPlotWindow = 1107;
inline constexpr int kZerosAndExtremes = 1141;
inline constexpr int kPlotCurves = 1142;
inline constexpr int kPlotRegression = 1143;
inline constexpr int kPlotLagrange = 1144;
inline constexpr int kPlotSmoothing = 1145;
inline constexpr int kIntegralsAndDifferences = 1146;
inline constexpr int kUnitConverter = 2001;
inline constexpr int kElementTable = 3001;
inline constexpr int kElementNotes = 3008;
// The list of the elements' histories; that of an element is this plus its atomic number. The build makes these pages.
inline constexpr int kElementHistories = 7000;
inline constexpr int kBankingOperations = 4001;
inline constexpr int kClockAndStopwatch = 6001;

// The lottery window
namespace Lottery {
// These names need the inner qualifier, as in Topic::Lottery::kFileMenu, which keeps such general
// names out of Topic itself. Their numbers run unbroken from 5001 to 5014.
inline constexpr int kFileMenu = 5001;
inline constexpr int kViewerMenu = 5002;
inline constexpr int kOptionsMenu = 5003;
inline constexpr int kStatisticsMenu = 5004;
inline constexpr int kHelpMenu = 5005;
inline constexpr int kSelectButton = 5006;
inline constexpr int kCancelButton = 5007;
inline constexpr int kBetSizes = 5008;
inline constexpr int kProbabilities = 5009;
inline constexpr int kAnalysis = 5010;
inline constexpr int kSounds = 5011;
inline constexpr int kBetList = 5012;
inline constexpr int kDraws = 5013;
inline constexpr int kFrequencies = 5014;
}  // namespace Lottery

}  // namespace velquo::Topic
