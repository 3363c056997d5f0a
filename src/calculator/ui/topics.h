#pragma once

// The help topics of the calculator's keys, displays and menu entries. One topic may serve a group of them.
namespace velquo::calculator::Topic {

inline constexpr int kEntry = 2001;
inline constexpr int kOperators = 2002;
inline constexpr int kClearing = 2003;
inline constexpr int kDisplays = 2004;
inline constexpr int kDecimals = 2005;
inline constexpr int kStrip = 2006;
inline constexpr int kMemories = 2007;
inline constexpr int kSharedMemories = 2008;
inline constexpr int kPanels = 2009;
inline constexpr int kHistory = 2010;
inline constexpr int kAuxiliaryDisplay = 2011;
inline constexpr int kPrograms = 2012;
inline constexpr int kHexadecimalEntry = 2013;
inline constexpr int kConversions = 2014;
inline constexpr int kBases = 2015;
inline constexpr int kAscii = 2016;
inline constexpr int kColourTool = 2017;
inline constexpr int kConverter = 2018;
inline constexpr int kEvaluatorKey = 2019;
inline constexpr int kReserved = 2020;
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
inline constexpr int kFunctions = 2101;
inline constexpr int kTrigonometry = 2102;
inline constexpr int kHyperbolic = 2103;
inline constexpr int kFactorial = 2104;
inline constexpr int kScientificNotation = 2105;
inline constexpr int kAngleUnit = 2106;
inline constexpr int kSexagesimal = 2107;
inline constexpr int kAngleConversion = 2108;
inline constexpr int kReduceAngle = 2109;
inline constexpr int kTemperature = 2110;
inline constexpr int kComplexNumbers = 2111;
inline constexpr int kRounding = 2112;
inline constexpr int kNumberParts = 2113;
inline constexpr int kVat = 2114;
inline constexpr int kCurrency = 2115;
inline constexpr int kPercentage = 2116;
inline constexpr int kRandom = 2117;
inline constexpr int kConstants = 2118;
inline constexpr int kGeneratingFraction = 2119;
inline constexpr int kRoman = 2120;
inline constexpr int kQuadratic = 2121;
inline constexpr int kCubic = 2122;
inline constexpr int kTwoPoints = 2123;
inline constexpr int kPolygonArea = 2124;
inline constexpr int kMagneticMoment = 2125;
inline constexpr int kCombinatorics = 2126;
inline constexpr int kTartaglia = 2127;
inline constexpr int kIntegerDivision = 1033;
inline constexpr int kFactorise = 1034;
inline constexpr int kPrimeTest = 1114;
inline constexpr int kPrimeList = 1115;
inline constexpr int kNif = 1120;
inline constexpr int kGcd = 1122;
inline constexpr int kIrreducibleFraction = 1123;
inline constexpr int kResistors = 1129;

// Statistics
inline constexpr int kStatisticsEntry = 2201;
inline constexpr int kStatisticsEditing = 2202;
inline constexpr int kRegressionModel = 2203;
inline constexpr int kPlotStatistics = 2204;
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
inline constexpr int kMatrices = 2301;
inline constexpr int kEquationSystems = 2302;

// Other tools
inline constexpr int kPreferences = 1090;
inline constexpr int kStopwatch = 1091;
inline constexpr int kCalendar = 1092;
inline constexpr int kBanking = 1093;
inline constexpr int kPeriodicTable = 1094;
inline constexpr int kWebPage = 1095;
inline constexpr int kLottery = 1096;
inline constexpr int kEvaluator = 1106;
inline constexpr int kGeometry = 1134;
inline constexpr int kExpressionFunctions = 1500;

}  // namespace velquo::calculator::Topic
