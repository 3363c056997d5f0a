#pragma once

#include <vector>

#include <QString>

namespace velquo::elements {

// A chemical formula, built element by element. Each element has one entry, in the order of first appearance.
class Formula {
 public:
  static constexpr int kMaxEntries = 30;
  static constexpr int kMaxCount = 32767;

  // One more atom of that element, unless its count is at the limit.
  void Add(const QString& symbol, double weight);
  // Sets the count of the element added last. A count above the limit changes nothing.
  void SetCountOfLatest(double count);

  bool IsEmpty() const { return entries_.empty(); }
  bool IsFull() const { return entries_.size() >= kMaxEntries; }
  // "H 2 O 1 "
  QString Text() const;
  double MolarMass() const;

 private:
  struct Entry {
    QString Symbol;
    double Weight;
    int Count;
  };

  std::vector<Entry> entries_;
  std::size_t latest_ = 0;
};

}  // namespace velquo::elements
