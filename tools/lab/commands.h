#pragma once
// The lab's commands; each writes its report to `out` and returns the exit
// status.

#include "args.h"

#include <ostream>

namespace tamblor::lab {

int run_command(const Options& o, std::ostream& out, std::ostream& err);

} // namespace tamblor::lab
