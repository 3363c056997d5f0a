#include "shell/ui/about_box.h"

#include "platform/system/system_facts.h"
#include "shell/core/mails.h"
#include "shell/ui/service_console.h"
#include "texts/common.h"
#include "texts/shell.h"

namespace velquo {

AboutBox::AboutBox(Shell& shell)
    : ToolWindow(shell, {.Name = "Form6", .Size = {6840, 4095}, .Frame = WindowFrame::Dialog}) {
  setWindowTitle(" " + Text(Txt::AboutTitle));
  SetToolName(Text(Txt::AboutEllipsis));
  SetGradientBackground([](int band) { return Channels{256 - band, 256 - band, 255}; });

  Add<Picture>(Client(), "Image1", {3690, 360, 3015, 1635}, "shell/logo");
  const auto [major, minor, revision] = ProductVersion();
  const QString version = QString("Rev. %1.%2.%3").arg(major).arg(minor).arg(revision);
  // Yellow would not show on the pale gradient without its plate.
  AddCaption("Label8", {4770, 2100, 795, 255}, version, BoldScreenFont(6.75), {255, 255, 128})
      ->SetSurface({.Fill = {52, 48, 140}, .Radius = 8});
  AddCaption("Label1", {120, 90, 3345, 1125}, Text(Txt::AboutProductNote), ScreenFont(9.75), Qt::blue)
      ->setWordWrap(true);
  Add<Picture>(Client(), "Emblem", {950, 1440, 1440, 1440}, "shell/app_icon");
  AddCaption("Label6", {150, 3150, 3045, 255}, UserName(), BoldScreenFont(11.25), {128, 128, 128});

  AddButton("Command3", 2430, Txt::AboutLanguageSupport, Txt::AboutLanguageSupportTip, [this] {
    OfferLanguageErrorReport();
  })->setVisible(shell_.Settings.LanguageNumber > 1);
  AddButton("Command4", 2760, Txt::AboutOtherProducts, {}, [this] { shell_.OpenWebPage(ProductsPageAddress()); });
  AddButton("Command5", 3090, Txt::AboutOnlineInfo, Txt::AboutOnlineInfoTip,
            [this] { shell_.OpenWebPage(OnlineInfoPageAddress()); });
  AddContactLink();

  OnMousePress(Client(), [this](const QMouseEvent& mouse) {
    if (mouse.modifiers() == Qt::ControlModifier)
      Later(this, [this] {
        const OperationScope scope = BeginOperation(Txt::ConsoleRestrictedArea);
        ServiceConsole(shell_);
      });
  });
}

Label* AboutBox::AddCaption(const QString& name, TwipRect place, const QString& text, const QFont& font,
                            const QColor& colour) {
  auto* caption = Add<Label>(Client(), name, place, text, Qt::AlignCenter);
  caption->setFont(font);
  SetTextColour(caption, colour);
  return caption;
}

void AboutBox::AddContactLink() {
  QFont underlined = ScreenFont();
  underlined.setUnderline(true);
  Label* link = AddCaption("Label5", {180, 3750, 2955, 255}, Text(Txt::AboutContact), underlined, Qt::red);
  link->setCursor(Qt::PointingHandCursor);
  MakeClickable(link, [this] { shell_.Computer.OpenUrl(ContactMail(UserLocale())); });
}

Button* AboutBox::AddButton(const QString& name, int top, Phrase caption, Phrase tip, std::function<void()> action) {
  constexpr ButtonColours kColours{.Face = {255, 192, 128}, .Text = {0, 0, 255}, .HoverText = {255, 0, 0}};
  auto* button = Add<Button>(Client(), name, {3600, top, 3135, 285}, Text(caption), kColours);
  button->setToolTip(Text(tip));
  OnClick(button, std::move(action));
  return button;
}

void AboutBox::OfferLanguageErrorReport() {
  const OperationScope scope = BeginOperation(Txt::AboutLanguage);
  const BoxAnswer answer = shell_.Boxes.ShowErrorMessage(
      ErrorCode::LanguageSupport,
      {.MessageSoundId = Sound::Info, .Style = BoxStyle::Question, .Buttons = ButtonSet::ExitReport});
  if (answer.MessageBoxResult == 1) shell_.Computer.OpenUrl(LanguageErrorReport(UserLocale()));
}

}  // namespace velquo
