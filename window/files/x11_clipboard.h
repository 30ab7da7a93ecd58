#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace quaddig {

// How many bytes another program that holds the X11 clipboard would send as `target` (a MIME type,
// or UTF8_STRING for text), asked before anything is fetched: Qt fetches the whole of what it
// asks for, however large. Where the owner sends it in pieces, as it does with large data, the size
// it announces, which is the least it will send. Nothing where the program is not on X11, holds the
// clipboard itself, or the owner gives no answer within `timeout`.
std::optional<std::size_t> x11ClipboardSize(const char* target,
                                            std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));

} // namespace quaddig
