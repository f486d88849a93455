#include "src/Program.h"

#include "src/JFET.h"

namespace jfet {

int RunProgram(components::Host& host) {
    int status = 0;
    {
        TApplication Application(host);
        Application.Initialize();
        Application.CreateForm(Form1);
        status = Application.Run();
    }
    Form1 = nullptr; // the window went with the application
    return status;
}

} // namespace jfet
