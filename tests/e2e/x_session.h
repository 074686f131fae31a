#pragma once
// A private X server (Xvfb) and the ready programs started on it, driven from
// outside with xdotool the way a user drives them: pointer moves, button
// presses and releases, key presses and typed text.

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// Xvfb with one screen of `screen` pixels on a display number it picks itself
// (-displayfd), and a window manager (openbox) on it with a configuration of
// its own: the desktop users have, with frames, focus on click and on map,
// and new windows placed at the top-left of the free space. The destructor
// ends both by their own PIDs, so a failing test never leaves one behind.
struct XServer {
  explicit XServer(QSize screen = QSize(1024, 768));
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  QTemporaryDir dir;  // the window manager's configuration
  QProcess process;
  QProcess window_manager;
  QString display;  // ":N"; empty when the server or its window manager did not start
  QString error;    // why it did not start
};

struct ToolRun {
  bool ok = false;  // ran to its end within the time and exited with 0
  QByteArray out;   // standard output as it came
  QString err;
};

// Runs a helper program (xdotool, import, ...) against the server; one that
// is still running after `timeout_ms` is ended by its PID and counts as failed.
ToolRun RunTool(const XServer& x, const QString& program, const QStringList& args, int timeout_ms = 10000);
// xdotool search with `args`. A window destroyed while the search walks the
// window tree ends it with an X error (BadWindow); such a search is run again,
// within `timeout_ms` in all.
ToolRun SearchWindows(const XServer& x, const QStringList& args, int timeout_ms = 10000);
// xdotool with `args`; false when it failed or timed out.
bool Xdo(const XServer& x, const QStringList& args, int timeout_ms = 10000);

// One of the programs under test, started from a copy of its ready folder.
struct Program {
  Program() = default;
  ~Program();  // ends the process by its PID
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  QTemporaryDir dir;
  QString folder;  // the copied program folder
  QString work;    // an empty folder, the program's current folder
  QProcess process;
  QString window;    // X id of the program's main window
  QPoint origin;     // top-left corner of its client area on the screen
  double scale = 1;  // the program's QT_SCALE_FACTOR: device pixels per logical pixel
};

// Copies the ready program folder `ready` into p.dir; false on any failure.
bool CopyProgramFolder(Program& p, const QString& ready);
// Starts `exe` from the copied folder on `x` and waits until its window named
// `caption` is mapped and the window manager has placed it for good.
// `environment` adds or replaces variables (a QT_SCALE_FACTOR there becomes
// p.scale). Each run has its own HOME and XDG_DATA_HOME under p.dir.
bool Launch(Program& p, const XServer& x, const QString& exe, const QString& caption,
            const QProcessEnvironment& environment = {}, const QStringList& arguments = {});
// Ends the program (by its PID) and waits for it.
void Stop(Program& p);

// Waits until window `id` is mapped, framed by the window manager and still,
// then returns the top-left corner of its client area on the screen; nothing
// when that does not happen in time.
std::optional<QPoint> SettledOrigin(const XServer& x, const QString& id);
// Moves window `id` so that its frame's top-left corner is at (left, top) of
// the screen; its client area's corner once it is still there.
std::optional<QPoint> MoveWindow(const XServer& x, const QString& id, int left, int top);
// The same for p's window, updating p.origin.
bool MoveWindow(const XServer& x, Program& p, int left, int top);

// The device pixel showing logical pixel `logical` at `scale`: the one whose
// centre lies in it (the rule the programs use to read the pointer), so a
// click there lands on that logical pixel at any scale.
int DevicePixel(int logical, double scale);
QPoint DevicePixel(QPoint logical, double scale);
// The screen position of client pixel `client` (logical) of p's window.
QPoint ScreenPoint(const Program& p, QPoint client);
// The screen position of the top-left corner of client pixel `client`
// (logical): where a widget placed there starts on the screen.
QPoint ScreenCorner(const Program& p, QPoint client);
// The xdotool words that move the pointer to client pixel `client` (logical)
// of p's window, waiting until it is there.
QStringList PointerTo(const Program& p, QPoint client);
// The same for a position on the screen.
QStringList PointerToScreen(QPoint screen);
// Moves the pointer there and clicks `button` (1 primary, 3 secondary).
bool ClickAt(const XServer& x, const Program& p, QPoint client, int button = 1);
// Activates p's window (the window manager raises it and gives it the
// keyboard focus), then presses the key combinations, separated by blanks.
bool PressKeys(const XServer& x, const Program& p, const QString& keys);
// The same for any window, by its X id.
bool PressKeysIn(const XServer& x, const QString& id, const QString& keys);

// The window of the program's file dialog: waits until a window titled
// `title` is mapped, activates it and returns its id (empty on timeout).
QString WaitForDialog(const XServer& x, const QString& title);
// Types `text` into the focused window, then presses `finish` (Return, Escape)
// and waits until the window of the dialog titled `title` no longer exists.
bool AnswerDialog(const XServer& x, const QString& title, const QString& text, const QString& finish);

// Asks `done` every few milliseconds until it holds, for at most
// `timeout_ms`; whether it held.
bool PollUntil(const std::function<bool()>& done, int timeout_ms);
// Whether a window titled `title` exists on the server, mapped or not.
bool WindowExists(const XServer& x, const QString& title);

// Polls until `path` exists, for at most `timeout_ms`.
bool WaitForFile(const QString& path, int timeout_ms = 10000);

// Writes `bytes` to `path`, replacing the file.
bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
