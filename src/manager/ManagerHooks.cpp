/*
 * Holds the one ManagerHooks object, created on first use with both functions empty until they are
 * assigned.
 */
#include "manager/ManagerHooks.h"

ManagerHooks& GetManagerHooks()
{
    static ManagerHooks hooks;
    return hooks;
}
