// Serves the sample data until it is stopped, on a free port unless given one.
// Once ready, it prints what the demo must know: its port, the SA password, and the product code under which
// Quonrel.exe looks for the ERP.

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "product_codes.h"
#include "sample/sample_data.h"

int main(int argc, char** argv) {
    standin::Server server{sample::kPassword, static_cast<std::uint16_t>(argc > 1 ? std::atoi(argv[1]) : 0)};
    sample::load(server);
    std::cout << server.port() << ' ' << sample::kPassword << ' ' << product_codes::W6_90 << std::endl;
    pause();
}
