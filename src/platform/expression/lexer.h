#pragma once

#include <vector>

#include "platform/expression/script_value.h"

namespace velquo::script {

enum class TokenKind {
  Literal,
  Name,
  Member,  // "object.name"
  Symbol,  // punctuation, or an operator, be it signs or a word
  LineBreak,
  End,
};

struct Token {
  TokenKind Kind;
  QString Spelling;  // a name as it was written, a symbol in lower case
  ScriptValue Value;

  bool Is(QStringView symbol) const { return Kind == TokenKind::Symbol && Spelling == symbol; }
};

// The tokens of `source`, without blanks and comments; the last one is `End`. Throws ScriptError.
std::vector<Token> Tokenize(QStringView source);

}  // namespace velquo::script
