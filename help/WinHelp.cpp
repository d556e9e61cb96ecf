/*
 * Passes the classic help call on to the platform in use, with a null file name turned into an
 * empty string.
 */
#include "WinHelp.h"

#include "Platform.h"

uint32_t WinHelpA(QWidget* hWndMain, const char* lpszHelp, uint32_t uCommand, uintptr_t dwData)
{
    return platform().winHelp(hWndMain, lpszHelp ? lpszHelp : "", uCommand, dwData);
}
