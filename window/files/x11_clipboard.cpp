#include "x11_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace quaddig {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const ReplyOf<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window of the program's own, never shown, that the clipboard's owner writes its answer on.
class AnswerWindow {
public:
    explicit AnswerWindow(xcb_connection_t* connection) : connection_(connection), id_(xcb_generate_id(connection))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, id_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    ~AnswerWindow()
    {
        xcb_destroy_window(connection_, id_);
        xcb_flush(connection_);
    }
    AnswerWindow(const AnswerWindow&) = delete;
    AnswerWindow& operator=(const AnswerWindow&) = delete;
    xcb_window_t id() const { return id_; }

private:
    xcb_connection_t* connection_;
    xcb_window_t id_;
};

} // namespace

std::optional<std::size_t> x11ClipboardSize(const char* target, std::chrono::milliseconds timeout)
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb") || QApplication::clipboard()->ownsClipboard())
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return std::nullopt;
    const xcb_atom_t clipboard = atomNamed(connection, "CLIPBOARD");
    const xcb_atom_t incremental = atomNamed(connection, "INCR");
    const xcb_atom_t asked = atomNamed(connection, target);
    const xcb_atom_t answer = atomNamed(connection, "QUADDIG_CLIPBOARD_SIZE");
    const AnswerWindow window(connection);
    xcb_convert_selection(connection, window.id(), clipboard, asked, answer, XCB_CURRENT_TIME);
    xcb_flush(connection);
    // The owner writes its answer on the window before it says so in an event, which Qt's own event
    // queue takes: the window's property is read until it is there. Only its first four bytes are
    // fetched: the size of a piecewise answer, or the beginning of a whole one.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const ReplyOf<xcb_get_property_reply_t> property(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window.id(), answer, XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
            nullptr));
        if (property && property->type == incremental && xcb_get_property_value_length(property.get()) >= 4) {
            std::uint32_t announced = 0;
            std::memcpy(&announced, xcb_get_property_value(property.get()), sizeof announced);
            return announced;
        }
        if (property && property->type != XCB_ATOM_NONE)
            return std::size_t(xcb_get_property_value_length(property.get())) + property->bytes_after;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

} // namespace quaddig
