/*
 * Builds the colour panel and keeps its boxes in step with three scroll bars, whose values are the
 * current colour. Input typed in a box or chosen in the dialog ends as setValue on the bars; a bar
 * that changes calls UpdateColourCodes, which derives the codes and writes them to the boxes.
 * Writing a box from the program raises no textEdited signal, so the circle closes there. The
 * buttons fetch a colour from the standard dialog or copy the mixed one to the memories.
 */
#include "calculator/ui/colour_tool.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>

#include "calculator/core/colour_codes.h"
#include "calculator/ui/topics.h"
#include "platform/ui/events.h"
#include "texts/calculator.h"

namespace velquo::calculator {
namespace {

struct ChannelRow {
  const char* Letter;
  Phrase Name;
  Phrase MemoryLabel;
  QColor Pure;
};

// A row's index is the channel number that also selects the bar, the two boxes and the memory of
// that channel.
constexpr ChannelRow kChannelRows[] = {
    {"R", Txt::CalcRed, Txt::CalcRedColour, {220, 47, 54}},
    {"G", Txt::CalcGreen, Txt::CalcGreenColour, {37, 160, 100}},
    {"B", Txt::CalcBlue, Txt::CalcBlueColour, {50, 80, 220}},
};

// Luminance stands before saturation, in the order in which hlsBoxes_ is read and written.
constexpr Phrase kHlsNames[] = {Txt::CalcHue, Txt::CalcLuminance, Txt::CalcSaturation};

constexpr char kDigits[] = "0123456789";
constexpr char kHexadecimalDigits[] = "0123456789AaBbCcDdEeFf";
constexpr int kFullChannel = 255;
constexpr int kWhite = 0xFFFFFF;
// A new bar stands at 0, so a first colour with 131 in each channel moves all three bars and
// thereby fills every code. Black would move none, and no signal would come.
constexpr QColor kFirstColour{131, 131, 131};

struct Column {
  int Left;
  int Width;

  // Rows are 276 twips apart and 252 high, which leaves a gap of 24. Row 1 starts at 504, and
  // kLastRow, below the three channels, at 1056. The heading ends at 24 + 204 = 228, just where
  // row 0 begins.
  constexpr TwipRect At(int row) const { return {Left, 228 + row * 276, Width, 252}; }
  constexpr TwipRect Heading() const { return {Left, 24, Width, 204}; }
};

constexpr Column kLetters = {48, 204};
constexpr Column kBars = {276, 960};
constexpr Column kDecimals = {1272, 396};
constexpr Column kHexadecimals = {1692, 360};
constexpr Column kHls = {2076, 396};
constexpr Column kCodeLabels = {2496, 600};
constexpr Column kCodes = {3132, 864};
constexpr Column kSample = {4044, 1152};
constexpr int kLastRow = 3;

// The box's number, cut down to `highest` in the box too. An empty box reads 0.
int ClampedNumberIn(QLineEdit* box, int highest) {
  const double number = LeadingNumber(box->text());
  // For a limit of 255, a typed 300 becomes 255 in the box as well as in the result. setText does
  // not raise textEdited, so this does not call the box's handler again.
  if (number > highest) box->setText(QString::number(highest));
  return qRound(std::clamp<double>(number, 0, highest));
}

}  // namespace

ColourTool::ColourTool(Socket& calculator, Memories& memories)
    : calculator_(calculator),
      memories_(memories),
      card_(Add<Panel>(calculator.Panels.Frame(PanelId::Colour), "ColourCard", {36, 60, 5244, 1380})) {
  card_->setFont(ScreenFont(6.75));
  calculator_.Colours.Follow([this] {
    const QColor back = calculator_.Colours.DisplayBack();
    card_->SetSurface({.Fill = back});
    // The outlines of the boxes are derived from this colour.
    QPalette palette = card_->palette();
    palette.setColor(QPalette::Window, back);
    card_->setPalette(palette);
  });
  calculator_.Colours.PaintAsDisplay(card_);
  AddLabel("Label5(0)", kDecimals.Heading(), "Dec", Qt::AlignCenter);
  AddLabel("Label5(1)", kHexadecimals.Heading(), "Hex", Qt::AlignCenter);
  AddLabel("Label5(2)", kHls.Heading(), "HLS", Qt::AlignCenter);
  // Every control has to exist before a bar moves, because UpdateColourCodes writes to all the
  // code boxes, whichever channel changed.
  for (int channel = 0; channel < kChannels; ++channel) AddChannel(channel);
  AddHlsBoxes();
  AddCodes();
  AddSample();
  AddButtons();
  calculator_.Panels.OnShown(PanelId::Colour, [this] { SetColour(kFirstColour); });
}

void ColourTool::AddChannel(int channel) {
  const ChannelRow& row = kChannelRows[channel];
  Label* letter = AddLabel(ElementName("Label2", channel), kLetters.At(channel), row.Letter, Qt::AlignCenter);
  letter->SetSurface({.Fill = row.Pure});
  SetTextColour(letter, Theme::kPaper);

  QScrollBar* bar = bars_[channel] =
      Add<QScrollBar>(card_, ElementName("scrl", channel), kBars.At(channel), Qt::Horizontal);
  bar->setRange(0, kFullChannel);
  bar->setFocusPolicy(Qt::TabFocus);
  bar->setContextMenuPolicy(Qt::NoContextMenu);
  bar->setAccessibleName(calculator_.Window.Text(row.Name));
  ExplainOnClick(bar);
  Connect(bar, &QScrollBar::valueChanged, bar, [this, channel] { UpdateColourCodes(channel); });

  QLineEdit* decimal = decimalBoxes_[channel] = AddBox(ElementName("txt", channel), kDecimals.At(channel), row.Name);
  AcceptTyping(decimal, 3, kDigits, [bar, decimal] { bar->setValue(ClampedNumberIn(decimal, kFullChannel)); });
  QLineEdit* hexadecimal = hexadecimalBoxes_[channel] =
      AddBox(ElementName("txt1", channel), kHexadecimals.At(channel), row.Name);
  hexadecimal->setText("00");
  AcceptTyping(hexadecimal, 2, kHexadecimalDigits, [bar, hexadecimal] {
    bool isNumber = false;
    const int value = hexadecimal->text().toInt(&isNumber, 16);
    // Two hexadecimal digits reach at most FF, which is 255, so nothing needs cutting down; "1F"
    // sets 31. An empty box is no number and leaves the bar alone, unlike an empty decimal box,
    // which sets 0.
    if (isNumber) bar->setValue(value);
  });
}

void ColourTool::AddHlsBoxes() {
  for (int index = 0; index < std::ssize(hlsBoxes_); ++index) {
    hlsBoxes_[index] = AddBox(ElementName("txt2", index), kHls.At(index), kHlsNames[index]);
    AcceptTyping(hlsBoxes_[index], 3, kDigits, [this] {
      const auto typed = [this](int box) { return ClampedNumberIn(hlsBoxes_[box], kHlsScale); };
      // All three numbers are read before SetColour moves the first bar, since each bar that moves
      // rewrites these boxes.
      SetColour(ColorHLSToRGB({typed(0), typed(1), typed(2)}));
    });
  }
}

void ColourTool::AddCodes() {
  const auto addCode = [this](const QString& name, int row, const QString& labelName, const char* label, Phrase tip) {
    AddLabel(labelName, kCodeLabels.At(row), label, Qt::AlignRight)->setToolTip(calculator_.Window.Text(tip));
    return AddBox(name, kCodes.At(row), tip);
  };
  colourNumber_ = addCode("txtDEC", 0, "Label5(4)", "Col.Dec.", Txt::CalcDecimalColour);
  // Nine digits can exceed the largest colour: 999999999 is cut down to 16777215, which is white.
  AcceptTyping(colourNumber_, 9, kDigits, [this] { SetColour(ToColour(ClampedNumberIn(colourNumber_, kWhite))); });
  hexadecimalCode_ = addCode("txtHEX", 1, "Label5(3)", "Col.Hex.", Txt::CalcHexadecimalColour);
  htmlCode_ = addCode("txtHTML", 2, "Label5(5)", "Col.htm.", Txt::CalcHtmlColour);
  // Runs from the left edge of the letters to the right edge of the HLS boxes: 2076 + 396 - 48 =
  // 2424 twips wide.
  rgbCode_ = AddBox("txtRGB", Column{kLetters.Left, kHls.Left + kHls.Width - kLetters.Left}.At(kLastRow), {});
  rgbCode_->setAlignment(Qt::AlignCenter);
}

void ColourTool::AddSample() {
  const QString caption = calculator_.Window.Text(Txt::CalcBackgroundOrText);
  AddLabel("Label5(6)", kSample.Heading(), caption, Qt::AlignCenter);
  // Ends at 228 + 672 = 900, which leaves 48 twips above the buttons at 948.
  sample_ = AddLabel("Label1", {kSample.Left, kSample.At(0).Top, kSample.Width, 672}, "Velquo", Qt::AlignCenter);
  sample_->setFont(BoldScreenFont(18, Typeface::Serif));
  sample_->SetSurface({.Fill = {0, 128, 128}, .Border = Theme::kInk});
  SetTextColour(sample_, Qt::yellow);

  coloursText_ = Add<QCheckBox>(card_, "Check1", Column{2736, 1260}.At(kLastRow), caption);
  coloursText_->setFont(BoldScreenFont(6.75));
  Connect(coloursText_, &QCheckBox::toggled, coloursText_, [this] { PaintSample(); });
  ExplainOnClick(coloursText_);
}

void ColourTool::AddButtons() {
  constexpr int kWidth = 552;
  const auto add = [this](const QString& name, int left, const QString& picture, Phrase tip, auto action) {
    auto* button = Add<Button>(card_, name, {left, 948, kWidth, 360});
    button->SetPicture(picture, calculator_.Window.Text(tip));
    OnClick(button, calculator_.Keys.AsKey(Topic::kColourTool, action));
  };
  add("botoncolor", kSample.Left, "calculator/palette", Txt::CalcPaletteTip, [this] {
    // A dialog that returns no colour changes nothing.
    if (const auto chosen = calculator_.Services.StandardDialogs.ChooseColour({}, &calculator_.Window)) {
      SetColour(*chosen);
    }
  });
  // Flush with the sample's right edge: it starts at 4044 + 1152 - 552 = 4644, 48 twips after the
  // palette button ends.
  add("botoncopia", kSample.Left + kSample.Width - kWidth, "calculator/copy", Txt::CalcCopyColourTip,
      [this] { CopyToMemories(); });
}

Label* ColourTool::AddLabel(const QString& name, TwipRect place, const QString& text, Qt::Alignment alignment) {
  auto* label = Add<Label>(card_, name, place, text, alignment);
  label->setFont(BoldScreenFont(6.75));
  ExplainOnClick(label);
  return label;
}

// A box starts read-only, so its text can be selected and copied but not changed; AcceptTyping
// opens those that take input.
QLineEdit* ColourTool::AddBox(const QString& name, TwipRect place, Phrase tip) {
  auto* box = Add<QLineEdit>(card_, name, place, "0");
  box->setAlignment(Qt::AlignRight);
  box->setReadOnly(true);
  box->setToolTip(calculator_.Window.Text(tip));
  box->setFont(BoldScreenFont(7.5));
  ExplainOnClick(box);
  return box;
}

void ColourTool::AcceptTyping(QLineEdit* box, int length, const QString& characters, std::function<void()> apply) {
  box->setReadOnly(false);
  box->setMaxLength(length);
  FilterTypedKeys(box, [characters](QChar key) { return characters.contains(key) ? key : QChar(); });
  // Only a change counts: passing through an HLS box must not round the colour.
  Connect(box, &QLineEdit::textEdited, box, std::move(apply));
}

void ColourTool::ExplainOnClick(QWidget* control) {
  OnEvent(control, QEvent::MouseButtonPress,
          [&help = calculator_.Services.Help](QEvent&) { return help.Explains(Topic::kColourTool); });
}

QColor ColourTool::Colour() const { return {bars_[0]->value(), bars_[1]->value(), bars_[2]->value()}; }

// Each bar that changes sends its signal at once, so the codes pass through mixed colours on the
// way. From 131, 131, 131 to 10, 20, 30 they first show 10, 131, 131. A channel that already has
// its value sends nothing.
void ColourTool::SetColour(const QColor& colour) {
  bars_[0]->setValue(colour.red());
  bars_[1]->setValue(colour.green());
  bars_[2]->setValue(colour.blue());
}

// Only the moved channel's decimal and hexadecimal boxes can differ; the other codes depend on the
// whole colour and are all derived again.
void ColourTool::UpdateColourCodes(int channel) {
  const auto show = [](QLineEdit* box, const QString& text) {
    // setText puts the cursor at the end even if the text is the same, which would disturb someone
    // typing in the middle of the box.
    if (box->text() != text) box->setText(text);
  };
  const QColor colour = Colour();
  const Hls hls = ColorRGBToHLS(colour);
  PaintSample();
  show(decimalBoxes_[channel], QString::number(bars_[channel]->value()));
  show(hexadecimalBoxes_[channel], HexText(bars_[channel]->value()));
  show(rgbCode_, RgbCode(colour));
  show(colourNumber_, QString::number(ToColourNumber(colour)));
  show(htmlCode_, HtmlCode(colour));
  show(hexadecimalCode_, HexadecimalCode(colour));
  show(hlsBoxes_[0], QString::number(hls.Hue));
  show(hlsBoxes_[1], QString::number(hls.Luminance));
  show(hlsBoxes_[2], QString::number(hls.Saturation));
}

// The colour goes either to the sample's text or to its ground. The other part keeps what it had
// last, so a text colour can be tried on a ground mixed before.
void ColourTool::PaintSample() {
  if (coloursText_->isChecked()) return SetTextColour(sample_, Colour());
  sample_->SetSurface({.Fill = Colour(), .Border = Theme::kInk});
}

void ColourTool::CopyToMemories() {
  Settings& settings = calculator_.Services.Settings;
  for (int channel = 0; channel < kChannels; ++channel) {
    settings.InterModuleMemory[channel] = bars_[channel]->value();
    settings.InterModuleMemoryLabel[channel] = calculator_.Window.Text(kChannelRows[channel].MemoryLabel);
  }
  // The channels went to the first three memories; the last one takes the whole colour as one
  // number.
  settings.InterModuleMemory.back() = ToColourNumber(Colour());
  settings.InterModuleMemoryLabel.back() = calculator_.Window.Text(Txt::CalcDecimalColour);
  memories_.ShowDescriptions();
}

}  // namespace velquo::calculator
