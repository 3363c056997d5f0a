/*
 * Writes the calendar's texts in the user's language: dates, moon phase, zodiac sign, the rows of
 * the information grid and the results of the two date operations. Week, moon and sign come from
 * the day facts, and the moved dates and differences from the date operations; this code adds
 * words and layout. The phrase tables are read by position, so their order has to follow
 * kDateUnits, MoonPhase::Phase and the numbers of ZodiacSignOn.
 */
#include "calendar/core/calendar/day_texts.h"

#include "calendar/core/calendar/date_operations.h"
#include "calendar/core/calendar/day_facts.h"
#include "shell/core/settings.h"
#include "texts/calendar.h"
#include "texts/common.h"

namespace velquo::calendar {
namespace {

constexpr Phrase kUnitLabels[] = {Txt::CalYearsLabel, Txt::CalMonthsLabel,  Txt::CalWeeksLabel,  Txt::CalDaysLabel,
                                  Txt::CalHoursLabel, Txt::CalMinutesLabel, Txt::CalSecondsLabel};
constexpr Phrase kPhases[] = {Txt::CalNewMoon,  Txt::CalWaxingCrescent, Txt::CalFirstQuarter, Txt::CalWaxingGibbous,
                              Txt::CalFullMoon, Txt::CalWaningGibbous,  Txt::CalLastQuarter,  Txt::CalWaningCrescent};
constexpr Phrase kSigns[] = {Txt::CalCapricorn, Txt::CalAquarius, Txt::CalPisces,  Txt::CalAries,
                             Txt::CalTaurus,    Txt::CalGemini,   Txt::CalCancer,  Txt::CalLeo,
                             Txt::CalVirgo,     Txt::CalLibra,    Txt::CalScorpio, Txt::CalSagittarius};

// The wording tells on which side of the reference the day lies, and the count has no sign: 10
// March against 1 March gives 9 days passed. The reference day itself takes the wording for days
// remaining, with a count of zero.
QString ReferenceValue(const Locale& locale, QDate day, QDate reference) {
  const bool isPast = day > reference;
  const QString days = locale.Numbers.Text(static_cast<double>(std::abs(day.daysTo(reference))), "#,##0");
  return locale.Text(isPast ? Txt::CalHavePassed : Txt::CalRemaining) + "  " + days + "  " +
         locale.Text(isPast ? Txt::CalDaysSince : Txt::CalDaysUntil) + "  " + ShortDate(locale, reference);
}

// A wrapped line breaks before or after the figures in parentheses, never inside them, so that no caption is parted
// from its number.
QString Unbroken(QString figures) { return figures.replace(' ', QChar(0x00A0)); }

// Midnight is left out, as whole days, weeks, months and years end there. A date moved by 36 hours
// shows the next day with 12:00:00.
QString DateAndTime(const Locale& locale, const QDateTime& moment) {
  const QString date = ShortDate(locale, moment.date());
  return moment.time() == QTime(0, 0) ? date : date + ' ' + moment.time().toString("HH:mm:ss");
}

}  // namespace

QString ShortDate(const Locale& locale, QDate day) {
  QString format = locale.DateNames().dateFormat(QLocale::ShortFormat);
  // Widens the language's own short format step by step: "d/M/yy" becomes "d/M/yyyy", "dd/M/yyyy"
  // and then "dd/MM/yyyy". The tests keep a part that is already wide from being doubled, since
  // "yyyy" holds "yy" twice and would grow to eight letters.
  if (!format.contains("yyyy")) format.replace("yy", "yyyy");
  if (!format.contains("dd")) format.replace('d', "dd");
  if (!format.contains("MM")) format.replace('M', "MM");
  return locale.DateNames().toString(day, format);
}

QString LongDate(const Locale& locale, QDate day) { return locale.DateNames().toString(day, QLocale::LongFormat); }

QString DayMonthYear(const Locale& locale, QDate day) { return locale.DateNames().toString(day, "d-MMMM-yy"); }

QString MonthYear(const Locale& locale, QDate day) { return locale.DateNames().toString(day, "MMMM-yy"); }

QString MoonPhaseText(const Locale& locale, QDate day) {
  const MoonPhase moon = MoonPhaseOn(day);
  return locale.WithColon(Txt::CalMoonPhase) + ' ' + locale.Text(kPhases[moon.Phase]) + "  " +
         Unbroken('(' + QString::number(moon.Illumination) + "% " + locale.Text(Txt::CalIllumination) + ')');
}

QString ZodiacSignText(const Locale& locale, QDate day) {
  const int sign = ZodiacSignOn(day);
  return locale.Text(kSigns[sign]) + "  " + ZodiacDateRange(sign);
}

// The rows come in the order of InfoKind. A kind that is not shown leaves no empty row, and
// ReferenceRows can give two.
std::vector<InfoRow> InformationRows(const Locale& locale, const DayInformation& information) {
  const QDate day = information.Day;
  std::vector<InfoRow> rows;
  if (information.Shown[GeneralRow]) {
    const QString figures = '(' + locale.WithColon(Txt::CalWeek) + ' ' +
                            QString::number(WeekNumber(day, information.FirstWeekday)) + "  /  " +
                            locale.WithColon(Txt::CalDay) + ' ' + QString::number(GetDayOfYear(day)) + ')';
    rows.push_back({locale.Text(Txt::General), LongDate(locale, day) + "   " + Unbroken(figures)});
  }
  if (information.Shown[ReferenceRows]) {
    for (int k = 0; k < 2; ++k) {
      const QDate reference = information.ReferenceDates[k];
      // A date left out does not renumber the other: with only the second one set, its label still
      // ends in 2.
      if (!reference.isValid() || reference == kZeroDate) continue;
      rows.push_back({locale.Text(Txt::Date) + ' ' + QString::number(k + 1), ReferenceValue(locale, day, reference)});
    }
  }
  if (information.Shown[SaintsRow]) rows.push_back({locale.Text(Txt::CalSaints), information.Saints});
  if (information.Shown[MoonRow]) rows.push_back({locale.Text(Txt::CalMoonPhase), MoonPhaseText(locale, day)});
  if (information.Shown[ZodiacRow]) rows.push_back({locale.Text(Txt::CalZodiacSign), ZodiacSignText(locale, day)});
  return rows;
}

QString DifferenceText(const Locale& locale, QDate from, QDate to) {
  // No blank is added between these phrases and the dates, so the spacing here is what the phrases
  // carry.
  QString text = locale.Text(Txt::CalDifferenceBetween) + "\r\n" + locale.Text(Txt::CalSelected) +
                 ShortDate(locale, from) + "\r\n" + locale.Text(Txt::CalAnd) + ShortDate(locale, to) +
                 locale.Text(Txt::CalIs) + "\r\n\r\n";
  for (std::size_t unit = 0; unit < kDateUnits.size(); ++unit) {
    // A double holds these counts exactly: even the seconds across all supported years are only
    // about 3.1e11.
    const auto count = static_cast<double>(DateDifference(from, to, kDateUnits[unit]));
    text += locale.Text(kUnitLabels[unit]) + locale.Numbers.Text(count, "#,###,###") + '\n';
  }
  return text;
}

QString IncrementText(const Locale& locale, QDate from, double amount) {
  // The sign is written in words and the amount without it; zero takes the minus wording.
  const QString sign = amount > 0 ? "  " + locale.Text(Txt::CalPlus) + "  " : "  " + locale.Text(Txt::CalMinus) + "  ";
  QString text = ShortDate(locale, from) + sign + locale.Numbers.Text(std::fabs(amount)) + '\n' +
                 locale.Text(Txt::CalGivesAsResult) + "\n\n";
  for (std::size_t unit = 0; unit < kDateUnits.size(); ++unit) {
    // The same amount is tried with each unit, and a unit whose result is out of range gets no
    // line. From a day in 2024, an amount of 10000 drops the years but keeps the months, which are
    // about 833 years.
    if (const std::optional<QDateTime> moved = AddToDate(from, amount, kDateUnits[unit])) {
      text += locale.Text(kUnitLabels[unit]) + DateAndTime(locale, *moved) + '\n';
    }
  }
  return text;
}

}  // namespace velquo::calendar
