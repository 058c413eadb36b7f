/*
 * Keeps the one hook table, created empty on first use.
 */
#include "app/AppHooks.h"

AppHooks& GetAppHooks()
{
    static AppHooks hooks;
    return hooks;
}
