#pragma once
// The place where a catalogue object keeps the bar handed to it. A bar that
// is destroyed empties every slot that holds it, so a catalogue never reads a
// bar that is gone.
#include <memory>

class SelvacBarInterface;

class SelvacBarSlot {
public:
    SelvacBarSlot();
    ~SelvacBarSlot();
    SelvacBarSlot(const SelvacBarSlot&) = delete;
    SelvacBarSlot& operator=(const SelvacBarSlot&) = delete;

    void set(const SelvacBarInterface* bar) { m_bar = bar; }
    const SelvacBarInterface* get() const { return m_bar; }
    // The bar, or a CatalogueError naming the catalogue when none was handed over.
    const SelvacBarInterface& require(const char* catalogue) const;

    // Called as a bar goes away.
    static void released(const SelvacBarInterface* bar);

private:
    const SelvacBarInterface* m_bar = nullptr;
};
