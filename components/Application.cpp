#include "Application.h"

namespace components {

TApplication::~TApplication() {
    while (!m_forms.empty())
        m_forms.pop_back();
}

int TApplication::Run() {
    if (!m_mainForm)
        return 0;
    return m_host.RunMessageLoop(*m_mainForm);
}

void TApplication::ShowException(const std::string& message) {
    m_host.ShowError(message);
}

} // namespace components
