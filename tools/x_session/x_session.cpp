#include "x_session.h"

#include <X11/Xlib.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace quaddig::realwindow {
namespace {

[[noreturn]] void runInChild(const std::vector<std::string>& command, const std::vector<std::string>& extraEnvironment,
                             int keptFileDescriptor, bool silent, const std::string& outputFile)
{
    // Dies with the test process even when that one is killed or crashes, and leads a process
    // group of its own so that whatever it starts goes with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setpgid(0, 0);
    if (keptFileDescriptor >= 0)
        fcntl(keptFileDescriptor, F_SETFD, 0);
    if (silent) {
        const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
    }
    for (const std::string& assignment : extraEnvironment) {
        const auto equals = assignment.find('=');
        if (equals == std::string::npos)
            unsetenv(assignment.c_str());
        else
            setenv(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str(), 1);
    }
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execv(arguments[0], arguments.data());
    _exit(127);
}

// Reads the first line that a server writes once it accepts connections: Xvfb's display
// number, the bus's address.
std::string readFirstLine(int readEnd, std::chrono::milliseconds timeout)
{
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd readable{readEnd, POLLIN, 0};
        if (poll(&readable, 1, 100) <= 0)
            continue;
        char character = 0;
        if (read(readEnd, &character, 1) != 1 || character == '\n')
            break;
        line += character;
    }
    return line;
}

// Starts a silent server that writes where to reach it to the file descriptor named in its
// command (`{fd}`), and returns that first line; empty if none comes in time.
std::string startServer(std::optional<ChildProcess>& server, std::vector<std::string> command,
                        const std::string& outputFile = "/dev/null")
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    for (std::string& argument : command)
        if (const auto at = argument.find("{fd}"); at != std::string::npos)
            argument.replace(at, 4, std::to_string(pipeEnds[1]));
    server.emplace(command, std::vector<std::string>{}, pipeEnds[1], true, outputFile);
    close(pipeEnds[1]);
    std::string line = readFirstLine(pipeEnds[0], 15s);
    close(pipeEnds[0]);
    return line;
}

int recordXError(Display*, XErrorEvent*)
{
    // A window that went away between two requests: the next capture comes back empty.
    return 0;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& extraEnvironment,
                           int keptFileDescriptor, bool silent, const std::string& outputFile)
{
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0)
        runInChild(command, extraEnvironment, keptFileDescriptor, silent, outputFile);
    setpgid(pid_, pid_);
}

ChildProcess::~ChildProcess()
{
    if (isRunning()) {
        kill(pid_, SIGTERM);
        if (!waitForExit(2s)) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    kill(-pid_, SIGKILL);
}

bool ChildProcess::isRunning()
{
    if (exitStatus_)
        return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_)
        exitStatus_ = status;
    return !exitStatus_;
}

void ChildProcess::killAtOnce()
{
    if (!isRunning())
        return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    exitStatus_ = status;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (isRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    return exitStatus_;
}

SessionBus::SessionBus()
{
    address_ = startServer(daemon_, {DBUS_DAEMON_PATH, "--session", "--nofork", "--nopidfile", "--print-address={fd}"});
    if (address_.empty())
        throw std::runtime_error("dbus-daemon did not start");
}

VirtualDisplay::VirtualDisplay(int screenWidth, int screenHeight, const std::string& auditFile)
{
    const std::string screenSize = std::to_string(screenWidth) + 'x' + std::to_string(screenHeight) + "x24";
    std::vector<std::string> command{XVFB_PATH, "-displayfd", "{fd}", "-screen", "0", screenSize, "-nolisten", "tcp"};
    if (!auditFile.empty())
        command.insert(command.end(), {"-audit", "2"});
    const std::string number = startServer(server_, command, auditFile.empty() ? "/dev/null" : auditFile);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
}

std::vector<std::string> VirtualDisplay::programEnvironment() const
{
    return {"DISPLAY=" + name_,
            "DBUS_SESSION_BUS_ADDRESS=" + bus_.address(),
            "QT_QPA_PLATFORM=xcb",
            "LANGUAGE=en",
            "XDG_DATA_HOME=" + home_.path() + "/data",
            "XDG_CONFIG_HOME=" + home_.path() + "/config"};
}

WindowManager::WindowManager(const VirtualDisplay& display, const std::string& openboxPath)
{
    // Openbox reads its configuration from the home folder it is given, and finds none: it runs
    // with its defaults, whatever the configuration of whoever runs the tests.
    process_.emplace(std::vector<std::string>{openboxPath, "--sm-disable"},
                     std::vector<std::string>{"DISPLAY=" + display.name(), "HOME=" + home_.path(),
                                              "XDG_CONFIG_HOME=" + home_.path() + "/config",
                                              "XDG_CONFIG_DIRS=" + home_.path() + "/config"},
                     -1, true);
    // Running once it owns the screen's selection of window managers.
    Display* connection = XOpenDisplay(display.name().c_str());
    if (connection == nullptr)
        throw std::runtime_error("cannot open display " + display.name());
    const Atom selection = XInternAtom(connection, "WM_S0", False);
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (XGetSelectionOwner(connection, selection) == None && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    const bool running = XGetSelectionOwner(connection, selection) != None;
    XCloseDisplay(connection);
    if (!running)
        throw std::runtime_error("openbox did not start");
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quaddig-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Colour Screenshot::pixel(int x, int y) const
{
    const std::uint32_t value = pixels_.at(std::size_t(y) * std::size_t(width_) + std::size_t(x));
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

XClient::XClient(const std::string& displayName)
{
    XSetErrorHandler(recordXError);
    // The server resets whenever its last client leaves, and refuses connections while it does:
    // a moment, which a loaded machine can stretch.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while ((display_ = XOpenDisplay(displayName.c_str())) == nullptr && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    if (display_ == nullptr)
        throw std::runtime_error("cannot open display " + displayName);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor))
        throw std::runtime_error("the display has no XTest");
}

XClient::~XClient()
{
    XCloseDisplay(display_);
}

bool XClient::waitForWindow(const std::string& caption, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto window = findWindow(caption)) {
            window_ = *window;
            // What a window manager does with a window that appears: it gets the keyboard.
            XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
            XSync(display_, False);
            return true;
        }
        pauseBriefly();
    }
    return false;
}

// A window manager puts each window in a frame of its own, a few levels below the root.
constexpr int frameDepth = 3;

std::optional<unsigned long> XClient::findWindow(const std::string& caption) const
{
    return findWindowUnder(DefaultRootWindow(display_), caption, frameDepth);
}

std::optional<unsigned long> XClient::findWindowUnder(unsigned long parentWindow, const std::string& caption,
                                                      int depth) const
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (!XQueryTree(display_, parentWindow, &root, &parent, &children, &childCount))
        return std::nullopt;
    std::optional<unsigned long> found;
    for (unsigned int i = 0; i < childCount && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (windowCaption(children[i]) == caption)
            found = children[i];
        else if (depth > 1)
            found = findWindowUnder(children[i], caption, depth - 1);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

std::string XClient::captionWithin(unsigned long window, int depth) const
{
    std::string caption = windowCaption(window);
    if (!caption.empty() || depth <= 1)
        return caption;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (!XQueryTree(display_, window, &root, &parent, &children, &childCount))
        return {};
    for (unsigned int i = 0; i < childCount && caption.empty(); ++i)
        caption = captionWithin(children[i], depth - 1);
    if (children != nullptr)
        XFree(children);
    return caption;
}

std::vector<std::string> XClient::stackingOrder() const
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    std::vector<std::string> captions;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &childCount))
        return captions;
    for (unsigned int i = 0; i < childCount; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable)
            captions.push_back(captionWithin(children[i], frameDepth));
    }
    if (children != nullptr)
        XFree(children);
    return captions;
}

bool XClient::waitForWindowGone(const std::string& caption, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!findWindow(caption))
            return true;
        pauseBriefly();
    }
    return false;
}

void XClient::move(int left, int top)
{
    XMoveWindow(display_, window_, left, top);
    XSync(display_, False);
}

std::string XClient::windowCaption(unsigned long window) const
{
    const Atom netWmName = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8String = XInternAtom(display_, "UTF8_STRING", False);
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long itemCount = 0, bytesAfter = 0;
    unsigned char* value = nullptr;
    std::string caption;
    if (XGetWindowProperty(display_, window, netWmName, 0, 1024, False, utf8String, &actualType, &actualFormat,
                           &itemCount, &bytesAfter, &value)
            == Success
        && value != nullptr) {
        caption.assign(reinterpret_cast<const char*>(value), itemCount);
        XFree(value);
    }
    return caption;
}

std::string XClient::caption() const
{
    return windowCaption(window_);
}

int XClient::width() const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    return attributes.width;
}

int XClient::height() const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    return attributes.height;
}

ScreenRect XClient::place() const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &rootX, &rootY, &child);
    return {rootX, rootY, attributes.width, attributes.height};
}

std::optional<ScreenRect> XClient::waitForOtherWindow(const std::string& caption, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto window = findWindow(caption)) {
            const unsigned long driven = window_;
            window_ = *window;
            const ScreenRect found = place();
            window_ = driven;
            return found;
        }
        pauseBriefly();
    }
    return std::nullopt;
}

bool XClient::waitForFocusOn(const std::string& caption, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        Window focused = 0;
        int revertTo = 0;
        XGetInputFocus(display_, &focused, &revertTo);
        if (focused != None && focused != PointerRoot && windowCaption(focused) == caption)
            return true;
        pauseBriefly();
    }
    return false;
}

void XClient::minimise()
{
    XIconifyWindow(display_, window_, DefaultScreen(display_));
    XSync(display_, False);
}

void XClient::resize(int width, int height)
{
    XResizeWindow(display_, window_, unsigned(width), unsigned(height));
    XSync(display_, False);
}

void XClient::destroyWindow()
{
    XDestroyWindow(display_, window_);
    XSync(display_, False);
}

void XClient::killClient()
{
    XKillClient(display_, window_);
    XSync(display_, False);
}

std::optional<Screenshot> XClient::repaintInNewSize(Colour marker, int newWidth, int newHeight)
{
    XSetWindowBackground(display_, window_, marker.pixel() & 0xffffffu);
    XClearArea(display_, window_, 0, 0, 0, 0, False);
    XSetWindowBackgroundPixmap(display_, window_, None);
    XResizeWindow(display_, window_, unsigned(newWidth), unsigned(newHeight));
    XSync(display_, False);
    return waitForSteadyPicture([=](const Screenshot& shot) {
        if (shot.width() != newWidth || shot.height() != newHeight)
            return false;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) == marker)
                    return false;
        return true;
    });
}

void XClient::click(int clientX, int clientY)
{
    clickWith(Button1, clientX, clientY);
}

void XClient::rightClick(int clientX, int clientY)
{
    clickWith(Button3, clientX, clientY);
}

void XClient::clickWith(unsigned button, int clientX, int clientY)
{
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), clientX, clientY, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

void XClient::pressKey(unsigned long keySymbol, unsigned long heldModifierSymbol)
{
    const KeyCode modifier = heldModifierSymbol != 0 ? XKeysymToKeycode(display_, heldModifierSymbol) : 0;
    const KeyCode key = XKeysymToKeycode(display_, keySymbol);
    if (modifier != 0)
        XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    if (modifier != 0)
        XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
    XSync(display_, False);
}

void XClient::typeDigits(const std::string& digits)
{
    for (char digit : digits)
        pressKey(XK_0 + (digit - '0'));
}

Screenshot XClient::capture() const
{
    return captureDrawable(window_, 0, 0, width(), height());
}

Screenshot XClient::captureScreen(const ScreenRect& area) const
{
    // An area reaching past the screen's edges would make the server refuse the whole capture.
    const int screenWidth = DisplayWidth(display_, DefaultScreen(display_));
    const int screenHeight = DisplayHeight(display_, DefaultScreen(display_));
    const int left = std::clamp(area.left, 0, screenWidth);
    const int top = std::clamp(area.top, 0, screenHeight);
    const int right = std::clamp(area.left + area.width, left, screenWidth);
    const int bottom = std::clamp(area.top + area.height, top, screenHeight);
    return captureDrawable(DefaultRootWindow(display_), left, top, right - left, bottom - top);
}

Screenshot XClient::captureDrawable(unsigned long drawable, int left, int top, int captureWidth,
                                    int captureHeight) const
{
    XImage* image = captureWidth > 0 && captureHeight > 0
        ? XGetImage(display_, drawable, left, top, unsigned(captureWidth), unsigned(captureHeight), AllPlanes,
                    ZPixmap)
        : nullptr;
    if (image == nullptr)
        return Screenshot(0, 0, {});
    std::vector<std::uint32_t> pixels(std::size_t(captureWidth) * std::size_t(captureHeight));
    const bool plainRows = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    for (int y = 0; y < captureHeight; ++y) {
        const char* rowStart = image->data + std::ptrdiff_t(y) * image->bytes_per_line;
        const auto* row = reinterpret_cast<const std::uint32_t*>(rowStart);
        for (int x = 0; x < captureWidth; ++x)
            pixels[std::size_t(y) * std::size_t(captureWidth) + std::size_t(x)] =
                (plainRows ? row[x] : std::uint32_t(XGetPixel(image, x, y))) & 0xffffffu;
    }
    XDestroyImage(image);
    return Screenshot(captureWidth, captureHeight, std::move(pixels));
}

void XClient::pauseBriefly()
{
    std::this_thread::sleep_for(40ms);
}

} // namespace quaddig::realwindow
