#pragma once

#include "banking/core/operation.h"
#include "banking/core/result_table.h"
#include "platform/sheet/sheet.h"

namespace velquo::banking {

// The inputs and the results, as the window shows them.
Sheet ResultsSheet(const BankOperation& operation, const BankResults& results, const Locale& locale);

// To follow the results. Its header is repeated on every page.
void AppendTable(Sheet& sheet, const ResultTable& table, const Locale& locale);

}  // namespace velquo::banking
