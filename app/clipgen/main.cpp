/*
 * Hands the arguments, without the program name, to the clip tool and returns its status.
 */
#include "tools/clipgen/ClipSynth.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return game::tools::RunClipTool(std::vector<std::string>(argv + 1, argv + argc));
}
