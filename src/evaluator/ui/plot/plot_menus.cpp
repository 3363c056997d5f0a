/*
 * Builds the plot window's menus and ties their entries to the window by two kinds of function: an
 * action to run and, where needed, a condition that says whether the entry is ticked or enabled.
 * The conditions collect in updates_ and ShowState applies them; since AddCommand calls it after
 * an action, the ticks follow the window's state rather than the clicks. The order of the Add
 * calls is the order on the screen. The functions hold on to this object and to parts of the
 * window, so both must live as long as the menus.
 */
#include "evaluator/ui/plot/plot_menus.h"

#include "evaluator/ui/plot/plot_window.h"
#include "platform/ui/pictures.h"
#include "shell/core/help_topics.h"
#include "texts/common.h"
#include "texts/plotter.h"

namespace velquo::evaluator {
namespace {

constexpr int kMostDecimals = 4;

void AddSeparator(QMenu* menu, const QString& name) { menu->addSeparator()->setObjectName(name); }

// Without a picture it is the plain arrow.
void SetPointer(QWidget* surface, const QString& picture) {
  constexpr int kSide = 24;
  if (picture.isEmpty()) return surface->setCursor(Qt::ArrowCursor);
  // The hot spot is at 12, 12, the middle of the 24 by 24 picture, so the centre of a cross or
  // circle is the point meant.
  surface->setCursor(
      QCursor(PicturePixmap(picture, {kSide, kSide}, surface->devicePixelRatioF()), kSide / 2, kSide / 2));
}

}  // namespace

// Needs a window that already has its menu bar, drawing surface, cursor and overlays, because they
// are used while the entries are added. Its options, table and forced origin are read too, by the
// closing ShowState.
PlotMenus::PlotMenus(PlotWindow& window) : window_(window) {
  AddFileMenu();
  AddAutoScaleMenu();
  options_ = AddTopMenu("menugrafica", Txt::PlotOptionsMenu);
  AddAnalysisEntries();
  AddSeparator(options_, "menusep3");
  AddBarEntries();
  AddSeparator(options_, "menusep4");
  AddLineEntries();
  AddCursorEntries();
  AddSeparator(options_, "menusep6");
  AddPanelEntries();
  AddDecimalsMenu();
  AddHelpMenu();
  // AddTicked and EnableWhile only store their conditions, so this first pass gives the entries
  // their ticks and enabled states.
  ShowState();
}

void PlotMenus::ShowState() {
  for (const Action& update : updates_) update();
}

void PlotMenus::SetLocked(bool locked) {
  for (QAction* menu : window_.MenuBar()->actions()) menu->setEnabled(!locked);
}

void PlotMenus::PopUpOptions(QPoint at) {
  // A popup does not go through the menu bar, so the lock set by SetLocked has to be asked for
  // here.
  if (options_->menuAction()->isEnabled()) options_->popup(at);
}

void PlotMenus::AddFileMenu() {
  QMenu* print = AddMenu(AddTopMenu("menu1fic", Txt::FileMenu), "imprime", Caption(Txt::Print));
  QMenu* graph = AddMenu(print, "imprimegra", Caption(Txt::PlotGraph));
  const auto addPrint = [&](int index, Phrase caption, Medium paper) {
    // The tick shows the paper of the last print that went through; a print that returns false
    // clears it from both entries. The paper is captured by value, as the entries outlive this
    // function.
    AddTicked(
        graph, ElementName("printcolor", index), Caption(caption), [this, paper] { return lastPrinted_ == paper; },
        [this, paper] { lastPrinted_ = window_.PrintGraph(paper) ? std::optional(paper) : std::nullopt; });
  };
  addPrint(0, Txt::PlotSemicolour, Medium::SemicolourPaper);
  addPrint(1, Txt::Colour, Medium::ColourPaper);
  AddSeparator(graph, "menusep2a");
  AddChoices(AddMenu(graph, "plotTrazado", Caption(Txt::PlotStroke)), "PlotTrazo", &PlotOptions::PrintLineWidth,
             {{Txt::PlotExtraThin, 2}, {Txt::PlotThin, 5}, {Txt::PlotNormal, 10}, {Txt::PlotThick, 15}});
  AddCommand(print, "imprimetabl", Caption(Txt::TableOfValues), [this] { window_.PrintValuesTable(); });
}

void PlotMenus::AddAutoScaleMenu() {
  QMenu* menu = AddTopMenu("autoescalando", Txt::PlotAutoScaleMenu);
  const auto add = [&](AutoScaleMode mode, const QString& caption) {
    return AddCommand(menu, ElementName("menuautoesc", static_cast<int>(mode)), caption,
                      [this, mode] { window_.AutoScalePlot(mode); });
  };
  add(AutoScaleMode::F, " F(x)");
  EnableWhileGIsShown(add(AutoScaleMode::G, " G(x)"));
  // Qt reads a single & as the mark of a shortcut letter, so the two here show as one.
  EnableWhileGIsShown(add(AutoScaleMode::Both, " F(x)  &&  G(x)"));
}

void PlotMenus::AddAnalysisEntries() {
  using enum MenuPlace;
  for (const MenuPlace place : {Regression, Integral, Derivatives}) window_.AddOverlayEntries(place, options_);
  QAction* showG = AddTicked(
      options_, "mostrarGx", Caption(Txt::PlotShowG), [this] { return window_.Options().ShowsG; },
      [this] { window_.ToggleG(); }, Qt::SHIFT | Qt::Key_F4);
  // Goes by whether the table has G, not by whether it is shown; otherwise G, once hidden, could
  // not be switched on again from here.
  EnableWhile(showG, [this] { return window_.Table().HasG; });
  for (const MenuPlace place : {Extremes, Zeros}) window_.AddOverlayEntries(place, options_);
  AddSeparator(options_, "menusep2");
  for (const MenuPlace place : {Interpolation, Smoothing, OtherCalculations})
    window_.AddOverlayEntries(place, options_);
}

void PlotMenus::AddBarEntries() {
  AddTicked(
      options_, "menubarras", Caption(Txt::PlotBarChart), [this] { return window_.Options().ShowsBars; },
      [this] { window_.ToggleBars(); }, Qt::CTRL | Qt::Key_B);
  AddChoices(AddMenu(options_, "menubarrasopc", Caption(Txt::PlotBarOptions)), "barrasopc", &PlotOptions::BarFill,
             {{Txt::PlotFillSolid, Qt::SolidPattern},
              {Txt::PlotFillTransparent, Qt::NoBrush},
              {Txt::PlotFillHorizontal, Qt::HorPattern},
              {Txt::PlotFillVertical, Qt::VerPattern},
              {Txt::PlotFillDiagonal1, Qt::BDiagPattern},
              {Txt::PlotFillDiagonal2, Qt::FDiagPattern},
              {Txt::PlotFillCrossed1, Qt::CrossPattern},
              {Txt::PlotFillCrossed2, Qt::DiagCrossPattern}});
}

void PlotMenus::AddLineEntries() {
  AddSwitch(options_, "menucero", " (0,0)  On/Off", &PlotOptions::ShowsOriginAxes);
  AddTicked(
      options_, "menucero1", Caption(Txt::PlotForceOrigin), [this] { return window_.IsOriginForced(); },
      [this] { window_.ToggleForcedOrigin(); });
  AddSwitch(options_, "menureja", Caption(Txt::PlotGridOnOff), &PlotOptions::ShowsGrid, Qt::CTRL | Qt::Key_R);

  QMenu* join = AddMenu(options_, "menuunir", Caption(Txt::PlotJoinPoints));
  AddSwitch(join, "menuufunc(0)", Caption(Txt::PlotFunctionF), &PlotOptions::JoinsF);
  EnableWhileGIsShown(AddSwitch(join, "menuufunc(1)", Caption(Txt::PlotFunctionG), &PlotOptions::JoinsG));
  window_.AddOverlayEntries(MenuPlace::JoinedPoints, join);
  AddSeparator(join, "menusep4a");
  AddSwitch(join, "NoUnirPolos", Caption(Txt::PlotPoleGuard), &PlotOptions::GuardsPoles);

  AddChoices(AddMenu(options_, "menutamaño", Caption(Txt::PlotPointSize)), "menupunto", &PlotOptions::PointSize,
             {{Txt::PlotSmall, 0}, {Txt::PlotMedium, 2}, {Txt::PlotLarge, 4}});
}

void PlotMenus::AddCursorEntries() {
  GraphicCursor& cursor = window_.Cursor();
  QMenu* menu = AddMenu(options_, "mnucross", Caption(Txt::PlotGraphicCursor));
  const auto add = [&](CursorCurve curve, Phrase caption, Qt::Key key) {
    // At most one of the two is ticked, as the cursor is on one curve at a time. Choosing the
    // ticked one switches the cursor off, and choosing the other moves it across.
    return AddTicked(
        menu, ElementName("croscursor", static_cast<int>(curve)), Caption(caption),
        [&cursor, curve] { return cursor.OnCurve() == curve; }, [&cursor, curve] { cursor.Toggle(curve); },
        Qt::CTRL | key);
  };
  add(CursorCurve::F, Txt::PlotCursorOnF, Qt::Key_F);
  EnableWhileGIsShown(add(CursorCurve::G, Txt::PlotCursorOnG, Qt::Key_G));
  AddSeparator(menu, "menusep4b");
  AddCommand(menu, "crossincrem", Caption(Txt::Increment), [&cursor] { cursor.AskForStep(); });

  constexpr std::pair<Phrase, const char*> kPointers[] = {{Txt::PlotPointerCross, "evaluator/cross"},
                                                          {Txt::PlotPointerCircle, "evaluator/circle"},
                                                          {Txt::PlotPointerCircleCross, "evaluator/circle_cross"},
                                                          {Txt::PlotPointerArrow, ""}};
  AddSeparator(options_, "menusep8");
  QMenu* pointers = AddMenu(options_, "menumirilla", Caption(Txt::PlotMouseIcon));
  for (int i = 0; i < std::ssize(kPointers); ++i) {
    AddCommand(pointers, ElementName("menuRaton", i), Caption(kPointers[i].first),
               [this, picture = kPointers[i].second] { SetPointer(window_.DrawingSurface(), picture); });
  }
  SetPointer(window_.DrawingSurface(), "evaluator/circle_cross");
}

void PlotMenus::AddPanelEntries() {
  // The panel is fetched when the entry is chosen, not while the menus are built. For the palette
  // a second choice, with the panel open, cancels its edits.
  AddCommand(
      options_, "PlotColor", Caption(Txt::PlotDefineColours), [this] { window_.Palette().OpenOrCancel(); },
      Qt::CTRL | Qt::Key_C);
  AddCommand(
      options_, "plotTXTs", Caption(Txt::PlotDefineTexts), [this] { window_.Texts().OpenOrCancel(); },
      Qt::CTRL | Qt::Key_T);
  AddCommand(
      options_, "vtpAnota", Caption(Txt::PlotAnnotations), [this] { window_.Notes().BeginNew(); },
      Qt::CTRL | Qt::Key_A);
}

void PlotMenus::AddDecimalsMenu() {
  QMenu* menu = AddTopMenu("menuformatonum", Txt::PlotNumberFormatMenu);
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    // Gives five entries, 0 to 4, ticked by comparison with the options. The space that Caption
    // puts first parts the number from the word, and 1 alone has a caption of its own.
    AddTicked(
        menu, ElementName("menuformatonumdec", decimals),
        QString::number(decimals) + Caption(decimals == 1 ? Txt::PlotOneDecimal : Txt::Decimals),
        [this, decimals] { return window_.Options().PlotDecimals == decimals; },
        [this, decimals] { window_.SelectPlotDecimals(decimals); });
  }
}

void PlotMenus::AddHelpMenu() {
  Shell& shell = window_.Services();
  QMenu* menu = AddTopMenu("mnuayuda", Txt::HelpMenuBesideFile);
  AddCommand(menu, "menutemas", Caption(Txt::Topics), [&shell] { shell.Help.ShowContextHelp(Topic::kPlotWindow); });
  AddSeparator(menu, "menusep7");
  AddCommand(menu, "mnuacercade", Caption(Txt::About), [&shell] { shell.Tools.Open(Tool::About); });
}

QString PlotMenus::Caption(Phrase text) const { return ' ' + window_.Text(text); }

QMenu* PlotMenus::AddTopMenu(const QString& name, Phrase caption) {
  return AddMenu(window_.MenuBar(), name, window_.Text(caption));
}

QAction* PlotMenus::AddCommand(QMenu* menu, const QString& name, const QString& caption, Action action,
                               const QKeySequence& shortcut) {
  // The action must come first: ShowState reads the state that it leaves behind, and does so for
  // all entries, because one action can change what others show. Once G is hidden, for instance,
  // the same pass disables the entries added through EnableWhileGIsShown.
  const auto command = [this, action = std::move(action)] {
    action();
    ShowState();
  };
  return AddEntry(menu, name, caption, command, shortcut);
}

QAction* PlotMenus::AddTicked(QMenu* menu, const QString& name, const QString& caption, Condition isTicked,
                              Action action, const QKeySequence& shortcut) {
  QAction* entry = AddCommand(menu, name, caption, std::move(action), shortcut);
  entry->setCheckable(true);
  // Qt flips a checkable entry by itself when it is clicked, and this sets the tick to what the
  // condition says. If a print returns false, for instance, the clicked entry ends up unticked.
  updates_.push_back([entry, isTicked = std::move(isTicked)] { entry->setChecked(isTicked()); });
  return entry;
}

QAction* PlotMenus::AddSwitch(QMenu* menu, const QString& name, const QString& caption, bool PlotOptions::*option,
                              const QKeySequence& shortcut) {
  const auto isOn = [this, option] { return window_.Options().*option; };
  // Turns over the option's own value, not the entry's tick, which Qt may have flipped already.
  return AddTicked(
      menu, name, caption, isOn, [this, option, isOn] { window_.SetOption(option, !isOn()); }, shortcut);
}

template <typename Value>
void PlotMenus::AddChoices(QMenu* menu, const QString& array, Value PlotOptions::*option,
                           std::initializer_list<std::pair<Phrase, Value>> choices) {
  // Names are numbered by place in the list, so an entry put in the middle shifts the names after
  // it. An option that equals none of the choices leaves them all unticked. The value is copied
  // into the functions, since the list is gone once the call returns.
  for (int index = 0; const auto& choice : choices) {
    const Value value = choice.second;
    AddTicked(
        menu, ElementName(array, index++), Caption(choice.first),
        [this, option, value] { return window_.Options().*option == value; },
        [this, option, value] { window_.SetOption(option, value); });
  }
}

void PlotMenus::EnableWhile(QAction* entry, Condition condition) {
  // Stored, not applied: the entry keeps its state until the next ShowState. A disabled entry does
  // not answer its shortcut either, so Ctrl+G does nothing while G is hidden.
  updates_.push_back([entry, condition = std::move(condition)] { entry->setEnabled(condition()); });
}

void PlotMenus::EnableWhileGIsShown(QAction* entry) {
  EnableWhile(entry, [this] { return window_.Options().ShowsG; });
}

}  // namespace velquo::evaluator
