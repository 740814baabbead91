// The board picture on screen (`Picturego`): shows the rendered board image at
// its top-left corner and reports mouse presses in picture coordinates, with
// the button and the modifier keys coded as the core expects them.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace pawnkin::app {

// Button codes: 1 left, 2 right, 4 middle (0 for any other).
int button_code(Qt::MouseButton b);
// Modifier bits: 1 Shift, 2 Ctrl, 4 Alt.
int shift_code(Qt::KeyboardModifiers m);

class BoardWidget : public QWidget {
  Q_OBJECT

 public:
  explicit BoardWidget(QWidget* parent = nullptr);

  void set_image(const QImage& image);
  const QImage& image() const { return image_; }
  // Called for every mouse press: (button, shift, x, y) in picture coordinates.
  std::function<void(int, int, double, double)> onPress;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QImage image_;
};

}  // namespace pawnkin::app
