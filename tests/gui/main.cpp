// Window tests run inside the real application object, so every test sees the program as
// it starts: the main frame is up before the first test begins.
#include "app/XMainApp.h"
#include "support/ToolkitTestRunner.h"

int main(int argc, char** argv)
{
    return RunToolkitTests(argc, argv, new XMainApp);
}
