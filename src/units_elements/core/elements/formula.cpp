/*
 * Gathers atoms into one entry per element and derives the formula's text and molar mass from
 * those entries.
 */
#include "units_elements/core/elements/formula.h"

#include <algorithm>

namespace velquo::elements {

void Formula::Add(const QString& symbol, double weight) {
  // For a new symbol this is the old size, which is just the index that `push_back` fills next.
  latest_ = std::ranges::find(entries_, symbol, &Entry::Symbol) - entries_.begin();
  if (latest_ == entries_.size()) entries_.push_back({.Symbol = symbol, .Weight = weight, .Count = 0});
  SetCountOfLatest(entries_[latest_].Count + 1);
}

void Formula::SetCountOfLatest(double count) {
  // The limit is tested before the cast, since converting an oversized double to int is undefined.
  // Fractions are cut: 2.7 gives 2.
  if (!IsEmpty() && count <= kMaxCount) entries_[latest_].Count = static_cast<int>(count);
}

QString Formula::Text() const {
  QString text;
  for (const Entry& entry : entries_) text += entry.Symbol + ' ' + QString::number(entry.Count) + ' ';
  return text;
}

double Formula::MolarMass() const {
  double total = 0;
  for (const Entry& entry : entries_) total += entry.Weight * entry.Count;
  return total;
}

}  // namespace velquo::elements
