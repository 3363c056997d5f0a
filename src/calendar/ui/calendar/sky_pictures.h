#pragma once

#include <QWidget>

namespace velquo::calendar {

// The moon as it looks a whole number of days after new moon, 0 to 29.
class MoonPicture : public QWidget {
 public:
  explicit MoonPicture(QWidget* parent) : QWidget(parent) {}
  void SetAge(int days);
  int Age() const { return age_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int age_ = 0;
};

// A sign of the zodiac, 0 Capricorn to 11 Sagittarius, drawn on a round badge.
class ZodiacPicture : public QWidget {
 public:
  explicit ZodiacPicture(QWidget* parent) : QWidget(parent) {}
  void SetSign(int sign);
  int Sign() const { return sign_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int sign_ = 0;
};

}  // namespace velquo::calendar
