#pragma once

#include <QLineEdit>

namespace velquo::calculator {

// A text box that only the program writes. It draws its text as large as fits, up to the size of its font.
class DisplayField : public QLineEdit {
 public:
  enum class Lines { One, Wrapped };

  DisplayField(Qt::Alignment alignment, Lines lines, QWidget* parent);

  void SetText(const QString& shown);
  // An invalid colour lets the ground show.
  void SetHighlight(const QColor& colour);
  const QColor& Highlight() const { return highlight_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Fit {
    QFont Font;
    int Flags;
  };

  Fit FitText(const QString& shown) const;

  Lines lines_;
  QColor highlight_;
};

}  // namespace velquo::calculator
