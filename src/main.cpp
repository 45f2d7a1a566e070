// The program: the main window of the compiled-in test, shown by the Qt binding.
#include "app/launch.h"

int main(int argc, char* argv[])
{
    return app::run_program(argc, argv);
}
