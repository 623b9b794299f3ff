// kestrel: the game program. See Options.h for the command line.
#include <iostream>
#include <string>
#include <vector>

#include "apps/kestrel/Options.h"
#include "apps/kestrel/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const Kestrel::App::ParseResult parsed = Kestrel::App::ParseOptions(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "kestrel: " << parsed.error << "\n" << Kestrel::App::Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Kestrel::App::Usage();
        return 0;
    }
    return Kestrel::App::Run(parsed.options, std::cout);
}
