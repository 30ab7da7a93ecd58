#include "game_log.h"

#include "palette.h"

namespace quaddig {
namespace {

constexpr int lineLeft = 820;
constexpr int noteLeft = 880;
constexpr int firstLineTop = 630;
constexpr int lineSpacing = 20;

int lineTop(int turnIndex)
{
    return firstLineTop + lineSpacing * turnIndex;
}

void writePendingNote(Canvas& canvas, int answeredTurnIndex, const std::string& note)
{
    canvas.text(noteLeft, lineTop(answeredTurnIndex), note);
}

} // namespace

void clearLog(Canvas& canvas)
{
    canvas.setBrush(palette::silver);
    canvas.rectangle(logArea);
}

void writeLogLine(Canvas& canvas, const LogEntry& entry)
{
    if (entry.noteOnPreviousLine)
        writePendingNote(canvas, entry.turnIndex - 1, *entry.noteOnPreviousLine);
    canvas.text(lineLeft, lineTop(entry.turnIndex), entry.text);
}

void writeVictory(Canvas& canvas)
{
    canvas.setBold(true);
    canvas.text(840, 830, victoryText);
    canvas.setBold(false);
}

} // namespace quaddig
