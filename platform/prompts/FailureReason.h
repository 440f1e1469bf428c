#pragma once
// The reason a failed command, close or report gives the user: the error's own
// words, or "Out of memory" for an allocation refused (its own words,
// "std::bad_alloc", tell the user nothing).
#include <exception>
#include <QString>

QString FailureReason(const std::exception& e);
