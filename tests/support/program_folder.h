#pragma once

#include <QCoreApplication>
#include <QDir>

namespace velquo {

// The program folder as the build laid it out, ending in "/". All tests share it, so none may write there.
inline QString BuiltProgramFolder() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../program") + '/';
}

}  // namespace velquo
