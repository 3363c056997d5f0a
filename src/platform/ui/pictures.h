#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;

namespace velquo {

// A picture's name is its path below resources/pictures without the ending: "common/print".

// Draws the picture as large as fits in `area`, centred and in proportion.
void DrawPicture(QPainter& painter, const QString& name, const QRectF& area);

// The picture on a transparent ground of `size` logical pixels. The result is cached.
QPixmap PicturePixmap(const QString& name, QSize size, double pixelRatio);

QIcon PictureIcon(const QString& name);

}  // namespace velquo
