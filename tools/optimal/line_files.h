#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quaddig {

// A stop in the middle of a write leaves a line cut short at the end of a file of lines; the lines
// appended next would run on from it. Cuts the file after its last whole line.
inline void dropLineCutShort(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.empty() || text.back() == '\n')
        return;
    in.close();
    const std::size_t lastLineEnd = text.rfind('\n');
    std::filesystem::resize_file(path, lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
}

} // namespace quaddig
