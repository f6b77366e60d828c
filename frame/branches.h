// The branches the scenes run, with their number of line steps. The content check and the
// loader refuse scripts whose step counts differ in any language.
#pragma once

#include "frame/content.h"

namespace branches {
inline constexpr BranchDecl kIntro{"intro", "main", 47};
}  // namespace branches
