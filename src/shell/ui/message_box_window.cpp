/*
 * Builds one modal box out of a BoxRequest and waits in a local event loop until it is answered.
 * The constructor measures the message first, because its growth fixes size_, and frame, input
 * field and buttons are then placed from that size. Clicks, the Enter key in a text field and the
 * closing timer end in Answer, which records a button position, closes the window and quits the
 * loop. Ask then gathers the position and the content of the input field into a BoxAnswer. The
 * request is held by reference, so it has to outlive the box.
 */
#include "shell/ui/message_box_window.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>

#include "platform/ui/button.h"
#include "platform/ui/events.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "texts/common.h"

namespace velquo {

struct MessageBoxWindow::Look {
  QColor Background, BarTop, BarBottom, Caption, Message, OuterBorder, InnerBorder;
};

namespace {

using namespace std::chrono_literals;

// Rows are picked by the numeric value of ButtonSet, and the place of a caption in its row is the
// answer that its button gives: in Yes, No, Cancel the last one answers 2. Shorter rows are padded
// with unset phrases, which AddButtons does not count.
constexpr std::array<Phrase, 3> kButtonCaptions[] = {
    {Txt::Ok},
    {Txt::Confirm},
    {Txt::Ok, Txt::Refuse},
    {Txt::Ok, Txt::Cancel},
    {Txt::Ok, Txt::Print},
    {Txt::Ok, Txt::Cancel, Txt::Clear},
    {Txt::Yes, Txt::No},
    {Txt::Yes, Txt::No, Txt::Cancel},
    {Txt::Exit, Txt::Refuse},
    {Txt::Exit, Txt::Refuse, Txt::Cancel},
    {Txt::Save, Txt::DontSave},
    {Txt::Load, Txt::DontLoad},
    {Txt::Print, Txt::DontPrint},
    {Txt::Enter, Txt::Exit},
    {Txt::Enter, Txt::Exit, Txt::Cancel},
    {Txt::Confirm, Txt::Disagree},
    {Txt::Continue, Txt::Cancel},
    {Txt::Exit, Txt::Report},
    {Txt::Web, Txt::Continue},
};

// Picked by the numeric value of BoxIcon, so the two have to keep the same order.
constexpr const char* kIconPictures[] = {"",
                                         "boxes/question",
                                         "boxes/information",
                                         "boxes/error",
                                         "boxes/warning",
                                         "boxes/drive",
                                         "boxes/folder",
                                         "boxes/printer",
                                         "boxes/skull",
                                         "boxes/bin"};

// The layout, in design pixels. The box grows downwards with its text, and sideways for a long title or for lines that
// would otherwise break badly.
constexpr QSize kSmallestBox(307, 146);
constexpr int kFrame = 3;
constexpr int kBarHeight = 18;
constexpr QRect kSmallestMessage(12, 43, 240, 30);
constexpr int kWidestMessage = 440;
constexpr int kIconSide = 32;
constexpr int kIconFromRight = 43;
constexpr int kInputTop = 88;
constexpr int kInputHeight = 21;
constexpr int kButtonsTop = 117;
constexpr QSize kButton(76, 20);
constexpr int kButtonGap = 10;

constexpr TwipRect InTwips(QRect designPixels) {
  constexpr int k = kTwipsPerDesignPixel;
  return {designPixels.x() * k, designPixels.y() * k, designPixels.width() * k, designPixels.height() * k};
}

int InDesignPixels(int pixels) { return static_cast<int>(std::ceil(pixels / kDesignScale)) + 1; }

// The pairs have to go first; otherwise the two halves of one would become two breaks and leave an
// empty line.
QString WithPlainLineBreaks(QString text) { return text.replace("\r\n", "\n").replace('\r', '\n'); }

// Some of the styles' colours are too close to their ground to be read; these move away from it just far enough.
QColor Legible(const QColor& text, const QColor& ground) {
  constexpr int kLeastContrast = 115;
  // Black or white, whichever is farther from the ground, differs from it by at least 128, so the
  // last step can reach the 115 asked for.
  const QColor extreme = qGray(ground.rgb()) >= 128 ? Qt::black : Qt::white;
  QColor legible = text;
  // Each step blends from the original colour, not from the step before, so the shift grows by
  // even tenths. Grey 100 on grey 192 differs by 92 and goes through 90 and 80 to 70, where the
  // difference is 122.
  for (int step = 1; step <= 10 && std::abs(qGray(legible.rgb()) - qGray(ground.rgb())) < kLeastContrast; ++step) {
    legible = Blend(text, extreme, step / 10.0);
  }
  return legible;
}

QLinearGradient Downwards(const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(0, 0, 0, 1);
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setStops({{0, top}, {1, bottom}});
  return gradient;
}

// A button in the colours of the title bar.
class BoxButton : public Button {
 public:
  BoxButton(const QString& caption, const QColor& top, const QColor& bottom, const QColor& border, QWidget* parent)
      : Button(caption, parent), top_(top), bottom_(bottom), border_(border) {}

 private:
  void PaintFace(QPainter& painter) const override {
    const QColor top = Blend(top_, Qt::white, IsHovered() ? 0.15 : 0);
    const QColor bottom = Blend(bottom_, Qt::white, IsHovered() ? 0.15 : 0);
    painter.setBrush(isDown() ? Downwards(bottom, top) : Downwards(top, bottom));
    painter.setPen(hasFocus() ? QPen(Colours().Text, 1.6) : QPen(border_));
    // The pen is centred on the outline, so insetting by 0.8 keeps the whole of the 1.6 wide focus
    // pen inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.8, 0.8, -0.8, -0.8), 5, 5);
  }

  QColor top_;
  QColor bottom_;
  QColor border_;
};

}  // namespace

// The numeric value of the style picks the row. Two neighbouring rows are equal, yet both are
// needed to keep the later styles at their index. The table is static, so the reference stays
// valid for the paint handlers that AddFrame installs.
const MessageBoxWindow::Look& MessageBoxWindow::LookOf(BoxStyle style) {
  // clang-format off
  static constexpr Look kLooks[] = {
    // Background      Bar, top         Bar, bottom      Captions         Message          Outer border     Inner border
    {{192, 192, 192}, {128, 128, 128}, {128, 128, 128}, {255, 255, 255}, {0, 0, 0},       {224, 224, 224}, {96, 96, 96}},
    {{192, 192, 160}, {160, 160, 128}, {96, 96, 64},    {240, 240, 192}, {15, 15, 63},    {208, 208, 176}, {128, 128, 96}},
    {{160, 192, 128}, {128, 160, 96},  {32, 64, 0},     {192, 240, 128}, {64, 16, 96},    {176, 208, 144}, {96, 96, 64}},
    {{224, 96, 32},   {208, 96, 64},   {64, 0, 0},      {240, 160, 64},  {32, 48, 16},    {208, 144, 112}, {64, 32, 16}},
    {{160, 160, 224}, {240, 240, 240}, {96, 96, 128},   {64, 64, 128},   {0, 48, 64},     {128, 128, 240}, {64, 32, 128}},
    {{160, 144, 160}, {160, 144, 160}, {64, 0, 64},     {192, 192, 192}, {16, 64, 96},    {144, 128, 144}, {64, 32, 64}},
    {{160, 144, 160}, {160, 144, 160}, {64, 0, 64},     {192, 192, 192}, {16, 64, 96},    {144, 128, 144}, {64, 32, 64}},
    {{240, 192, 192}, {208, 160, 160}, {128, 112, 112}, {128, 32, 32},   {64, 0, 0},      {240, 192, 192}, {160, 128, 128}},
    {{96, 80, 208},   {48, 0, 32},     {112, 112, 240}, {0, 255, 255},   {128, 192, 192}, {80, 80, 208},   {32, 32, 128}},
    {{224, 224, 96},  {240, 240, 128}, {160, 160, 32},  {0, 96, 32},     {64, 96, 16},    {255, 255, 128}, {128, 128, 32}},
    {{194, 162, 131}, {240, 160, 96},  {128, 48, 32},   {230, 222, 170}, {128, 0, 0},     {240, 128, 32},  {128, 64, 16}},
  };
  // clang-format on
  return kLooks[static_cast<int>(style)];
}

MessageBoxWindow::MessageBoxWindow(WindowTracker& tracker, const BoxRequest& request, const Locale& locale,
                                   const System& system)
    : Window(tracker, {.Name = "MBox", .Frame = WindowFrame::ModalBox}),
      request_(request),
      locale_(locale),
      system_(system) {
  const Look& look = LookOf(request.Style);
  setWindowTitle(request.Title);
  Client()->setFont(BoldScreenFont());
  SetBackground(look.Background);

  // The layout is in design pixels, so the screen height is converted first. Two bar heights are
  // kept free: on a screen 600 high the message may grow by 600 - 146 - 36 = 418.
  const int screenHeight = static_cast<int>(screen()->availableGeometry().height() / kDesignScale);
  const QSize growth = AddMessage(look, std::max(0, screenHeight - kSmallestBox.height() - 2 * kBarHeight));
  size_ = kSmallestBox + growth;
  SetClientSize({size_.width() * kTwipsPerDesignPixel, size_.height() * kTwipsPerDesignPixel});
  AddFrame(look);
  // Comes before the buttons: the first button takes the focus only if no input field has it.
  AddInput(kInputTop + growth.height());
  AddButtons(look, kButtonsTop + growth.height());
}

BoxAnswer MessageBoxWindow::Ask(std::optional<std::chrono::seconds> closesAfter) {
  if (closesAfter) {
    // The deadline counts from the call of Ask and is checked ten times a second. Running out of
    // time gives 0, the same as the first button.
    closeTimer_.callOnTimeout([this, deadline = system_.Uptime() + *closesAfter] {
      if (system_.Uptime() > deadline) Answer(0);
    });
    closeTimer_.start(100ms);
  }
  Open();
  // An answer given while the window opens has already called quit, which does nothing to a loop
  // that is not running; exec would then wait without end.
  if (!isAnswered_) waiting_.exec(QEventLoop::DialogExec);
  Discard();

  BoxAnswer answer{
      .MessageBoxResult = chosenPosition_, .LastMessageTitle = request_.Title, .LastMessageText = request_.Text};
  if (textInput_) answer.InputBoxAnswer = textInput_->text();
  // Counts from 1; with no entry chosen the index is -1 and the position 0.
  if (listInput_) answer.ListPosition = listInput_->currentIndex() + 1;
  if (dateInput_) answer.Date = dateInput_->date();
  return answer;
}

// Returns how much larger than the smallest box this one has to be.
QSize MessageBoxWindow::AddMessage(const Look& look, int growthAllowed) {
  auto* message = new Label(WithPlainLineBreaks(request_.Text), Client());
  message->setObjectName("Label2");
  message->setWordWrap(true);
  message->setFont(request_.FixedPitch ? BoldScreenFont(kStandardPoints, Typeface::Mono) : BoldScreenFont());
  SetTextColour(message, Legible(look.Message, look.Background));

  const QFontMetrics metrics = message->fontMetrics();
  const auto measure = [&](int width) {
    const int flags = Qt::TextWordWrap | Qt::TextExpandTabs;
    // Wrapping uses 2 less than the given width, and the result has the 2 added again, so that a
    // returned width can be passed back in without breaking the lines anew.
    const QSize size = metrics.boundingRect(0, 0, ScalePixels(width - 2), 0, flags, message->text()).size();
    return QSize(InDesignPixels(size.width()) + 1, InDesignPixels(size.height()));
  };
  // The box is 307 - 240 = 67 wider than its message. A title that needs 350 therefore asks for a
  // message width of 283.
  const int besideMessage = kSmallestBox.width() - kSmallestMessage.width();
  const int titleWidth = InDesignPixels(Client()->fontMetrics().horizontalAdvance(request_.Title)) + 8 * kFrame;
  // Text in columns must not wrap. Prose is given more room only once it gets long.
  const bool isLong = measure(kSmallestMessage.width()).height() > 2 * kSmallestMessage.height();
  // Text that takes more than 60 in height at the smallest width counts as long and is wrapped at
  // 330 instead; the measured width may come out narrower than that.
  const int proseWidth = isLong ? measure(kWidestMessage * 3 / 4).width() : measure(kSmallestMessage.width()).width();
  const int textWidth = request_.FixedPitch ? measure(kWidestMessage).width() : proseWidth;
  const int width =
      std::clamp(std::max(textWidth, titleWidth - besideMessage), kSmallestMessage.width(), kWidestMessage);
  const int height = std::max(measure(width).height(), kSmallestMessage.height());
  const int shownHeight = std::min(height, kSmallestMessage.height() + growthAllowed);

  const TwipRect place = InTwips({kSmallestMessage.topLeft(), QSize(width, shownHeight)});
  // Text that does not fit the screen goes into a scroll area, which then owns the label and sets
  // its size.
  if (shownHeight == height) {
    Place(message, place);
  } else {
    auto* scroller = Add<QScrollArea>(Client(), "MessageScroller", place);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setWidget(message);
    // setWidget switches this on, so it has to be switched off afterwards for the box's background
    // to show through.
    message->setAutoFillBackground(false);
    scroller->viewport()->setAutoFillBackground(false);
  }
  return QSize(width, shownHeight) - kSmallestMessage.size();
}

void MessageBoxWindow::AddFrame(const Look& look) {
  OnEvent(Client(), QEvent::Paint, [this, &look](QEvent&) {
    QPainter painter(Client());
    PaintSurface(painter, rect(), {.Fill = look.Background, .Border = look.OuterBorder, .Radius = 0});
    PaintSurface(painter, rect().adjusted(1, 1, -1, -1), {.Border = look.InnerBorder, .Radius = 0});
    return true;
  });

  auto* bar = Add<QWidget>(Client(), "Pic1", InTwips({kFrame, kFrame, size_.width() - 2 * kFrame, kBarHeight}));
  OnEvent(bar, QEvent::Paint, [bar, &look](QEvent&) {
    QPainter(bar).fillRect(bar->rect(), Downwards(look.BarTop, look.BarBottom));
    return true;
  });
  auto* title = Add<Label>(bar, "Label3", InTwips({0, 0, size_.width() - 2 * kFrame, kBarHeight}), request_.Title,
                           Qt::AlignCenter);
  SetTextColour(title, Legible(look.Caption, Blend(look.BarTop, look.BarBottom, 0.5)));
  MoveFormByDrag(title, this);

  // Measured from the right edge, so the icon moves outwards as the box widens: 264 in the
  // smallest box, 464 in the widest.
  const QRect iconPlace(size_.width() - kIconFromRight, kSmallestMessage.top() - 1, kIconSide, kIconSide);
  Add<Picture>(Client(), "Image1", InTwips(iconPlace), kIconPictures[static_cast<int>(request_.Icon)]);
}

void MessageBoxWindow::AddInput(int top) {
  QWidget* input = nullptr;
  if (request_.Style == BoxStyle::TextInput || request_.Style == BoxStyle::MaskedInput) {
    const TwipRect place = Centred(top, request_.FreeText ? size_.width() - 24 : 161, kInputHeight);
    input = textInput_ = Add<QLineEdit>(Client(), "inputtxt", place, request_.InputBoxDefault);
    if (request_.Style == BoxStyle::MaskedInput) {
      textInput_->setEchoMode(QLineEdit::Password);
      textInput_->setStyleSheet("lineedit-password-character: 42");
    }
    textInput_->selectAll();
    // Either a point or a comma typed on the keyboard becomes the decimal separator of the user's
    // locale, unless the field is for free text, where both stay as typed.
    FilterTypedKeys(textInput_, [this](QChar key) {
      return !request_.FreeText && (key == '.' || key == ',') ? locale_.Numbers.DecimalSeparator() : key;
    });
    OnEnterKey(textInput_, [this] { Answer(0); });
  } else if (request_.Style == BoxStyle::ListInput) {
    input = listInput_ = Add<QComboBox>(Client(), "mboxlist", Centred(top, 220, kInputHeight));
    listInput_->setEditable(true);
    // By default Enter would append the typed text as a new entry, and its position would lie past
    // the end of ListEntries.
    listInput_->setInsertPolicy(QComboBox::NoInsert);
    listInput_->addItems(request_.ListEntries);
    // Adding entries to an empty list selects the first one. Clearing the choice also empties the
    // edit field, so the default text has to come after it.
    listInput_->setCurrentIndex(-1);
    listInput_->setEditText(request_.InputBoxDefault);
    // Typing over a chosen entry takes the choice back.
    Connect(listInput_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
      if (listInput_->currentIndex() < 0) return;
      // This wipes what was typed, hence the text is put back. setEditText does not emit
      // textEdited, so the handler is not entered again.
      listInput_->setCurrentIndex(-1);
      listInput_->setEditText(typed);
    });
  } else if (request_.Style == BoxStyle::DateInput) {
    input = dateInput_ = Add<QDateEdit>(Client(), "DTPicker1", Centred(top, 100, kInputHeight));
    dateInput_->setLocale(locale_.DateNames());
    dateInput_->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    dateInput_->setDisplayFormat("dd/MM/yyyy");
    dateInput_->setCalendarPopup(true);
    dateInput_->setDate(system_.Now().date());
  }
  if (!input) return;
  input->setFont(ScreenFont());
  input->setAccessibleName(request_.Text);
  input->setFocus();
}

void MessageBoxWindow::AddButtons(const Look& look, int top) {
  const auto& captions = kButtonCaptions[static_cast<int>(request_.Buttons)];
  const int count = static_cast<int>(std::ranges::count_if(captions, &Phrase::IsSet));
  int width = kButton.width();
  for (const Phrase& caption : captions) {
    // The widest caption sets the width of all buttons: one that measures 80 makes them 92 wide, a
    // short one leaves them at 76.
    width = std::max(width, InDesignPixels(Client()->fontMetrics().horizontalAdvance(locale_.Text(caption))) + 12);
  }

  // Centres the row with its gaps. Two buttons of 76 in a box of 307 start at (307 - 152 - 10) / 2
  // = 72 and at 158.
  const int left = (size_.width() - count * width - (count - 1) * kButtonGap) / 2;
  for (int position = 0; position < count; ++position) {
    const QRect place(left + position * (width + kButtonGap), top, width, kButton.height());
    auto* button = Add<BoxButton>(Client(), ElementName("But1", position), InTwips(place),
                                  locale_.Text(captions[position]), look.BarTop, look.BarBottom, look.InnerBorder);
    button->SetColours({.Text = Legible(look.Caption, Blend(look.BarTop, look.BarBottom, 0.5))});
    OnClick(button, [this, position] { Answer(position); });
    if (!focusWidget()) button->setFocus();
  }
}

TwipRect MessageBoxWindow::Centred(int top, int width, int height) const {
  return InTwips({(size_.width() - width) / 2, top, width, height});
}

void MessageBoxWindow::Answer(int position) {
  // The first answer stands; a second click or a late tick of the timer changes nothing.
  if (isAnswered_) return;
  // Has to be set before Close, since MayClose refuses until it is.
  isAnswered_ = true;
  chosenPosition_ = position;
  closeTimer_.stop();
  Close();
  waiting_.quit();
}

}  // namespace velquo
