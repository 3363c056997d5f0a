#pragma once

#include "evaluator/ui/plot/plot_overlay.h"

namespace velquo::evaluator {

struct PlotPanelDesign {
  QString Name;
  QString TitleName;
  QString CloseName;
  TwipSize Size;
  QColor Face;
  QColor TitleInk;
};

// A hidden panel on the plot, with a title bar 255 twips high and a close box. The user drags it by any part that is no
// control, and it is locked with the window's commands.
class PlotPanel : public Panel {
 public:
  PlotPanel(PlotHost& host, const PlotPanelDesign& design, const QString& title, std::function<void()> onCloseBox);

  Label* Title() const { return title_; }
  PictureButton* CloseBox() const { return closeBox_; }

  // Gives the panel a new size, its title the whole width and its close box the corner, and keeps it in view.
  void Resize(TwipSize size);

  // A key in the panels' own colours.
  Button* AddKey(const QString& name, TwipRect place, Phrase caption, Phrase tip, std::function<void()> action);

  // To the top left of the plotting area, or as near to it as leaves the whole panel in view.
  void MoveToCorner();
  void OpenAtCorner();
  // Hides the panel and gives the focus back to the plot.
  void Dismiss();

 private:
  PlotHost& host_;
  Label* title_;
  PictureButton* closeBox_;
};

// Moves a child of the drawing surface to that point, or as near to it as leaves the whole child in view.
void MoveIntoView(QWidget* control, QPointF topLeft);

}  // namespace velquo::evaluator
