// Starts a program under X, waits for its first painted window, answers a few guesses, and reports
// the time to the first frame and the program's peak resident memory.
// Usage: quaddig_startup_probe <program> [runs]    with DISPLAY set

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Cell 0123 of the board, sky blue in both programs once the first game is drawn; black, the
// colour of a window not yet painted, would not tell.
constexpr int boardProbeX = 21;
constexpr int boardProbeY = 197;
constexpr unsigned long skyBlue = 0xa6caf0;
// "Б= 0  К= 0" and "Б= 1  К= 0": answers any game can take.
constexpr int answerButtonX = 884;
constexpr int answerButtonTops[] = {148, 276};
// Inside the log's second line, silver until the first answer writes it.
constexpr int secondLogLineX = 822;
constexpr int secondLogLineY = 658;
constexpr unsigned long silver = 0xc0c0c0;
// Counted from just before the fork, so it covers process start as well as painting; main prints
// its count as seconds.
constexpr auto frameTimeout = 10s;

struct RunFigures {
    double firstFrameMilliseconds = 0;
    double peakResidentMegabytes = 0;
};

// Xlib's default handler ends the process on a protocol error. A window can vanish between being
// listed and being queried, so errors are swallowed here and the failed call's own return value
// reports them.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

std::optional<long> windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) != Success || data == nullptr)
        return std::nullopt;
    // Xlib hands back 32-bit property items as longs, even where a long has 64 bits, hence the
    // cast. A property of another type leaves the count at 0 and gives -1.
    const long pid = count == 1 ? *reinterpret_cast<long*>(data) : -1;
    XFree(data);
    return pid;
}

// The program's top-level window once it is on the screen.
std::optional<Window> viewableWindowOf(Display* display, pid_t pid)
{
    // Only direct children of the root window are searched.
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        // The window must be viewable, not merely created, because XGetImage fails on an unmapped
        // window.
        if (windowPid(display, children[i]) == pid && XGetWindowAttributes(display, children[i], &attributes)
            && attributes.map_state == IsViewable)
            found = children[i];
    }
    XFree(children);
    return found;
}

// An empty result compares unequal to every colour, so callers can treat a failed read as "not
// that colour".
std::optional<unsigned long> pixelAt(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    // Keeps the 24 colour bits: 0xffa6caf0 becomes 0xa6caf0 and matches skyBlue whatever the top
    // byte holds.
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

void click(Display* display, Window window, int x, int y)
{
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTest moves the real pointer in root coordinates, so the window's own are translated first.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    // No reply is awaited here, so without the flush the events could sit in Xlib's buffer during
    // the caller's sleep.
    XFlush(display);
}

// The kernel gives the figure in kB: "VmHWM: 51200 kB" yields 50.0. The process must still be
// running, as the line goes away with its memory; 0 means it was not found.
double peakResidentMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

std::optional<RunFigures> measureOneRun(Display* display, const char* program)
{
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, "-platform", "xcb", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and stdio buffers copied from
        // the parent, which simply polls until the timeout.
        _exit(127);
    }
    std::optional<RunFigures> figures;
    std::optional<Window> window;
    // The window is looked up until found, then kept; its pixel is polled until the board is
    // drawn.
    while (Clock::now() - start < frameTimeout) {
        if (!window)
            window = viewableWindowOf(display, pid);
        if (window && pixelAt(display, *window, boardProbeX, boardProbeY) == skyBlue) {
            figures = RunFigures{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), 0};
            break;
        }
        std::this_thread::sleep_for(200us);
    }
    if (figures) {
        for (int top : answerButtonTops) {
            click(display, *window, answerButtonX, top);
            std::this_thread::sleep_for(150ms);
        }
        std::this_thread::sleep_for(300ms);
        // Read after the answers, so the peak includes their work, and before the SIGTERM.
        figures->peakResidentMegabytes = peakResidentMegabytes(pid);
        if (pixelAt(display, *window, secondLogLineX, secondLogLineY) == silver)
            std::printf("the answers did not reach the window\n");
    }
    kill(pid, SIGTERM);
    // Reaps the program after a timeout too, so runs never overlap.
    waitpid(pid, nullptr, 0);
    return figures;
}

// Needs at least one value. For an even count it takes the upper middle: of four values, the third
// smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [runs]\n", argv[0]);
        return 2;
    }
    // Line buffering shows each run at once even through a pipe, and leaves no pending text for
    // fork to duplicate.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // atoi gives 0 for text that is not a number, which becomes one run, so the summary always has
    // values.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    std::vector<double> frames;
    std::vector<double> residents;
    for (int run = 1; run <= runs; ++run) {
        const auto figures = measureOneRun(display, argv[1]);
        if (!figures) {
            std::printf("run %d: no painted window within %lld s\n", run,
                        static_cast<long long>(frameTimeout.count()));
            return 1;
        }
        std::printf("run %d: first frame %.1f ms, peak resident %.1f MB\n", run, figures->firstFrameMilliseconds,
                    figures->peakResidentMegabytes);
        frames.push_back(figures->firstFrameMilliseconds);
        residents.push_back(figures->peakResidentMegabytes);
    }
    std::printf("first frame: median %.1f ms, slowest %.1f ms; peak resident: %.1f MB at most\n", median(frames),
                *std::max_element(frames.begin(), frames.end()),
                *std::max_element(residents.begin(), residents.end()));
    XCloseDisplay(display);
    return 0;
}
