// A real-window test ends whole: the program, Xvfb, the session bus and whatever the program
// started itself (where dbus-x11 is installed, libdbus launches a bus of its own for a program
// that has none) are gone once the test's display is. Given no session bus at all, the program
// starts none.

#include "tools/x_session/x_session.h"

#include "app/session_bus.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quaddig::realwindow {
namespace {

struct RunningProcess {
    pid_t pid;
    std::string command;
};

// A file that cannot be opened gives an empty string, not an error. In /proc that is ordinary, as
// processes end or belong to other users; they then count as not holding the mark.
std::string readWhole(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Whether a process's environment, NUL-separated as /proc shows it, holds this assignment.
bool environmentHolds(const std::string& environment, const std::string& assignment)
{
    std::istringstream entries(environment);
    for (std::string entry; std::getline(entries, entry, '\0');)
        if (entry == assignment)
            return true;
    return false;
}

// The processes besides this one whose environment holds `mark`. Every process that this test
// starts inherits the mark, and so does everything those start, wherever it is reparented; the
// processes of other runs on the same machine hold marks of their own, or none.
std::vector<RunningProcess> processesMarkedWith(const std::string& mark)
{
    std::vector<RunningProcess> marked;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        // The test for digits comes first and cuts off the rest, so std::stoi is not reached for
        // entries such as self or meminfo, on which it would throw.
        if (name.find_first_not_of("0123456789") != std::string::npos || std::stoi(name) == getpid())
            continue;
        if (!environmentHolds(readWhole(entry.path() / "environ"), mark))
            continue;
        std::string command = readWhole(entry.path() / "cmdline");
        std::replace(command.begin(), command.end(), '\0', ' ');
        marked.push_back({pid_t(std::stoi(name)), command});
    }
    return marked;
}

// Scans at once, then every 50 ms until nothing marked is left or the grace is over, so only a
// leftover costs the full time. What the last scan found is returned, empty when all are gone.
std::vector<RunningProcess> processesLeftAfter(const std::string& mark, std::chrono::milliseconds grace)
{
    const auto deadline = std::chrono::steady_clock::now() + grace;
    auto left = processesMarkedWith(mark);
    while (!left.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
        left = processesMarkedWith(mark);
    }
    return left;
}

bool anyCommandHolds(const std::vector<RunningProcess>& processes, const std::string& text)
{
    return std::any_of(processes.begin(), processes.end(),
                       [&](const RunningProcess& process) { return process.command.find(text) != std::string::npos; });
}

std::string describe(const std::vector<RunningProcess>& processes)
{
    std::string description;
    for (const RunningProcess& process : processes)
        description += "\n  " + std::to_string(process.pid) + ": " + process.command;
    return description;
}

// For the length of one test, this process and all that it starts carry a mark of their own.
class ProcessMark {
public:
    // The process id keeps apart test runs at the same moment, the clock reading keeps apart marks
    // made by one process: QUADDIG_TEST_PROCESS_MARK=4711-98765, say. The whole assignment is kept
    // because an entry stands so in /proc; setenv takes only what follows the first '='.
    ProcessMark()
        : assignment_(std::string(variable) + '=' + std::to_string(getpid()) + '-'
                      + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))
    {
        setenv(variable, assignment_.substr(assignment_.find('=') + 1).c_str(), 1);
    }
    ~ProcessMark() { unsetenv(variable); }
    ProcessMark(const ProcessMark&) = delete;
    ProcessMark& operator=(const ProcessMark&) = delete;
    const std::string& assignment() const { return assignment_; }

private:
    static constexpr const char* variable = "QUADDIG_TEST_PROCESS_MARK";
    std::string assignment_;
};

struct Ending {
    const char* name;
    bool escapeFirst; // else the program still runs when the test ends
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class NothingLeftRunning : public ::testing::TestWithParam<Ending> {};

TEST_P(NothingLeftRunning, OnceTheProgramAndItsDisplayAreGone)
{
    // The mark must be set before the display and the program start, as a child gets its
    // environment at its start. One mark serves both programs.
    const ProcessMark mark;
    for (const auto& [path, caption] : {std::pair{KODFELD_PATH, "Quaddig"}, std::pair{KODFELD2_PATH, "Quaddig2"}}) {
        {
            // The block ends before the search for leftovers: its objects are destroyed in reverse
            // order, the client, then the program, then the display, and whatever still runs after
            // that has outlived them.
            VirtualDisplay display;
            ChildProcess program({path}, display.programEnvironment());
            XClient client(display.name());
            ASSERT_TRUE(client.waitForWindow(caption, 60s)) << "no window captioned " << caption;
            const auto running = processesMarkedWith(mark.assignment());
            // Shows that the search can see these three at all; if the mark did not reach them,
            // the empty list wanted below would mean nothing.
            ASSERT_TRUE(anyCommandHolds(running, path) && anyCommandHolds(running, XVFB_PATH)
                        && anyCommandHolds(running, DBUS_DAEMON_PATH))
                << "the program, Xvfb and the bus do not all carry the mark:" << describe(running);
            if (GetParam().escapeFirst) {
                client.pressKey(XK_Escape);
                const auto status = program.waitForExit(30s);
                ASSERT_TRUE(status && WIFEXITED(*status)) << caption << " did not end on Escape";
            }
        }
        const auto left = processesLeftAfter(mark.assignment(), 3s);
        EXPECT_TRUE(left.empty()) << caption << " left these running:" << describe(left);
        // Leftovers carry the same mark as the next round's processes, so they are ended here, or
        // the second program would be blamed for the first one's.
        for (const RunningProcess& process : left)
            kill(process.pid, SIGKILL);
    }
}

INSTANTIATE_TEST_SUITE_P(BothEndings, NothingLeftRunning,
                         ::testing::Values(Ending{"EscapeEndsTheProgram", true},
                                           Ending{"TheTestEndsTheProgram", false}),
                         [](const auto& info) { return std::string(info.param.name); });

std::size_t countCommandsHolding(const std::vector<RunningProcess>& processes, const std::string& text)
{
    return std::size_t(std::count_if(processes.begin(), processes.end(), [&](const RunningProcess& process) {
        return process.command.find(text) != std::string::npos;
    }));
}

// Neither DBUS_SESSION_BUS_ADDRESS nor XDG_RUNTIME_DIR: libdbus would launch a bus on the display.
TEST(WithoutASessionBus, TheProgramStartsNoneAndLeavesNothingRunning)
{
    const ProcessMark mark;
    for (const auto& [path, caption] : {std::pair{KODFELD_PATH, "Quaddig"}, std::pair{KODFELD2_PATH, "Quaddig2"}}) {
        {
            VirtualDisplay display;
            std::vector<std::string> environment = display.programEnvironment();
            // Bare names without '=' stand for variables that the program is to start without; the
            // display's own bus still runs.
            environment.insert(environment.end(), {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"});
            ChildProcess program({path}, environment);
            XClient client(display.name());
            ASSERT_TRUE(client.waitForWindow(caption, 60s)) << "no window captioned " << caption;
            const auto running = processesMarkedWith(mark.assignment());
            // The one daemon expected is the display's, which carries the mark as well. The search
            // is for the bare name, not DBUS_DAEMON_PATH, so a daemon started from another place
            // counts too.
            EXPECT_EQ(countCommandsHolding(running, "dbus-daemon"), 1U)
                << "a bus besides the display's:" << describe(running);
            EXPECT_EQ(countCommandsHolding(running, "dbus-launch"), 0U) << describe(running);
            client.pressKey(XK_Escape);
            const auto status = program.waitForExit(30s);
            ASSERT_TRUE(status && WIFEXITED(*status)) << caption << " did not end on Escape";
        }
        const auto left = processesLeftAfter(mark.assignment(), 3s);
        EXPECT_TRUE(left.empty()) << caption << " left these running:" << describe(left);
        for (const RunningProcess& process : left)
            kill(process.pid, SIGKILL);
    }
}

// none leaves the variable unset and empty sets it to an empty string; the other three give a real
// folder, with no bus entry, with a socket or with a plain file named bus.
enum class RuntimeFolder { none, empty, withoutBus, withBusSocket, withBusFile };

// A runtime folder as the session's would be, $XDG_RUNTIME_DIR/bus a listening socket or not.
class RuntimeFolderAs {
public:
    explicit RuntimeFolderAs(RuntimeFolder kind) : kind_(kind)
    {
        const std::string bus = folder_.path() + "/bus";
        if (kind == RuntimeFolder::withBusFile)
            std::ofstream(bus) << "not a socket";
        if (kind == RuntimeFolder::withBusSocket)
            listenAt(bus);
    }
    // The body runs before the members are destroyed, so the socket is closed before the folder
    // goes. A socket_ of -1 marks the kinds that opened none.
    ~RuntimeFolderAs()
    {
        if (socket_ >= 0)
            close(socket_);
    }
    RuntimeFolderAs(const RuntimeFolderAs&) = delete;
    RuntimeFolderAs& operator=(const RuntimeFolderAs&) = delete;

    // A null pointer stands for a variable that is not set, as getenv would give it, which the
    // cases keep apart from an empty one.
    const char* variable() const
    {
        switch (kind_) {
        case RuntimeFolder::none: return nullptr;
        case RuntimeFolder::empty: return "";
        default: return folder_.path().c_str();
        }
    }

private:
    void listenAt(const std::string& path)
    {
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        // Zeroed first, and strncpy stops one byte short of the array, so the path in sun_path
        // ends with a NUL.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ADD_FAILURE() << "cannot bind " << path;
    }

    RuntimeFolder kind_;
    TemporaryFolder folder_;
    int socket_ = -1;
};

TEST(SessionBusAddress, IsSetOnlyWhereLibdbusWouldLaunchABus)
{
    struct Case {
        const char* name;
        const char* givenAddress;
        RuntimeFolder runtimeFolder;
        // nullopt means that the environment is to be left as it is.
        std::optional<std::string> addressSet;
    };
    // An address that is set but leads to no bus: libdbus then has one to try and does not go on
    // to launch a bus.
    const std::optional<std::string> unreachable = "unix:path=/dev/null";
    // A given address that is not empty settles the matter whatever the folder holds, even one
    // that reaches nothing. Null and empty addresses count alike, and then only a socket in the
    // bus's place leaves the environment alone.
    const Case cases[] = {
        {"a bus given", "unix:path=/run/user/1000/bus", RuntimeFolder::none, std::nullopt},
        {"a bus given besides the user's", "unix:abstract=/tmp/dbus-x", RuntimeFolder::withBusSocket, std::nullopt},
        {"an address that reaches nothing", "unix:path=/dev/null", RuntimeFolder::none, std::nullopt},
        {"no bus and no runtime folder", nullptr, RuntimeFolder::none, unreachable},
        {"an empty address", "", RuntimeFolder::none, unreachable},
        {"an empty runtime folder variable", nullptr, RuntimeFolder::empty, unreachable},
        {"a runtime folder without a bus", nullptr, RuntimeFolder::withoutBus, unreachable},
        {"a file in the bus's place", nullptr, RuntimeFolder::withBusFile, unreachable},
        {"the user's bus at its standard place", nullptr, RuntimeFolder::withBusSocket, std::nullopt},
        {"the user's bus and an empty address", "", RuntimeFolder::withBusSocket, std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, alive until its check is done because the pointer from
        // variable() may lead into it.
        const RuntimeFolderAs runtimeFolder(c.runtimeFolder);
        EXPECT_EQ(sessionBusAddressToSet(c.givenAddress, runtimeFolder.variable()), c.addressSet) << c.name;
    }
}

} // namespace
} // namespace quaddig::realwindow
