#pragma once

// How the CSV tool finds the fields of a text's records, shared by its reading and its detection.

#include <cstdint>
#include <optional>

#include <QStringView>

namespace velquo::statistics::csv_records {

inline constexpr QChar kQuote = u'"';

// One field as it stands in the text: the part between its quotes, where it has them, and the plain part after it.
struct FieldSpan {
  bool IsQuoted = false;
  bool HasDoubledQuotes = false;
  qsizetype QuotedFrom = 0;
  qsizetype QuotedTo = 0;
  qsizetype PlainFrom = 0;
  qsizetype PlainTo = 0;
};

// Finds the fields of the records of a text without copying them.
class RecordScanner {
 public:
  RecordScanner(QStringView text, QChar separator)
      : text_(text),
        separator_(separator),
        stops_(std::uint64_t{1} << u'\r' | std::uint64_t{1} << u'\n' |
               (separator.unicode() < kStopsBelow ? std::uint64_t{1} << separator.unicode() : 0)) {}

  // Hands each field of the record that begins at `start` to `onField`, and returns where the next one begins.
  // Searching for a closing quote costs no more than the field it closes: after a quote that is never closed, every
  // later quote that opens a field finds its pair within its own run of quotes.
  template <typename OnField>
  qsizetype Scan(qsizetype start, OnField&& onField) const {
    const qsizetype size = text_.size();
    qsizetype i = start;
    while (true) {
      FieldSpan field;
      if (i < size && text_[i] == kQuote) {
        if (const std::optional<qsizetype> closing = ClosingQuote(i + 1, field.HasDoubledQuotes)) {
          field.IsQuoted = true;
          field.QuotedFrom = i + 1;
          field.QuotedTo = *closing;
          i = *closing + 1;
        }
      }
      field.PlainFrom = i;
      while (i < size && !IsStop(text_[i])) ++i;
      field.PlainTo = i;
      onField(field);
      if (i == size) return size;
      if (text_[i] == separator_) {
        // A separator at the very end leaves an empty field behind it.
        if (++i == size) onField(FieldSpan{.PlainFrom = size, .PlainTo = size});
        if (i == size) return size;
        continue;
      }
      if (text_[i] == u'\r' && i + 1 < size && text_[i + 1] == u'\n') ++i;
      return i + 1;
    }
  }

  // The fields of the record that begins at `start`, counted into `fields`, and where the next one begins: the same as
  // Scan, in a plain loop over the characters for a record whose fields begin with no quote.
  qsizetype CountFields(qsizetype start, int& fields) const {
    const char16_t* const text = text_.utf16();
    const qsizetype size = text_.size();
    const char16_t separator = separator_.unicode();
    const char16_t quote = kQuote.unicode();
    fields = 1;
    qsizetype i = start;
    bool mayBeQuoted = i < size && text[i] == quote;
    for (; i < size && !mayBeQuoted; ++i) {
      const char16_t c = text[i];
      if (c == separator) {
        ++fields;
        mayBeQuoted = i + 1 < size && text[i + 1] == quote;
      } else if (c == u'\n' || c == u'\r') {
        break;
      }
    }
    if (mayBeQuoted) {
      fields = 0;
      return Scan(start, [&fields](const FieldSpan&) { ++fields; });
    }
    if (i == size) return size;
    return text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n' ? i + 2 : i + 1;
  }

  // The text of a field, in `scratch` when it cannot be a part of the text itself.
  QStringView TextOf(const FieldSpan& field, QString& scratch) const {
    const QStringView plain = text_.sliced(field.PlainFrom, field.PlainTo - field.PlainFrom);
    if (!field.IsQuoted) return plain;
    const QStringView quoted = text_.sliced(field.QuotedFrom, field.QuotedTo - field.QuotedFrom);
    if (!field.HasDoubledQuotes && plain.isEmpty()) return quoted;
    scratch = quoted.toString();
    if (field.HasDoubledQuotes) scratch.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    scratch += plain;
    return scratch;
  }

 private:
  std::optional<qsizetype> ClosingQuote(qsizetype from, bool& hasDoubledQuotes) const {
    while (true) {
      const qsizetype quote = text_.indexOf(kQuote, from);
      if (quote < 0) return std::nullopt;
      if (quote + 1 < text_.size() && text_[quote + 1] == kQuote) {
        hasDoubledQuotes = true;
        from = quote + 2;
        continue;
      }
      return quote;
    }
  }

  // Whether a field ends at a character, asked of every character: by one bit for the characters below 64.
  static constexpr char16_t kStopsBelow = 64;
  bool IsStop(QChar c) const { return c.unicode() < kStopsBelow ? (stops_ >> c.unicode() & 1) != 0 : c == separator_; }

  QStringView text_;
  QChar separator_;
  std::uint64_t stops_;
};

}  // namespace velquo::statistics::csv_records
