#pragma once
// Small helpers shared by the widget tests: whole files, warning boxes, paint
// events and pictures of a widget at a screen scale.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

// The descendant of `parent` whose object name is `name`; the test fails when there is none.
template <typename T>
T* Child(const QObject& parent, const QString& name) {
  T* child = parent.findChild<T*>(name);
  if (!child) ADD_FAILURE() << "no " << name.toStdString() << " in the window";
  return child;
}

// Every key of `window`'s own actions and shortcuts, as texts, once for each
// action or shortcut that takes it.
inline QStringList WindowKeys(const QWidget& window) {
  QStringList keys;
  for (const QAction* a : window.actions())
    for (const QKeySequence& k : a->shortcuts()) keys << k.toString();
  for (const QShortcut* s : window.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
    for (const QKeySequence& k : s->keys()) keys << k.toString();
  return keys;
}

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The text of the warning box showing over `window`, or an empty text.
inline QString WarningText(const QWidget& window) {
  for (auto* box : window.findChildren<QWidget*>("warning"))
    if (box->isVisible()) return box->property("text").toString();
  return {};
}

inline void CloseWarnings(const QWidget& window) {
  for (auto* box : window.findChildren<QWidget*>("warning")) box->close();
}

// Records the regions of the paint events a widget gets (install it as the
// widget's event filter).
struct PaintLog : QObject {
  std::vector<QRegion> regions;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(e)->region());
    return false;
  }
};

// What `widget` shows at screen scale `ratio` on the device pixels wholly
// inside it, painted by its own paint code into an image of that ratio.
inline QImage Grab(QWidget& widget, double ratio) {
  const QSize device(static_cast<int>(widget.width() * ratio), static_cast<int>(widget.height() * ratio));
  QImage shot(device, QImage::Format_RGB32);
  shot.setDevicePixelRatio(ratio);
  shot.fill(Qt::magenta);
  widget.render(&shot);
  return shot;
}

// Answers the next save-or-discard question by clicking its button named
// `button` ("save", "discard" or "cancel") as soon as the box shows. Returns
// a flag that turns true once the question was answered.
inline std::shared_ptr<bool> AnswerSaveQuestion(const QString& button) {
  auto answered = std::make_shared<bool>(false);
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, button, answered] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != "saveQuestion" || !w->isVisible()) continue;
      if (auto* b = w->findChild<QAbstractButton*>(button)) {
        *answered = true;
        timer->deleteLater();
        b->click();
        return;
      }
    }
  });
  timer->start(5);
  return answered;
}
