#pragma once

#include "evaluator/ui/evaluator_desk.h"
#include "plot_analysis/ui/plot_analysis.h"

namespace velquo::plot_analysis {

// The evaluator and the plot window, with the analysis tools plugged in.
struct AnalysisDesk : evaluator::EvaluatorDesk {
  explicit AnalysisDesk(Language language = Language::Spanish, char decimalSeparator = '.')
      : EvaluatorDesk(language, decimalSeparator) {
    MakeOverlays = MakePlotAnalysis;
  }

  // The rows of the results panel, the cells of each joined by blanks, the rows by bars; empty cells are left out.
  QString Results() {
    WindowDriver plot = Plot();
    QStringList rows;
    for (int row = 0; row < plot.Rows("MSFlexGrid1").size(); ++row) {
      QStringList cells;
      for (int column = 0; column < 4; ++column) {
        if (const QString cell = plot.Cell("MSFlexGrid1", row, column); !cell.isEmpty()) cells << cell;
      }
      rows << cells.join(' ');
    }
    return rows.join('|');
  }
  QString ResultsTitle() { return Plot().Text("Label4"); }
};

}  // namespace velquo::plot_analysis
