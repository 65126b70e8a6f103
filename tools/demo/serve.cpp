// Serves the sample data until it is stopped. Once ready, it prints what the demo must know: its port, the SA
// password, and the product code under which Quonrel.exe looks for the ERP.

#include <unistd.h>

#include <iostream>

#include "product_codes.h"
#include "sample/sample_data.h"

int main() {
    standin::Server server{sample::kPassword};
    sample::load(server);
    std::cout << server.port() << ' ' << sample::kPassword << ' ' << product_codes::W6_90 << std::endl;
    pause();
}
