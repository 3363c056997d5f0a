/*
 * Builds the whole menu bar of the chart window from name and caption tables and wires every entry
 * to a method of the window. Each menu and entry is stored under its name in menus_ or entries_,
 * and the rest of the window finds it again by that name to tick, enable or retitle it. Most
 * settings travel the same way: the entry moves the tick within its group, then ChangeOptions
 * alters options_ and repaints. The position of an entry usually serves as index into a table or
 * as enum value, so the order of the lists matters.
 */
#include "platform/ui/placement.h"
#include "statistics/chart/ui/chart_window.h"
#include "texts/chart.h"
#include "texts/common.h"

namespace velquo::statistics {
namespace {

// The entries of the marker menus, in order, from text 3354 on after "None".
constexpr Phrase kMarkerCaptions[] = {
    Txt::ChartBall,
    Txt::ChartCircle,
    Txt::ChartFilledCircle,
    Txt::ChartSquare,
    Txt::ChartFilledSquare,
    Txt::ChartTriangle,
    Txt::ChartFilledTriangle,
    Txt::ChartDownTriangle,
    Txt::ChartFilledDownTriangle,
    Txt::ChartDiamond,
    Txt::ChartFilledDiamond,
    Txt::ChartStar,
    Txt::ChartPlus,
    Txt::ChartCross,
    Txt::ChartDash,
    Txt::ChartDot,
};
// Twelve captions for the type numbers 1 to 13, where 8 has none. The order must match kTypeNames
// in chart_window.cpp, which is indexed in the same way.
constexpr Phrase kTypeCaptions[] = {
    Txt::ChartArea2d, Txt::ChartBars2d,        Txt::ChartCombination2d, Txt::ChartLines2d,
    Txt::ChartPie2d,  Txt::ChartSteps2d,       Txt::ChartXy2d,          Txt::ChartArea3d,
    Txt::ChartBars3d, Txt::ChartCombination3d, Txt::ChartLines3d,       Txt::ChartSteps3d,
};
// The position is the number that ShowStatisticLine casts to StatisticLine. Position 5, the
// regression, is also looked up by name as "estadix(5)" and "estadiy(5)".
constexpr Phrase kStatisticCaptions[] = {Txt::ChartNone, Txt::ChartMinimum,           Txt::ChartMaximum,
                                         Txt::ChartMean, Txt::ChartStandardDeviation, Txt::ChartLinearRegression};
// Pairs by position with kBarWidths, the gap growing as the width shrinks: the entry "  60" at
// position 2 sets a gap of 1.0, which is also the start value.
constexpr double kBarGaps[] = {0, 0.5, 1.0, 2.25, 5, 10, 20};
constexpr const char* kBarWidths[] = {"100", "  80", "  60", "  40", "  20", "  10", "    5"};
// Pairs by position with kElevationCaptions. ApplyStartState ticks position 4, which is 40
// degrees.
constexpr double kElevations[] = {0, 10, 20, 30, 40, 45, 50, 60, 70, 80, 90};
constexpr const char* kElevationCaptions[] = {"  0", "10", "20", "30", "40", "45", "50", "60", "70", "80", "90"};
constexpr int kBaseHeights[] = {100, 200, 300};
// Maps the position of a view entry to its projection, in the order of kViewCaptions. Thanks to
// this table the menu order need not follow the values of the enum.
constexpr Projection kProjections[] = {Projection::Perspective, Projection::Orthogonal, Projection::Oblique,
                                       Projection::Frontal, Projection::Overhead};

}  // namespace

// Has to run before anything calls Entry, MenuOf or Tick, since these find only what is registered
// here. The handlers run later, on a choice, so they capture their loop variables by value.
void ChartWindow::BuildMenus() {
  QMenuBar* bar = MenuBar();
  const auto caption = [this](Phrase phrase) { return ' ' + Text(phrase); };
  // The parent is generic so that both the menu bar and a menu can take a submenu. Entry falls
  // back to menus_, which is how a whole submenu gets disabled by its name.
  const auto menu = [this](auto* parent, const QString& name, const QString& text) {
    QMenu* made = AddMenu(parent, name, text);
    menus_[name] = made;
    return made;
  };
  // Qt flips the tick of a checkable action on a click. Setting the ticks of the whole group
  // through Tick leaves one tick in it, also when the entry already ticked is chosen again.
  const auto entry = [this](QMenu* parent, const QString& name, const QString& text, std::function<void()> action,
                            const QKeySequence& shortcut = {}) {
    QAction* made = AddTickEntry(parent, name, text, std::move(action), shortcut);
    entries_[name] = made;
    return made;
  };
  // An entry that does something rather than choose a setting, and so carries no tick.
  const auto command = [this](QMenu* parent, const QString& name, const QString& text, std::function<void()> action) {
    QAction* made = AddEntry(parent, name, text, std::move(action));
    entries_[name] = made;
    return made;
  };
  // Separators get an object name but are not registered, so Entry does not find them.
  const auto separator = [](QMenu* parent, const QString& name) { parent->addSeparator()->setObjectName(name); };

  QMenu* series = menu(bar, "plotSeries", Text(Txt::ChartSeriesMenu));
  const char* kSeriesCaptions[] = {" XY", " X", " Y"};
  for (int i = 0; i < 3; ++i) {
    // The number i is what PlotSerie casts to SeriesKind. The function keys have consecutive
    // codes, so the shortcuts are Ctrl+F1, Ctrl+F2 and Ctrl+F3.
    entry(
        series, ElementName("PlotSerie", i), kSeriesCaptions[i], [this, i] { PlotSerie(i); },
        QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_F1 + i)));
  }

  QMenu* types = menu(bar, "tipgraf", Text(Txt::ChartTypeMenu));
  for (int i = 1; i <= 13; ++i) {
    // Number 8 is the line between the flat and the 3D types. Loops over the types elsewhere must
    // skip it, because there is no entry of that name.
    if (i == 8) {
      separator(types, ElementName("tipo", 8));
      continue;
    }
    // Above the separator the index falls back by one more: type 7 reads caption 6, the XY chart,
    // and type 9 reads caption 7, the 3D area.
    entry(types, ElementName("tipo", i), caption(kTypeCaptions[i < 8 ? i - 1 : i - 2]),
          [this, i] { ChooseChartType(i); });
  }

  QMenu* scale = menu(bar, "escala", Text(Txt::ChartScaleMenu));
  for (const Axis axis : {Axis::X, Axis::Y}) {
    const bool isX = axis == Axis::X;
    // This letter becomes part of the entry names, so one loop gives "autoxesc" and "autoyesc",
    // and other methods build the same names from the axis.
    const QString a = isX ? "x" : "y";
    QMenu* sub = menu(scale, "escala" + a, Text(isX ? Txt::ChartScaleX : Txt::ChartScaleY));
    entry(sub, "auto" + a + "esc", caption(Txt::ChartAuto), [this, axis, a] {
      ChangeOptions([axis](ChartOptions& options) { options.Of(axis).Auto = true; });
      Tick("auto" + a + "esc", "manual" + a + "esc", true);
    });
    entry(sub, "manual" + a + "esc", caption(Txt::ChartManual), [this, axis] { ChooseManualRange(axis); });
    separator(sub, isX ? "sep1" : "sep3");
    QMenu* type = menu(sub, "tipo" + a, caption(Txt::ChartScaleType));
    // The position is cast to ScaleType, so the order must be that of the enum. The same holds for
    // kTickCaptions and TickStyle.
    const Phrase kScaleCaptions[] = {Txt::Linear, Txt::ChartLogarithmic, Txt::ChartPercent};
    for (int i = 0; i < 3; ++i) {
      entry(type, ElementName("escala" + a + "tipo", i), caption(kScaleCaptions[i]), [this, axis, a, i] {
        Tick("escala" + a + "tipo", 3, i);
        ChangeOptions([axis, i](ChartOptions& options) { options.Of(axis).Type = static_cast<ScaleType>(i); });
      });
    }
    separator(sub, isX ? "sep2" : "sep4");
    QMenu* ticks = menu(sub, "marca" + a, caption(isX ? Txt::ChartTicksX : Txt::ChartTicksY));
    const Phrase kTickCaptions[] = {Txt::ChartNone, Txt::ChartCentred, Txt::ChartInside, Txt::ChartOutside};
    for (int i = 0; i < 4; ++i) {
      entry(ticks, ElementName("marcaseje" + a, i), caption(kTickCaptions[i]), [this, axis, a, i] {
        Tick("marcaseje" + a, 4, i);
        ChangeOptions([axis, i](ChartOptions& options) { options.Of(axis).Ticks = static_cast<TickStyle>(i); });
      });
    }
    QMenu* divisions = menu(sub, "numarcas" + a, caption(isX ? Txt::ChartDivisionsX : Txt::ChartDivisionsY));
    // A step up or down is no lasting choice, hence a command without a tick. ChangeDivisions also
    // takes the axis out of automatic scaling.
    command(divisions, a + "aumenta1", caption(Txt::ChartOneMore), [this, axis] { ChangeDivisions(axis, 1); });
    command(divisions, a + "decrece1", caption(Txt::ChartOneFewer), [this, axis] { ChangeDivisions(axis, -1); });
  }

  QMenu* options = menu(bar, "PlotOptions", Text(Txt::ChartOptionsMenu));
  QMenu* bars = menu(options, "opbarras", Text(Txt::ChartBarOptions));
  QMenu* widths = menu(bars, "anchurabarra", caption(Txt::ChartBarWidth));
  for (int i = 0; i < 7; ++i) {
    entry(widths, ElementName("AnchoBarra", i), kBarWidths[i], [this, i] {
      Tick("AnchoBarra", 7, i);
      ChangeOptions([i](ChartOptions& options) { options.BarGap = kBarGaps[i]; });
    });
  }
  QMenu* stacking = menu(bars, "barraapila", caption(Txt::ChartStacked));
  for (int i = 0; i < 2; ++i) {
    // Each entry chooses its own answer.
    entry(stacking, ElementName("apila", i), caption(i == 0 ? Txt::Yes : Txt::No), [this, i] {
      // Position 0 is Yes and position 1 is No, so stacking is on exactly when i is 0.
      Tick("apila", 2, i);
      ChangeOptions([i](ChartOptions& options) { options.Stacked = i == 0; });
    });
  }
  separator(options, "sep5");
  QMenu* depth = menu(options, "opcion3d", Text(Txt::Chart3dOptions));
  QMenu* view = menu(depth, "vista3d", caption(Txt::ChartView));
  const Phrase kViewCaptions[] = {Txt::ChartPerspective, Txt::ChartOrthogonal, Txt::ChartOblique, Txt::ChartFrontal,
                                  Txt::ChartOverhead};
  for (int i = 0; i < 5; ++i) {
    entry(view, ElementName("persp3d", i), caption(kViewCaptions[i]), [this, i] {
      Tick("persp3d", 5, i);
      ChangeOptions([i](ChartOptions& options) { options.View = kProjections[i]; });
    });
  }
  separator(depth, "sep6");
  QMenu* elevation = menu(depth, "eleva3d", caption(Txt::ChartElevation));
  for (int i = 0; i < 11; ++i) {
    entry(elevation, ElementName("grados", i), kElevationCaptions[i], [this, i] {
      Tick("grados", 11, i);
      ChangeOptions([i](ChartOptions& options) { options.Elevation = kElevations[i]; });
    });
  }
  separator(depth, "sep7");
  QMenu* base = menu(depth, "altbase", caption(Txt::ChartBaseHeight));
  const Phrase kBaseCaptions[] = {Txt::ChartSmall, Txt::ChartMedium, Txt::ChartLarge};
  for (int i = 0; i < 3; ++i) {
    entry(base, ElementName("barrabase", i), caption(kBaseCaptions[i]), [this, i] {
      Tick("barrabase", 3, i);
      ChangeOptions([i](ChartOptions& options) { options.BaseHeight = kBaseHeights[i]; });
    });
  }
  separator(options, "sep8");
  QMenu* data = menu(options, "seriesdata", caption(Txt::ChartSeries));
  // Series are numbered 1 and 2 here, while options_.Series counts from 0, hence the s - 1 in the
  // handlers below.
  for (const int s : {1, 2}) {
    const bool isX = s == 1;
    const QString a = isX ? "x" : "y";
    QMenu* sub = menu(data, isX ? "datosx" : "datosy", caption(isX ? Txt::ChartDataX : Txt::ChartDataY));
    QMenu* markers = menu(sub, isX ? "marcasx" : "marcasy", caption(isX ? Txt::ChartMarkersX : Txt::ChartMarkersY));
    const QString array = isX ? "marcasserieX" : "marcasserieY";
    for (int i = 0; i < kMarkerStyleCount; ++i) {
      // Style 0 is "None" and has no place in kMarkerCaptions, so style 1 reads caption 0. The
      // table therefore needs one caption fewer than kMarkerStyleCount.
      entry(markers, ElementName(array, i), caption(i == 0 ? Txt::ChartNone : kMarkerCaptions[i - 1]),
            [this, array, i, s] {
              Tick(array, kMarkerStyleCount, i);
              ApplySeriesMarker(i, s);
            });
    }
    separator(sub, isX ? "sep10" : "sep14");
    QMenu* guides = menu(sub, a + "lineasguia", caption(Txt::ChartGuideLines));
    for (const bool shown : {true, false}) {
      // The series letter comes in front, giving "xguiax" and "xguiano" for X and "yguiax" and
      // "yguiano" for Y. ApplyStartState ticks them under these names.
      entry(guides, a + (shown ? "guiax" : "guiano"), caption(shown ? Txt::Yes : Txt::No), [this, a, s, shown] {
        Tick(a + "guiax", a + "guiano", shown);
        ChangeOptions([s, shown](ChartOptions& options) { options.Series[s - 1].GuideLines = shown; });
      });
    }
    separator(sub, isX ? "sep11" : "sep15");
    QMenu* join = menu(sub, isX ? "conectarx" : "conectary", caption(Txt::ChartJoinPoints));
    for (const bool joined : {true, false}) {
      entry(join, a + (joined ? "conectasi" : "conectano"), caption(joined ? Txt::Yes : Txt::No), [this, a, s, joined] {
        Tick(a + "conectasi", a + "conectano", joined);
        ChangeOptions([s, joined](ChartOptions& options) { options.Series[s - 1].Joined = joined; });
      });
    }
    if (isX) separator(data, "sep12");
  }
  separator(options, "sep16");
  // Element 6 is kElementGrid in chart_window.cpp. The empty part name leaves the popup's title
  // without an addition.
  command(options, "ColorGrid", caption(Txt::ChartGridColour), [this] { ShowColourPopup(6, {}); });
  separator(options, "sep9");
  command(options, "PointSize", caption(Txt::ChartPointSize), [this] { ShowPointSizePopup(); });

  QMenu* statistics = menu(bar, "estadi", Text(Txt::ChartStatisticsMenu));
  for (const int s : {1, 2}) {
    const bool isX = s == 1;
    QMenu* sub = menu(statistics, isX ? "EstoX" : "EstoY", isX ? "X" : "Y");
    const QString array = isX ? "estadix" : "estadiy";
    for (int i = 0; i < 6; ++i) {
      entry(sub, ElementName(array, i), caption(kStatisticCaptions[i]), [this, array, i, s] {
        Tick(array, 6, i);
        ShowStatisticLine(i, s);
      });
    }
    separator(sub, isX ? "sep17" : "sep19");
    // Elements 7 and 8 are the colours of the statistic lines of X and Y, so series 1 gives 6 + 1
    // = 7.
    command(sub, isX ? "ColorLine" : "ColorLine1", caption(Txt::ChartLineColour),
            [this, s] { ShowColourPopup(6 + s, {}); });
    if (isX) separator(statistics, "sep18");
  }

  // Never in the menu bar: the two popups that the chart's parts open.
  QMenu* hidden = menu(bar, "MenuInv", "Menu Inv");
  // Hiding the action takes the menu off the bar, while its submenus can still be opened on their
  // own with popup().
  hidden->menuAction()->setVisible(false);
  colours_ = menu(hidden, "colores", "colores");
  // ShowColourPopup replaces this title at each opening to name the part that was clicked.
  QMenu* change = menu(colours_, "ModifColor", caption(Txt::ChartChangeColour));
  // Neither handler is told which part to colour; ChooseColour reads that from popupTarget_, set
  // when the popup opened.
  command(change, "ColorPred", caption(Txt::ChartDefaultColour), [this] { ChooseColour(true); });
  command(change, "ColorDef", caption(Txt::ChartDefineColour), [this] { ChooseColour(false); });
  pointSizes_ = menu(hidden, "PointTam", "tamaño");
  const Phrase kSizeCaptions[] = {Txt::ChartZero, Txt::ChartSmallPoints, Txt::ChartMediumPoints, Txt::ChartLargePoints};
  // SetPointSize turns the position into a size of 50 times i, so the four entries give 0, 50, 100
  // and 150.
  for (int i = 0; i < 4; ++i)
    entry(pointSizes_, ElementName("PointSize1", i), caption(kSizeCaptions[i]), [this, i] { SetPointSize(i); });
}

}  // namespace velquo::statistics
