#pragma once

#include <map>

#include "evaluator/ui/plot/plot_overlay.h"

class QLineEdit;

namespace velquo::evaluator {

// Short texts on the plot, each centred on a point of it. They are numbered from 1 in the order of their making, and
// from 1 again once all have been deleted. The plot is redrawn when the user deletes any.
class Annotations {
 public:
  explicit Annotations(PlotHost& host);

  // Adds one as if it had been typed in an entry box with its top left corner at that point of the plot.
  int PlaceAnnotation(const QString& text, QPointF corner);
  bool Exists(int number) const { return notes_.contains(number); }
  void Remove(int number);

  // Opens the entry box for a new one.
  void BeginNew();
  void RepositionAnnotations();
  void SetInk(const QColor& ink);
  // On the screen they are controls; paper needs them drawn.
  void Print(PlotCanvas& canvas) const;

 private:
  struct Note {
    Label* Caption;
    QPointF Anchor;
  };
  enum class Entry { Closed, New, Modifying };

  void AddMenu();
  void AddEntryBox();
  int AddNote();
  void Write(int number, const QString& text, QPointF boxCorner);
  void OpenMenuOf(int number, QPoint at);
  void BeginModifying();
  void OpenEntry(Entry entry);
  void AcceptEntry();
  void CloseEntry();
  void Delete(bool all);

  PlotHost& host_;
  QLineEdit* entryBox_;
  QMenu* menu_;
  std::map<int, Note> notes_;
  int annotationCount_ = 0;
  int current_ = 0;
  Entry entry_ = Entry::Closed;
  QColor ink_;
};

}  // namespace velquo::evaluator
