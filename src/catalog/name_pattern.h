// The name pattern the find dialog (sky/find_object.h) matches the names of
// comets, bodies and star-file objects with.
#pragma once

// 1 when the whole name fits the pattern, else 0. "*" stands for any run of
// characters (the empty run included), "?" for exactly one; any other
// character stands for itself, capitals and small letters alike.
int MatchPattern(const char* name, const char* pattern);
