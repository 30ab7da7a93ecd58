/*
 * Reads and edits the moves of a recorded game. Both functions number log lines from 1 and advance
 * only at an answer, so answeredGuesses gives line numbers that withAnswerChanged accepts.
 */
#include "game_record.h"

namespace quaddig {

std::vector<AnsweredGuess> answeredGuesses(const GameRecord& record)
{
    std::vector<AnsweredGuess> answers;
    for (const GameMove& move : record.moves)
        if (move.kind == GameMove::Kind::answer)
            answers.push_back({int(answers.size()) + 1, move.guess, move.response});
    return answers;
}

std::optional<GameRecord> withAnswerChanged(const GameRecord& record, int line, Response response)
{
    GameRecord changed = record;
    auto& moves = changed.moves;
    std::optional<std::size_t> answerAt;
    std::vector<std::size_t> victoriesAt;
    int lineOfMove = 1;
    for (std::size_t index = 0; index < moves.size(); ++index) {
        if (lineOfMove == line && moves[index].kind == GameMove::Kind::answer)
            answerAt = index;
        if (lineOfMove == line && moves[index].kind == GameMove::Kind::victory)
            victoriesAt.push_back(index);
        lineOfMove += moves[index].kind == GameMove::Kind::answer;
    }
    if (answerAt) {
        moves[*answerAt].response = response;
        return changed;
    }
    if (victoriesAt.empty())
        return std::nullopt;
    moves[victoriesAt.front()].kind = GameMove::Kind::answer;
    moves[victoriesAt.front()].response = response;
    // Runs from the back so the smaller indexes stay valid, and spares the first, now the answer:
    // {3, 4, 5} erases 5, then 4.
    for (auto index = victoriesAt.rbegin(); index + 1 != victoriesAt.rend(); ++index)
        moves.erase(moves.begin() + std::ptrdiff_t(*index));
    return changed;
}

} // namespace quaddig
