#pragma once

#include <array>

namespace kazgram {

// One grammar topic of the exercise menu: its number, the objectName of its
// button, the button's stored caption and the exercise pages its links open,
// link 1 first (page "Z" + number; 0 ends a shorter list).
struct Topic
{
    int number;
    const char *button;
    const char *caption;
    std::array<int, 4> pages;

    int linkCount() const
    {
        int n = 0;
        while (n < 4 && pages[n] != 0)
            ++n;
        return n;
    }
};

inline constexpr int kTopicCount = 74;
// Topics 1 to 39 stand on the first screen, 40 to 74 on the second.
inline constexpr int kLastTopicOfFirstScreen = 39;

// The 74 topics in order (topic n at index n - 1).
const std::array<Topic, kTopicCount> &topics();

} // namespace kazgram
