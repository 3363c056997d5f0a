// The statistics panel: entering, deleting, sorting and replacing data. The keys are in statistics_keys.cpp, the
// files and hand-offs in statistics_files.cpp.

#include "statistics/ui/calculator/statistics_plug_in.h"

#include <QHeaderView>
#include <QLineEdit>

#include "calculator/ui/topics.h"
#include "texts/calculator.h"
#include "texts/common.h"
#include "texts/errors.h"
#include "texts/statistics.h"

namespace velquo::statistics {
namespace {

using calculator::Key;
using calculator::PanelId;

// Both arrays are indexed by static_cast<int>(side), X first, and hold left, top, width and
// height. The X grid ends at 72 + 2132 = 2204 and the Y grid begins at 3112; the count boxes stand
// in the gap between them, from 2252 to 2682 + 382 = 3064.
constexpr TwipRect kGridPlaces[] = {{72, 72, 2132, 1356}, {3112, 72, 2132, 1356}};
// Under the keys EnterX and EnterY, and a little wider than they are.
constexpr TwipRect kCountBoxPlaces[] = {{2252, 1032, 382, 300}, {2682, 1032, 382, 300}};
constexpr const char* kCountBoxNames[] = {"numnx", "numny"};
// Row numbers and values start at 400 + 1500 = 1900 of the grid's 2132 twips, which leaves room
// for a scroll bar before the last column is stretched.
constexpr int kIndexTwips = 400;
// The value column stretches to the grid's right edge, or to its scroll bar.
constexpr int kValueTwips = 1500;

}  // namespace

StatisticsPlugIn::StatisticsPlugIn(calculator::Socket& calculator, StatisticsStore& store)
    : calculator_(calculator),
      window_(calculator.Window),
      shell_(calculator.Services),
      engine_(calculator.Engine),
      store_(store),
      regression_(calculator.Services) {
  // The controls come first: ShowStore writes through countBoxes_ and grids_, which are null until
  // they have been added.
  AddPanelControls();
  // The window that replaces this one may have taken the store over before this one is destroyed.
  store_.OnChanged = [this, alive = std::weak_ptr<int>(alive_)](Side side) {
    // alive_ goes with this object, so an expired pointer means that the grids and boxes behind
    // "this" are gone too.
    if (!alive.expired()) ShowStore(side);
  };
  // The callback reports later changes only, and the store may already hold data, so both sides
  // are drawn once here.
  for (const Side side : kSides) ShowStore(side);

  calculator::Keypad& keys = calculator_.Keys;
  keys.Bind(Key::EnterX, [this] { AddStatDatum(Side::X); });
  keys.Bind(Key::EnterY, [this] { AddStatDatum(Side::Y); });
  keys.Bind(Key::DeleteX, [this] { DeleteStatDatum(Side::X); });
  keys.Bind(Key::DeleteY, [this] { DeleteStatDatum(Side::Y); });
  keys.Bind(Key::SwapLists, [this] { SwapStatData(); });
  // This key clears nothing by itself. The entry chosen in the menu passes its position on to
  // ClearStatData.
  keys.Bind(Key::ClearStatistics, [this] { clearMenu_->popup(QCursor::pos()); });
  BindStatisticKeys();
  BindFileEntries();
}

void StatisticsPlugIn::OnClosed() {
  // The data do not outlive the window, like the history: choosing the other layout makes a new, empty one.
  store_.OnChanged = nullptr;
  // The callback is gone by now, so clearing cannot reach ShowStore while the window closes.
  for (const Side side : kSides) store_.Clear(side);
}

void StatisticsPlugIn::AddPanelControls() {
  QWidget* panel = calculator_.Panels.Frame(PanelId::Statistics);
  const std::array<Phrase, 2> headings = {Txt::XValuesHeading, Txt::YValuesHeading};
  const std::array<Phrase, 2> gridTips = {Txt::CalcXGridTip, Txt::CalcYGridTip};
  const std::array<Phrase, 2> countTips = {Txt::StatCountXTip, Txt::StatCountYTip};
  for (const Side side : kSides) {
    const int index = static_cast<int>(side);
    // The callbacks read the store whenever they are called, so a change of data needs no more
    // than a Refresh. They outlive this loop and capture the side and the heading by value, as the
    // local arrays are gone by then. Rows count from 0, their titles from 1.
    GridSource source{
        .RowCount = [this, side] { return store_.Count(side); },
        .ColumnCount = [] { return 1; },
        .Cell = [this, side](int row, int) { return window_.Numbers().Text(store_.Values(side)[row]); },
        .ColumnTitle = [this, heading = headings[index]](int) { return Text(heading); },
        .RowTitle = [](int row) { return QString::number(row + 1); },
    };
    Grid* grid = grids_[index] = Add<Grid>(panel, ElementName("MSFlexGrid1", index), kGridPlaces[index], source);
    grid->SetRowTitleWidth(kIndexTwips);
    grid->SetColumnWidths({kValueTwips});
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setToolTip(Text(gridTips[index]));
    grid->setAccessibleName(Text(headings[index]));
    // A click on the grid must not take the keyboard focus away from the calculator.
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setFont(ScreenFont(7.5));
    calculator_.Colours.PaintAsDisplay(grid);
    OnMousePress(grid, [this, side](QMouseEvent& mouse) { OnGridPressed(side, mouse); });
    OnDoubleClick(grid, [this, side](QMouseEvent&) { RecallStatDatum(side); });

    auto* box = countBoxes_[index] = Add<QLineEdit>(panel, kCountBoxNames[index], kCountBoxPlaces[index]);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setToolTip(Text(countTips[index]));
    box->setAccessibleName(box->toolTip());
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrame(false);
    box->setFont(BoldScreenFont(7.5));
    calculator_.Colours.PaintAsDisplay(box);
    MakeClickable(box, calculator_.Keys.AsKey(calculator::Topic::kStatisticsEntry, [] {}));
  }

  clearMenu_ = AddPopupMenu(&window_, "MnuClearSTD");
  const std::array<QString, 3> clearCaptions = {' ' + Text(Txt::Clear) + " X", ' ' + Text(Txt::Clear) + " Y",
                                                ' ' + Text(Txt::ClearAll)};
  // The position of an entry is its meaning: 0 clears X, 1 clears Y, 2 clears both. ClearStatData
  // also looks its caption up by that position, so captions and numbers must keep the same order.
  for (int which = 0; which < 3; ++which) {
    AddEntry(clearMenu_, ElementName("MnuClrSTD", which), clearCaptions[which],
             [this, which] { engine_.Attempt([&] { ClearStatData(which); }); });
  }

  // Ascending has to stay the first entry and descending the second, because SortStatData reads
  // the caption for its question and its log line from these positions.
  sortMenu_ = AddPopupMenu(&window_, "ordenestad");
  AddEntry(sortMenu_, "ordenaEstad(0)", ' ' + Text(Txt::AscendingOrder),
           [this] { engine_.Attempt([&] { SortStatData(SortOrder::Ascending); }); });
  AddEntry(sortMenu_, "ordenaEstad(1)", ' ' + Text(Txt::DescendingOrder),
           [this] { engine_.Attempt([&] { SortStatData(SortOrder::Descending); }); });

  cellMenu_ = AddPopupMenu(&window_, "changestd");
  AddEntry(cellMenu_, "changecell", ' ' + Text(Txt::CalcReplaceValue),
           [this] { engine_.Attempt([&] { ReplaceStatDatum(); }); });
  cellMenu_->addSeparator();
  // The side is read when the entry is chosen, not when the menu is built; OnGridPressed sets it
  // before the menu opens.
  AddEntry(cellMenu_, "borracell", ' ' + Text(Txt::CalcDeleteCell),
           [this] { engine_.Attempt([&] { DeleteStatDatum(activeStatGrid_); }); });
}

void StatisticsPlugIn::ShowStore(Side side) {
  const int count = store_.Count(side);
  // An empty list shows either "0" or a blank box, as the store decides for each side; three
  // values show "3".
  const bool showsCount = count > 0 || store_.ShowsEmptyCount(side);
  countBoxes_[static_cast<int>(side)]->setText(showsCount ? QString::number(count) : QString());
  GridOf(side).Refresh();
}

// With five values this selects row 4. DeleteStatDatum works on the current row, so pressed right
// after an entry it removes that entry.
void StatisticsPlugIn::ShowNewestRow(Side side) {
  if (store_.Count(side) > 0) GridOf(side).SetCurrentCell(store_.Count(side) - 1, 0);
}

void StatisticsPlugIn::AddStatDatum(Side side) {
  const OperationScope scope = window_.BeginOperation(Text(Txt::CalcStatistics) + ' ' + NameOf(side));
  engine_.LogOperation(Text(Txt::StatEntry) + "  " + NameOf(side) + QString::number(store_.Count(side) + 1) + "   (^)");
  if (store_.IsFull(side)) {
    shell_.Boxes.ShowErrorMessage(ErrorCode::StatisticsStoreFull);
    engine_.EndNumberEntry();
    return;
  }
  // The result line gets the text as it was typed, the store the number. Both are read before the
  // display goes back to 0.
  const QString typed = engine_.Display();
  store_.Append(side, engine_.DisplayValue());
  ShowNewestRow(side);
  engine_.SetResult(typed);
  engine_.SetDisplay("0");
}

void StatisticsPlugIn::DeleteStatDatum(Side side) {
  const int row = GridOf(side).CurrentRow();
  // The key does nothing while another panel is in front, so no row disappears unseen. The current
  // row may be negative, or lie past the end of a list that has become shorter.
  if (calculator_.Panels.Front() != PanelId::Statistics || row < 0 || row >= store_.Count(side)) return;
  engine_.LogOperation(Text(Txt::StatDelete) + ' ' + NameOf(side) + QString::number(row + 1));
  store_.Remove(side, row);
  engine_.SetResult(engine_.Display());
  engine_.SetDisplay("0");
  engine_.EndNumberEntry();
}

void StatisticsPlugIn::ClearStatData(int which) {
  engine_.LogOperation(window_.WithColon(Txt::StatPrefix) + ' ' + clearMenu_->actions()[which]->text());
  engine_.SetResult("0");
  engine_.SetDisplay("0");
  calculator_.Panels.ShowAuxiliaryPanel(PanelId::Statistics);
  // Each test names the one choice that spares the side: 0 skips Y, 1 skips X, and 2 passes both.
  if (which != 1) store_.Clear(Side::X);
  if (which != 0) store_.Clear(Side::Y);
  if (which == 2) shell_.Tools.Close(Tool::Chart);
}

void StatisticsPlugIn::RecallStatDatum(Side side) {
  // The first press of the double click has already gone through OnGridPressed, which made the
  // cell under the pointer the current one.
  const int row = GridOf(side).CurrentRow();
  if (row < 0 || row >= store_.Count(side)) return;
  engine_.Attempt([&] {
    engine_.LogOperation(Text(Txt::StatRecall));
    engine_.SetDisplay(window_.Numbers().Text(store_.Values(side)[row]));
    engine_.EndNumberEntry();
  });
  calculator_.Keys.FocusTotalKey();
}

void StatisticsPlugIn::SwapStatData() {
  if (store_.IsEmpty()) return;
  engine_.LogOperation(Text(Txt::CalcSwapListsTip));
  calculator_.Panels.ShowAuxiliaryPanel(PanelId::Statistics);
  store_.SwapSides();
}

void StatisticsPlugIn::OnGridPressed(Side side, QMouseEvent& mouse) {
  Grid& grid = GridOf(side);
  // The pressed cell is the current one, whichever button pressed it.
  const QModelIndex pressed = grid.indexAt(mouse.position().toPoint());
  // Selecting comes before the early returns, so a press moves the selection even when no menu
  // follows. Replacing and deleting later find their row through it.
  if (pressed.isValid()) grid.SetCurrentCell(pressed.row(), pressed.column());
  if (shell_.Help.Explains(calculator::Topic::kStatisticsEditing)) return;
  // Neither menu opens for a list of fewer than two values, nor for a press below the last row.
  if (store_.Count(side) < 2 || !pressed.isValid()) return;
  activeStatGrid_ = side;
  const QPoint where = mouse.globalPosition().toPoint();
  // The right button opens the sort menu whatever modifiers are held. The left one needs Ctrl and
  // nothing else: Ctrl+Shift opens no menu.
  if (mouse.button() == Qt::RightButton) {
    sortMenu_->popup(where);
  } else if (mouse.button() == Qt::LeftButton && mouse.modifiers() == Qt::ControlModifier) {
    cellMenu_->popup(where);
  }
}

void StatisticsPlugIn::SortStatData(SortOrder order) {
  const Side side = activeStatGrid_;
  const QString caption = sortMenu_->actions()[order == SortOrder::Ascending ? 0 : 1]->text();
  const QString title = "Velquo  -  " + Text(Txt::StatSortTitle);
  if (store_.Count(side) < 2) return;
  bool keepsPairs = false;
  // Pairs can only be kept when both lists are equally long. Otherwise keepsPairs stays false, and
  // the user is asked whether to sort this list alone.
  if (store_.CountsMatch()) {
    const BoxAnswer answer = shell_.Boxes.ShowMessageBox(
        {.Text = window_.WithColon(Text(Txt::CalcStatistics) + ' ' + NameOf(side)) + ' ' + Text(Txt::StatAboutToApply) +
                 caption + ".\n\n" + Text(Txt::StatKeepPairsQuestion),
         .Title = title,
         .Style = BoxStyle::Warning,
         .Buttons = ButtonSet::YesNoCancel,
         .Icon = BoxIcon::Warning,
         .MessageSoundId = Sound::Info});
    // The answer is the position of the button: 0 is Yes, 1 is No, 2 is Cancel. In the box with
    // two buttons below, 1 is therefore the answer that stops.
    if (answer.MessageBoxResult == 2) return;
    keepsPairs = answer.MessageBoxResult == 0;
  } else {
    const BoxAnswer answer = shell_.Boxes.ShowMessageBox({.Text = Text(Txt::ErrStatisticsCountsDiffer) + ' ' +
                                                                  Text(Txt::StatOnlyThisVariable) + ' ' + NameOf(side) +
                                                                  ".\n\n" + Text(Txt::AskContinue),
                                                          .Title = title,
                                                          .Style = BoxStyle::Warning,
                                                          .Buttons = ButtonSet::YesNo,
                                                          .Icon = BoxIcon::Warning,
                                                          .MessageSoundId = Sound::Info});
    if (answer.MessageBoxResult == 1) return;
  }
  // Logged only after the questions, so a cancelled sort leaves no line.
  engine_.LogOperation(window_.WithColon(Text(Txt::StatPrefix) + ' ' + NameOf(side)) + ' ' + caption);
  calculator_.Panels.ShowAuxiliaryPanel(PanelId::Statistics);
  keepsPairs ? store_.SortPairs(side, order) : store_.Sort(side, order);
}

void StatisticsPlugIn::ReplaceStatDatum() {
  const Side side = activeStatGrid_;
  const int row = GridOf(side).CurrentRow();
  // Display text that is not a number gives no value; then nothing is replaced or logged, but the
  // number entry still ends. Unlike entering and deleting, replacing leaves the display as it is.
  const std::optional<double> value = window_.Numbers().Parse(engine_.Display());
  if (value && row >= 0 && row < store_.Count(side)) {
    engine_.LogOperation(Text(Txt::StatReplace) + ' ' + NameOf(side) + QString::number(row + 1));
    store_.Replace(side, row, *value);
  }
  engine_.EndNumberEntry();
}

}  // namespace velquo::statistics
