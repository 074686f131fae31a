// Tessimo as a screen reader hears it: a private D-Bus session bus, the
// accessibility bus it starts (at-spi2-core), and the program's tree of
// accessible objects read over AT-SPI while the keys change the state.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFileInfo>
#include <QStandardPaths>
#include <functional>
#include <optional>

#include "tests/e2e/programs.h"

namespace {

// A D-Bus session bus of the test's own, ended by its PID.
struct SessionBus {
  // Every failure leaves a text in `error` and returns without throwing, so the user of the bus
  // has to test `address` before connecting.
  SessionBus() {
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) {
      error = "dbus-daemon is not installed";
      return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString runtime = dir.filePath("runtime");
    QDir().mkpath(runtime);
    // The runtime directory has to be private to its owner (mode 0700), as the XDG rules for
    // XDG_RUNTIME_DIR demand.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("HOME", dir.path());
    process.setProcessEnvironment(env);
    // With --nofork the daemon stays the direct child of `process`, so the destructor's kill
    // reaches it. --print-address=1 sends the address to standard output, which is read below.
    process.start(daemon, {"--session", "--nofork", "--nosyslog", "--print-address=1"});
    if (!process.waitForStarted(10000)) {
      error = "dbus-daemon did not start";
      return;
    }
    PollUntil(
        [this] {
          // The address may arrive in pieces, so they are gathered until the newline shows that
          // the line is complete.
          process.waitForReadyRead(50);
          address += QString::fromUtf8(process.readAllStandardOutput());
          return address.contains('\n');
        },
        10000);
    address = address.trimmed();
    if (address.isEmpty()) error = "dbus-daemon gave no address";
  }
  ~SessionBus() {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(5000);
  }

  QTemporaryDir dir;
  QProcess process;
  QString address;  // empty when the bus did not start
  QString error;
};

// One accessible object as AT-SPI gives it.
struct Node {
  QString service, path;
  QString name, description, role;
  QList<uint> states;
  // The states are a bit set cut into 32-bit words: state 12 is bit 12 of word 0, and state 40
  // would be bit 8 of word 1. A word that was not delivered counts as not set.
  bool Has(int state) const { return states.size() > state / 32 && (states[state / 32] >> (state % 32)) & 1; }
};

// AT-SPI's state numbers.
constexpr int kStateChecked = 4;
constexpr int kStateFocused = 12;

class ScreenReaderE2E : public ::testing::Test {
 protected:
  // Blocks for up to 5 seconds. `a11y` must hold a connection before this or any helper built on
  // it runs, since the optional is dereferenced unchecked. A failed call comes back as a message
  // of another type than ReplyMessage.
  QDBusMessage Call(const QString& service, const QString& path, const QString& interface, const QString& method,
                    const QList<QVariant>& arguments = {}) {
    QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
    m.setArguments(arguments);
    return a11y->call(m, QDBus::Block, 5000);
  }
  QVariant Property(const QString& service, const QString& path, const QString& name) {
    const QDBusMessage r =
        Call(service, path, "org.freedesktop.DBus.Properties", "Get", {QString("org.a11y.atspi.Accessible"), name});
    // Get wraps its value in a D-Bus variant, which is unwrapped here. A failed call gives an
    // invalid QVariant, which toString() turns into an empty text.
    return r.type() == QDBusMessage::ReplyMessage ? r.arguments().value(0).value<QDBusVariant>().variant()
                                                  : QVariant();
  }
  std::vector<std::pair<QString, QString>> Children(const QString& service, const QString& path) {
    std::vector<std::pair<QString, QString>> children;
    const QDBusMessage r = Call(service, path, "org.a11y.atspi.Accessible", "GetChildren");
    if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return children;
    // The reply is an array of (bus name, object path) structures, and the reads must follow that
    // nesting exactly. The bus name is kept with each path because a child can belong to another
    // service than its parent, as the applications under the registry do.
    const QDBusArgument a = r.arguments()[0].value<QDBusArgument>();
    a.beginArray();
    while (!a.atEnd()) {
      QString s;
      QDBusObjectPath p;
      a.beginStructure();
      a >> s >> p;
      a.endStructure();
      children.emplace_back(s, p.path());
    }
    a.endArray();
    return children;
  }
  // Every object under the registry's applications, breadth first.
  std::vector<Node> Tree() {
    std::vector<Node> nodes;
    std::vector<std::pair<QString, QString>> due =
        Children("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root");
    // `due` grows while it is walked, so the loop goes by index: push_back may move the elements
    // and would invalidate iterators. The limit of 2000 nodes ends the walk even if objects list
    // each other as children.
    for (std::size_t i = 0; i < due.size() && nodes.size() < 2000; ++i) {
      Node n{due[i].first, due[i].second, {}, {}, {}, {}};
      n.name = Property(n.service, n.path, "Name").toString();
      n.description = Property(n.service, n.path, "Description").toString();
      const QDBusMessage role = Call(n.service, n.path, "org.a11y.atspi.Accessible", "GetRoleName");
      n.role = role.arguments().value(0).toString();
      const QDBusMessage state = Call(n.service, n.path, "org.a11y.atspi.Accessible", "GetState");
      if (!state.arguments().isEmpty()) n.states = qdbus_cast<QList<uint>>(state.arguments()[0]);
      for (auto& child : Children(n.service, n.path)) due.push_back(child);
      nodes.push_back(n);
    }
    return nodes;
  }
  // Reads the tree until `want` finds its object in it, for up to 20 seconds.
  std::optional<Node> WaitFor(const std::function<bool(const Node&)>& want) {
    std::optional<Node> found;
    PollUntil(
        [&] {
          // The search does not stop at the first hit, so among several fitting objects the last
          // in breadth-first order is returned. The result is a copy of what was read and does not
          // follow later changes.
          for (const Node& n : Tree())
            if (want(n)) found = n;
          return found.has_value();
        },
        20000);
    return found;
  }
  static QString Hex(ColorValue c) {
    // Each component takes two digits padded with zeros, so (255, 10, 0) gives "#FF0A00".
    return QString("#%1%2%3")
        .arg(RedOf(c), 2, 16, QChar('0'))
        .arg(GreenOf(c), 2, 16, QChar('0'))
        .arg(BlueOf(c), 2, 16, QChar('0'))
        .toUpper();
  }

  // Members are destroyed in reverse order, so the program goes before the X server and the bus it
  // was started with.
  SessionBus bus;
  XServer x;
  Program tessimo;
  std::optional<QDBusConnection> a11y;
};

TEST_F(ScreenReaderE2E, NamesRolesAndStatesReachAScreenReaderAndFollowTheKeys) {
  // A machine without a usable session bus skips the test, while a missing X server fails it.
  if (bus.address.isEmpty()) GTEST_SKIP() << "no D-Bus session bus: " << bus.error.toStdString();
  ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
  QProcessEnvironment env;
  env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
  // Makes Qt offer its accessible objects even though no screen reader has announced itself on the
  // bus.
  env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  ASSERT_TRUE(StartTessimo(tessimo, x, PaletteFiles({TestPalette(0), TestPalette(1)}), env))
      << ReadFile(tessimo.dir.filePath("output.txt")).toStdString();

  // The accessibility bus, as a screen reader finds it.
  QDBusConnection session = QDBusConnection::connectToBus(bus.address, "session");
  ASSERT_TRUE(session.isConnected());
  QString address;
  PollUntil(
      [&] {
        // Accessible objects are served on a bus of their own, and this service on the session bus
        // hands out its address. The question is repeated because the service may still be
        // starting.
        const QDBusMessage r =
            session.call(QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"),
                         QDBus::Block, 5000);
        address = r.arguments().value(0).toString();
        return !address.isEmpty();
      },
      20000);
  ASSERT_FALSE(address.isEmpty()) << "the accessibility bus (at-spi2-core) did not start";
  // From here on the fixture's helpers can be used, as they all talk over this connection.
  a11y = QDBusConnection::connectToBus(address, "a11y");
  ASSERT_TRUE(a11y->isConnected());

  // Names count from 1 and TestColor from 0, so swatch "1" carries colour 0. The chosen swatch has
  // an extra word at the end of its name.
  const QString first = "色 1: " + Hex(TestColor(0, 0)) + " 選択中";
  const std::optional<Node> chosen = WaitFor([&](const Node& n) { return n.name == first; });
  ASSERT_TRUE(chosen) << "no swatch named " << first.toStdString();
  EXPECT_EQ(chosen->role, "radio button");
  EXPECT_TRUE(chosen->Has(kStateChecked));
  // Read once the chosen swatch has been found; `named` looks in this snapshot and makes no
  // further calls, so it must not be used for anything after the next key press.
  const std::vector<Node> tree = Tree();
  auto named = [&](const QString& name) {
    for (const Node& n : tree)
      if (n.name == name) return std::optional(n);
    return std::optional<Node>();
  };
  ASSERT_TRUE(named("ドットペン"));
  EXPECT_EQ(named("ドットペン")->role, "radio button");
  ASSERT_TRUE(named("色 2: " + Hex(TestColor(0, 1))));
  EXPECT_FALSE(named("色 2: " + Hex(TestColor(0, 1)))->Has(kStateChecked));
  ASSERT_TRUE(named("パレット 1 / 2"));
  ASSERT_TRUE(named("キャンバス"));
  EXPECT_EQ(named("キャンバス")->role, "canvas");

  // The next colour: the mark moves from swatch 1 to swatch 2.
  ASSERT_TRUE(PressKeys(x, tessimo, "bracketright"));
  const QString second = "色 2: " + Hex(TestColor(0, 1)) + " 選択中";
  // Name and checked state must hold on the same object, so a swatch renamed before its state has
  // changed is not accepted yet.
  const std::optional<Node> next = WaitFor([&](const Node& n) { return n.name == second && n.Has(kStateChecked); });
  EXPECT_TRUE(next) << "swatch 2 not named chosen";

  // Tab to the canvas (past the load and save buttons and the 19 tools),
  // a step right: the canvas is focused and describes the cursor's cell.
  QString tabs;
  for (int i = 0; i < 21; ++i) tabs += "Tab ";
  ASSERT_TRUE(PressKeys(x, tessimo, tabs + "Right"));
  // One step right puts the cursor at column 1, row 0. No key so far has drawn anything, so the
  // cell still has colour index 15, which is spoken as 16.
  const QString cell = "1 , 0: 色 16 " + Hex(TestColor(0, 15));
  const std::optional<Node> canvas =
      WaitFor([&](const Node& n) { return n.name == "キャンバス" && n.description == cell; });
  ASSERT_TRUE(canvas) << "the canvas does not describe " << cell.toStdString();
  EXPECT_TRUE(canvas->Has(kStateFocused));
}

}  // namespace
