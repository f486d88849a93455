/*
 * Ties the application's life to one handle: start-up runs initialise, create, run in that order,
 * and teardown frees the application before clearing the global window pointer.
 */
#include "src/Program.h"

#include "src/JFET.h"

namespace jfet {

Program::Program(components::Host& host) : m_application(std::make_unique<components::TApplication>(host)) {}

std::unique_ptr<Program> Program::Start(components::Host& host) {
    std::unique_ptr<Program> program(new Program(host));
    components::TApplication& Application = *program->m_application;
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.Run();
    return program;
}

Program::~Program() {
    // Reset by hand because members are destroyed after this body, when Form1 would already be
    // null.
    m_application.reset();
    Form1 = nullptr; // the window went with the application
}

components::HostWindow& Program::Window() const {
    return *m_application->MainWindow();
}

} // namespace jfet
