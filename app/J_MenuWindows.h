#pragma once
// Hands the menu-command object the game's dialog and statistics windows, and gives those windows
// what they reach of the running game. Called once at start-up, before the main window is built.
class C_TMenu;
class TMahJong_interface;

void fnInstallMenuWindows(C_TMenu& oMenu, TMahJong_interface& oJong);
