/*
 * Registers a fixed list of font files with Qt and later removes those that Qt accepted.
 */
#include "platform/system/program_fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace velquo {

ProgramFonts::ProgramFonts(const QString& appFolder) {
  const QDir folder(QDir(appFolder).absoluteFilePath("fonts"));
  for (const char* file : {"Roda.ttf", "LCDfont.ttf", "webdings.ttf"}) {
    const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
    // A file that Qt cannot load gives -1, which the destructor must not see.
    if (id >= 0) fontIds_.push_back(id);
  }
}

ProgramFonts::~ProgramFonts() {
  for (const int id : fontIds_) QFontDatabase::removeApplicationFont(id);
}

}  // namespace velquo
