/*
 * Shows the board image unscaled at the widget's top-left corner and turns each mouse press into a
 * call of onPress with a button code, a modifier bit set and the press position, so the position
 * is also a point in the picture; set_image repaints only when different image data arrives.
 */
#include "board_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace pawnkin::app {

int button_code(Qt::MouseButton b) {
  // Any other button gives 0, and mousePressEvent reports no press for it.
  switch (b) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

int shift_code(Qt::KeyboardModifiers m) {
  // Bits add up: Shift with Ctrl gives 1 | 2 = 3, and all three keys give 7.
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setCursor(Qt::PointingHandCursor);
}

void BoardWidget::set_image(const QImage& image) {
  // Equal cache keys mean the same image data, so handing in the same image again causes no
  // repaint.
  if (image.cacheKey() == image_.cacheKey()) return;
  image_ = image;
  update();
}

QSize BoardWidget::sizeHint() const {
  return image_.isNull() ? QSize(540, 540) : image_.size();
}

void BoardWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The picture is drawn unscaled so that widget points are picture points.
  if (!image_.isNull()) p.drawImage(QPoint(0, 0), image_);
}

void BoardWidget::mousePressEvent(QMouseEvent* e) {
  const int button = button_code(e->button());
  if (button && onPress)
    onPress(button, shift_code(e->modifiers()), e->position().x(), e->position().y());
  e->accept();
}

}  // namespace pawnkin::app
