#include "ModalWakeUps.h"

namespace win32host {

ModalWakeUps::~ModalWakeUps() {
    stop();
}

void ModalWakeUps::Enter(HANDLE timer) {
    if (m_depth++ > 0)
        return;
    if (timer != nullptr && RegisterWaitForSingleObject(&m_wait, timer, &ModalWakeUps::Fired, this, INFINITE,
                                                        WT_EXECUTEINWAITTHREAD))
        return;
    m_wait = nullptr;
    m_coarse = SetTimer(m_window, m_coarseTimer, USER_TIMER_MINIMUM, nullptr) != 0;
}

void ModalWakeUps::Leave() {
    if (m_depth == 0 || --m_depth > 0)
        return;
    stop();
}

void ModalWakeUps::stop() {
    if (m_wait != nullptr) {
        // Returns once no firing is being posted any more; a message posted already still comes, and the
        // wake-up it brings is taken then.
        UnregisterWaitEx(m_wait, INVALID_HANDLE_VALUE);
        m_wait = nullptr;
    }
    if (m_coarse)
        KillTimer(m_window, m_coarseTimer);
    m_coarse = false;
}

// On a thread of the pool: nothing but the message.
void CALLBACK ModalWakeUps::Fired(void* context, BOOLEAN) {
    auto* self = static_cast<ModalWakeUps*>(context);
    PostMessageW(self->m_window, self->m_message, 0, 0);
}

} // namespace win32host
