/*
 * Runs the expression in the upper box when Enter is pressed, and shows its value in the read-only
 * lower box. If the evaluation fails, the word for an error takes the place of the value and a
 * message box gives the reason. Answer() hands out the lower box's text as it stands, so it can
 * also be empty or that word.
 */
#include "geometry/ui/calculator_card.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "geometry/core/pocket_calculator.h"
#include "geometry/ui/boxes.h"
#include "platform/expression/script_error.h"
#include "texts/common.h"
#include "texts/geometry.h"

namespace velquo::geometry {

// The box starts with the example, which Enter evaluates to about 19.799: 4 * 3.5 * 1.41421.
CalculatorCard::CalculatorCard(ToolWindow& window, QWidget* parent)
    : Card(window, parent),
      heading_(AddHeading("Label7")),
      expression_(
          Add<QPlainTextEdit>(this, "Text3(0)", {kPadding, 396, 3045, 675}, QString(kExampleExpression) + '\n')),
      answer_(Add<QLineEdit>(this, "Text3(1)", {kPadding, 1116, 3045, 435})),
      help_(Add<Button>(this, "Command1", {2877, 72, 312, 276})) {
  expression_->setFont(BoldScreenFont(9));
  // Otherwise Tab would be typed into the expression instead of moving on to the next control.
  expression_->setTabChangesFocus(true);
  expression_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SetColours(expression_, kValueInk, kLilac);
  OnEnterKey(expression_, [this] { Evaluate(); });

  answer_->setFont(BoldScreenFont(9.75));
  answer_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  answer_->setReadOnly(true);
  SetColours(answer_, kValueInk, kLilac);

  OnClick(help_, [this] { ShowHelp(); });
}

QString CalculatorCard::Answer() const { return answer_->text(); }

void CalculatorCard::LoadTexts() {
  heading_->setText(Text(Txt::Calculator));
  expression_->setAccessibleName(Text(Txt::Calculator));
  answer_->setToolTip(Text(Txt::GeoAnswerTip));
  help_->SetPicture("geometry/hint", Text(Txt::GeoCalculatorHelpTip));
}

void CalculatorCard::Evaluate() {
  try {
    answer_->setText(EvaluateExpression(expression_->toPlainText(), window_.Numbers()));
  } catch (const ScriptError& error) {
    // The word goes in before the box opens, so the former answer does not stand beside an
    // expression that failed.
    answer_->setText(Text(Txt::ErrorWord));
    ShowError(window_, BoxTitle(window_, Txt::Calculator),
              ErrorText(window_, error.Message(window_.UserLocale().TextLanguage)));
  }
}

void CalculatorCard::ShowHelp() {
  window_.Services().Boxes.ShowMessageBox({.Text = CalculatorHelpText(window_.UserLocale()),
                                           .Title = BoxTitle(window_, Txt::Calculator),
                                           .Style = BoxStyle::Question,
                                           .Icon = BoxIcon::Information,
                                           .MessageSoundId = Sound::Info});
  // The user can go on typing as soon as the help is closed.
  expression_->setFocus();
}

}  // namespace velquo::geometry
