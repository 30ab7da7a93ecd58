#pragma once

#include "display/canvas.h"

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Xlib stays out of this header: its macros clash with GoogleTest.
struct _XDisplay;

namespace quaddig::realwindow {

using namespace std::chrono_literals;

// A child process that dies with the test: it is killed when this object goes, pass or fail,
// and also when the test process itself dies.
class ChildProcess {
public:
    // `extraEnvironment` holds "NAME=value" to set and "NAME" to unset. `keptFileDescriptor`
    // stays open in the child; `silent` sends its output to `outputFile`, by default nowhere.
    ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& extraEnvironment,
                 int keptFileDescriptor = -1, bool silent = false, const std::string& outputFile = "/dev/null");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool isRunning();
    pid_t pid() const { return pid_; }
    // What a crash or `kill -9` does: the process ends at once, running nothing of its own.
    void killAtOnce();
    // The wait status once the process has ended, or nothing if it still runs after `timeout`.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    std::optional<int> exitStatus_;
};

// A D-Bus session bus of its own, stopped when this object goes. A program given its address
// starts no bus of its own: without one, libdbus launches a bus for the program's display
// (dbus-launch) that outlives the program.
class SessionBus {
public:
    SessionBus();
    const std::string& address() const { return address_; }

private:
    std::string address_;
    std::optional<ChildProcess> daemon_;
};

// A folder of its own under the system's temporary folder, removed with all it holds when this
// object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Xvfb on a display number of its own choosing, with one screen of this size, and a session bus
// for the programs on it; both stop when this object goes. The programs keep their data and
// settings in folders of the display's own, never in the home folder of whoever runs the tests.
// Xvfb resets, as Xorg does, whenever its last client leaves. Given `auditFile`, it writes there
// a line as each client connects and as each leaves.
class VirtualDisplay {
public:
    explicit VirtualDisplay(int screenWidth = 1600, int screenHeight = 1200, const std::string& auditFile = {});
    const std::string& name() const { return name_; }
    // What a program needs to open its window here and use this display's bus: DISPLAY,
    // DBUS_SESSION_BUS_ADDRESS and Qt's X11 platform; the folders of its data and settings; and
    // English, the language of the window's texts that the tests look for, whatever the language
    // of whoever runs them.
    std::vector<std::string> programEnvironment() const;

private:
    TemporaryFolder home_;
    std::string name_;
    std::optional<ChildProcess> server_;
    SessionBus bus_;
};

// Openbox, Debian's small window manager, on a display: it frames, places, stacks and focuses
// the windows as a desktop does. It stops when this object goes.
class WindowManager {
public:
    WindowManager(const VirtualDisplay& display, const std::string& openboxPath);

private:
    TemporaryFolder home_;
    std::optional<ChildProcess> process_;
};

// One screenshot of a window's client area, or of an area of the screen.
class Screenshot {
public:
    Screenshot(int width, int height, std::vector<std::uint32_t> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels))
    {
    }
    int width() const { return width_; }
    int height() const { return height_; }
    Colour pixel(int x, int y) const;
    bool operator==(const Screenshot&) const = default;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// A window's place on the screen.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool intersects(const ScreenRect& other) const
    {
        return left < other.left + other.width && other.left < left + width && top < other.top + other.height
            && other.top < top + height;
    }
};

// The test's own connection to the display: finds a program's window by its caption, sends it
// real input through XTest at client coordinates and takes screenshots of it.
class XClient {
public:
    explicit XClient(const std::string& displayName);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // Waits for a mapped top-level window with this caption and gives it the keyboard focus;
    // false if none shows up in time.
    bool waitForWindow(const std::string& caption, std::chrono::milliseconds timeout);
    std::string caption() const;
    int width() const;
    int height() const;
    // The client area's place on the screen.
    ScreenRect place() const;
    // Another top-level window of the program, such as a dialog, found by its caption once it is
    // mapped: its place on the screen. The client goes on driving the window it drives.
    std::optional<ScreenRect> waitForOtherWindow(const std::string& caption, std::chrono::milliseconds timeout);
    // Waits until the keyboard focus is on the top-level window with this caption, given there by
    // the program itself.
    bool waitForFocusOn(const std::string& caption, std::chrono::milliseconds timeout);

    // The captions of the top-level windows that show, from the bottom of the stack to its top; a
    // window that a window manager frames stands by its own caption, and a window without one as "".
    std::vector<std::string> stackingOrder() const;
    // Waits until no mapped window has this caption; false if one still shows after `timeout`.
    bool waitForWindowGone(const std::string& caption, std::chrono::milliseconds timeout);
    // Asks for the driven window at this place of the screen, as `xdotool windowmove` does; a
    // window manager moves its frame there.
    void move(int left, int top);
    // What a click on the minimise button does: the window manager hides the driven window.
    void minimise();

    // What a window manager or `xdotool windowsize` does: the window takes the size asked for.
    void resize(int width, int height);
    // What `xdotool windowclose` does: the window is destroyed from outside the program.
    void destroyWindow();
    // What `xdotool windowkill` does: the server drops the program's connection.
    void killClient();

    void click(int clientX, int clientY);
    void rightClick(int clientX, int clientY);
    void pressKey(unsigned long keySymbol, unsigned long heldModifierSymbol = 0);
    void typeDigits(const std::string& digits);

    Screenshot capture() const;
    // What the screen shows in `area`, whichever windows show it: the window with the menus and
    // other popups that stand over it or beside it.
    Screenshot captureScreen(const ScreenRect& area) const;
    // The window as the program paints all of it anew from what it keeps: the server fills the
    // window with `marker` and gives it a new size, and with it a new backing store to paint
    // (an expose alone would only show again what Qt keeps of the screen); the window once it
    // has the new size and no pixel of the marker is left. Nothing on timeout.
    std::optional<Screenshot> repaintInNewSize(Colour marker, int newWidth, int newHeight);
    // Captures until two captures in a row agree and `ready` holds for them; nothing on timeout.
    template <typename Predicate>
    std::optional<Screenshot> waitForSteadyPicture(Predicate ready, std::chrono::milliseconds timeout = 10s) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::optional<Screenshot> previous;
        while (std::chrono::steady_clock::now() < deadline) {
            Screenshot current = capture();
            if (previous && *previous == current && ready(current))
                return current;
            previous = std::move(current);
            pauseBriefly();
        }
        return std::nullopt;
    }

private:
    static void pauseBriefly();
    void clickWith(unsigned button, int clientX, int clientY);
    Screenshot captureDrawable(unsigned long drawable, int left, int top, int width, int height) const;
    std::optional<unsigned long> findWindow(const std::string& caption) const;
    std::optional<unsigned long> findWindowUnder(unsigned long parent, const std::string& caption, int depth) const;
    // The first caption of `window` or of a window inside it, looking `depth` levels down.
    std::string captionWithin(unsigned long window, int depth) const;
    std::string windowCaption(unsigned long window) const;

    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0; // an X window id
};

} // namespace quaddig::realwindow
