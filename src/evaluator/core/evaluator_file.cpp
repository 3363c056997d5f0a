/*
 * Reads and writes the evaluator's mode, interval, constants and functions as a sequence of
 * records. The fields have no names, so loading and saving must keep the same order. Texts that
 * are too long, damaged or not storable end the operation with an exception.
 */
#include "evaluator/core/evaluator_file.h"

#include <cstdint>

#include "platform/core/record_file.h"
#include "platform/core/text_encoding.h"
#include "platform/expression/script_value.h"

namespace velquo::evaluator {
namespace {

constexpr qint64 kLargestFile = 1 << 20;

QString ReadField(RecordReader& reader) {
  const QString text = reader.Text();
  if (text.size() > kLongestScriptText) throw FileError("a field is too long");
  return RequireUndamaged(text);
}

// Both marks become the separator in use: 2.5 and 2,5 read the same.
QString ReadNumberField(RecordReader& reader, NumberFormat format) {
  return ReadField(reader).replace(u',', format.DecimalSeparator()).replace(u'.', format.DecimalSeparator());
}

// Either the word in any case or a number equal to 0; every other item counts as true.
bool IsFalse(const RecordItem& item) {
  RequireUndamaged(item.Text);
  return item.Text.compare("#FALSE#", Qt::CaseInsensitive) == 0 || item.Number() == 0.0;
}

const QString& Storable(const QString& text) {
  if (text.contains(u'"') || !FitsWindows1252(text)) throw FileError("the format cannot hold a text");
  return text;
}

}  // namespace

EvaluatorFile LoadEvaluatorFile(const QString& path, NumberFormat format) {
  RecordReader reader = RecordReader::FromFile(path, kLargestFile);
  // Braced initialisers are evaluated from left to right, so the members' order is the order of
  // reading.
  return {.EvaluatorMode = reader.Integer(INT16_MIN, INT16_MAX),
          .Interval = {.Start = ReadNumberField(reader, format),
                       .End = ReadNumberField(reader, format),
                       .Points = ReadNumberField(reader, format),
                       .Increment = ReadNumberField(reader, format),
                       .ByPoints = !IsFalse(reader.Item())},
          .Constants = ReadField(reader),
          .F = ReadField(reader),
          .G = ReadField(reader)};
}

void SaveEvaluatorFile(const QString& path, const EvaluatorFile& file) {
  const IntervalTexts& interval = file.Interval;
  RecordWriter writer;
  writer.Number(file.EvaluatorMode).EndLine();
  for (const QString& text : {interval.Start, interval.End, interval.Points, interval.Increment}) {
    writer.Text(Storable(text));
  }
  writer.Flag(interval.ByPoints);
  for (const QString& text : {file.Constants, file.F, file.G}) writer.Text(Storable(text));
  // Saving comes last, so a refused text throws before the path is used.
  writer.EndLine().Save(path);
}

}  // namespace velquo::evaluator
