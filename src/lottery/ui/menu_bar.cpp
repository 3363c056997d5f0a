/*
 * Builds the menu bar and ties its entries to the lottery state. AddMenuBar calls one function for
 * each menu; these use MenuBuilder, which creates entries, wraps their actions with the menu's
 * help topic and registers followers that enable or tick them. An entry's condition includes those
 * of the menus above it, so the work menus rest as a whole during a marking, while the help menu
 * stays usable. The lambdas hold references to the Workbench and its state, which have to live as
 * long as the menus are used.
 */
#include "lottery/ui/menu_bar.h"

#include "lottery/core/reduced_systems.h"
#include "lottery/ui/commands.h"
#include "texts/common.h"
#include "texts/lottery.h"

namespace velquo::lottery {
namespace {

using Condition = std::function<bool()>;

// Fills one menu. Its entries share a help topic, and are disabled along with it, shortcuts and all.
class MenuBuilder {
 public:
  // The condition must be callable, as EnableWhile calls it without a test. The follower set here
  // is for the menu's title; entries register their own.
  MenuBuilder(Workbench& bench, QMenu* menu, int topic, Condition isEnabled)
      : bench_(bench), menu_(menu), topic_(topic), isEnabled_(std::move(isEnabled)) {
    EnableWhile(menu->menuAction(), isEnabled_);
  }

  QMenu* Menu() const { return menu_; }
  QString Caption(Phrase phrase) const { return ' ' + bench_.Text(phrase); }

  // The submenu takes over the topic and adds isOffered to the inherited condition. So
  // "borraapuessel" is enabled while the slip is for a bet, removal is offered and the selected
  // bets are shown: three conditions, joined level by level.
  MenuBuilder Submenu(const QString& name, Phrase caption, Condition isOffered = {}) const {
    return {bench_, AddMenu(menu_, name, Caption(caption)), topic_, AlsoWhile(std::move(isOffered))};
  }

  void Entry(const QString& name, const QString& caption, Action action, const QKeySequence& shortcut = {},
             Condition isOffered = {}) const {
    EnableWhile(AddEntry(menu_, name, caption, bench_.MenuCommand(topic_, std::move(action)), shortcut),
                AlsoWhile(std::move(isOffered)));
  }

  // The tick is set from isTicked, so it shows the state and not the number of clicks. There is no
  // condition of its own here: a tick entry rests with its menu alone.
  void TickEntry(const QString& name, const QString& caption, Condition isTicked, Action action,
                 const QKeySequence& shortcut = {}) const {
    QAction* entry = AddTickEntry(menu_, name, caption, bench_.MenuCommand(topic_, std::move(action)), shortcut);
    EnableWhile(entry, isEnabled_);
    bench_.Follow([entry, isTicked = std::move(isTicked)] { entry->setChecked(isTicked()); });
  }

  void Separator(const QString& name) const { menu_->addSeparator()->setObjectName(name); }

 private:
  // An empty condition means no further limit; calling it would throw std::bad_function_call, so
  // it is left out. The result copies isEnabled_ instead of capturing this, because the builders
  // are locals and gone by the time the menus are used.
  Condition AlsoWhile(Condition condition) const {
    if (!condition) return isEnabled_;
    return [isEnabled = isEnabled_, condition = std::move(condition)] { return isEnabled() && condition(); };
  }

  void EnableWhile(QAction* entry, Condition condition) const {
    bench_.Follow([entry, condition = std::move(condition)] { entry->setEnabled(condition()); });
  }

  Workbench& bench_;
  QMenu* menu_;
  int topic_;
  Condition isEnabled_;
};

// These menus rest while favourites or a reduced system are being marked.
MenuBuilder AddWorkMenu(Workbench& bench, const QString& name, Phrase caption, int topic) {
  return {bench, AddMenu(bench.Owner.MenuBar(), name, bench.Text(caption)), topic,
          [&slip = bench.State.Slip] { return slip.Purpose() == Marking::Bet; }};
}

void AddFileMenu(Workbench& bench) {
  const MenuBuilder menu = AddWorkMenu(bench, "ficheroloto", Txt::FileMenu, Topic::kFileMenu);
  menu.Entry(
      "abrirloto", menu.Caption(Txt::LottoOpenFile), [&bench] { OpenBets(bench); }, Qt::CTRL | Qt::Key_L);
  // The result of SaveBets is dropped here; it serves OfferToSaveBets, which asks again on false.
  menu.Entry(
      "guardarloto", menu.Caption(Txt::LottoSaveFile), [&bench] { SaveBets(bench); }, Qt::CTRL | Qt::Key_S);
  menu.Separator("nada0");
  menu.Entry(
      "imprimeloto", menu.Caption(Txt::LottoPrintBets), [&bench] { PrintBets(bench); }, Qt::CTRL | Qt::Key_I);
}

void AddViewerMenu(Workbench& bench, Viewers& viewers) {
  LotteryState& state = bench.State;
  const MenuBuilder menu = AddWorkMenu(bench, "editloto", Txt::LottoViewerMenu, Topic::kViewerMenu);
  const Action showBets = [&bench] { ShowSelectedBets(bench); };
  const Action showDraws = [&state] { state.ShowViewer(Viewer::Draws); };
  menu.Entry("mostrarloto", menu.Caption(Txt::LottoShowBets), showBets, Qt::SHIFT | Qt::Key_F11);
  menu.Entry("mostrardbase", menu.Caption(Txt::LottoShowDatabase), showDraws, Qt::SHIFT | Qt::Key_F12);
  menu.Separator("nada1");

  const MenuBuilder removal =
      menu.Submenu("borrarloto", Txt::LottoRemoveMenu, [&state] { return state.OffersRemoval; });
  const Action removeHighlighted = [&viewers] { viewers.RemoveHighlightedBets(); };
  const Condition isListShown = [&state] { return state.Shown == Viewer::SelectedBets; };
  removal.Entry("borrapuestod", menu.Caption(Txt::LottoRemoveAll), [&state] { state.RemoveAllBets(); });
  removal.Entry("borraapuessel", menu.Caption(Txt::LottoRemoveHighlighted), removeHighlighted, {}, isListShown);
}

void AddModeEntries(Workbench& bench, const MenuBuilder& menu) {
  struct ModeEntry {
    const char* Name;
    Phrase Caption;
    BetMode Mode;
    Qt::Key Key;
  };
  constexpr ModeEntry kModes[] = {{"azarloto", Txt::LottoRandomMode, BetMode::Random, Qt::Key_A},
                                  {"manualoto", Txt::LottoManualMode, BetMode::Manual, Qt::Key_M},
                                  {"modoauto", Txt::LottoAutomaticMode, BetMode::Automatic, Qt::Key_U}};
  // The lambdas copy their entry, as kModes ends with this function and a captured reference into
  // it would dangle.
  for (const ModeEntry& entry : kModes) {
    const Condition isChosen = [&bench, entry] { return bench.State.Slip.Mode() == entry.Mode; };
    const Action choose = [&bench, entry] {
      // Automatic mode goes through the MakeAutomaticBets command, the two others set the slip's
      // mode directly.
      entry.Mode == BetMode::Automatic ? MakeAutomaticBets(bench) : bench.State.Slip.SetMode(entry.Mode);
    };
    menu.TickEntry(entry.Name, menu.Caption(entry.Caption), isChosen, choose, Qt::CTRL | entry.Key);
  }
}

void AddReductionMenu(LotteryState& state, const MenuBuilder& options) {
  constexpr Phrase kSystems[] = {Txt::LottoSystemOf8, Txt::LottoSystemOf9, Txt::LottoSystemOf10, Txt::LottoSystemOf11,
                                 Txt::LottoSystemOf12};
  const MenuBuilder menu =
      options.Submenu("lotoRed", Txt::LottoReductionMenu).Submenu("lotoRed5", Txt::LottoFiveHitGuarantee);
  // kSystems is indexed from kSmallestReducedSystem, so a wider range of systems needs more
  // captions, or the index runs past the array.
  for (int numbers = kSmallestReducedSystem; numbers <= kLargestReducedSystem; ++numbers) {
    const int index = numbers - kSmallestReducedSystem;
    // Lines up one-digit numbers with two-digit ones: the caption for 9 gets two spaces in front,
    // the one for 10 gets one.
    const QString padding = numbers < 10 ? " " : "";
    menu.Entry(ElementName("lotoReduc5", index), padding + menu.Caption(kSystems[index]), [&state, numbers] {
      // An open viewer would keep the main button on closing viewers, so they go first and the
      // button can offer the reduction.
      state.CloseViewers();
      state.Slip.BeginReduction(numbers);
    });
  }
}

// Three sets have captions of their own. Any other shows its enum value as its number, so
// renumbering FavouriteSet changes what the user reads.
QString FavouritesCaption(const MenuBuilder& menu, FavouriteSet set) {
  if (set == FavouriteSet::All) return menu.Caption(Txt::LottoAllNumbers);
  if (set == FavouriteSet::Even) return menu.Caption(Txt::LottoEvenNumbers);
  if (set == FavouriteSet::Odd) return menu.Caption(Txt::LottoOddNumbers);
  return menu.Caption(Txt::LottoFavourites) + ' ' + QString::number(static_cast<int>(set));
}

QMenu* AddFavouritesMenu(Workbench& bench, const MenuBuilder& options) {
  const MenuBuilder menu = options.Submenu("preferidos", Txt::LottoFavourites);
  // Relies on Odd being the last value of FavouriteSet and on values without gaps; a set added
  // after it would get no entry.
  for (int index = 0; index <= static_cast<int>(FavouriteSet::Odd); ++index) {
    const auto set = static_cast<FavouriteSet>(index);
    const Condition isActive = [&bench, set] { return bench.State.Slip.ActiveFavouriteSet() == set; };
    menu.TickEntry(ElementName("pref1", index), FavouritesCaption(menu, set), isActive, [&bench, set] {
      bench.State.CloseViewers();
      bench.State.Slip.ChooseFavourites(set, bench.Services.Settings);
    });
  }
  return menu.Menu();
}

QMenu* AddOptionsMenu(Workbench& bench) {
  const MenuBuilder menu = AddWorkMenu(bench, "opciones", Txt::OptionsMenu, Topic::kOptionsMenu);
  AddModeEntries(bench, menu);
  menu.Separator("nada2");
  AddReductionMenu(bench.State, menu);
  menu.Separator("nada2a");
  QMenu* favourites = AddFavouritesMenu(bench, menu);
  menu.Separator("nada2b");
  // Refers to the field in bench.State, so both lambdas keep reading and writing it after this
  // function has returned.
  bool& isExpress = bench.State.IsExpress;
  const Action toggle = [&isExpress] { isExpress = !isExpress; };
  menu.TickEntry(
      "LotoInfoExpress", menu.Caption(Txt::LottoExpressInfo), [&isExpress] { return isExpress; }, toggle);
  return favourites;
}

void AddFrequencyMenu(Workbench& bench, const MenuBuilder& statistics) {
  const MenuBuilder menu = statistics.Submenu("lotoestmostrar", Txt::LottoShowFrequencies);
  menu.Entry("lotoestmostrar1", menu.Caption(Txt::LottoAllBetsMade), [&bench] { ChartBetsMade(bench); });
  menu.Entry("lotoestmostrar2", menu.Caption(Txt::LottoSelectedBetsOnly), [&bench] { ChartSelectedBets(bench); });
  menu.Separator("nada4");

  const MenuBuilder charts = menu.Submenu("lotoestmostrar3", Txt::LottoDrawCharts);
  // Refunds has to stay the last series, or those after it get no entry.
  for (int index = 0; index <= static_cast<int>(DrawSeries::Refunds); ++index) {
    const auto series = static_cast<DrawSeries>(index);
    charts.Entry(ElementName("lotoestmostrar31", index), SeriesCaption(series, bench.Owner.UserLocale()),
                 [&bench, series] { ChartDraws(bench, series); });
  }
  const MenuBuilder reports = menu.Submenu("lotoestmostrar4", Txt::LottoDrawReports);
  reports.Entry("lotoestmostrar41(0)", menu.Caption(Txt::LottoMostFrequent) + " (Database)",
                [&bench] { ReportFrequencies(bench, FrequencyOrder::Descending); });
  reports.Entry("lotoestmostrar41(1)", menu.Caption(Txt::LottoLeastFrequent) + " (Database)",
                [&bench] { ReportFrequencies(bench, FrequencyOrder::Ascending); });
}

void AddStatisticsMenu(Workbench& bench) {
  // The position is the Game value: the first key belongs to the game of value 0, the fourth to
  // that of value 3. A new game needs a key here to get an entry.
  constexpr Qt::Key kGameKeys[] = {Qt::Key_P, Qt::Key_B, Qt::Key_G, Qt::Key_T};
  const MenuBuilder menu = AddWorkMenu(bench, "lotoestad", Txt::LottoStatisticsMenu, Topic::kStatisticsMenu);
  for (int index = 0; index < std::ssize(kGameKeys); ++index) {
    const auto game = static_cast<Game>(index);
    const Condition isChosen = [&bench, game] { return bench.State.GameType == game; };
    const Action choose = [&bench, game] { ChooseGame(bench, game); };
    menu.TickEntry(ElementName("tipoloto", index), GameCaption(game, bench.Owner.UserLocale()), isChosen, choose,
                   Qt::CTRL | kGameKeys[index]);
  }
  menu.Separator("nada3");
  AddFrequencyMenu(bench, menu);
  menu.Separator("nada4a");
  menu.Entry("lotoest0", menu.Caption(Txt::ResetToZero), [&bench] { bench.State.ResetStatistics(); });
}

void AddHelpMenus(Workbench& bench) {
  QMenuBar* bar = bench.Owner.MenuBar();
  ContextHelp& help = bench.Services.Help;
  // The condition is always true, so help stays within reach while favourites or a reduced system
  // are being marked.
  const MenuBuilder menu(bench, AddMenu(bar, "ayudaloto", bench.Text(Txt::HelpMenuBesideFile)), Topic::kHelpMenu,
                         [] { return true; });
  // MenuTopic is asked at the moment of the click, not while the menu is built.
  menu.Entry("mnuayudatemas", menu.Caption(Txt::Topics), [&] { help.ShowContextHelp(bench.MenuTopic()); });
  menu.Separator("mnubarra1");
  menu.Entry("acercade1", menu.Caption(Txt::About), [&bench] { bench.Services.Tools.Open(Tool::About); });
  // Sits on the bar itself, without a menu, and works as a switch: a press while the mode is on
  // ends it.
  AddEntry(bar, "locualoto", bench.Text(Txt::WhatsThisMenu),
           bench.Command([&help] { help.WhatsThisMode() ? help.EndWhatsThisMode() : help.BeginWhatsThisMode(); }));
}

}  // namespace

// The favourites menu is made further down, in AddFavouritesMenu, and handed up through
// AddOptionsMenu.
QMenu* AddMenuBar(Workbench& bench, Viewers& viewers) {
  AddFileMenu(bench);
  AddViewerMenu(bench, viewers);
  QMenu* favourites = AddOptionsMenu(bench);
  AddStatisticsMenu(bench);
  AddHelpMenus(bench);
  return favourites;
}

}  // namespace velquo::lottery
