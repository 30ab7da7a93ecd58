// Paste game with another program holding 100 MB on the X11 clipboard: the program refuses it as
// larger than a game without fetching it. The owner here hands out its text in pieces, as owners
// of large data do, and counts what it hands out.

#include "tools/x_session/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace quaddig::realwindow {
namespace {

constexpr std::size_t clipboardBytes = 100'000'000;
// 100,000,000 bytes make 381 full pieces of 262,144 and a last one of 123,136, after which comes
// the empty piece that ends the transfer.
constexpr std::size_t pieceBytes = 1 << 18;

// Holds the clipboard on a connection of its own and serves every target but TARGETS with the
// same text, in pieces (the INCR protocol), until it is stopped.
class LargeClipboardOwner {
public:
    // The thread starts last, once the window, the atoms and the ownership are in place. From then
    // until the join in the destructor only that thread uses the connection, so the Xlib calls
    // need no lock.
    explicit LargeClipboardOwner(const std::string& displayName)
        : display_(XOpenDisplay(displayName.c_str())), piece_(pieceBytes, '1')
    {
        if (display_ == nullptr)
            throw std::runtime_error("cannot open display " + displayName);
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        clipboard_ = XInternAtom(display_, "CLIPBOARD", False);
        targets_ = XInternAtom(display_, "TARGETS", False);
        incremental_ = XInternAtom(display_, "INCR", False);
        offered_ = {targets_, XInternAtom(display_, "UTF8_STRING", False),
                    XInternAtom(display_, "text/plain;charset=utf-8", False), XA_STRING,
                    XInternAtom(display_, "application/x-quaddig-game", False)};
        XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
        XFlush(display_);
        // Asking the server for the owner is a round trip, so the claim has been handled before
        // the test goes on; another owner here means that it did not take effect.
        if (XGetSelectionOwner(display_, clipboard_) != window_)
            throw std::runtime_error("cannot take the clipboard");
        server_ = std::thread([this] { serve(); });
    }
    // The flag comes first, then the join, then the closing, or the thread would use a closed
    // connection. With no events coming it sees the flag within about 20 ms.
    ~LargeClipboardOwner()
    {
        stopping_ = true;
        server_.join();
        XCloseDisplay(display_);
    }
    LargeClipboardOwner(const LargeClipboardOwner&) = delete;
    LargeClipboardOwner& operator=(const LargeClipboardOwner&) = delete;

    std::size_t bytesHandedOut() const { return handedOut_; }
    int requests() const { return requests_; }

private:
    struct Transfer {
        Window requestor = 0;
        Atom property = 0;
        Atom target = 0;
        std::size_t sent = 0;
    };

    void serve()
    {
        while (!stopping_) {
            pollfd readable{ConnectionNumber(display_), POLLIN, 0};
            // XPending looks first because events that Xlib has already read from the socket would
            // not wake poll. The 20 ms limit brings the loop back to the stop flag when nothing
            // arrives.
            if (XPending(display_) == 0 && poll(&readable, 1, 20) <= 0)
                continue;
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == SelectionRequest)
                answer(event.xselectionrequest);
            else if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete)
                handOutNextPiece(event.xproperty.window, event.xproperty.atom);
        }
    }

    void answer(const XSelectionRequestEvent& request)
    {
        ++requests_;
        XSelectionEvent notify{};
        notify.type = SelectionNotify;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.time = request.time;
        notify.property = request.property;
        if (request.target == targets_) {
            // Format 32 means an array of long to Xlib, whatever the width of long, and Atom is an
            // unsigned long, so the vector's data can be passed as it is.
            XChangeProperty(display_, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered_.data()), int(offered_.size()));
        } else if (std::find(offered_.begin(), offered_.end(), request.target) != offered_.end()) {
            // The requestor deletes the property to ask for more, so these changes must be
            // selected before the announcement is written; a deletion before that would be missed
            // and the transfer would stall. The announcement carries the size, which lets the
            // requestor refuse without taking a piece.
            XSelectInput(display_, request.requestor, PropertyChangeMask);
            const long announced = long(clipboardBytes);
            XChangeProperty(display_, request.requestor, request.property, incremental_, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&announced), 1);
            transfers_.push_back({request.requestor, request.property, request.target, 0});
        } else {
            notify.property = None;
        }
        XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&notify));
        XFlush(display_);
    }

    // The requestor took the last piece (or the announcement): the next one, and an empty one at the end.
    void handOutNextPiece(Window requestor, Atom property)
    {
        const auto transfer = std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer& t) {
            return t.requestor == requestor && t.property == property;
        });
        // The selection covers all properties of the requestor's window, so deletions that belong
        // to no transfer arrive here too and are passed over.
        if (transfer == transfers_.end())
            return;
        const std::size_t piece = std::min(pieceBytes, clipboardBytes - transfer->sent);
        XChangeProperty(display_, requestor, property, transfer->target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(piece_.data()), int(piece));
        transfer->sent += piece;
        handedOut_ += piece;
        // Once sent equals clipboardBytes the piece is 0 bytes long: the empty property has just
        // told the requestor that the data is complete, so the transfer is dropped.
        if (piece == 0)
            transfers_.erase(transfer);
        XFlush(display_);
    }

    Display* display_;
    Window window_ = 0;
    Atom clipboard_ = 0;
    Atom targets_ = 0;
    Atom incremental_ = 0;
    std::vector<Atom> offered_;
    std::string piece_;
    std::vector<Transfer> transfers_;
    // These three are shared between the test's thread and the serving one, hence atomic.
    std::atomic<std::size_t> handedOut_ = 0;
    std::atomic<int> requests_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread server_;
};

struct ProgramCase {
    const char* path;
    const char* caption;
};

class LargeClipboard : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(LargeClipboard, PasteGameRefusesItWithoutFetchingIt)
{
    VirtualDisplay display;
    XClient client(display.name());
    ChildProcess program({GetParam().path}, display.programEnvironment());
    ASSERT_TRUE(client.waitForWindow(GetParam().caption, 60s)) << "no window captioned " << GetParam().caption;
    // Declared last, the owner goes first at the end of the test, while the X server still runs;
    // by default Xlib ends the whole process when a connection breaks.
    const LargeClipboardOwner owner(display.name());
    client.pressKey(XK_v, XK_Control_L);
    // Qt adds the program's name to a title that does not hold it.
    const std::string messageCaption = std::string("Paste game \u2014 ") + GetParam().caption;
    EXPECT_TRUE(client.waitForOtherWindow(messageCaption, 30s)) << "no window captioned " << messageCaption;
    // Without a request the byte count would be 0 and the next check would prove nothing.
    EXPECT_GT(owner.requests(), 0);
    // Deleting the announcement is enough to set off the first piece, so a requestor that refuses
    // can still cause one. The allowance is 524,288 bytes of the 100,000,000.
    EXPECT_LE(owner.bytesHandedOut(), 2 * pieceBytes) << "the program fetched the clipboard";
    EXPECT_TRUE(program.isRunning());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, LargeClipboard,
                         ::testing::Values(ProgramCase{KODFELD_PATH, "Quaddig"}, ProgramCase{KODFELD2_PATH, "Quaddig2"}),
                         [](const auto& info) { return std::string(info.param.caption); });

} // namespace
} // namespace quaddig::realwindow
