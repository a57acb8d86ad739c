/*
 * Defines the single program-wide instances of the three records.
 */
#include "frame/records.h"

MenuParameters menuParameters;
StartOptions startOptions;
ProgramState programState;
