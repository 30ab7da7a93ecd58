#include "game_log.h"

#include "palette.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace quaddig {
namespace {

constexpr int lineLeft = 820;
constexpr int noteLeft = 880;
constexpr int firstLineTop = 630;
constexpr int lineSpacing = 20;
// Far below any picture, and far from the limits of int: a line of a game of more than some fifty
// thousand answers is written there instead of at a top that int cannot hold.
constexpr std::int64_t farBelowThePicture = 1 << 20;

int lineTop(int turnIndex)
{
    const std::int64_t top = firstLineTop + std::int64_t(lineSpacing) * turnIndex;
    return int(std::clamp(top, -farBelowThePicture, farBelowThePicture));
}

void writePendingNote(Canvas& canvas, int answeredTurnIndex, const std::string& note)
{
    canvas.text(noteLeft, lineTop(answeredTurnIndex), note);
}

} // namespace

std::optional<int> logLineAt(int x, int y)
{
    if (!logArea.contains(x, y) || y < firstLineTop)
        return std::nullopt;
    return (y - firstLineTop) / lineSpacing + 1;
}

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

std::vector<std::string> logLinesAsShown(const std::vector<PlacedText>& texts)
{
    std::map<int, std::string> linesByTop;
    for (const PlacedText& text : texts) {
        if (text.x == lineLeft)
            linesByTop[text.y] = text.text;
        else if (text.x == noteLeft)
            linesByTop[text.y] += text.text;
    }
    std::vector<std::string> lines;
    for (auto& [top, line] : linesByTop)
        lines.push_back(std::move(line));
    return lines;
}

} // namespace quaddig
