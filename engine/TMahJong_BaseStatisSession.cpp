/*
 * Zeroes the session's won and lost counters, touching nothing else.
 */
#include "TMahJong_Base.h"

void TMahJong_Base::fnClearStatisSession()
{
    m_iStatSesWon = 0;
    m_iStatSesLost = 0;
}
