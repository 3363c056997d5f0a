#pragma once

#include "banking/core/operation.h"

// A ".ban" file holds an operation's type on one line and its inputs on the next: "10000","5","10",#FALSE#,"",""

namespace velquo::banking {

// Both throw FileError. A save that fails leaves the old file intact.
void SaveOperation(const BankOperation& operation, const QString& path);
BankOperation LoadOperation(const QString& path, NumberFormat numbers);

// Such as "Prés_C10000_I5%_T10.ban".
QString ProposedFileName(const BankOperation& operation, const Locale& locale);

}  // namespace velquo::banking
