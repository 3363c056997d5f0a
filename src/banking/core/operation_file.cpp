/*
 * Writes an operation to a record file, reads it back, and proposes a file name made of its
 * figures. The records carry no field names, so SaveOperation and LoadOperation must keep to the
 * same order of fields.
 */
#include "banking/core/operation_file.h"

#include "platform/core/record_file.h"
#include "texts/banking.h"

namespace velquo::banking {
namespace {

BankOperationType TypeNumbered(double number) {
  for (const BankOperationType type : kOperationTypes) {
    // Compared as a number, without a cast to the enum, so 2.5 or 7 matches no type and ends in
    // FileError.
    if (number == static_cast<int>(type)) return type;
  }
  throw FileError("unknown type of operation");
}

bool IsBarredFromFileNames(QChar character) {
  return !character.isPrint() || QStringView(u"/\\:*?\"<>|").contains(character);
}

}  // namespace

void SaveOperation(const BankOperation& operation, const QString& path) {
  RecordWriter writer;
  writer.Number(static_cast<int>(operation.Type)).EndLine();
  writer.Text(operation.Capital).Text(operation.Interest).Text(operation.Term).Flag(operation.TermInMonths);
  writer.Text(operation.Contribution).Text(operation.Increase).EndLine();
  writer.Save(path);
}

BankOperation LoadOperation(const QString& path, NumberFormat numbers) {
  RecordReader reader = RecordReader::FromFile(path);
  // Initialisers in braces run from left to right, so the fields are read in the order they were
  // written. Moving one shifts the ones after it.
  return {.Type = TypeNumbered(reader.Number()),
          .Capital = reader.Text(numbers),
          .Interest = reader.Text(numbers),
          .Term = reader.Text(numbers),
          .TermInMonths = reader.Flag(),
          .Contribution = reader.Text(numbers),
          .Increase = reader.Text(numbers)};
}

QString ProposedFileName(const BankOperation& operation, const Locale& locale) {
  constexpr int kTitleLetters = 4;
  QString name = BankOperationTitle(operation.Type, locale).left(kTitleLetters);
  name += locale.Text(Txt::BankNameCapital) + operation.Capital;
  name += locale.Text(Txt::BankNameInterest) + operation.Interest;
  name += locale.Text(Txt::BankNameTerm) + operation.Term;
  if (operation.Type == BankOperationType::SavingsPlan) {
    name += locale.Text(Txt::BankNameContribution) + locale.Numbers.Text(LeadingNumber(operation.Contribution));
    name += locale.Text(Txt::BankNameIncrease) + locale.Numbers.Text(LeadingNumber(operation.Increase)) + '%';
  }
  // The whole name is filtered, as the inputs may hold any text: a term of "1/2" leaves "12". The
  // extension is added afterwards.
  return name.removeIf(IsBarredFromFileNames) + ".ban";
}

}  // namespace velquo::banking
