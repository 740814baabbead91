/*
 * Turns a BoardPicture's list of draw items into a square RGB image of pic.size() pixels, drawn in
 * list order on white, so later items cover earlier ones. The pictures named by Image items are
 * loaded through picture, which caches them by path and reloads a file when its modification time
 * or size changes. save_bmp renders the same image, encodes it as BMP in memory and hands the
 * bytes to write_file_safely.
 */
#include "board/board_painter.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shell/safe_file.h"

namespace pawnkin {

namespace {

// When the cache is full it is emptied whole, then refilled as pictures are asked for.
constexpr std::size_t kCacheLimit = 64;  // more than the 28 piece pictures of both schemes

QColor qcolor(ColorRef c) {
  return QColor(red_of(c), green_of(c), blue_of(c));
}

QFont board_font(int px, bool bold) {
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, px));
  f.setBold(bold);
  return f;
}

}  // namespace

int default_font_px(int cellSize) {
  // A fifth of the cell, at least 8: a cell of 60 gives 12, a cell of 30 gives 8.
  return std::max(8, int(std::lround(cellSize * 0.2)));
}

const QImage* BoardPainter::picture(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  if (!info.isFile()) {
    // A file that has gone drops its cache entry.
    cache_.erase(path);
    return nullptr;
  }
  const qint64 stamp = info.lastModified().toMSecsSinceEpoch();
  const qint64 bytes = info.size();
  auto it = cache_.find(path);
  if (it != cache_.end() && it->second.stamp == stamp && it->second.bytes == bytes)
    return it->second.image.isNull() ? nullptr : &it->second.image;
  if (cache_.size() >= kCacheLimit) cache_.clear();
  Cached& c = cache_[path];
  c.image = QImage(info.filePath());
  c.stamp = stamp;
  c.bytes = bytes;
  return c.image.isNull() ? nullptr : &c.image;
}

QImage BoardPainter::render(const BoardPicture& pic) {
  const int side = std::max(1, pic.size());
  QImage img(side, side, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  const int defaultPx = default_font_px(pic.CellSize);

  for (const DrawItem& it : pic.items) {
    switch (it.kind) {
      case DrawItem::Clear:
        // Clear fills the whole image, covering every earlier item.
        img.fill(qcolor(it.fill));
        break;
      case DrawItem::Box: {
        const QRect r(it.x, it.y, it.w, it.h);
        if (it.filled) p.fillRect(r, qcolor(it.fill));
        if (!it.filled || it.line != it.fill) {
          // A crisp one-pixel outline kept inside the box.
          p.save();
          p.setRenderHint(QPainter::Antialiasing, false);
          p.setPen(QPen(qcolor(it.line), 1));
          p.setBrush(Qt::NoBrush);
          // Shrinking by one keeps the outline inside the box: a 10x10 box at 0,0 is outlined from
          // 0 to 9 both ways.
          p.drawRect(r.adjusted(0, 0, -1, -1));
          p.restore();
        }
        break;
      }
      case DrawItem::Image:
        if (const QImage* src = picture(it.image)) p.drawImage(QRect(it.x, it.y, it.w, it.h), *src);
        break;
      case DrawItem::Dot:
        p.setPen(QPen(qcolor(it.line), 1));
        p.setBrush(qcolor(it.fill));
        // w is the radius on both axes, around the centre x,y.
        p.drawEllipse(QPointF(it.x, it.y), it.w, it.w);
        if (!it.text.empty()) {
          p.setFont(board_font(it.fontPx ? it.fontPx : defaultPx, it.bold));
          p.setPen(Qt::black);
          // The label starts at textX, textY; the picture-sized rectangle only bounds it.
          p.drawText(QRect(it.textX, it.textY, side, side), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(it.text));
        }
        break;
      case DrawItem::Text:
        p.setFont(board_font(it.fontPx ? it.fontPx : defaultPx, it.bold));
        p.setPen(qcolor(it.line));
        // Centred text sits in the item's own box; other text starts at textX, textY.
        if (it.centred)
          p.drawText(QRect(it.x, it.y, it.w, it.h), Qt::AlignCenter,
                     QString::fromStdString(it.text));
        else
          p.drawText(QRect(it.textX, it.textY, side, side), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(it.text));
        break;
    }
  }
  p.end();
  return img;
}

bool BoardPainter::save_bmp(const BoardPicture& pic, const std::string& path) {
  const QImage img = render(pic);
  QByteArray bytes;
  QBuffer buf(&bytes);
  // Encoding into memory first means a failed encode returns false without touching the file.
  if (!buf.open(QIODevice::WriteOnly) || !img.save(&buf, "BMP")) return false;
  return write_file_safely(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace pawnkin
