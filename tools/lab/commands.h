#pragma once
// The lab's commands; each writes its report to `out` and returns the exit
// status.

#include "args.h"

#include <ostream>
#include <string>
#include <vector>

namespace tamblor::lab {

int run_command(const Options& o, std::ostream& out, std::ostream& err);

// The whole program: the arguments after its name in, the exit status out.
// No arguments print the usage on `err` and give 2.
int lab_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "tamblor-lab VERSION" and a line break, as --version prints it.
std::string version_text();

} // namespace tamblor::lab
