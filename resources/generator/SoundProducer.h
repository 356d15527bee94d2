#pragma once
#include "ResourceWriter.h"

// The eight game sounds, synthesised: "sound_about", "sound_hiscore", "sound_new",
// "sound_pairing", "sound_redo", "sound_restart", "sound_undo" and "sound_won", each in the
// sample rate, channel count and sample size the game's sound player expects.
void produceSounds(ResourceWriter& out);
