#include "canvas_recording.h"

#include <algorithm>

namespace quaddig {

std::size_t CanvasRecording::Operations::memoryBytes() const
{
    std::size_t bytes = operations.capacity() * sizeof(Operation) + texts.capacity() * sizeof(std::string);
    for (const std::string& text : texts)
        bytes += text.capacity();
    return bytes;
}

using Operation = CanvasRecording::Operation;
using Kind = Operation::Kind;

CanvasRecording::CanvasRecording(Canvas& target) : target_(target) {}

void CanvasRecording::setBrush(Colour colour)
{
    target_.setBrush(colour);
    record_.operations.push_back({Kind::brush, colour, 0, {}});
}

void CanvasRecording::setPen(Colour colour)
{
    target_.setPen(colour);
    pen_ = colour;
    record_.operations.push_back({Kind::pen, colour, 0, {}});
}

void CanvasRecording::setFontSize(int points)
{
    target_.setFontSize(points);
    fontSize_ = points;
    record_.operations.push_back({Kind::fontSize, {}, points, {}});
}

void CanvasRecording::setBold(bool bold)
{
    target_.setBold(bold);
    bold_ = bold;
    record_.operations.push_back({Kind::bold, {}, bold, {}});
}

void CanvasRecording::rectangle(Rect rect)
{
    target_.rectangle(rect);
    record_.operations.push_back({Kind::rectangle, {}, 0, rect});
}

void CanvasRecording::text(int x, int y, std::string_view utf8)
{
    target_.text(x, y, utf8);
    record_.operations.push_back({Kind::text, {}, int(record_.texts.size()), {x, y, x, y}});
    record_.texts.emplace_back(utf8);
}

void CanvasRecording::startOver()
{
    record_.operations.clear();
    record_.texts.clear();
    recordSettings();
}

// The settings the record starts from, so that a replay on any canvas begins alike.
void CanvasRecording::recordSettings()
{
    record_.operations.push_back({Kind::brush, target_.brush(), 0, {}});
    if (pen_)
        record_.operations.push_back({Kind::pen, *pen_, 0, {}});
    if (fontSize_)
        record_.operations.push_back({Kind::fontSize, {}, *fontSize_, {}});
    if (bold_)
        record_.operations.push_back({Kind::bold, {}, *bold_, {}});
}

std::size_t CanvasRecording::length() const
{
    return record_.operations.size();
}

CanvasRecording::Operations CanvasRecording::cutBack(std::size_t mark)
{
    Operations cut;
    auto& recorded = record_.operations;
    mark = std::min(mark, recorded.size());
    const auto firstCut = recorded.begin() + std::ptrdiff_t(mark);
    const auto firstText = std::find_if(firstCut, recorded.end(), [](const Operation& o) { return o.kind == Kind::text; });
    const std::size_t textsKept = firstText == recorded.end() ? record_.texts.size() : std::size_t(firstText->value);
    cut.operations.assign(firstCut, recorded.end());
    for (Operation& operation : cut.operations)
        if (operation.kind == Kind::text)
            operation.value -= int(textsKept);
    cut.texts.assign(record_.texts.begin() + std::ptrdiff_t(textsKept), record_.texts.end());
    recorded.erase(firstCut, recorded.end());
    record_.texts.resize(textsKept);
    return cut;
}

void CanvasRecording::append(const Operations& operations)
{
    const int textOffset = int(record_.texts.size());
    for (Operation operation : operations.operations) {
        if (operation.kind == Kind::text)
            operation.value += textOffset;
        record_.operations.push_back(operation);
    }
    record_.texts.insert(record_.texts.end(), operations.texts.begin(), operations.texts.end());
}

void CanvasRecording::redraw()
{
    replayOnto(target_);
}

void CanvasRecording::replayOnto(Canvas& canvas) const
{
    for (const Operation& operation : record_.operations) {
        switch (operation.kind) {
        case Kind::brush: canvas.setBrush(operation.colour); break;
        case Kind::pen: canvas.setPen(operation.colour); break;
        case Kind::fontSize: canvas.setFontSize(operation.value); break;
        case Kind::bold: canvas.setBold(operation.value != 0); break;
        case Kind::rectangle: canvas.rectangle(operation.rect); break;
        case Kind::text:
            canvas.text(operation.rect.left, operation.rect.top, record_.texts[std::size_t(operation.value)]);
            break;
        }
    }
}

std::vector<PlacedText> CanvasRecording::texts() const
{
    std::vector<PlacedText> placed;
    for (const Operation& operation : record_.operations)
        if (operation.kind == Kind::text)
            placed.push_back({operation.rect.left, operation.rect.top, record_.texts[std::size_t(operation.value)]});
    return placed;
}

} // namespace quaddig
