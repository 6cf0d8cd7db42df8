/*
 * Copies the lattice size and both colours from the parameter store into a value; any nonzero
 * surface setting there becomes true.
 */
#include "core/introduction/ParticleDemoSetUp.h"

#include "core/shell/ParameterStore.h"

ParticleDemoSetUp ParticleDemoSetUp::FromStore(const ParameterStore& store)
{
    ParticleDemoSetUp s;
    s.MoleculeRows = store.MoleculeRows;
    s.MoleculeColumns = store.MoleculeColumns;
    s.FirstColor = StoredColor(store.MoleculeColor(1));
    s.SecondColor = StoredColor(store.MoleculeColor(2));
    s.LiquidSurface = store.ShowLiquidSurface != 0;
    return s;
}
