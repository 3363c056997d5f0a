#pragma once

#include <QFile>

#include "platform/database/build_database.h"

namespace velquo::lottery {

// Made up for the tests. The first falls on a Monday.
inline constexpr char kSampleDraws[] =
    "1,04/01/2010,1,2,3,4,5,6,7,0,,B\n"
    "2,07/01/2010,1,2,3,4,5,40,6,3,,P\n"
    "3,09/01/2010,1,2,3,4,41,42,5,,,P\n"
    "4,11/01/2010,1,2,3,43,44,45,49,0,,B\n"
    "5,14/01/2010,1,2,46,47,48,49,3,9,,p\n";

// Removes the file first: on a desk it is a link to the program's own.
inline void InstallDraws(const QString& appFolder, const QByteArray& rows = kSampleDraws) {
  QFile::remove(appFolder + "vlqlp.dlj");
  BuildDatabase(appFolder + "vlqlp.dlj", "Tabla1", "id,fecha,n1,n2,n3,n4,n5,n6,c,r,extra,juego\n" + rows);
}

}  // namespace velquo::lottery
