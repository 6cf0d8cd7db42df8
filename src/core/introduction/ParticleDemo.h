#pragma once
#include "core/introduction/ParticleDemoSetUp.h"
#include "core/model/Particle.h"
#include "core/surface/DrawingSurface.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>

/// The particle demonstration of the Introduction's second unit: two kinds of molecules in a
/// container, kept apart by a partition until the user removes it, after which they mix.
/// Page 6 shows a liquid (top margin 2600, contact distance 150), page 8 a gas (top margin
/// 2100, contact distance 50), each on its own picture.
///
/// Everything is in the twips of the Introduction's picture: the container's walls stand at
/// x = 1000 and 3480, its bottom at y = 4425, the partition at x = 2240. The molecules are drawn
/// in XOR mode over the background, so each one is erased (drawn again) before it moves. The
/// owner calls `Setup` when the page is shown, `Start`/`Step`/`Stop` from its timer and buttons,
/// `RemovePartition` on a mouse release over the picture and `Redraw` whenever the picture was
/// cleared. Speeds are in twips per step.
class ParticleDemo {
    Q_DECLARE_TR_FUNCTIONS(ParticleDemo)
public:
    /// How many molecules the demonstration holds at most.
    static constexpr int MaxMolecules = 30;
    /// The largest picture, in pixels across and down, loaded behind the demonstration.
    static constexpr int MaxPictureSide = 4096;
    static constexpr float LeftWall = 1000;
    static constexpr float RightWall = 3480;
    /// Half of 4480, rounded to a whole twip.
    static constexpr float Partition = 2240;
    static constexpr float Bottom = 4425;

    /// Creates the 30 molecules; nothing is placed or drawn until `Setup`.
    ParticleDemo();

    /// Prepares page 6 or 8 on `canvas`: the molecules of the set-up's rows x columns placed
    /// on their lattice (rows one below the other, columns side by side, each kind in its own
    /// half) and coloured by side, the set-up's picture from `programFolder`
    /// as background, the partition standing; clears the canvas and draws it all. A picture
    /// that cannot be shown leaves a plain background and a message in `PictureProblem`.
    /// Any other page, or no canvas, sets up nothing and answers false.
    bool Setup(int16_t page, DrawingSurface* canvas, const QString& programFolder, const ParticleDemoSetUp& setUp);

    /// Gives every molecule a random velocity and lets `Step` move them.
    void Start();
    /// One tick: every molecule is erased, flies, rebounds from the walls, the bottom, the top
    /// margin and (while it stands) the partition, and is drawn again; then every pair that has
    /// just come into contact collides elastically. Nothing happens unless running.
    void Step();
    /// Holds the molecules where they are, still drawn.
    void Stop() { m_running = false; }
    bool Running() const { return m_running; }

    /// Takes the partition away (the markers become 1000, 3480, 1000, 3480 and are switched
    /// off) and redraws the picture without it, so that the two kinds can mix.
    void RemovePartition();
    /// Clears the canvas and draws the background, the markers and every molecule.
    void Redraw();
    /// Draws every molecule once more, which removes it from the XOR picture.
    void EraseMolecules();

    /// Empty when the page's picture was shown; otherwise a sentence for the user saying which
    /// file could not be shown, why, and that the demonstration runs on a plain background.
    QString PictureProblem() const { return m_pictureProblem; }
    /// The picture file of the page set up last.
    QString PicturePath() const { return m_picturePath; }

    int16_t Page() const { return m_page; }
    /// Molecules in use: rows x columns, within 0..30.
    int16_t NoOfMolecules() const { return m_NoOfMolecules; }
    float TopMargin() const { return m_TopMargin; }
    float ContactDistance() const { return m_ContactDistance; }
    /// Wall marker `Index` (1 to 4): the left and right bounds of the first kind's region,
    /// then those of the second kind's.
    float Marker(int Index) const { return m_Markers[size_t(Index - 1)]; }
    bool MarkersOn() const { return m_MarkersOn; }
    /// Molecule `Index` (1 to NoOfMolecules), or null outside that range.
    Particle* Molecules(int Index);
    /// 0 for the first kind (set up left of the partition), 1 for the second kind.
    int16_t Side(int Index) const { return m_Side[size_t(Index - 1)]; }
    /// Radius of the molecules on the page set up last.
    int16_t MoleculeRadius() const { return m_radius; }
    /// Mean speed drawn at `Start`, in twips per step.
    float MeanSpeed() const { return m_MeanSpeed; }

    /// Where molecule `column` (1..columns) of row `row` starts across the container, in twips,
    /// a molecule `reach` twips wide each side of its centre; `side` gets its kind, 0 for the
    /// left half and 1 for the right.
    static float LatticeX(int row, int column, int columns, float reach, int16_t& side);

private:
    // Loads the page's picture or explains why it cannot be shown.
    void LoadPicture(const QString& folder, const QString& fileName);
    // The plain container (when there is no picture), the markers and the liquid surface.
    void DrawBackground();
    // Flight with mirror reflections from the bounds of the molecule's region.
    void Fly(int Index);
    // Elastic collision of two equal masses along their line of centres.
    void CollidePair(int i, int j);

    std::array<Particle, MaxMolecules> m_Molecules;
    std::array<int16_t, MaxMolecules> m_Side{};
    std::array<float, 4> m_Markers{};
    DrawingSurface* m_Canvas = nullptr;
    QString m_pictureProblem;
    QString m_picturePath;
    bool m_hasPicture = false;
    bool m_MarkersOn = false;
    bool m_running = false;
    int16_t m_page = 0;
    int16_t m_NoOfMolecules = 0;
    int16_t m_radius = 0;
    float m_TopMargin = 0;
    float m_ContactDistance = 0;
    float m_MeanSpeed = 0;
    bool m_liquidSurface = false;
};
