#pragma once

#include "saved_games/code_breaking_store.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace quaddig::testing {

// The files of the games of Guess my code that `program` keeps between runs, by their paths.
inline QStringList keptCodeBreakingFiles(const ProgramDescription& program, const QString& pattern = QStringLiteral("*.txt"))
{
    const QDir folder(CodeBreakingStore::forProgram(program).folder());
    QStringList paths;
    for (const QString& name : folder.entryList({pattern}, QDir::Files | QDir::System))
        paths.push_back(folder.filePath(name));
    return paths;
}

// No game of Guess my code kept by `program`, in its folder or as earlier versions kept it.
inline void forgetKeptCodeBreakingGames(const ProgramDescription& program)
{
    const CodeBreakingStore store = CodeBreakingStore::forProgram(program);
    QDir(store.folder()).removeRecursively();
    QFile::remove(store.earlierFile());
}

} // namespace quaddig::testing
