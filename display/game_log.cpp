/*
 * Writes the log at fixed places on the canvas and reads it back as text from the record of what
 * was drawn. The left edge of a text tells what it is: a log line, a note or the victory text.
 * Writing and reading share these constants, so the three left edges must stay different from one
 * another.
 */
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
constexpr int victoryLeft = 840;
constexpr int victoryTop = 830;
// Far below any picture, and far from the limits of int: a line of a game of more than some fifty
// thousand answers is written there instead of at a top that int cannot hold.
constexpr std::int64_t farBelowThePicture = 1 << 20;

int lineTop(int turnIndex)
{
    // Computed in 64 bits so that the product cannot overflow before it is clamped. Turn index 0
    // gives 630 and 3 gives 690.
    const std::int64_t top = firstLineTop + std::int64_t(lineSpacing) * turnIndex;
    return int(std::clamp(top, -farBelowThePicture, farBelowThePicture));
}

std::string_view withoutOuterSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // For a text that is empty or all spaces, substr with this position would throw.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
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
    // The note belongs to the guess just answered, whose line stands one above the new one.
    if (entry.noteOnPreviousLine)
        writePendingNote(canvas, entry.turnIndex - 1, *entry.noteOnPreviousLine);
    canvas.text(lineLeft, lineTop(entry.turnIndex), entry.text);
}

void writeVictory(Canvas& canvas)
{
    canvas.setBold(true);
    canvas.text(victoryLeft, victoryTop, victoryText);
    canvas.setBold(false);
}

std::vector<std::string> logLinesAsShown(const std::vector<PlacedText>& texts)
{
    std::map<int, std::string> linesByTop;
    for (const PlacedText& text : texts) {
        // A line drawn again at the same top replaces the old one together with its note, while a
        // note is added to the line already there. This relies on texts being in drawing order;
        // the map then sorts the lines from top to bottom.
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

std::string gameAsText(const std::vector<PlacedText>& texts)
{
    std::vector<std::string> lines = logLinesAsShown(texts);
    const bool victory = std::ranges::any_of(texts, [](const PlacedText& placed) {
        // Place and wording must both match, so the same words in a note do not count as a
        // victory.
        return placed.x == victoryLeft && placed.y == victoryTop && placed.text == victoryText;
    });
    if (victory)
        lines.emplace_back(victoryText);
    std::string text;
    for (const std::string& line : lines)
        (text += withoutOuterSpaces(line)) += '\n';
    return text;
}

} // namespace quaddig
