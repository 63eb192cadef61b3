// tamblor-lab: odds, computer players and their strength, replayable games.

#include "args.h"
#include "commands.h"

#include <iostream>
#include <variant>

int main(int argc, char** argv) {
    using namespace tamblor::lab;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = parse_args(args);
    if (const auto* e = std::get_if<ArgError>(&parsed)) {
        std::cerr << "tamblor-lab: " << e->argument << ": " << e->message
                  << "\n(tamblor-lab --help lists the commands)\n";
        return 2;
    }
    return run_command(std::get<Options>(parsed), std::cout, std::cerr);
}
