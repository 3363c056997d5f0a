#pragma once

#include <QPagedPaintDevice>

#include "platform/sheet/sheet.h"

namespace velquo {

// Draws one document that holds the sheet `copies` times, each with its pages numbered from 1. The device should have
// `kSheetPixelsPerInch` as its resolution, for drawings that size their fonts in points. Returns false when the device
// fails, after calling `abort` if the document was begun.
bool DrawSheet(const Sheet& sheet, QPagedPaintDevice& device, int copies, const std::function<void()>& abort);

}  // namespace velquo
