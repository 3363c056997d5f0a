// Turns the files of resources/texts into headers of `Txt::` names. The format is in resources/texts/README.md.
//
// Usage: make_text_headers OUTPUT_FOLDER FILE...

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Cell 0 holds the id and cell 1 the name, so the four languages fill cells 2 to 5.
constexpr size_t kFirstLanguageColumn = 2;
constexpr size_t kColumnCount = 6;

// Empty cells between tabs are kept, but a tab at the very end adds none: "a", tab, "b", tab gives
// two cells. A row whose last language is empty therefore fails the column count in Definition.
std::vector<std::string> SplitAtTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream stream(line);
  for (std::string cell; std::getline(stream, cell, '\t');) cells.push_back(cell);
  return cells;
}

// Drops one pair of enclosing quotes, then escapes the text for C++ source. The two characters \n
// pass through as a line break, while any other backslash is doubled. A question mark is escaped
// so that no trigraph can form. For example, say "hi"\n becomes "say \"hi\"\n\0".
std::string StringLiteral(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  std::string literal = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    const bool isLineBreak = text.compare(i, 2, "\\n") == 0;
    if (text[i] == '"' || text[i] == '?' || (text[i] == '\\' && !isLineBreak)) literal += '\\';
    literal += text[i];
  }
  return literal + "\\0\"";
}

// An unchanged header keeps its date, so that nothing is compiled again.
void WriteIfChanged(const fs::path& path, const std::string& content) {
  // A missing file reads as empty text, which differs from any header, so it gets written. The
  // reading stream is a temporary that closes before the writing one opens the same path.
  std::ostringstream old;
  old << std::ifstream(path).rdbuf();
  if (old.str() != content) std::ofstream(path) << content;
}

// One maker serves the whole run, so an id or name used in two source files is caught as well as
// one repeated within a file.
class HeaderMaker {
 public:
  std::string HeaderFor(const fs::path& source) {
    std::string header = "// Made by the build from resources/texts/" + source.filename().string() +
                         ".\n#pragma once\n\n#include \"platform/core/phrase.h\"\n\nnamespace velquo::Txt {\n";
    std::ifstream input(source);
    int lineNumber = 0;
    for (std::string line; std::getline(input, line);) {
      // Set before the row is parsed, since Claim and Fail both report this place. Blank and
      // comment lines count too, which keeps the number equal to the one an editor shows.
      place_ = source.string() + ":" + std::to_string(++lineNumber);
      if (!line.empty() && line[0] != '#') header += Definition(SplitAtTabs(line));
    }
    return header + "}\n";
  }

  bool Failed() const { return failed_; }

 private:
  std::string Definition(const std::vector<std::string>& cells) {
    if (cells.size() != kColumnCount) {
      Fail("a row needs an id, a name and four languages, separated by tabs");
      return {};
    }
    // A dash marks a row without an id, and any number of rows may have one. The "id " and "name "
    // prefixes keep the two kinds apart in the single map.
    if (cells[0] != "-") Claim("id " + cells[0]);
    Claim("name " + cells[1]);
    std::string translations;
    for (size_t column = kFirstLanguageColumn; column < kColumnCount; ++column) {
      if (cells[column].empty()) Fail("a language is missing");
      translations += StringLiteral(cells[column]) + " ";
    }
    // The compiler joins adjacent literals, so Phrase receives one array with the four texts in
    // column order, each ended by its \0. Escapes are resolved before joining, so a text that
    // starts with a digit cannot extend the \0 before it.
    return "inline constexpr Phrase " + cells[1] + "{" + translations + "};\n";
  }

  void Claim(const std::string& key) {
    // The first claim stays in the map, so a third use is also reported against the first place.
    const auto [earlier, isNew] = claimed_.emplace(key, place_);
    if (!isNew) Fail(key + " is already used at " + earlier->second);
  }

  void Fail(const std::string& reason) {
    std::cerr << place_ << ": error: " << reason << '\n';
    failed_ = true;
  }

  std::map<std::string, std::string> claimed_;
  std::string place_;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const fs::path outputFolder = argv[1];
  fs::create_directories(outputFolder);
  HeaderMaker maker;
  for (int i = 2; i < argc; ++i) {
    const fs::path source = argv[i];
    WriteIfChanged(outputFolder / source.stem().concat(".h"), maker.HeaderFor(source));
  }
  return maker.Failed() ? 1 : 0;
}
