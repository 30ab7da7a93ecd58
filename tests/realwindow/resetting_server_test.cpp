// Both programs start on an X server that resets whenever its last client leaves, as Xorg does
// and Xvfb without -noreset: nothing else is connected when they start, and whatever they do to
// look at the display before Qt connects must not leave the server without clients, or the
// server resets and refuses Qt's connection.

#include "tools/x_session/x_session.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace quaddig::realwindow {
namespace {

struct ProgramCase {
    const char* path;
    const char* caption;
};

const ProgramCase programCases[] = {{KODFELD_PATH, "Quaddig"}, {KODFELD2_PATH, "Quaddig2"}};

constexpr int startsPerProgram = 3;

// One line of the server's audit about a client: its number, and whether it connected (from which
// process) or went.
struct ClientEvent {
    int client = 0;
    bool connected = false;
    pid_t pid = 0;
};

// What the server's audit says of its clients, line by line, in the order the server saw them.
std::vector<ClientEvent> readAudit(const std::string& path)
{
    std::vector<ClientEvent> events;
    std::ifstream audit(path);
    for (std::string line; std::getline(audit, line);) {
        const auto client = line.find(": client ");
        if (client != std::string::npos) {
            ClientEvent event;
            event.client = std::atoi(line.c_str() + client + std::string(": client ").size());
            event.connected = line.find("connected from") != std::string::npos;
            if (const auto at = line.find("pid="); event.connected && at != std::string::npos)
                event.pid = pid_t(std::atoi(line.c_str() + at + 4));
            if (event.connected || line.find(" disconnected") != std::string::npos)
                events.push_back(event);
        } else if (const auto at = line.find("last message repeated "); at != std::string::npos && !events.empty()) {
            // The server writes a line said again at once only as how often it was said again.
            const int repeats = std::atoi(line.c_str() + at + std::string("last message repeated ").size());
            for (int repeat = 0; repeat < repeats; ++repeat)
                events.push_back(events.back());
        }
    }
    return events;
}

int connectionsOf(const std::vector<ClientEvent>& events, pid_t pid)
{
    return int(std::count_if(events.begin(), events.end(),
                             [pid](const ClientEvent& event) { return event.connected && event.pid == pid; }));
}

// Whether the server was ever left without the program's and the test's clients after the first
// of them connected: each time it was, it reset. Clients of other processes, such as those of tests
// run beside this one that reach for a display number just freed, are not counted.
bool leftWithoutClients(const std::vector<ClientEvent>& events, const std::set<pid_t>& ours)
{
    std::set<int> connected;
    for (const ClientEvent& event : events) {
        if (event.connected) {
            if (ours.count(event.pid) != 0)
                connected.insert(event.client);
        } else if (connected.erase(event.client) != 0 && connected.empty()) {
            return true;
        }
    }
    return false;
}

class ResettingServer : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ResettingServer, TheProgramStartsAlwaysAndNeverLeavesTheServerWithoutClients)
{
    for (int start = 1; start <= startsPerProgram; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        TemporaryFolder folder;
        const std::string auditFile = folder.path() + "/audit";
        VirtualDisplay display(1600, 1200, auditFile);
        ChildProcess program({GetParam().path}, display.programEnvironment());
        // The test's own connection waits until the program is connected through Qt, whose
        // connection comes after the program's look at the display: until then the program is
        // alone with the server.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (program.isRunning() && connectionsOf(readAudit(auditFile), program.pid()) < 2
               && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(program.isRunning()) << "the program ended as it started; its output above tells why";
        XClient client(display.name());
        EXPECT_TRUE(client.waitForWindow(GetParam().caption, 60s)) << "no window captioned " << GetParam().caption;
        EXPECT_TRUE(program.isRunning());
        const std::vector<ClientEvent> events = readAudit(auditFile);
        EXPECT_GE(connectionsOf(events, getpid()), 1);
        EXPECT_FALSE(leftWithoutClients(events, {program.pid(), getpid()}))
            << "the program left the server without clients as it started";
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ResettingServer, ::testing::ValuesIn(programCases),
                         [](const auto& info) { return std::string(info.param.caption); });

} // namespace
} // namespace quaddig::realwindow
