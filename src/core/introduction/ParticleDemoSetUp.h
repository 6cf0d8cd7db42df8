#pragma once
#include "core/surface/DrawingSurface.h"

#include <QString>
#include <cstdint>

struct ParameterStore;

/// What the particle demonstration is set up from: the lattice of molecules and their two
/// colours, handed over by the window as a value.
struct ParticleDemoSetUp {
    /// The lattice: rows one below the other, columns side by side; at most 30 molecules are used.
    int16_t MoleculeRows = 0;
    int16_t MoleculeColumns = 0;
    /// The colours of the kind that starts left of the partition and of the one right of it.
    Color FirstColor = 0;
    Color SecondColor = 0;
    /// Whether the liquid's page draws the liquid's surface as a white line.
    bool LiquidSurface = false;
    /// The page's picture behind the container, a file in the program's folder; empty for a
    /// plain background.
    QString Picture;

    /// The set-up the gas molecules dialog left in `store`, without a picture.
    static ParticleDemoSetUp FromStore(const ParameterStore& store);
};
