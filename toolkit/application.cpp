/*
 * Surrounds the construction of the Qt application object with a temporary message handler, then
 * applies language, locale and limits to the finished object. The handler and the calls that
 * install and remove it share three function-local statics: the failure line, the held messages
 * and the replaced handler. ExitWithoutDisplay must therefore run before DisplayReached.
 */
#include "toolkit/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolkit/pictures.h"

namespace {

std::string& NoDisplayLine() {
  static std::string line;
  return line;
}

// Qt's platform messages written while the display is being reached.
std::string& HeldMessages() {
  static std::string held;
  return held;
}

QtMessageHandler& PreviousHandler() {
  static QtMessageHandler previous = nullptr;
  return previous;
}

void WhileReachingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    // Qt aborts once a handler returns from a fatal message, so the process ends here, without
    // running static destructors.
    std::fputs(NoDisplayLine().c_str(), stderr);
    std::_Exit(1);
  }
  if (context.category && QByteArray(context.category).startsWith("qt.qpa")) {
    HeldMessages() += qFormatLogMessage(type, context, message).toLocal8Bit().toStdString() + "\n";
    return;
  }
  if (PreviousHandler()) PreviousHandler()(type, context, message);
}

}  // namespace

QString NoDisplayText(const QString& program) {
  // With no translator installed yet, translate returns this source text unchanged.
  return program +
         QCoreApplication::translate("Application",
                                     ": 表示する画面に接続できないため起動できません（環境変数 DISPLAY または "
                                     "WAYLAND_DISPLAY を確かめてください）。");
}

void ExitWithoutDisplay(const QString& line) {
  NoDisplayLine() = (line + "\n").toLocal8Bit().toStdString();
  PreviousHandler() = qInstallMessageHandler(WhileReachingDisplay);
}

void DisplayReached() {
  qInstallMessageHandler(PreviousHandler());
  // The held text was formatted on arrival, so it goes straight out instead of through the
  // restored handler.
  std::fputs(HeldMessages().c_str(), stderr);
  HeldMessages().clear();
}

bool InstallQtTranslation(QApplication& app, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ja"), folder) || !QApplication::installTranslator(translator)) {
    // Otherwise the unused translator would stay until its parent, the application, is destroyed.
    delete translator;
    return false;
  }
  return true;
}

void PrepareApplication(QApplication& app, Language language) {
  std::signal(SIGXFSZ, SIG_IGN);
  // Numbers, sizes and dates, and the MIME types' descriptions (the file
  // dialog's type column), follow the default locale.
  const QLocale system = QLocale::system();
  // For English, an en_GB system keeps its own formats, while a de_DE one gets en_US.
  QLocale::setDefault(language == Language::kJapanese         ? QLocale(QLocale::Japanese, QLocale::Japan)
                      : system.language() == QLocale::English ? system
                                                              : QLocale(QLocale::English, QLocale::UnitedStates));
  SetPictureAllocationLimit();
  InstallTranslations(app, language, QCoreApplication::applicationDirPath());
  if (language == Language::kJapanese) InstallQtTranslation(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
