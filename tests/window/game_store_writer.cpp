// Keeps games through a KeptGameFile for game_store_test, which ends it with SIGKILL:
//   game_store_writer pause <file>  keeps a first game and says "kept", then writes a long game
//                                   halfway through the store's writer, says "writing" and waits
//   game_store_writer loop <file>   keeps a first game and says "kept", then keeps two long games
//                                   in turn, without end
#include "kept_games.h"
#include "saved_games/game_store.h"

#include <QFileDevice>

#include <cstdio>
#include <cstring>

#include <unistd.h>

using namespace quaddig;

namespace {

void say(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

void writeHalfAndWait(const KeptGameFile& store)
{
    const std::string text = writeGameFile(testing::longKeptGame(0), testing::keptGameProgram);
    replaceFileAtomically(store.filePath(), [&text](QIODevice& file) {
        file.write(text.data(), qint64(text.size() / 2));
        static_cast<QFileDevice&>(file).flush();
        say("writing");
        for (;;)
            pause();
        return true;
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const KeptGameFile store(QString::fromLocal8Bit(argv[2]), testing::keptGameProgram);
    if (store.keep(testing::firstKeptGame()))
        return 1;
    say("kept");
    if (std::strcmp(argv[1], "pause") == 0) {
        writeHalfAndWait(store);
        return 1;
    }
    say("looping");
    for (int variant = 0;; variant = 1 - variant)
        if (store.keep(testing::longKeptGame(variant)))
            return 1;
}
