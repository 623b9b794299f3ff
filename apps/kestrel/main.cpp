// kestrel: the game program. See Options.h for the command line.
#include <iostream>
#include <string>
#include <vector>

#include "apps/kestrel/Options.h"
#include "apps/kestrel/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const Kestrel::App::ParseResult parsed = Kestrel::App::ParseOptions(arguments);
    // Looked at before help, because options parsed ahead of a mistake are already set: "--help
    // --bogus" prints the error and usage and returns 2, the same status Run gives when it cannot
    // start.
    if (!parsed.error.empty()) {
        std::cerr << "kestrel: " << parsed.error << "\n" << Kestrel::App::Usage() << "(kestrel --help explains every option)\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Kestrel::App::Help(Kestrel::App::GameScenes());
        return 0;
    }
    return Kestrel::App::Run(parsed.options, std::cout);
}
