#pragma once

#include <QStringList>

#include "platform/help_file/help_file.h"

namespace velquo {

// Everything that keeps a book from being shipped, one "path: reason" for each fault.
QStringList FindHelpFaults(const HelpFiles& files);

}  // namespace velquo
