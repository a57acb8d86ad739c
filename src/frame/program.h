// The program's entry: everything from start-up to the end of the process.
#pragma once

// Runs the whole program on the installed platform backend. Never returns
// normally: every way out ends the process through ExitProgram or the
// interrupt key (platform::ExitProcess).
int RunProgram(int argc, char** argv, char** envp);
