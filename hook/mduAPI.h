// Subclassing of control windows and the relay of selected window messages as events.
#pragma once

#include <memory>

#include "hook/clsEvents.h"
#include "platform/win32api.h"

namespace tintrail::mduAPI {

// Creates the thread's relay object when there is none, then installs WindowProc on hWnd,
// keeping hWnd's previous procedure.
void HookWindow(HWND hWnd);
// Gives hWnd its own previous procedure back.
void UnhookWindow(HWND hWnd);
LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// The thread's shared relay object; none before the first HookWindow on this thread.
std::shared_ptr<clsEvents> SharedEvents();

int16_t LoWord(LONG n);
int16_t HiWord(LONG n);

}  // namespace tintrail::mduAPI
