/*
 * Joins the element card, the table of buttons and the molar mass panel in one window, and adds
 * menus, help and printing. A press on an element button arrives in PickElement, which checks the
 * record before it replaces card_. ShowCard then redraws the card from card_, unit_ and scale_.
 * The unit and scale menus change their setting and call ShowCard too, so the card and the menu
 * ticks change together.
 */
#include "units_elements/ui/elements/periodic_table_window.h"

#include <QPainter>

#include "platform/ui/pictures.h"
#include "texts/common.h"
#include "texts/elements.h"
#include "units_elements/core/elements/element_sheet.h"
#include "units_elements/core/elements/element_topics.h"
#include "units_elements/ui/elements/topic_menus.h"

namespace velquo::elements {
namespace {

constexpr QColor kMenuColour = ToColour(0xC0E0FF);
// Pixels on paper for each pixel of the window as designed.
constexpr double kPrintedDetail = 3;

}  // namespace

// The card starts with hydrogen. If its record cannot be found, an empty record takes its place,
// so construction goes on.
PeriodicTableWindow::PeriodicTableWindow(Shell& shell)
    : ToolWindow(
          shell,
          {.Name = "Form3", .Size = {9750, 6330}, .Frame = WindowFrame::Stretching, .Icon = "tools/periodic_table"}),
      database_(shell.Session.AppFolder),
      card_(kHydrogen, database_.Find(kHydrogen).value_or(ElementRecord{}), UserLocale()),
      cardView_(*this),
      tableView_(*this, [this](int z) { PickElement(z); }),
      molarMass_(*this) {
  SetToolName(Text(Txt::ElementToolName));
  setWindowTitle(' ' + Text(Txt::ElementTitle));
  // The first channel stays at 255 while the others rise with the band: band 0 gives 255, 130, 0
  // and band 100 gives 255, 230, 100.
  SetGradientBackground([](int band) { return Channels{255, 130 + band, band}; });
  AddMolarMassMenu();
  AddSwitchMenus();
  AddTopicMenus(*this);
  AddPrintMenu();
  SetMenuBarColor(kMenuColour);
  AddHistoryButton();
  AddPictures();
  // Comes after AddSwitchMenus, whose entries it ticks.
  ShowCard();
}

// Reads the sound and alarm states afresh at each activation, so changes made in other windows
// show when the user returns.
void PeriodicTableWindow::OnActivated(FocusChange) {
  soundIndicator_->setVisible(shell_.Settings.SoundEnabled);
  alarmIndicator_->setVisible(shell_.Session.AlarmArmedState != AlarmState::NothingArmed);
}

void PeriodicTableWindow::AddMolarMassMenu() {
  QMenu* menu = AddMenu(MenuBar(), "calculopm", Text(Txt::ElementMolarMassMenu));
  QMenu* help = AddMenu(menu, "ayuda1", EntryCaption(*this, Txt::Help));
  AddEntry(help, "ayuda12", EntryCaption(*this, Txt::Topics),
           [this] { shell_.Help.ShowContextHelp(Topic::kElementTable); });
  help->addSeparator();
  AddEntry(help, "acercade3", EntryCaption(*this, Txt::About), [this] { shell_.Tools.Open(Tool::About); });
  menu->addSeparator();
  AddEntry(menu, "calculo", EntryCaption(*this, Txt::Calculation), [this] { molarMass_.Open(); });
}

void PeriodicTableWindow::AddSwitchMenus() {
  // The handler keeps a reference to the setting and outlives this method, so only members such as
  // unit_ and scale_ may be passed; a local variable would dangle.
  const auto addChoice = [this](QMenu* menu, const QString& name, Phrase caption, auto& setting, auto choice) {
    return AddTickEntry(menu, name, EntryCaption(*this, caption), [this, &setting, choice] {
      setting = choice;
      ShowCard();
    });
  };
  QMenu* units = AddMenu(MenuBar(), "unienergia", Text(Txt::ElementEnergyMenu));
  unitEntries_ = {addChoice(units, "EnergyUnit(0)", Txt::ElementJoules, unit_, EnergyUnit::Joules),
                  addChoice(units, "EnergyUnit(1)", Txt::ElementCalories, unit_, EnergyUnit::Calories)};
  QMenu* scales = AddMenu(MenuBar(), "electronega", Text(Txt::ElementElectronegativityMenu));
  scaleEntries_ = {addChoice(scales, "pauling", Txt::ElementPauling, scale_, ElectronegativityScale::Pauling),
                   addChoice(scales, "paulingno", Txt::ElementAfterPauling, scale_, ElectronegativityScale::Revised)};
}

void PeriodicTableWindow::AddPrintMenu() {
  QMenu* menu = AddMenu(MenuBar(), "mnuimpr", Text(Txt::PrintMenu));
  AddEntry(menu, "elementoimpr", EntryCaption(*this, Txt::ElementPrintElement), [this] { PrintElement(); });
  AddEntry(menu, "tablaimpr", EntryCaption(*this, Txt::ElementPrintWindow), [this] { PrintWindow(); });
}

void PeriodicTableWindow::AddHistoryButton() {
  auto* history = Add<Button>(Client(), "Command2", {8700, 96, 936, 360}, Text(Txt::ElementHistory));
  history->setToolTip(Text(Txt::ElementHistoryTip));
  OnClick(history, [this] { ShowHistory(); });
  OnMouseRelease(history, [this](const QMouseEvent& release) {
    // The left button is left out because OnClick already serves it; otherwise one click would
    // open the history twice.
    if (release.button() != Qt::LeftButton) ShowHistory();
  });
}

void PeriodicTableWindow::AddPictures() {
  AddHelpButton(Client(), "Image3", {9180, 5190, 510, 480}, Topic::kElementTable)->setCursor(Qt::WhatsThisCursor);
  OnClick(Add<PictureButton>(Client(), "Image4", {9180, 5730, 510, 480}, "common/print", Text(Txt::PrintTable)),
          [this] { PrintWindow(); });
  AddAboutButton(Client(), "Image6", {300, 2040, 510, 480})->setCursor(Qt::WhatsThisCursor);
  soundIndicator_ = Add<Picture>(Client(), "Image1", {9168, 4872, 264, 264}, "common/sound");
  soundIndicator_->setToolTip(Text(Txt::SoundsOnTip));
  alarmIndicator_ = Add<Picture>(Client(), "Image8", {9444, 4872, 264, 264}, "common/alarm");
  alarmIndicator_->setToolTip(Text(Txt::AlarmOnTip));
}

void PeriodicTableWindow::PickElement(int z) {
  const std::optional<ElementRecord> record = database_.Find(z);
  if (!record) return GiveUpOnBadData();
  const ElementCard card(z, *record, UserLocale());
  // A weight is demanded only while the molar mass panel is open. This test also guards the
  // dereference of card.Weight() below, and the panel cannot close between the two.
  if (!card.HasSoundEnergies() || (molarMass_.IsOpen() && !card.Weight())) return GiveUpOnBadData();

  // Assigned only after all checks, so a bad record leaves the previous card in place.
  card_ = card;
  ShowCard();
  if (molarMass_.IsOpen()) molarMass_.AddElement(card.Value(Field::Symbol), *card.Weight());
}

void PeriodicTableWindow::ShowCard() {
  cardView_.Show(card_, unit_, scale_);
  TickOnly(unitEntries_, static_cast<int>(unit_));
  // The value of the enumeration serves as an index into the entries: Revised is 1 and ticks the
  // second one.
  TickOnly(scaleEntries_, static_cast<int>(scale_));
}

void PeriodicTableWindow::ShowHistory() {
  // The topics follow the atomic number: oxygen opens the base plus 8. Text that is not a number
  // would convert to 0 and open the base itself.
  shell_.Help.ShowContextHelp(Topic::kElementHistories + card_.Value(Field::AtomicNumber).toInt());
}

void PeriodicTableWindow::PrintElement() {
  // The lambda holds its own copy of the Picture member and does not refer to card_.
  const auto drawCrystal = [picture = card_.CrystalSystem().Picture](QPainter& painter, QSizeF size) {
    DrawPicture(painter, picture, QRectF({}, size));
  };
  Print(ElementSheet(card_, unit_, UserLocale(), drawCrystal));
}

void PeriodicTableWindow::PrintWindow() {
  // A window already stretched needs less enlargement: a stretch of 1 gives 3 and a stretch of 1.5
  // gives 2. A stretch of 4 would give 0.75 and is raised to 1, so the image never has fewer
  // pixels than the window.
  const double detail = std::max(1.0, kPrintedDetail / StretchOf(this).width());
  QImage image(Client()->size() * detail, QImage::Format_RGB32);
  // Lets render keep working in window coordinates while it fills the larger image. Without it the
  // window would cover only the top left corner.
  image.setDevicePixelRatio(detail);
  Client()->render(&image);
  Print(Sheet().SetOrientation(PageOrientation::AsLastChosen).Figure(image));
}

void PeriodicTableWindow::Print(const Sheet& sheet) {
  // The named object keeps the operation open until shell_.Print returns; an unnamed temporary
  // would end it at once.
  const OperationScope scope = BeginOperation(Txt::Print);
  shell_.Print(sheet, ToolName());
}

}  // namespace velquo::elements
