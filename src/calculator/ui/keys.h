#pragma once

namespace velquo::calculator {

// Every key of the keypad. Its name, face, tooltip, help topic, shortcut and place are its row in key_table.cpp.
// clang-format off
enum class Key {
  // Under the indicators
  EntryMode, SetDecimals, SetVatRate, SetRounding, AngleUnit, TemperatureScale,

  // Main keypad
  Memories, RecallMemory1, AddToMemory1, Strip,
  VatAmount, AddVat, RemoveVat, ToCurrency2, ToCurrency1, Converter,
  HexA, HexB, HexC, HexD, HexE, HexF,
  Reciprocal, SquareRoot, Square, CubeRoot, Cube, Power,
  ScientificNotation, Factorial, Percentage, Exponent,
  ClearAll, ClearEntry, Corrector, Divide,
  Digit7, Digit8, Digit9, Multiply,
  Digit4, Digit5, Digit6, Subtract,
  Digit1, Digit2, Digit3, Add,
  ChangeSign, Digit0, Separator, Total,

  // Beside the panel tabs, and on the statistics panel
  History, ClearHistory, EnterX, EnterY,

  // Statistics and combinatorics
  SumX, SumX2, MeanX, GeometricMeanX, PopulationDeviationX, SampleDeviationX, MaxMinX, DeleteX, SwapLists,
  SumY, SumY2, MeanY, GeometricMeanY, PopulationDeviationY, SampleDeviationY, MaxMinY, DeleteY, ClearStatistics,
  Population, SumXY, WeightedMean, WeightedDeviation, RegressionA, RegressionB, RegressionR2, EstimateX, EstimateY,
  Variations, VariationsRepeated, Combinations, CombinationsRepeated, Tartaglia, PolygonArea, Lagrange,
  RegressionModel, PlotStatistics,

  // Scientific keys
  Log, Ln, Pi, Sine, Cosine, Tangent, ToDegrees, ToRadians, ToGrads,
  PowerOfTen, PowerOfE, TwoPi, ArcSine, ArcCosine, ArcTangent, FromDms, ToDms, ReduceAngle,
  Floor, Truncate, FractionalPart, Round, Random, Hyperbolic, DmsMark, MagneticMoment, Ascii,
  IntegerDivision, Factorise, Gcd, IrreducibleFraction, GeneratingFraction, PrimeTest, PrimeList, Nif, Roman,
  ToDecimal, ToHexadecimal, ToOctal, ToBinary, ToBase, FromBase, ToCelsius, ToKelvin, ToFahrenheit,
  Quadratic, Cubic, ComplexRectangular, ComplexPolar, TwoPoints, ClearAuxiliary, EquationSystem, Reserved1, Reserved2,
  Constants, Matrices, Resistors, Evaluator, RecallR1, RecallR2, RecallR3, RecallR4,

  // Not a key: the number of keys, which stays last.
  Count
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

}  // namespace velquo::calculator
