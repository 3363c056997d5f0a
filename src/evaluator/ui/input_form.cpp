/*
 * Builds the input boxes, hands their contents out as texts and writes texts back into them. The
 * constructor adds the controls from top to bottom, and signals then tie ticks and radio buttons
 * to the boxes they enable. Checks run when a box loses the focus: they first put an acceptable
 * text into the form and then report the fault. Numbers stay texts here, so the form shows what
 * was typed until a check or an evaluation replaces it.
 */
#include "evaluator/ui/input_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/ui/events.h"
#include "texts/common.h"
#include "texts/evaluator.h"

namespace velquo::evaluator {
namespace {

constexpr int kIndicatorWidth = 270;

// A long text shows its beginning.
void Write(QLineEdit* box, const QString& text) {
  // An unchanged text is left alone, which keeps the cursor position and the undo history of the
  // box.
  if (box->text() == text) return;
  box->setText(text);
  box->setCursorPosition(0);
}

}  // namespace

// Qt's default tab order follows the order of creation, so moving one of these calls changes how
// the Tab key walks through the form.
InputForm::InputForm(ToolWindow& window, const std::function<void()>& evaluate) : window_(window) {
  AddEnds();
  AddSpacing();
  AddConstants();
  AddExpressions(evaluate);
  f_->setFocus();
}

void InputForm::ShowMode(bool forFunctions) {
  usesInterval_->setChecked(forFunctions);
  usesG_->setEnabled(forFunctions);
  g_->setEnabled(forFunctions);
  // Function mode starts with F alone, and the user has to tick G. Expression mode leaves the tick
  // but disables it, which UsesG() takes into account.
  if (forFunctions) SwitchGOff();
  // The ampersand makes the first letter of the expression caption a shortcut to its buddy, the F
  // box. The function caption has none.
  captionOfF_->setText(forFunctions ? "     F(x) =" : '&' + window_.WithColon(Txt::EvalExpression));
  captionOfF_->setIndent(forFunctions ? ScalePixels(4) : 0);
}

bool InputForm::UsesInterval() const { return usesInterval_->isChecked(); }

bool InputForm::UsesConstants() const { return usesConstants_->isChecked(); }

// All three conditions are needed: a tick can survive on a disabled box in expression mode, and
// the text can be emptied after ticking.
bool InputForm::UsesG() const { return usesG_->isEnabled() && usesG_->isChecked() && !G().isEmpty(); }

void InputForm::SwitchGOff() { usesG_->setChecked(false); }

IntervalTexts InputForm::Interval() const {
  return {start_->text(), end_->text(), points_->currentText(), increment_->text(), byPoints_->isChecked()};
}

void InputForm::SetInterval(const IntervalTexts& texts) {
  Write(start_, texts.Start);
  Write(end_, texts.End);
  Write(points_->lineEdit(), texts.Points);
  Write(increment_, texts.Increment);
  (texts.ByPoints ? byPoints_ : byIncrement_)->setChecked(true);
}

QString InputForm::Constants() const { return constants_->text(); }

QString InputForm::F() const { return f_->text(); }

QString InputForm::G() const { return g_->text(); }

void InputForm::SetFormulas(const QString& constants, const QString& f, const QString& g) {
  Write(constants_, constants);
  Write(f_, f);
  Write(g_, g);
}

void InputForm::AddEnds() {
  usesInterval_ = AddSwitch<QCheckBox>("chkLoop", "Label6", {150, 735, 1800, 240}, window_.Text(Txt::XInterval),
                                       Txt::EvalIntervalTip);
  Connect(usesInterval_, &QCheckBox::toggled, &window_, [this](bool ticked) { EnableInterval(ticked); });

  Add<Label>(window_.Client(), "lblStart", {150, 1005, 1515, 225}, window_.WithColon(Txt::EvalStartValue));
  Add<Label>(window_.Client(), "lblEnd", {1830, 1005, 1515, 225}, window_.WithColon(Txt::EvalEndValue));
  start_ = AddNumberBox("txtStart", {150, 1230, 1515, 285}, "0", Txt::EvalStartTip);
  end_ = AddNumberBox("txtEnd", {1830, 1230, 1515, 285}, "5", Txt::EvalEndTip);
  OnFocusLeft(start_, [this] { CheckEnd(start_, Txt::EvalStartValue); });
  OnFocusLeft(end_, [this] { CheckEnd(end_, Txt::EvalEndValue); });
}

void InputForm::AddSpacing() {
  byPoints_ = AddSwitch<QRadioButton>("Option1(0)", "Label4", {150, 1560, 1140, 225}, window_.Text(Txt::EvalPointCount),
                                      Txt::EvalPointCountTip);
  byIncrement_ = AddSwitch<QRadioButton>("Option1(1)", "Label2", {1320, 1560, 1500, 225}, window_.Text(Txt::Increment),
                                         Txt::EvalIncrementTip);

  points_ = Add<QComboBox>(window_.Client(), "Combo2", {270, 1800, 870, 315});
  points_->setEditable(true);
  // An editable combo box completes entries by default, so typing "1" could turn into one of the
  // listed counts. NoInsert keeps typed counts out of the list.
  points_->setCompleter(nullptr);
  points_->setInsertPolicy(QComboBox::NoInsert);
  points_->addItems({"50", "100", "200", "300", "500", "750", "1000"});
  points_->setCurrentIndex(points_->findText("200"));
  points_->setToolTip(window_.Text(Txt::EvalPointCountTip));
  OnFocusLeft(points_, [this] { CheckPointCount(); });

  // 200 points from 0 to 5 leave 199 gaps, so the matching step is 5 / 199, about 0.0251. This
  // must agree with the preset ends and count.
  increment_ = AddNumberBox("Text1", {1320, 1800, 2025, 315}, window_.Numbers().Text(5.0 / 199), Txt::EvalIncrementTip);
  // The click that brings the focus would undo a selection made at once.
  OnFocusGained(increment_, [this] { Later(increment_, [this] { increment_->selectAll(); }); });
  OnFocusLeft(increment_, [this] { CheckIncrement(); });

  // The two radio buttons share a parent and exclude each other, so watching one of them is enough
  // to switch between the count and the increment.
  Connect(byPoints_, &QRadioButton::toggled, &window_, [this](bool chosen) {
    points_->setEnabled(chosen);
    increment_->setEnabled(!chosen);
  });
  // Set after the connection is made, so that the handler runs and disables the increment box from
  // the start.
  byPoints_->setChecked(true);
}

void InputForm::AddConstants() {
  usesConstants_ = AddSwitch<QCheckBox>("chkVariables", "Label7", {150, 2310, 1800, 240},
                                        window_.Text(Txt::EvalConstants), Txt::EvalConstantsTip);
  usesConstants_->setChecked(true);
  constants_ = AddBox("txtVariables", {150, 2580, 3195, 315}, "A=1: B=2", Txt::EvalConstantValuesTip);
  // A colon separates the constants and a point marks decimals, so a typed "A=1,5" becomes
  // "A=1.5".
  FilterTypedKeys(constants_, [](QChar key) { return key == u',' ? QChar(u'.') : key; });
  QObject::connect(usesConstants_, &QCheckBox::toggled, constants_, &QWidget::setEnabled);
}

void InputForm::AddExpressions(const std::function<void()>& evaluate) {
  captionOfF_ = Add<QLabel>(window_.Client(), "lblExpression(0)", {150, 2940, 990, 315});
  // As plain text the caption is not taken for markup, and its ampersand can serve as the buddy's
  // shortcut.
  captionOfF_->setTextFormat(Qt::PlainText);
  f_ = AddBox("txtExpression", {1140, 2940, 2205, 315}, "2.23*sin(A*x)*(cos(B*x))^2", Txt::ExpressionTip);
  captionOfF_->setBuddy(f_);
  usesG_ =
      AddSwitch<QCheckBox>("Check1", "lblExpression(1)", {150, 3285, 960, 315}, "G(x) =", Txt::EvalSecondFunctionTip);
  g_ = AddBox("Text2", {1140, 3285, 2205, 315}, "x*cos(x^1.7)", Txt::ExpressionTip);
  // The click has already set the tick when this runs, so with an empty G it is taken back at
  // once.
  OnClick(usesG_, [this] {
    if (G().isEmpty()) SwitchGOff();
  });
  OnEnterKey(f_, evaluate);
  OnEnterKey(g_, evaluate);
}

template <typename Switch>
Switch* InputForm::AddSwitch(const QString& name, const QString& labelName, TwipRect place, const QString& caption,
                             Phrase tip) {
  // The indicator and its caption are separate controls that share the place: with Left 150 and
  // Width 1800, the indicator takes 270 and the label starts at 420 with a width of 1530.
  auto* control = Add<Switch>(window_.Client(), name, {place.Left, place.Top, kIndicatorWidth, place.Height});
  auto* label =
      Add<Label>(window_.Client(), labelName,
                 {place.Left + kIndicatorWidth, place.Top, place.Width - kIndicatorWidth, place.Height}, caption);
  control->setAccessibleName(caption);
  control->setToolTip(window_.Text(tip));
  label->setToolTip(window_.Text(tip));
  OnMousePress(label, [control](QMouseEvent& mouse) {
    // click() acts as if the user had pressed the control itself: it emits the same signals, and
    // does nothing while the control is disabled.
    if (mouse.button() == Qt::LeftButton) control->click();
  });
  return control;
}

QLineEdit* InputForm::AddBox(const QString& name, TwipRect place, const QString& text, Phrase tip) {
  auto* box = Add<QLineEdit>(window_.Client(), name, place);
  box->setToolTip(window_.Text(tip));
  Write(box, text);
  return box;
}

QLineEdit* InputForm::AddNumberBox(const QString& name, TwipRect place, const QString& text, Phrase tip) {
  QLineEdit* box = AddBox(name, place, text, tip);
  box->setAlignment(Qt::AlignRight);
  window_.FilterNumericKeys(box, FieldClass::General);
  return box;
}

void InputForm::EnableInterval(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{start_, end_, points_, byPoints_, byIncrement_}) {
    control->setEnabled(enabled);
  }
}

void InputForm::CheckEnd(QLineEdit* box, Phrase name) {
  if (window_.Numbers().Parse(box->text())) return;
  const OperationScope scope = window_.BeginOperation(name);
  // The zero goes in before the box opens. If the field loses the focus again, it holds a valid
  // number and the fault is not reported twice.
  box->setText("0");
  RefuseInput(window_.Services(), ErrorCode::InvalidEntry);
  box->setFocus();
  box->selectAll();
}

void InputForm::CheckPointCount() {
  IntervalTexts texts = Interval();
  const std::vector<ErrorCode> faults = AcceptPointCount(texts, window_.UserLocale());
  // The accepted texts are in the form before the first message appears, so the user sees the
  // outcome behind the box. There may be several faults, reported one after another.
  SetInterval(texts);
  for (const ErrorCode fault : faults) {
    const OperationScope scope = window_.BeginOperation(Txt::XInterval);
    RefuseInput(window_.Services(), fault);
  }
}

void InputForm::CheckIncrement() {
  IntervalTexts texts = Interval();
  const std::optional<ErrorCode> fault = AcceptIncrement(texts, window_.Numbers());
  SetInterval(texts);
  if (!fault) return;
  const OperationScope scope = window_.BeginOperation(Txt::XInterval);
  RefuseInput(window_.Services(), *fault);
  // For these two faults the user is sent back to the field. After others the focus stays where it
  // went.
  if (fault == ErrorCode::InvalidEntry || fault == ErrorCode::IncrementTooLarge) increment_->setFocus();
}

void RefuseInput(Shell& shell, ErrorCode fault) {
  const BoxStyle style = fault == ErrorCode::InvalidEntry ? BoxStyle::Error : BoxStyle::Warning;
  shell.Boxes.ShowErrorMessage(fault, {.MessageSoundId = Sound::Duck, .Style = style});
}

}  // namespace velquo::evaluator
