// An X client that takes the CLIPBOARD selection, prints "owning" once it
// owns it, and then, until it is ended:
//   clipboard_owner silent        never answers a request;
//   clipboard_owner TYPE FILE     offers FILE's bytes as TYPE;
//   clipboard_owner TYPE :lf:N    offers N line feeds as TYPE.
// Data larger than a piece goes out in pieces (INCR), each when the one
// before has been taken, as owners send large data.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// A limit as well as a size: data of exactly 262144 bytes still goes out whole, and one byte more
// starts a transfer in pieces of 262144, 1 and 0 bytes.
constexpr std::size_t kPiece = 256 * 1024;

// Waits for the server's reply, so each call costs a round trip. The 0 (only_if_exists) makes the
// server create an unknown name; without a reply the result is XCB_NONE. The reply is malloc'ed by
// xcb and belongs to the caller.
xcb_atom_t Atom(xcb_connection_t* c, const std::string& name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
  std::free(reply);
  return atom;
}

// Tells the requestor that its request is settled. Time, selection and target are copied back so
// that it can match the answer to its request; a `property` of XCB_NONE means refusal. Any data
// must be in the property before this is sent, because the requestor may read it at once.
void Notify(xcb_connection_t* c, const xcb_selection_request_event_t& request, xcb_atom_t property) {
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = property;
  xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
}

// A transfer in pieces under way: what is left to send to one requestor's property.
struct Incremental {
  xcb_atom_t target = XCB_NONE;
  // Bytes already stored, thus also the offset of the next piece in `data`.
  std::size_t sent = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // Only a lone "silent" counts: with a second argument the word is taken as the name of a type.
  const bool silent = argc == 2 && std::strcmp(argv[1], "silent") == 0;
  if (!silent && argc != 3) return 2;
  std::vector<char> data;
  if (!silent) {
    const std::string source = argv[2];
    if (source.rfind(":lf:", 0) == 0) {
      data.assign(std::stoull(source.substr(4)), '\n');
    } else {
      std::ifstream in(source, std::ios::binary);
      data.assign(std::istreambuf_iterator<char>(in), {});
    }
  }
  int screen_number = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  // xcb_connect gives the screen only as a number, so the iterator has to be stepped to it.
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
  const xcb_window_t window = xcb_generate_id(c);
  // Never mapped; the window serves only as the identity that owns the selection.
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t clipboard = Atom(c, "CLIPBOARD"), targets = Atom(c, "TARGETS"), incr = Atom(c, "INCR");
  const xcb_atom_t type = silent ? XCB_NONE : Atom(c, argv[1]);
  xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
  // Setting the owner brings no reply, so asking back both waits for the server and shows whether
  // the claim held.
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
  if (!owner || owner->owner != window) return 1;
  std::free(owner);
  std::puts("owning");
  // Into a pipe stdout is buffered in full, and a reader waiting for "owning" would not see it
  // without the flush.
  std::fflush(stdout);

  // Keyed by window and property, so one requestor can have several transfers under way. A new
  // request for the same pair starts again at 0.
  std::map<std::pair<xcb_window_t, xcb_atom_t>, Incremental> pieces;
  // Ends when the connection fails and no event comes back. A silent owner still takes and frees
  // its events here.
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    // The top bit only marks events sent by another client and is not part of the kind.
    const int kind = event->response_type & 0x7F;
    if (kind == XCB_SELECTION_REQUEST && !silent) {
      const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
      if (request.target == targets) {
        const xcb_atom_t offered[] = {targets, type};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM, 32, 2,
                            offered);
        Notify(c, request, request.property);
      } else if (request.target == type && data.size() <= kPiece) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, type, 8,
                            static_cast<std::uint32_t>(data.size()), data.data());
        Notify(c, request, request.property);
      } else if (request.target == type) {
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Must come before the INCR property is written and announced, else the deletion that asks
        // for the first piece could be missed. Event masks are kept per client, so the requestor's
        // own is untouched.
        xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &events);
        const auto size = static_cast<std::uint32_t>(data.size());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, incr, 32, 1, &size);
        pieces[{request.requestor, request.property}] = {type, 0};
        Notify(c, request, request.property);
      } else {
        Notify(c, request, XCB_NONE);
      }
      xcb_flush(c);
    } else if (kind == XCB_PROPERTY_NOTIFY) {
      const auto& change = *reinterpret_cast<xcb_property_notify_event_t*>(event);
      const auto at = pieces.find({change.window, change.atom});
      // Our own writes are reported here too, as new values; only a deletion says the last content
      // was taken. The first one removes the INCR announcement.
      if (change.state == XCB_PROPERTY_DELETE && at != pieces.end()) {
        Incremental& piece = at->second;
        // 600000 bytes go out as 262144, 262144, 75712 and then 0.
        const std::size_t length = std::min(kPiece, data.size() - piece.sent);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, change.window, change.atom, piece.target, 8,
                            static_cast<std::uint32_t>(length), data.data() + piece.sent);
        piece.sent += length;
        if (length == 0) pieces.erase(at);  // the empty piece ends the transfer
        xcb_flush(c);
      }
    }
    std::free(event);
  }
  return 0;
}
