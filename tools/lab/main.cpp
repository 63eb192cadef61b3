// tamblor-lab: odds, computer players and their strength, replayable games.

#include "commands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    return tamblor::lab::lab_main(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                  std::cerr);
}
