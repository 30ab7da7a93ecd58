// Both programs start on an X server that resets whenever its last client leaves, as Xorg does
// and Xvfb without -noreset: nothing else is connected when they start, and whatever they do to
// look at the display before Qt connects must not leave the server without clients, or the
// server resets and refuses Qt's connection.

#include "tools/x_session/x_session.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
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

// What the server's audit says of its clients, line by line: each connection and each departure,
// in the order the server saw them.
struct ClientEvents {
    // +1 for a client connected, -1 for one gone.
    std::vector<int> changes;
    // The process of each client connected, in turn.
    std::vector<pid_t> connected;

    int connectionsOf(pid_t pid) const { return int(std::count(connected.begin(), connected.end(), pid)); }
};

ClientEvents readAudit(const std::string& path)
{
    ClientEvents events;
    std::ifstream audit(path);
    for (std::string line; std::getline(audit, line);) {
        if (line.find("connected from") != std::string::npos) {
            events.changes.push_back(+1);
            const auto at = line.find("pid=");
            events.connected.push_back(at == std::string::npos ? 0 : pid_t(std::stoi(line.substr(at + 4))));
        } else if (line.find(" disconnected") != std::string::npos) {
            events.changes.push_back(-1);
        } else if (const auto at = line.find("last message repeated "); at != std::string::npos && !events.changes.empty()) {
            // The server writes a line said again at once only as how often it was said again.
            std::istringstream count(line.substr(at + std::string("last message repeated ").size()));
            int repeats = 0;
            count >> repeats;
            for (int repeat = 0; repeat < repeats; ++repeat)
                events.changes.push_back(events.changes.back());
        }
    }
    return events;
}

// Whether the server was ever left without a client after the first connected: each time it was,
// it reset.
bool leftWithoutClients(const ClientEvents& events)
{
    int clients = 0;
    for (const int change : events.changes) {
        clients += change;
        if (clients == 0)
            return true;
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
        while (program.isRunning() && readAudit(auditFile).connected.size() < 2
               && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(program.isRunning()) << "the program ended as it started; its output above tells why";
        XClient client(display.name());
        EXPECT_TRUE(client.waitForWindow(GetParam().caption, 60s)) << "no window captioned " << GetParam().caption;
        EXPECT_TRUE(program.isRunning());
        const ClientEvents events = readAudit(auditFile);
        EXPECT_GE(events.connectionsOf(getpid()), 1);
        EXPECT_FALSE(leftWithoutClients(events)) << "the program left the server without clients as it started";
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ResettingServer, ::testing::ValuesIn(programCases),
                         [](const auto& info) { return std::string(info.param.caption); });

} // namespace
} // namespace quaddig::realwindow
