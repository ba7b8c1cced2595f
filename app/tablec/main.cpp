/*
 * Passes the arguments after the program name to the table tool and returns its result as the exit
 * status.
 */
#include "tools/TableTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return game::tools::RunTableTool(args, std::cout, std::cerr);
}
