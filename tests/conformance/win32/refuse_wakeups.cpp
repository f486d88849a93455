// refuse_wakeups: tells the refusing test build of the Windows program that its system has no timer left
// from now on, by setting the event it made. Exits 0 once set, 1 when no such program runs.
#include "RefusalEvent.h"

#include <windows.h>

int main() {
    HANDLE refusal = OpenEventW(EVENT_MODIFY_STATE, FALSE, conformance::kRefusalEvent);
    if (refusal == nullptr)
        return 1;
    const bool set = SetEvent(refusal) != 0;
    CloseHandle(refusal);
    return set ? 0 : 1;
}
