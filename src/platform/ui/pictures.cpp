/*
 * Draws the program's SVG resources, either straight onto a painter or into pixmaps that are kept
 * in Qt's application-wide cache.
 */
#include "platform/ui/pictures.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

// Naming the resource keeps the linker from dropping it. The macro does not work inside a namespace.
static void KeepPicturesLinked() { Q_INIT_RESOURCE(pictures); }

namespace velquo {

void DrawPicture(QPainter& painter, const QString& name, const QRectF& area) {
  KeepPicturesLinked();
  QSvgRenderer renderer(":/pictures/" + name + ".svg");
  // A view box of 100 by 50 in an area of 40 by 40 becomes 40 by 20, then moves down 10 to the
  // centre.
  QRectF target({}, renderer.viewBoxF().size().scaled(area.size(), Qt::KeepAspectRatio));
  target.moveCenter(area.center());
  renderer.render(&painter, target);
}

QPixmap PicturePixmap(const QString& name, QSize size, double pixelRatio) {
  if (size.isEmpty()) return {};
  // The pixel ratio is part of the key, since the same logical size needs other pixels on another
  // screen.
  const QString key = QString("%1 %2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(pixelRatio);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;

  pixmap = QPixmap(size * pixelRatio);
  // A size of 16 at a ratio of 1.5 makes 24 real pixels. With the ratio set, the painter still
  // works in the logical 16.
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  DrawPicture(painter, name, QRectF({}, size));
  // The painter has to let go of the pixmap before it is copied into the cache.
  painter.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

QIcon PictureIcon(const QString& name) {
  constexpr QSize kIconSize(64, 64);
  return PicturePixmap(name, kIconSize, 1);
}

}  // namespace velquo
