#pragma once
// The font names the windows and pictures ask for, mapped to the fonts this system has.
void fnInstallFontSubstitutions();
