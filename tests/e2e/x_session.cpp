#include "tests/e2e/x_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kPollMs = 20;

// Ends a child by its own PID: politely first, then for good.
void EndProcess(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

// A UTF-8 locale for the programs and the tools: without one, a program names
// its window in the legacy property in a form that xdotool cannot match
// against a Japanese caption, and typed paths could not hold Japanese.
void UseUtf8Locale(QProcessEnvironment& env) {
  env.remove("LANGUAGE");
  env.insert("LC_ALL", "C.UTF-8");
}

QProcessEnvironment ToolEnvironment(const XServer& x) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", x.display);
  UseUtf8Locale(env);
  return env;
}

// The window manager's configuration: no user file leaks in. Focus goes to
// new windows and to a window clicked; new windows go to the top-left of the
// free space; the mouse does what it does on a user's desktop (title bars
// and Alt+drag move windows), and no key is taken from the programs.
constexpr char kOpenboxConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse><underMouse>no</underMouse></focus>
  <placement><policy>Smart</policy><center>no</center></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <dragThreshold>1</dragThreshold>
    <context name="Frame">
      <mousebind button="A-Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="A-Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// The value of `name` in xwininfo's report ("  Absolute upper-left X:  12").
std::optional<int> WinInfoNumber(const QString& report, const QString& name) {
  for (const QString& line : report.split('\n')) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(name + ":")) {
      bool ok = false;
      const int value = trimmed.mid(name.size() + 1).trimmed().toInt(&ok);
      if (ok) return value;
    }
  }
  return std::nullopt;
}

// Starts openbox on the server and waits until it has taken the screen: it
// then names itself on the root window (_NET_SUPPORTING_WM_CHECK).
bool StartWindowManager(XServer& x) {
  const QString config = x.dir.filePath("rc.xml");
  if (!x.dir.isValid() || !WriteFile(config, kOpenboxConfig)) {
    x.error = "no configuration for the window manager";
    return false;
  }
  QProcessEnvironment env = ToolEnvironment(x);
  env.insert("HOME", x.dir.path());
  env.insert("XDG_CONFIG_HOME", x.dir.filePath("config"));
  env.insert("XDG_CACHE_HOME", x.dir.filePath("cache"));
  x.window_manager.setProcessEnvironment(env);
  x.window_manager.setStandardOutputFile(QProcess::nullDevice());
  x.window_manager.setStandardErrorFile(x.dir.filePath("openbox.txt"));
  x.window_manager.start("openbox", {"--sm-disable", "--config-file", config});
  if (!x.window_manager.waitForStarted(10000)) {
    x.error = "openbox did not start: " + x.window_manager.errorString();
    return false;
  }
  const bool running = PollUntil(
      [&] {
        if (x.window_manager.state() == QProcess::NotRunning) return true;
        const ToolRun check = RunTool(x, "xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        return check.ok && check.out.contains("window id");
      },
      20000);
  if (!running || x.window_manager.state() == QProcess::NotRunning) {
    x.error = "openbox did not take the screen: " + QString::fromUtf8(ReadFile(x.dir.filePath("openbox.txt")));
    return false;
  }
  return true;
}

}  // namespace

XServer::XServer(QSize screen) {
  // -displayfd 1: the server picks a free display number and writes it to its
  // standard output once it accepts connections.
  process.setProgram("Xvfb");
  const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
  process.setArguments({"-displayfd", "1", "-screen", "0", size, "-dpi", "96", "-nolisten", "tcp", "-noreset"});
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted(10000)) {
    error = "Xvfb did not start: " + process.errorString();
    return;
  }
  QByteArray out;
  QElapsedTimer clock;
  clock.start();
  while (!out.contains('\n')) {
    if (clock.elapsed() > 20000) {
      error = "Xvfb did not report a display number";
      return;
    }
    if (process.state() == QProcess::NotRunning) {
      error = "Xvfb ended before it reported a display number";
      return;
    }
    process.waitForReadyRead(100);
    out += process.readAllStandardOutput();
  }
  display = ":" + QString::fromLatin1(out.trimmed());
  if (!StartWindowManager(*this)) display.clear();
}

XServer::~XServer() {
  EndProcess(window_manager);
  EndProcess(process);
}

ToolRun RunTool(const XServer& x, const QString& program, const QStringList& args, int timeout_ms) {
  QProcess tool;
  tool.setProcessEnvironment(ToolEnvironment(x));
  tool.start(program, args);
  ToolRun run;
  if (!tool.waitForStarted(10000)) {
    run.err = program + " did not start: " + tool.errorString();
    return run;
  }
  if (!tool.waitForFinished(timeout_ms)) {
    EndProcess(tool);
    run.err = program + " " + args.join(' ') + ": still running after " + QString::number(timeout_ms) + " ms";
    return run;
  }
  run.out = tool.readAllStandardOutput();
  run.err = QString::fromUtf8(tool.readAllStandardError());
  run.ok = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
  return run;
}

ToolRun SearchWindows(const XServer& x, const QStringList& args, int timeout_ms) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    ToolRun run = RunTool(x, "xdotool", QStringList{"search"} + args,
                          std::max(1000, timeout_ms - static_cast<int>(clock.elapsed())));
    if (run.ok || !run.err.contains("X Error") || clock.elapsed() > timeout_ms) return run;
    QThread::msleep(kPollMs);
  }
}

bool Xdo(const XServer& x, const QStringList& args, int timeout_ms) {
  return RunTool(x, "xdotool", args, timeout_ms).ok;
}

Program::~Program() { Stop(*this); }

bool CopyProgramFolder(Program& p, const QString& ready) {
  if (!p.dir.isValid() || !QFileInfo(ready).isDir()) return false;
  p.folder = p.dir.filePath(QFileInfo(ready).fileName());
  p.work = p.dir.filePath("work");
  std::error_code error;
  std::filesystem::copy(QFile::encodeName(ready).toStdString(), QFile::encodeName(p.folder).toStdString(),
                        std::filesystem::copy_options::recursive, error);
  return !error && QDir().mkpath(p.work);
}

bool Launch(Program& p, const XServer& x, const QString& exe, const QString& caption,
            const QProcessEnvironment& environment, const QStringList& arguments) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The programs get the real X server at its own scale and style, whatever
  // the test run sets for the widget tests.
  // clang-format off
  for (const char* name : {"QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                           "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                           "QT_FONT_DPI", "WAYLAND_DISPLAY"})
    // clang-format on
    env.remove(name);
  env.insert("DISPLAY", x.display);
  UseUtf8Locale(env);
  // Under the sanitizers, strict string checks take the X keyboard library's
  // strndup of a shorter, terminated buffer for an overflow; the last
  // setting of a flag wins.
  if (env.contains("ASAN_OPTIONS")) env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":strict_string_checks=0");
  // A fresh runtime and settings folder: the file dialog keeps its history
  // there, so no run sees another's.
  const QString runtime = p.dir.filePath("runtime");
  const QString config = p.dir.filePath("config");
  QDir().mkpath(runtime);
  QDir().mkpath(config);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  env.insert("XDG_RUNTIME_DIR", runtime);
  env.insert("XDG_CONFIG_HOME", config);
  // A home of its own, so the user's palette folder never leaks into a run.
  const QString home = p.dir.filePath("home");
  QDir().mkpath(home);
  env.insert("HOME", home);
  env.insert("XDG_DATA_HOME", QDir(home).filePath(".local/share"));
  for (const QString& name : environment.keys()) env.insert(name, environment.value(name));
  p.scale = environment.contains("QT_SCALE_FACTOR") ? environment.value("QT_SCALE_FACTOR").toDouble() : 1;

  p.process.setProcessEnvironment(env);
  p.process.setWorkingDirectory(p.work);
  p.process.setStandardOutputFile(p.dir.filePath("output.txt"));
  p.process.setStandardErrorFile(p.dir.filePath("output.txt"), QIODevice::Append);
  p.process.start(QDir(p.folder).filePath(exe), arguments);
  if (!p.process.waitForStarted(10000)) return false;

  // The caption names the file once one is open.
  const ToolRun found = SearchWindows(x,
                                      {"--sync", "--all", "--onlyvisible", "--pid",
                                       QString::number(p.process.processId()), "--name", "^" + caption + "( - .*)?$"},
                                      20000);
  if (!found.ok) return false;
  p.window = QString::fromLatin1(found.out).split('\n', Qt::SkipEmptyParts).value(0);
  const std::optional<QPoint> origin = SettledOrigin(x, p.window);
  if (!origin) return false;
  p.origin = *origin;
  return true;
}

std::optional<QPoint> SettledOrigin(const XServer& x, const QString& id) {
  // The window manager frames a window (and says how, _NET_FRAME_EXTENTS)
  // before it shows it; the program may still move it once it knows its
  // frame. xwininfo gives the client area's own corner on the screen, which
  // the frame's title bar and border push away from the frame's corner.
  std::optional<QPoint> last;
  int same = 0;
  const bool settled = PollUntil(
      [&] {
        const ToolRun info = RunTool(x, "xwininfo", {"-id", id});
        const QString report = QString::fromLatin1(info.out);
        const std::optional<int> left = WinInfoNumber(report, "Absolute upper-left X");
        const std::optional<int> top = WinInfoNumber(report, "Absolute upper-left Y");
        const ToolRun frame = RunTool(x, "xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
        if (!info.ok || !left || !top || !report.contains("IsViewable") || !frame.ok || !frame.out.contains('=')) {
          same = 0;
          last.reset();
          return false;
        }
        const QPoint at(*left, *top);
        same = last == at ? same + 1 : 0;
        last = at;
        return same >= 3;
      },
      20000);
  return settled ? last : std::nullopt;
}

std::optional<QPoint> MoveWindow(const XServer& x, const QString& id, int left, int top) {
  if (!Xdo(x, {"windowmove", id, QString::number(left), QString::number(top)})) return std::nullopt;
  return SettledOrigin(x, id);
}

bool MoveWindow(const XServer& x, Program& p, int left, int top) {
  const std::optional<QPoint> origin = MoveWindow(x, p.window, left, top);
  if (!origin) return false;
  p.origin = *origin;
  return true;
}

void Stop(Program& p) { EndProcess(p.process); }

int DevicePixel(int logical, double scale) { return static_cast<int>(std::floor((logical + 0.5) * scale)); }

QPoint DevicePixel(QPoint logical, double scale) {
  return {DevicePixel(logical.x(), scale), DevicePixel(logical.y(), scale)};
}

QPoint ScreenPoint(const Program& p, QPoint client) { return p.origin + DevicePixel(client, p.scale); }

QPoint ScreenCorner(const Program& p, QPoint client) { return p.origin + (QPointF(client) * p.scale).toPoint(); }

QStringList PointerToScreen(QPoint screen) {
  return {"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y())};
}

QStringList PointerTo(const Program& p, QPoint client) { return PointerToScreen(ScreenPoint(p, client)); }

bool ClickAt(const XServer& x, const Program& p, QPoint client, int button) {
  return Xdo(x, PointerTo(p, client) + QStringList{"click", QString::number(button)});
}

bool PressKeys(const XServer& x, const Program& p, const QString& keys) { return PressKeysIn(x, p.window, keys); }

bool PressKeysIn(const XServer& x, const QString& id, const QString& keys) {
  // Under a window manager a window takes the focus through it: activation
  // waits until the manager has made the window the active one.
  return Xdo(x, QStringList{"windowactivate", "--sync", id, "key"} + keys.split(' ', Qt::SkipEmptyParts));
}

QString WaitForDialog(const XServer& x, const QString& title) {
  const ToolRun found = SearchWindows(x, {"--sync", "--onlyvisible", "--name", "^" + title + "$"}, 15000);
  if (!found.ok) return {};
  const QString id = QString::fromLatin1(found.out).split('\n', Qt::SkipEmptyParts).value(0);
  if (!Xdo(x, {"windowactivate", "--sync", id})) return {};
  return id;
}

bool AnswerDialog(const XServer& x, const QString& title, const QString& text, const QString& finish) {
  if (!text.isEmpty() && !Xdo(x, {"type", text})) return false;
  // Keys sent before the dialog's modal loop has returned could be lost. The
  // dialog lives only while the program's command waits for it, so its window
  // is destroyed, not just unmapped, once that loop has returned.
  const auto closed = [&](int timeout_ms) { return PollUntil([&] { return !WindowExists(x, title); }, timeout_ms); };
  if (finish != "Escape") return Xdo(x, {"key", finish}) && closed(20000);
  // The completion list of a typed path may come up late on a loaded machine
  // and take an Escape itself; the next one closes the dialog.
  for (int attempt = 0; attempt < 5; ++attempt)
    if (Xdo(x, {"key", finish}) && closed(4000)) return true;
  return false;
}

bool PollUntil(const std::function<bool()>& done, int timeout_ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeout_ms) return false;
    QThread::msleep(kPollMs);
  }
  return true;
}

bool WindowExists(const XServer& x, const QString& title) {
  // search exits with 1 and prints nothing when no window has the name.
  const ToolRun found = SearchWindows(x, {"--name", "^" + title + "$"});
  return found.ok || !found.out.trimmed().isEmpty();
}

bool WaitForFile(const QString& path, int timeout_ms) {
  return PollUntil([&] { return QFileInfo::exists(path); }, timeout_ms);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
