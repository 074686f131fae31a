#include "toolkit/clipboard_reader.h"

#include <xcb/xcb.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Qt's own X clipboard waits five seconds for each answer, without the event
// loop, and asks again for every format it is asked about when the owner
// never answered. Another program's X clipboard is therefore read over a
// connection of its own: the request goes out, the answers are taken as they
// come while the event loop runs, and the wait for each ends after
// kClipboardWaitMs.
class XTransfer final : public QObject {
 public:
  XTransfer(QObject* context, ClipboardChooser choose, std::function<void(ClipboardTake)> done)
      : QObject(context), choose_(std::move(choose)), done_(std::move(done)) {}
  ~XTransfer() override {
    if (active_ == this) active_ = nullptr;
    delete notifier_;
    if (connection_) xcb_disconnect(connection_);
  }
  XTransfer(const XTransfer&) = delete;
  XTransfer& operator=(const XTransfer&) = delete;

  static inline XTransfer* active_ = nullptr;

  // Starts the read; false when no connection to the X server could be made.
  bool Start() {
    connection_ = xcb_connect(nullptr, &screen_number_);
    if (xcb_connection_has_error(connection_)) return false;
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screen_number_ && screens.rem; ++i) xcb_screen_next(&screens);
    if (!screens.rem) return false;
    clipboard_ = Atom("CLIPBOARD");
    targets_ = Atom("TARGETS");
    incr_ = Atom("INCR");
    property_ = Atom("TESSIMO_PASTE");
    window_ = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] { TakeEvents(); });
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Finish(ClipboardOutcome::kNoAnswer); });
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    if (!owned) {
      Finish(ClipboardOutcome::kNothing);
      return true;
    }
    Ask(targets_);
    return true;
  }

 private:
  enum class Stage { kFormats, kData, kIncremental, kDone };
  static constexpr std::uint32_t kMaxFormats = 256;  // more than any owner offers

  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
  }

  // Asks the owner for `target` and waits for its answer.
  void Ask(xcb_atom_t target) {
    xcb_convert_selection(connection_, window_, clipboard_, target, property_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    timer_.start(kClipboardWaitMs);
    TakeEvents();
  }

  // The property's type and length in bytes, or nothing when it is gone.
  struct Held {
    xcb_atom_t type = XCB_NONE;
    std::uint32_t bytes = 0;
  };
  Held Look() {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr);
    Held held;
    if (reply) held = {reply->type, reply->bytes_after};
    std::free(reply);
    return held;
  }
  // The property's value, deleted as it is read.
  QByteArray Take(std::uint32_t bytes) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, (bytes + 3) / 4), nullptr);
    QByteArray value;
    if (reply) {
      const int length = xcb_get_property_value_length(reply);
      value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), length);
    }
    std::free(reply);
    return value;
  }

  void TakeEvents() {
    while (stage_ != Stage::kDone) {
      if (xcb_connection_has_error(connection_)) return Finish(ClipboardOutcome::kNoAnswer);
      std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection_), &std::free);
      if (!event) return;
      const int type = event->response_type & 0x7F;
      if (type == XCB_SELECTION_NOTIFY)
        Answered(*reinterpret_cast<xcb_selection_notify_event_t*>(event.get()));
      else if (type == XCB_PROPERTY_NOTIFY)
        PropertyChanged(*reinterpret_cast<xcb_property_notify_event_t*>(event.get()));
    }
  }

  void Answered(const xcb_selection_notify_event_t& e) {
    if (e.requestor != window_ || (stage_ != Stage::kFormats && stage_ != Stage::kData)) return;
    if (e.property == XCB_NONE) return Finish(ClipboardOutcome::kNothing);  // refused
    const Held held = Look();
    if (stage_ == Stage::kFormats) {
      // The names of the first kMaxFormats formats, asked for all at once.
      const QByteArray atoms = Take(std::min<std::uint32_t>(held.bytes, 4 * kMaxFormats));
      std::vector<xcb_get_atom_name_cookie_t> names;
      for (qsizetype at = 0; at + 4 <= atoms.size(); at += 4) {
        const auto atom = *reinterpret_cast<const xcb_atom_t*>(atoms.constData() + at);
        if (atom != XCB_NONE) names.push_back(xcb_get_atom_name(connection_, atom));
      }
      QStringList offered;
      for (const xcb_get_atom_name_cookie_t& cookie : names) {
        xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(connection_, cookie, nullptr);
        if (reply) offered << QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
      }
      const std::optional<ClipboardChoice> choice = choose_(offered);
      if (!choice) return Finish(ClipboardOutcome::kNothing);
      choice_ = *choice;
      stage_ = Stage::kData;
      return Ask(Atom(choice_.format.toLatin1().constData()));
    }
    if (held.type == incr_) {  // the owner sends the data in pieces, each after the last is taken
      const QByteArray announced = Take(held.bytes);  // at least this many bytes will come
      if (announced.size() == 4) {
        const std::uint32_t length = *reinterpret_cast<const std::uint32_t*>(announced.constData());
        if (length > choice_.max_bytes) return Finish(ClipboardOutcome::kTooLarge);
        bytes_.reserve(length);
      }
      stage_ = Stage::kIncremental;
      xcb_flush(connection_);
      timer_.start(kClipboardWaitMs);
      return;
    }
    if (held.bytes > choice_.max_bytes) {
      Take(0);
      return Finish(ClipboardOutcome::kTooLarge);
    }
    bytes_ = Take(held.bytes);
    Finish(ClipboardOutcome::kTaken);
  }

  void PropertyChanged(const xcb_property_notify_event_t& e) {
    if (stage_ != Stage::kIncremental || e.window != window_ || e.atom != property_ ||
        e.state != XCB_PROPERTY_NEW_VALUE)
      return;
    const Held held = Look();
    if (held.bytes == 0) {  // the last piece, empty
      Take(0);
      return Finish(ClipboardOutcome::kTaken);
    }
    if (bytes_.size() + held.bytes > choice_.max_bytes) return Finish(ClipboardOutcome::kTooLarge);
    bytes_ += Take(held.bytes);
    xcb_flush(connection_);
    timer_.start(kClipboardWaitMs);
  }

  void Finish(ClipboardOutcome outcome) {
    if (stage_ == Stage::kDone) return;
    stage_ = Stage::kDone;
    timer_.stop();
    if (notifier_) notifier_->setEnabled(false);
    ClipboardTake take;
    take.outcome = outcome;
    take.format = choice_.format;
    if (outcome == ClipboardOutcome::kTaken) take.bytes = std::move(bytes_);
    // Called from the event loop, with this read already over.
    QTimer::singleShot(0, parent(), [done = done_, take = std::move(take)] { done(take); });
    deleteLater();
  }

  ClipboardChooser choose_;
  std::function<void(ClipboardTake)> done_;
  xcb_connection_t* connection_ = nullptr;
  int screen_number_ = 0;
  xcb_window_t window_ = XCB_NONE;
  xcb_atom_t clipboard_ = XCB_NONE, targets_ = XCB_NONE, incr_ = XCB_NONE, property_ = XCB_NONE;
  QSocketNotifier* notifier_ = nullptr;
  QTimer timer_;
  Stage stage_ = Stage::kFormats;
  ClipboardChoice choice_;
  QByteArray bytes_;
};

}  // namespace

ClipboardTake TakeFromMimeData(const QMimeData& data, const ClipboardChooser& choose) {
  ClipboardTake take;
  const std::optional<ClipboardChoice> choice = choose(data.formats());
  if (!choice) return take;
  take.format = choice->format;
  if (choice->format == "application/x-qt-image") {
    take.image = qvariant_cast<QImage>(data.imageData());
    take.outcome = take.image.isNull() ? ClipboardOutcome::kNothing : ClipboardOutcome::kTaken;
    return take;
  }
  take.bytes = data.data(choice->format);  // shared, not copied, for data held in memory
  if (take.bytes.size() > choice->max_bytes) {
    take.bytes.clear();
    take.outcome = ClipboardOutcome::kTooLarge;
    return take;
  }
  take.outcome = ClipboardOutcome::kTaken;
  return take;
}

void ReadClipboard(QObject* context, const ClipboardChooser& choose, const std::function<void(ClipboardTake)>& done) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // This process's own clipboard, and every platform but X, are read through Qt.
  if (QGuiApplication::platformName() == "xcb" && !clipboard->ownsClipboard()) {
    if (XTransfer::active_) return;  // the read under way answers this key press too
    auto* transfer = new XTransfer(context, choose, done);
    XTransfer::active_ = transfer;
    if (transfer->Start()) return;
    delete transfer;
  }
  const QMimeData* data = clipboard->mimeData();
  done(data ? TakeFromMimeData(*data, choose) : ClipboardTake());
}
