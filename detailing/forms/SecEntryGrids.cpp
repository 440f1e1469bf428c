#include "detailing/forms/SecEntryGrids.h"

#include "detailing/forms/SecEntry.h"
#include "detailing/grid/clsRQGrid.h"
#include "platform/grid/MSGrid.h"

SecEntryGrids::SecEntryGrids(SecEntry& core, const Controls& controls, QObject* parent)
    : QObject(parent), m_core(core), m_c(controls), m_sel(std::make_unique<clsRQGrid>()),
      m_holes(std::make_unique<clsRQGrid>()) {
    m_sel->setGrid(m_c.selGrid);
    m_sel->setParent(this);
    m_holes->setGrid(m_c.holeGrid);
    m_holes->setParent(this);
}

SecEntryGrids::~SecEntryGrids() = default;
