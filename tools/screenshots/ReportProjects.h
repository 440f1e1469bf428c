#pragma once
// The projects the report screenshots show, made in ReportProjects.cpp, the
// one place of the screenshots that sees every family's classes.

namespace shots {

// The program's company, options, catalogues and families over a project of
// 24 Selvac bars in four sections, in three phases when phased; the reports
// cover "Phase 1" and "Phase 2".
void reportProject(bool phased);
// The Selvac bar the detailed report shows, formed, notched and with holes,
// as the mark in hand.
void selvacMarkInHand();
// A project (not phased) of a Torvane bar with holes at its datums and an
// eaves beam, both revised after their export.
void beamProject();
// The project's Torvane bar and eaves beam as the mark in hand.
void torvaneMarkInHand();
void eavesBeamMarkInHand();

} // namespace shots
