// An event filter for tree views whose right button opens a pop-up menu.
#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <functional>

namespace pawnkin::app {

// Calls `f` when the right mouse button is released over the watched widget;
// the right button's press is kept from the view so that it does not move the
// selection away from the current node.
class RightRelease : public QObject {
 public:
  RightRelease(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    const bool press =
        e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    const bool release = e->type() == QEvent::MouseButtonRelease;
    if (!(press || release) || static_cast<QMouseEvent*>(e)->button() != Qt::RightButton)
      return false;
    if (release) f_();
    return true;
  }

 private:
  std::function<void()> f_;
};

}  // namespace pawnkin::app
