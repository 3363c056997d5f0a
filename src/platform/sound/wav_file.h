#pragma once

#include <QString>

namespace velquo {

// Whether the file is a WAV that can be played: uncompressed, with a sound format and some samples. Reads only the
// headers, however long the file is.
bool IsWavFile(const QString& path);

}  // namespace velquo
