#pragma once

#include <windows.h>

#include <mmsystem.h>

namespace win32host {

// The system calls the host cannot take for granted, gathered in one place: the program as it ships makes
// the system's own (a default SystemCalls), and a test build puts one that refuses in place of any of them,
// to show that each refusal is survived or reported.
struct SystemCalls {
    decltype(&CreateWaitableTimerExW) createWaitableTimer = &CreateWaitableTimerExW;
    decltype(&SetWaitableTimer) setWaitableTimer = &SetWaitableTimer;
    decltype(&timeBeginPeriod) beginPeriod = &timeBeginPeriod;
    decltype(&timeEndPeriod) endPeriod = &timeEndPeriod;
    decltype(&RegisterClassExW) registerClass = &RegisterClassExW;
    decltype(&CreateWindowExW) createWindow = &CreateWindowExW;
    decltype(&GetMonitorInfoW) getMonitorInfo = &GetMonitorInfoW;
    decltype(&MsgWaitForMultipleObjectsEx) waitForMessages = &MsgWaitForMultipleObjectsEx;
};

} // namespace win32host
