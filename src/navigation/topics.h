#pragma once

#include <array>

namespace kazgram {

// One grammar topic of the exercise menu: its number, the objectName of its
// button and the button's stored caption. The exercise pages its links open
// come from the catalogue (Catalogue::pagesOfTopic).
struct Topic
{
    int number;
    const char *button;
    const char *caption;
};

inline constexpr int kTopicCount = 74;
// Topics 1 to 39 stand on the first screen, 40 to 74 on the second.
inline constexpr int kLastTopicOfFirstScreen = 39;

// The 74 topics in order (topic n at index n - 1).
const std::array<Topic, kTopicCount> &topics();

} // namespace kazgram
