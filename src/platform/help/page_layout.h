#pragma once

#include <QTextBlock>
#include <QTextDocument>

#include "platform/help/help_book.h"

namespace velquo {

// Fills `document` with a page in the look of the help. Its pictures are drawn sharp at `pixelRatio`.
void LayOutHelpPage(const HelpPage& page, const HelpBook& book, qreal pixelRatio, QTextDocument& document);

// The heading of a laid-out page that carries a topic number; an invalid block when none does.
QTextBlock HeadingOfTopic(const QTextDocument& document, int topic);

QFont HelpFont(int pixelSize);

}  // namespace velquo
