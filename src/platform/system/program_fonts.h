#pragma once

#include <vector>

#include <QString>

namespace velquo {

// Makes the fonts of the program folder available to this program for as long as it lives. A missing font is skipped.
// It must not outlive the application object.
class ProgramFonts {
 public:
  explicit ProgramFonts(const QString& appFolder);
  ~ProgramFonts();

  ProgramFonts(const ProgramFonts&) = delete;
  ProgramFonts& operator=(const ProgramFonts&) = delete;

 private:
  std::vector<int> fontIds_;
};

}  // namespace velquo
