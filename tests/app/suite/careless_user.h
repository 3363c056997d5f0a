#pragma once

#include <random>

#include <QObject>

#include "app/suite/whole_suite.h"

namespace velquo {

// Clicks, types and closes windows at random, answers boxes at random, and opens cut and damaged files. The same seed
// gives the same actions, except where a tool draws random numbers of its own.
class CarelessUser {
 public:
  CarelessUser(WholeSuite& suite, Tool favourite, unsigned seed);

  void Act();
  // The latest actions, for a failure's message. With VELQUO_TRACE set each is printed as it begins.
  QString RecentActions() const { return recentActions_.join('\n'); }

 private:
  int Below(qsizetype limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
  bool OneIn(int chances) { return Below(chances) == 0; }
  template <typename Range>
  auto AnyOf(const Range& range) {
    return *(std::begin(range) + Below(std::ssize(range)));
  }

  QWidget* AnyWindow();
  QString AnyEntry();
  void Note(const QString& action, const QObject* target = nullptr);

  void UseMouse(QWidget& window);
  void PressKey(QWidget& window);
  void FillBox(QWidget& window);
  void ChooseMenuEntry(QWidget& window);
  void DisturbWindow(QWidget& window);
  void CloseAnyWindowDuringTheNextAction();
  void AnswerBox(WindowDriver& box);
  std::optional<QString> ChooseFile(const FileQuestion& question);
  QByteArray Damaged(QByteArray content);

  WholeSuite& suite_;
  Tool favourite_;
  std::mt19937 random_;
  QStringList recentActions_;
  QObject pendingCloses_;
};

// Each "nan", "inf" or negative zero that a window of the program shows.
QStringList MeaninglessNumbersShown();

}  // namespace velquo
