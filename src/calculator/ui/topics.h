#pragma once

#include "shell/core/help_topics.h"

namespace velquo::calculator {
namespace Topic = velquo::Topic;
}  // namespace velquo::calculator
