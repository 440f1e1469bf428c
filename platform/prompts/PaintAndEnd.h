#pragma once
// Painting a document that fails part way (memory refused as a page is drawn
// or written out) leaves its painter active. Its destructor then ended the
// device: a half-made document was written out, to a printer as well, and
// when that was refused again, inside the destructor, the program ended.
#include <QPaintEngine>
#include <QPainter>

// Runs paint on painter, active on its device, then ends the painter and
// gives what ending gave. When paint or the end throws, the painter is left
// with nothing to end, so the half-made document is dropped, and the
// failure goes on to the caller.
template <class Paint> bool paintAndEnd(QPainter& painter, Paint&& paint) {
    try {
        paint();
        return painter.end();
    } catch (...) {
        if (painter.isActive()) painter.paintEngine()->setActive(false);
        throw;
    }
}
