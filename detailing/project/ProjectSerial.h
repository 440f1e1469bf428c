#pragma once
// Tells the projects of one run apart: a project made after another may be
// given the same address, so what is kept for "this project" is kept by this
// number instead.
#include <QtGlobal>

// The open project's number, which no other project of this run had; 0 when
// none is open.
quint64 OpenProjectSerial();
