#pragma once
// Small helpers shared by the widget tests: whole files and warning boxes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QWidget>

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
