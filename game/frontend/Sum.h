#pragma once
// Sum: one question of the parental gate: the addition as shown and its answer as one digit.

#include <string>

namespace QuillmossUtils {

struct Sum {
    // The question as shown ("3 + 3 =").
    std::string task;
    // The expected answer ("6").
    std::string result;
};

}  // namespace QuillmossUtils
