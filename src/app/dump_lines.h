// Lines of the record dump (PAWNKIN_DUMP_RECORD) that say where something is
// on the screen, so that end-to-end tests can click it.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <initializer_list>

namespace pawnkin::app {

// "KIND NAME X Y W H": a rectangle of w x h at the global point `at`.
inline QString place_line(const QString& kind, const QString& name, const QPoint& at, int w,
                          int h) {
  return QString("%1 %2 %3 %4 %5 %6\n").arg(kind).arg(name).arg(at.x()).arg(at.y()).arg(w).arg(h);
}

// "widget NAME X Y W H" for each of the named children of `root` that is
// visible now.
inline QString visible_widget_lines(const QWidget* root, std::initializer_list<const char*> names) {
  QString text;
  for (const char* name : names)
    if (auto* w = root->findChild<QWidget*>(name); w && w->isVisible())
      text += place_line("widget", name, w->mapToGlobal(QPoint(0, 0)), w->width(), w->height());
  return text;
}

}  // namespace pawnkin::app
