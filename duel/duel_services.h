#pragma once

#include "duel_record.h"

#include <optional>
#include <string>

namespace quaddig {

// What the duel's session asks of the program around it: the duel kept between runs, the side that
// starts the next duel, and the statistics. The session decides when each is asked; these only
// read, write and tell.

// Where the duel in progress is kept between runs. The session keeps it after every command that
// changes it, and forgets it once its result is settled.
class DuelKeeper {
public:
    virtual ~DuelKeeper() = default;

    // Keeps `record` in place of the duel kept before. Why not, in words, when it cannot.
    virtual std::optional<std::string> keepDuel(const DuelRecord& record) = 0;
    virtual void forgetDuel() = 0;
    // The side that starts the next duel, as the duel started last left it, in this run or an
    // earlier one; none before the first duel.
    virtual std::optional<DuelSide> nextStarter() = 0;
    // Why not, in words, when it cannot.
    virtual std::optional<std::string> keepNextStarter(DuelSide side) = 0;
};

// Where the duels played to their result are recorded.
class DuelResults {
public:
    virtual ~DuelResults() = default;

    // Records a duel at `strength` whose result is settled, which the session hands over once. Why
    // not, in words, when it cannot.
    virtual std::optional<std::string> recordDuel(DuelStrength strength, const DuelResult& result) = 0;
};

} // namespace quaddig
