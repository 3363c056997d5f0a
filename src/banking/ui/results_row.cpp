/*
 * Shows three results side by side and hands them on. The boxes' texts are the only copy of the
 * results: Show writes them, Results reads them back, and CopyToMemories parses them into numbers
 * for the shared settings. SetType adapts the payment's caption and box to the operation without
 * touching the figures.
 */
#include "banking/ui/results_row.h"

#include <QStyle>

#include "banking/ui/look.h"
#include "platform/ui/text_fit.h"
#include "texts/banking.h"

namespace velquo::banking {
namespace {

// What a line edit leaves blank on each side of its text, within its frame.
constexpr int kLineEditMargin = 2;

}  // namespace

ResultsRow::ResultsRow(ToolWindow& window)
    : window_(window),
      payment_(AddResult(0, "Label1", "mensual", Txt::BankMonthlyPayment)),
      total_(AddResult(1, "Label2", "total", Txt::BankFinalCapital)),
      interest_(AddResult(2, "Label3", "intereses", Txt::BankInterest)) {}

BankResults ResultsRow::Results() const { return {payment_.Box->text(), total_.Box->text(), interest_.Box->text()}; }

void ResultsRow::Show(const BankResults& results) {
  const auto show = [](const Result& result, const QString& text) {
    result.Box->setText(text);
    // A long figure is drawn smaller; of one that is too long even so, the first digits matter most.
    const int frame = result.Box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + kLineEditMargin;
    const QSize room = result.Box->contentsRect().adjusted(frame, 0, -frame, 0).size();
    // The fit starts from the font kept at creation, not from the current one; otherwise a box
    // once shrunk for a long figure would stay small for the short ones after it.
    result.Box->setFont(FitFont(result.Font, text, room, Qt::AlignCenter, result.Box->devicePixelRatioF()).Font);
    // Setting a text leaves the cursor at its end, which would scroll the first digits of an
    // overlong figure out of sight.
    result.Box->setCursorPosition(0);
    // Gives access to the whole figure when the box cannot show it.
    result.Box->setToolTip(text);
  };
  show(payment_, results.MonthlyPayment);
  show(total_, results.Total);
  show(interest_, results.Interest);
}

void ResultsRow::SetType(BankOperationType type) {
  const bool hasPayment = type == BankOperationType::Loan;
  payment_.Caption->setText(hasPayment ? window_.Text(Txt::BankMonthlyPayment) : QString());
  payment_.Box->setEnabled(hasPayment);
}

void ResultsRow::CopyToMemories() const {
  Settings& settings = window_.Services().Settings;
  int memory = 0;
  // The order decides the memory: payment goes to index 0, total to 1 and interest to 2.
  for (const Result& result : {payment_, total_, interest_}) {
    if (const auto value = window_.Numbers().Parse(result.Box->text())) settings.InterModuleMemory[memory] = *value;
    settings.InterModuleMemoryLabel[memory] = result.Caption->text();
    ++memory;
  }
}

ResultsRow::Result ResultsRow::AddResult(int position, const QString& labelName, const QString& boxName,
                                         Phrase caption) {
  constexpr QColor kBlue{0, 0, 255};
  constexpr int kGap = 120;
  // (6720 - 150 - 2 * 120) / 3 = 2110, so the boxes start at 150, 2380 and 4610, and the last one
  // ends at the right edge, 6720.
  constexpr int kWidth = (kRightEdge - kLeftEdge - 2 * kGap) / 3;
  const int left = kLeftEdge + position * (kWidth + kGap);
  auto* label =
      Add<Label>(window_.Client(), labelName, {left, 2580, kWidth, 240}, window_.Text(caption), Qt::AlignCenter);
  label->setFont(BoldScreenFont());
  QLineEdit* box = AddLockedBox(window_.Client(), boxName, {left, 2820, kWidth, 432}, 12, kBlue, kPeach);
  box->setAccessibleName(label->text());
  return {label, box, box->font()};
}

}  // namespace velquo::banking
