/*
 * Stacks the scientific panels in one place and shows one at a time, chosen by the tabs above
 * them, by keys or by the history toggle. The change itself is made by BringToFront, which keeps
 * front_, the visible frame and the marked tab in step. ShowAuxiliaryPanel adds the focus, the
 * sound and the panel's handler to it. The lists and panels that float over the keys are made here
 * too, but stand outside this exchange.
 */
#include "calculator/ui/panels.h"

#include <QListWidget>

#include "calculator/ui/layout.h"
#include "calculator/ui/topics.h"
#include "texts/calculator.h"

namespace velquo::calculator {
namespace {

struct TabRow {
  const char* Face;
  Phrase Tip;
  int HelpTopic;
};

// In the order of `PanelId`.
constexpr TabRow kTabs[] = {
    {"a", Txt::CalcAuxiliaryTabTip, Topic::kAuxiliaryDisplay},
    {"st", Txt::CalcStatisticsTabTip, Topic::kPanels},
    {"c", Txt::CalcColourTabTip, Topic::kColourTool},
    {"ev", Txt::CalcProgramsTabTip, Topic::kPrograms},
    {"h", Txt::CalcHistoryTabTip, Topic::kHistory},
    {"SE", {}, Topic::kPanels},
};

// From the left edge of one tab to that of the next, gap included.
constexpr int kTabPitch = 480;
constexpr QColor kFrontTab{192, 192, 255};
constexpr TwipRect kMatrixPanel = {2970, 2280, 5415, 3345};
constexpr TwipRect kResistorPanel = {2970, 2400, 5415, 3195};
constexpr TwipRect kConstantsList = {2970, 390, 3720, 5100};

}  // namespace

// Tabs and frames come first: PaintTabs and BringToFront use their pointers without a test for
// null.
Panels::Panels(ToolWindow& window, Engine& engine, Keypad& keys, ColourScheme& colours, QWidget* widePart)
    : window_(window), engine_(engine), keys_(keys), colours_(colours) {
  AddTabs(widePart);
  AddFrames(widePart);
  AddFloatingPanels();
  colours_.Follow([this] { PaintTabs(); });
  BringToFront(front_);
}

void Panels::ShowAuxiliaryPanel(PanelId panel) {
  // Comes before the handler, which may move the focus on. The programs panel gives it to its text
  // box, and a later call here would take it away again.
  keys_.FocusTotalKey();
  BringToFront(panel);
  Shell& shell = window_.Services();
  if (shell.Settings.SoundEnabled) shell.Speaker.Play(shell.Session.SoundFolder() + "bip.wav");
  if (const auto& handler = onShown_[static_cast<int>(panel)]) handler();
}

// From the colour panel, the first call remembers it and shows the history, and the second brings
// the colour panel back.
void Panels::ToggleHistory() {
  if (front_ == PanelId::History) return ShowAuxiliaryPanel(coveredByHistory_);
  coveredByHistory_ = front_;
  ShowAuxiliaryPanel(PanelId::History);
}

// Calls BringToFront directly, so there is no sound, no change of focus and no handler. The next
// return from the history is reset as well.
void Panels::ResetMarks() {
  coveredByHistory_ = PanelId::Statistics;
  BringToFront(PanelId::Statistics);
}

void Panels::ClearAuxiliaryDisplay() {
  engine_.LogOperation(keys_.Tip(Key::ClearAuxiliary));
  ShowAuxiliaryPanel(PanelId::Auxiliary);
  Operands.Clear();
  Results.Clear();
  // Reset before the callback, which thus finds both lists cleared and no entry under way.
  EntryStep = 0;
  OnAuxiliaryDisplayCleared();
  engine_.SetDisplay("0");
}

void Panels::HideFloatingPanels() const {
  matrixPanel_->hide();
  resistorPanel_->hide();
  constantsList_->hide();
}

QListWidget* Panels::AddList(QWidget* parent, const QString& name, TwipRect place, Phrase tip) const {
  auto* list = Add<QListWidget>(parent, name, place);
  StyleAsList(list, tip);
  return list;
}

void Panels::StyleAsList(QAbstractItemView* list, Phrase tip) const {
  list->setToolTip(window_.Text(tip));
  // The list has no caption of its own, so screen readers get the tooltip's text as its name.
  list->setAccessibleName(list->toolTip());
  list->setFocusPolicy(Qt::NoFocus);
  list->setFont(BoldScreenFont(7.5));
  colours_.PaintAsDisplay(list);
}

void Panels::AddTabs(QWidget* widePart) {
  auto* row = Add<Panel>(widePart, "TabRow", layout::kTabRow);
  for (int index = 0; index < kCount; ++index) {
    const TabRow& tab = kTabs[index];
    // Tab 2 starts at 2 * 480 = 960 and is narrower than the pitch by one gap.
    const TwipRect place = {index * kTabPitch, 0, kTabPitch - layout::kGap, layout::kTabRow.Height};
    tabs_[index] = Add<Button>(row, ElementName("Text3", index), place, tab.Face);
    tabs_[index]->setToolTip(window_.Text(tab.Tip));
    // The index is copied because the loop variable is gone by the time of a click; the row of the
    // table stays.
    OnClick(tabs_[index], [this, index, &tab] {
      window_.Services().Help.Explains(tab.HelpTopic);
      ShowAuxiliaryPanel(static_cast<PanelId>(index));
    });
  }
  // Only the key of the equation systems brings their panel forward.
  tabs_[static_cast<int>(PanelId::Equations)]->hide();
  keys_.AddKeys(Pad::TabRow, row);
  // The about button is a square as high as the row, set against its right end.
  const int size = layout::kTabRow.Height;
  window_.AddAboutButton(row, "Image1", {layout::kTabRow.Width - size, 0, size, size}, Topic::kAbout);
}

void Panels::AddFrames(QWidget* widePart) {
  for (int index = 0; index < kCount; ++index) {
    Panel* frame = frames_[index] = Add<Panel>(widePart, ElementName("Frame1", index), layout::kPanel);
    colours_.Follow(
        [this, frame] { frame->SetSurface({.Fill = colours_.WindowBack(), .Border = Theme::kOutline, .Radius = 7}); });
  }
  // Needs the statistics frame to exist, so it follows the loop.
  keys_.AddKeys(Pad::StatisticsPanel, Frame(PanelId::Statistics));
}

void Panels::AddFloatingPanels() {
  matrixPanel_ = Add<Panel>(window_.Client(), "Picture3", kMatrixPanel);
  colours_.Follow([this] { matrixPanel_->SetSurface({.Fill = colours_.DisplayBack(), .Border = Theme::kInk}); });
  resistorPanel_ = Add<Panel>(window_.Client(), "Picture4", kResistorPanel);
  constantsList_ = AddList(window_.Client(), "Constantes", kConstantsList, Txt::CalcConstants);
  HideFloatingPanels();
}

// front_ must change before PaintTabs, which reads it to find the tab to mark.
void Panels::BringToFront(PanelId panel) {
  front_ = panel;
  for (Panel* frame : frames_) frame->setVisible(frame == Frame(panel));
  PaintTabs();
}

void Panels::PaintTabs() const {
  // Runs again whenever the colours change, since the tabs behind take the display's colours. The
  // front tab has a fixed face, and bold and underlined text besides.
  for (int index = 0; index < kCount; ++index) {
    const bool isFront = index == static_cast<int>(front_);
    tabs_[index]->SetColours({.Face = isFront ? kFrontTab : colours_.DisplayBack(), .Text = colours_.DisplayText()});
    QFont weight;
    weight.setBold(isFront);
    weight.setUnderline(isFront);
    tabs_[index]->setFont(weight);
  }
}

void ToggleList(QWidget* list) {
  // Asks isHidden(), the list's own state, so the answer does not depend on whether its window is
  // showing.
  list->setVisible(list->isHidden());
  list->raise();
}

}  // namespace velquo::calculator
