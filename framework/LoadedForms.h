#pragma once
// The program's loaded forms in the order they were made: top-level windows,
// then the windows inside each MDI area. Widgets library.
#include <QList>

class QWidget;

QList<QWidget*> loadedForms();
