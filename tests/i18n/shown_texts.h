#pragma once
// What the i18n tests read of the programs: every text a window, its menus
// and its dialogs show, and the languages set up as the programs set them.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>
#include <vector>

#include "toolkit/language.h"

// Hiragana, katakana, CJK ideographs and the full- and half-width forms.
inline bool HasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
  return text.contains(japanese);
}

// The texts of `menu`'s entries and of its submenus, each after its menu's title.
inline void AddMenuTexts(const QMenu& menu, QStringList& texts) {
  texts << menu.title();
  for (const QAction* a : menu.actions()) {
    texts << a->text() << a->toolTip() << a->statusTip();
    if (a->menu()) AddMenuTexts(*a->menu(), texts);
  }
}

// Every text `root` and its descendants show or give a screen reader: titles,
// tooltips, accessible names and descriptions, button and label texts, the
// items of lists, and the entries of the menus they hold.
inline QStringList ShownTexts(const QWidget& root) {
  QStringList texts;
  QList<const QWidget*> widgets{&root};
  for (const QWidget* w : root.findChildren<QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    texts << w->windowTitle() << w->toolTip() << w->accessibleName() << w->accessibleDescription() << w->statusTip()
          << w->whatsThis();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) texts << e->placeholderText();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    if (const auto* m = qobject_cast<const QMenu*>(w)) AddMenuTexts(*m, texts);
    for (const QAction* a : w->actions()) {
      texts << a->text() << a->toolTip();
      if (a->menu()) AddMenuTexts(*a->menu(), texts);
    }
  }
  texts.removeAll(QString());
  return texts;
}

// The texts of `texts` that hold a Japanese character, one a line.
inline std::string JapaneseAmong(const QStringList& texts) {
  QStringList found;
  for (const QString& t : texts)
    if (HasJapanese(t)) found << t;
  return found.join('\n').toStdString();
}

// The programs' texts in `language` while it lives, as PrepareApplication
// sets them up from the ready program folder.
class ShownLanguageScope {
 public:
  explicit ShownLanguageScope(Language language) {
    installed_ = InstallTranslations(*qApp, language, QStringLiteral(TESSIMO_DIR));
  }
  ~ShownLanguageScope() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QApplication::removeTranslator(t);
      delete t;
    }
    InstallTranslations(*qApp, Language::kJapanese, QString());
  }
  ShownLanguageScope(const ShownLanguageScope&) = delete;
  ShownLanguageScope& operator=(const ShownLanguageScope&) = delete;
  bool installed() const { return installed_; }

 private:
  bool installed_ = false;
};

// The translation file of both programs in the source tree.
inline const QString kTsFile = QStringLiteral(TESSIMO_SOURCE_DIR "/assets/translations/tessimo_en.ts");

// One message of a .ts file.
struct TsMessage {
  QString context;
  QString source;
  QString translation;
  QString type;  // the translation's type attribute: "unfinished", "vanished", ... or empty
};

// The messages of the .ts file at `path`; none when it cannot be read.
inline std::vector<TsMessage> ReadTsFile(const QString& path) {
  std::vector<TsMessage> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  TsMessage m;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = xml.name().toString();
    if (name == "name") {
      m.context = xml.readElementText();
    } else if (name == "message") {
      m = TsMessage{m.context, {}, {}, {}};
    } else if (name == "source") {
      m.source = xml.readElementText();
    } else if (name == "translation") {
      m.type = xml.attributes().value("type").toString();
      m.translation = xml.readElementText();
      messages.push_back(m);
    }
  }
  return messages;
}
