/*
 * Turns source text into a flat list of tokens in one pass from left to right. ReadToken looks at
 * the first character and hands over to one reader, which moves `position_` past its token and
 * adds the result, or adds nothing for a comment. Each reader consumes at least one character, so
 * the loop in ReadAll ends. The meaning of "&" is the one choice that looks back at the tokens
 * already read.
 */
#include "platform/expression/lexer.h"

#include "platform/expression/operators.h"

namespace velquo::script {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsSign(QChar c) { return c == u'+' || c == u'-'; }
bool IsHexDigit(QChar c) { return IsDigit(c) || (c.toLower() >= u'a' && c.toLower() <= u'f'); }
bool IsNameCharacter(QChar c) { return c.isLetter() || IsDigit(c) || c == u'_'; }

class Lexer {
 public:
  explicit Lexer(QStringView source) : source_(source) {}

  std::vector<Token> ReadAll() && {
    for (SkipWhile(IsBlank); !AtEnd(); SkipWhile(IsBlank)) ReadToken();
    tokens_.push_back({TokenKind::End});
    return std::move(tokens_);
  }

 private:
  void ReadToken() {
    start_ = position_;
    const QChar first = Peek();
    if (first == u'\'') return SkipComment();
    if (first == u'"') return ReadText();
    if (IsLineBreak(first)) return ReadLineBreaks();
    if (first.isLetter()) return ReadWord();
    if (IsDigit(first) || first == u'.') return ReadDecimalNumber();
    // After an operand "&" joins, so that `"#"&hex(x)` does not hold the number &hE.
    if (first == u'&' && !FollowsOperand()) return ReadPrefixedNumber();
    ReadSymbol();
  }

  void SkipComment() {
    // Stops before the line break, which still has to become a token of its own.
    SkipWhile([](QChar c) { return !IsLineBreak(c); });
  }

  void ReadLineBreaks() {
    // Breaks that touch, such as "\r\n", give one token; breaks with blanks between them give one
    // each.
    SkipWhile(IsLineBreak);
    tokens_.push_back({TokenKind::LineBreak});
  }

  void ReadText() {
    // A doubled quote reads as the end of one quoted stretch and the start of the next.
    while (Peek() == u'"') {
      ++position_;
      SkipWhile([](QChar c) { return c != u'"' && !IsLineBreak(c); });
      if (Peek() != u'"') throw ScriptError(ScriptFault::Syntax);
      ++position_;
    }
    // For `"a""b"` the loop reads two stretches; cutting off the outer quotes leaves `a""b`, which
    // becomes `a"b`.
    AddLiteral(Spelling().sliced(1).chopped(1).replace("\"\"", "\""));
  }

  void ReadWord() {
    SkipWhile(IsNameCharacter);
    const QString word = Spelling().toLower();
    if (word == u"rem") return SkipComment();
    if (word == u"true" || word == u"false") return AddLiteral(ScriptValue::Boolean(word == u"true"));
    // Operator words become symbols here, so they never come out as names.
    if (word == u"not" || FindBinaryOperator(word)) return tokens_.push_back({TokenKind::Symbol, word});

    const bool isMember = Peek() == u'.' && Peek(1).isLetter();
    if (isMember) {
      ++position_;
      SkipWhile(IsNameCharacter);
    }
    tokens_.push_back({isMember ? TokenKind::Member : TokenKind::Name, Spelling()});
  }

  void ReadDecimalNumber() {
    SkipWhile([](QChar c) { return IsDigit(c) || c == u'.'; });
    // In "1e5" the digits of the exponent start one character after the "e", in "1e-5" two.
    // Without a digit there, the "e" is left for the next token.
    const int firstExponentDigit = IsSign(Peek(1)) ? 2 : 1;
    if (Peek().toLower() == u'e' && IsDigit(Peek(firstExponentDigit))) {
      position_ += firstExponentDigit;
      SkipWhile(IsDigit);
    }
    AddNumber();
  }

  void ReadPrefixedNumber() {
    ++position_;
    if (Peek().isLetter()) ++position_;
    SkipWhile(IsHexDigit);
    AddNumber();
  }

  // Any other character is a symbol here; the compiler refuses those that it doesn't know.
  void ReadSymbol() {
    // Two characters are tried first, or "<=" would come out as "<" and "=". The null test keeps
    // the slice inside the source.
    const bool isPair = !Peek(1).isNull() && FindBinaryOperator(source_.sliced(position_, 2));
    position_ += isPair ? 2 : 1;
    tokens_.push_back({TokenKind::Symbol, Spelling()});
  }

  void AddNumber() {
    const std::optional<double> number = NumberFormat().Parse(Spelling());
    if (!number) throw ScriptError(ScriptFault::Syntax);
    AddLiteral(*number);
  }

  void AddLiteral(ScriptValue value) { tokens_.push_back({.Kind = TokenKind::Literal, .Value = std::move(value)}); }

  bool FollowsOperand() const {
    if (tokens_.empty()) return false;
    const Token& last = tokens_.back();
    // Operators in words are symbols too, so "&" after "and" or "not" starts a number.
    return last.Kind != TokenKind::Symbol || last.Is(u")");
  }

  bool AtEnd() const { return position_ >= source_.size(); }
  // Past the end this gives a null character, which none of the tests above accepts, so readers
  // can look ahead without checking bounds.
  QChar Peek(int ahead = 0) const { return position_ + ahead < source_.size() ? source_[position_ + ahead] : QChar(); }
  QString Spelling() const { return source_.sliced(start_, position_ - start_).toString(); }

  void SkipWhile(bool (*belongs)(QChar)) {
    while (!AtEnd() && belongs(Peek())) ++position_;
  }

  QStringView source_;
  qsizetype start_ = 0;  // of the token being read
  qsizetype position_ = 0;
  std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> Tokenize(QStringView source) {
  if (source.size() > kLongestScriptText) throw ScriptError(ScriptFault::TextTooLong);
  return Lexer(source).ReadAll();
}

}  // namespace velquo::script
