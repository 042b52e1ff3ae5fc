// The baseline of host_startup: a C++ program that starts, writes one line and ends, as the
// host's run does when it closes at once.
#include <iostream>

int main()
{
    std::cout << "End code: 2 (IDCANCEL)\n";
    return 0;
}
