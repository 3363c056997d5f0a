/*
 * Builds the two lists, the frequency grid, their titles and their pop-up menus, and keeps them in
 * step with the lottery state. The grids hold no data of their own: callbacks read the state, or
 * the frequency rows that ShowState works out from it. A click, key or menu entry runs through the
 * workbench, which changes the state and then calls ShowState, so the commands here seldom touch
 * the controls themselves.
 */
#include "lottery/ui/viewers.h"

#include <QHeaderView>
#include <QScrollBar>

#include "lottery/ui/commands.h"
#include "lottery/ui/look.h"
#include "texts/common.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

constexpr TwipRect kListPlace{120, 390, 3495, 4095};
constexpr TwipRect kFrequencyPlace{3720, 390, 2415, 4095};
constexpr double kListPoints = 7;
// The numbers of a bet that the list shows without scrolling sideways.
constexpr int kNumbersInView = 7;

constexpr QColor kTitleColour = ToColour(65280);
constexpr QColor kStripeColour{236, 246, 246};
constexpr QColor kHeaderColour{196, 232, 232};

// Both lists begin with a running number, a date and the numbers.
QString ListColumnTitle(int column, const Locale& locale) {
  if (column == kBetIdColumn) return "id";
  if (column == kBetDateColumn) return locale.Text(Txt::Date);
  // Numbers are titled from 1: the column kFirstBetNumberColumn gives "n1", the next one "n2".
  return 'n' + QString::number(column - kFirstBetNumberColumn + 1);
}

QString DrawColumnTitle(int column, const Locale& locale) {
  if (column == DrawColumn::kComplementary) return "C";
  if (column == DrawColumn::kRefund) return "R";
  // Columns before the complementary share the titles of the bets list; one that is neither of the
  // two above nor before them gets an empty title.
  return column < DrawColumn::kComplementary ? ListColumnTitle(column, locale) : QString();
}

Qt::Alignment ListAlignment(int column) { return column == kBetIdColumn ? Qt::AlignRight : Qt::AlignHCenter; }

QString MarkingTitle(const BetSlip& slip, const Locale& locale) {
  if (slip.Purpose() == Marking::Bet) return {};
  if (slip.Purpose() == Marking::Favourites) {
    return locale.Text(Txt::LottoMarkFavourites) + ' ' + QString::number(static_cast<int>(slip.ActiveFavouriteSet()));
  }
  // The count fills %1 in both lines. All four texts go in with a single arg call, so a percent
  // sign inside a translated text is not taken for a place marker.
  return QString("%1 %2\n%3 %1 %4")
      .arg(QString::number(slip.ReductionNumberCount()), locale.Text(Txt::LottoNumbersReducedTo5),
           locale.Text(Txt::LottoMarkYour), locale.Text(Txt::LottoNumbers));
}

// Whatever modifier keys are held, as Shift is for the viewers' shortcuts.
void Highlight(Grid* list, int row) {
  list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// A list appears with its current row highlighted, since that is the row which the commands work on.
void ShowList(Grid* list, bool isShown) {
  // Taken before setVisible changes it. ShowState runs after every command, so highlighting each
  // time, and not just when the list appears, would reduce a selection of several rows to one and
  // take the focus back.
  const bool appears = isShown && list->isHidden();
  list->Refresh();
  list->setVisible(isShown);
  if (!appears) return;
  // A list without a current row starts at its first one.
  Highlight(list, std::max(0, list->CurrentRow()));
  list->setFocus();
}

}  // namespace

// The members are built in the order the class declares them, and the menus need that order
// because they attach to grids made before them. The callbacks handed out here and in the Add
// methods hold `this`, and the workbench has no way to drop a follower, so this object must stay
// at its address and outlive the last ShowState.
Viewers::Viewers(Workbench& bench, Analyser& analyser)
    : bench_(bench),
      state_(bench.State),
      listTitle_(AddTitle(0, {120, 0, 3495, 345})),
      frequencyTitle_(AddTitle(1, {3720, 0, 2415, 345})),
      draws_(AddDrawsGrid()),
      bets_(AddBetsGrid()),
      frequencyGrid_(AddFrequencyGrid()),
      betMenu_(bets_, AddBetMenu(analyser),
               {.Click = [this] { return !bench_.Services.Help.Explains(Topic::kBetList) && IsOnBet(); },
                .DoubleClick = BetCommand([this](int row) { state_.RemoveBets(row, row); })}),
      sortMenu_(frequencyGrid_, AddSortMenu(),
                {.Click = [this] { return !bench_.Services.Help.Explains(Topic::kFrequencies); }}) {
  bench.Follow([this] { ShowState(); });
}

// Removes every bet from the topmost to the bottommost highlighted row, the current row included.
// It does nothing unless the selected bets are on view, since the rows would otherwise refer to a
// list the user cannot see.
void Viewers::RemoveHighlightedBets() {
  if (state_.Shown != Viewer::SelectedBets) return;
  int first = bets_->CurrentRow();
  int last = first;
  for (const QItemSelectionRange& range : bets_->selectionModel()->selection()) {
    first = std::min(first, range.top());
    last = std::max(last, range.bottom());
  }
  // The bounds are both rows to remove: a single bet is RemoveBets(row, row). With rows 8 and 9 of
  // ten bets removed, eight remain, and min(8, 7) moves the highlight to row 7, the new last bet.
  state_.RemoveBets(first, last);
  // Other bets have moved up into the highlighted rows.
  Highlight(bets_, std::min(first, state_.List.SelectedBetCount() - 1));
  ShowSelectedBets(bench_);
}

Label* Viewers::AddTitle(int index, TwipRect place) {
  auto* title = Add<Label>(bench_.Owner.Client(), ElementName("Label9", index), place, "", Qt::AlignCenter);
  title->setFont(ScreenFont(6.75));
  SetTextColour(title, kTitleColour);
  bench_.ExplainOnClick(title, Topic::kProbabilities);
  return title;
}

Grid* Viewers::AddGrid(int index, TwipRect place, GridSource source) {
  // Set here for all three grids, replacing a BackColour in the source passed in. Rows count from
  // 0, so the second, fourth and so on are striped; the invalid QColor gives the others no colour
  // of their own.
  source.BackColour = [](int row, int) { return row % 2 == 1 ? kStripeColour : QColor(); };
  auto* grid = Add<Grid>(bench_.Owner.Client(), ElementName("MSFlexGrid1", index), place, std::move(source));
  grid->setFont(ScreenFont(kListPoints));
  grid->SetHeaderColours(Theme::kInk, kHeaderColour);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A text too wide for its narrow column is cut off instead of losing digits to an ellipsis.
  grid->setTextElideMode(Qt::ElideNone);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setSectionsClickable(false);
  return grid;
}

Grid* Viewers::AddDrawsGrid() {
  Grid* grid =
      AddGrid(0, kListPlace,
              {.RowCount = [this] { return state_.Database.Count(); },
               .ColumnCount = [] { return DrawColumn::kCount; },
               .Cell = [this](int row, int column) { return state_.Database.Cell(row, column); },
               .ColumnTitle = [this](int column) { return DrawColumnTitle(column, bench_.Owner.UserLocale()); },
               .Alignment = ListAlignment});
  // The widths add up to 3300 of the 3495 twips of the list, which leaves room for the vertical
  // scroll bar; the last column has no width and so stays out of sight.
  grid->SetColumnWidths({492, 816, 252, 252, 252, 252, 252, 252, 252, 228, 0});
  // Command only builds the action, and the final pair of brackets runs it at once. In what's-this
  // mode the click explains the draws instead of describing one.
  OnMouseRelease(grid, [this](QMouseEvent&) { bench_.Command(Topic::kDraws, [this] { DescribeDraw(); })(); });
  OnEvent(grid, QEvent::KeyRelease, [this](QEvent& event) {
    const int key = static_cast<QKeyEvent&>(event).key();
    // Qt numbers Home, End, the arrows and the page keys in one unbroken run. The release is
    // awaited because the current row moves on the press.
    if (key >= Qt::Key_Home && key <= Qt::Key_PageDown) bench_.Run([this] { DescribeDraw(); });
    return false;
  });
  return grid;
}

Grid* Viewers::AddBetsGrid() {
  Grid* grid =
      AddGrid(1, kListPlace,
              {.RowCount = [this] { return state_.List.SelectedBetCount() + state_.RowsBelowBets; },
               .ColumnCount = [] { return kBetColumnCount; },
               .Cell = [this](int row, int column) { return state_.List.Cell(row, column); },
               .ColumnTitle = [this](int column) { return ListColumnTitle(column, bench_.Owner.UserLocale()); },
               .Alignment = ListAlignment});
  // With seven numbers the columns take 400 + 972 + 7 * 280 = 3332 of 3495 twips; an eighth would
  // make 3612, hence kNumbersInView.
  grid->SetColumnWidths({400, 972, 280, 280, 280, 280, 280, 280, 280, 280, 280, 350});
  // RemoveHighlightedBets removes an unbroken span of rows, so the selection must not have gaps.
  grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  return grid;
}

Grid* Viewers::AddFrequencyGrid() {
  constexpr int kNumberWidth = 540;
  Grid* grid = AddGrid(
      2, kFrequencyPlace,
      {.RowCount = [this] { return static_cast<int>(frequencies_.size()); },
       .ColumnCount = [] { return 2; },
       .Cell = [this](int row,
                      int column) { return column == 0 ? frequencies_[row].Count : frequencies_[row].Percentage; },
       .ColumnTitle = [this](int column) { return column == 0 ? bench_.Text(Txt::LottoTimesColumn) : "%"; },
       .RowTitle = [this](int row) { return QString::number(frequencies_[row].Number); },
       .Alignment = [](int) { return Qt::AlignHCenter; }});
  grid->SetRowTitleWidth(kNumberWidth);
  grid->SetColumnWidths({850, 750});
  grid->horizontalHeader()->setStretchLastSection(true);
  // The numbers stand in the row titles, which have no heading, so a label owned by the grid is
  // laid over the corner where the two headers meet.
  auto* corner = new Label(bench_.Text(Txt::LottoNumberColumn), Qt::AlignCenter, grid);
  corner->setGeometry(grid->frameWidth(), grid->frameWidth(), ToPixels(kNumberWidth),
                      grid->horizontalHeader()->height());
  return grid;
}

// The entries keep a reference to the analyser, which must therefore outlive the menu.
QMenu* Viewers::AddBetMenu(Analyser& analyser) {
  QMenu* menu = AddPopupMenu(&bench_.Owner, "locualoto1");
  const auto add = [&](const char* name, Phrase caption, Action action) {
    AddEntry(menu, name, ' ' + bench_.Text(caption), std::move(action));
  };
  add("lotorecup", Txt::LottoRecoverBet, BetCommand([this](int row) {
        state_.CloseViewers();
        state_.Slip.ShowBet(state_.List.Bets[row].Numbers);
      }));
  // Not a BetCommand, as it works on the whole highlighted span and not on the current row alone.
  add("lotoborrapu", Txt::LottoRemoveBets, bench_.MenuCommand(Topic::kViewerMenu, [this] { RemoveHighlightedBets(); }));
  menu->addSeparator()->setObjectName("mnubarra12");
  add("analizeapu", Txt::LottoAnalyseBet, BetCommand([&analyser](int row) { analyser.AnalyseListedBet(row); }));
  add("analizeTodapu", Txt::LottoAnalyseAll, bench_.Command([&analyser] { analyser.AnalyseAllBets(); }));
  return menu;
}

QMenu* Viewers::AddSortMenu() {
  // In the order of the values of FrequencyOrder, because the index of a caption is cast to one.
  constexpr Phrase kCaptions[] = {Txt::LottoSortByNumber, Txt::AscendingOrder, Txt::DescendingOrder};
  QMenu* menu = AddPopupMenu(&bench_.Owner, "mnuordenaloto");
  for (int index = 0; index < std::ssize(kCaptions); ++index) {
    AddEntry(menu, ElementName("ordenaloto", index), ' ' + bench_.Text(kCaptions[index]),
             bench_.Command([this, index] { state_.Order = static_cast<FrequencyOrder>(index); }));
  }
  return menu;
}

// With 12 bets and 3 rows below them, rows 0 to 11 pass and 12 to 14 do not.
bool Viewers::IsOnBet() const {
  return bets_->CurrentRow() >= 0 && bets_->CurrentRow() < state_.List.SelectedBetCount();
}

// The row is looked up when the command runs, not when it is made, so one action serves whichever
// bet is then current.
Action Viewers::BetCommand(std::function<void(int)> action) {
  return bench_.Command([this, action = std::move(action)] {
    if (IsOnBet()) action(bets_->CurrentRow());
  });
}

void Viewers::DescribeDraw() {
  if (draws_->CurrentRow() >= 0) state_.DescribedDraw = draws_->CurrentRow();
}

void Viewers::ShowState() {
  const Viewer shown = state_.Shown;
  listTitle_->setText(ListTitle());
  listTitle_->setVisible(!listTitle_->text().isEmpty());
  frequencyTitle_->setText(FrequencyTitle());
  frequencyTitle_->setVisible(shown != Viewer::None && !state_.IsAnalysing);

  const NumberCounts counts =
      shown == Viewer::Draws ? CountDrawFrequencies(state_.Database, state_.GameType).Of(DrawSeries::WithComplementary)
                             : state_.List.SelectedBetsNumberCount;
  // Must come before the frequency grid is refreshed below, since its row count and cells are read
  // from this vector.
  frequencies_ = FrequencyTable(counts, state_.Order, bench_.Owner.Numbers());
  const bool hasLongBet =
      std::ranges::any_of(state_.List.Bets, [](const ListedBet& bet) { return bet.Numbers.Size() > kNumbersInView; });
  bets_->setHorizontalScrollBarPolicy(hasLongBet ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Without the bar the user could not scroll back, so a list left scrolled sideways returns to
  // its first column.
  if (!hasLongBet) bets_->horizontalScrollBar()->setValue(0);

  frequencyGrid_->Refresh();
  frequencyGrid_->setVisible(shown != Viewer::None);
  ShowList(draws_, shown == Viewer::Draws);
  ShowList(bets_, shown == Viewer::SelectedBets);
}

// With no viewer open this is the title for marking the slip, which is empty when a plain bet is
// marked; ShowState then hides the label.
QString Viewers::ListTitle() const {
  const Locale& locale = bench_.Owner.UserLocale();
  if (state_.Shown == Viewer::None) return MarkingTitle(state_.Slip, locale);
  if (state_.Shown == Viewer::SelectedBets) {
    return locale.Text(Txt::LottoListHeading) + '\n' + locale.Text(Txt::LottoListHint);
  }
  const QString secondLine = state_.DescribedDraw ? state_.Database.Description(*state_.DescribedDraw, locale)
                                                  : ' ' + locale.Text(Txt::LottoDrawsHint);
  return state_.Database.Heading(locale) + '\n' + secondLine;
}

QString Viewers::FrequencyTitle() const {
  const Locale& locale = bench_.Owner.UserLocale();
  const QString opening = locale.Text(Txt::LottoAppearancesIn);
  if (state_.Shown != Viewer::Draws) return opening + ' ' + locale.Text(Txt::LottoSelectedBetsShort);
  return opening + GameCaption(state_.GameType, locale) + '\n' + locale.Text(Txt::LottoComplementaryIncluded);
}

}  // namespace velquo::lottery
